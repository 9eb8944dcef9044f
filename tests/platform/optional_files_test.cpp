/*
 * Checks that reading, looking for and removing a file turn a missing file or an impossible name
 * into a plain result instead of an exception.
 */
#include "platform/optional_files.hpp"

#include <gtest/gtest.h>

namespace varnok {
namespace {

TEST(OptionalFiles, AMissingOrUnreachableFileIsAnAnswerNotAFault) {
  MemoryFiles files;
  files.put("C:SALES\\OLD.PRC", "bytes");
  const Text unreachable = "C:..\\OLD.PRC";  // no DOS name climbs out of its drive

  EXPECT_EQ(readIfReadable(files, "C:SALES\\OLD.PRC"), "bytes");
  EXPECT_EQ(readIfReadable(files, "C:SALES\\NONE.PRC"), std::nullopt);
  EXPECT_EQ(readIfReadable(files, unreachable), std::nullopt);

  EXPECT_TRUE(isThere(files, "C:SALES\\OLD.PRC"));
  EXPECT_FALSE(isThere(files, "C:SALES\\NONE.PRC"));
  EXPECT_FALSE(isThere(files, unreachable));

  EXPECT_TRUE(tryRemove(files, "C:SALES\\OLD.PRC"));
  EXPECT_FALSE(files.exists("C:SALES\\OLD.PRC"));
  // The result tells whether the file is gone afterwards, not whether this call deleted it.
  EXPECT_TRUE(tryRemove(files, "C:SALES\\OLD.PRC"));  // already gone
  EXPECT_FALSE(tryRemove(files, unreachable));
}

}  // namespace
}  // namespace varnok
