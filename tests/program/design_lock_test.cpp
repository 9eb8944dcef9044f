#include "program/design_lock.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_files.hpp"

namespace varnok {
namespace {

namespace fs = std::filesystem;

// A run that names one file more than once (through a link, a "." or the
// same name again) locks it once: it is never refused by its own lock, and
// another run still finds the file busy.
TEST(DesignLocks, OneFileNamedTwiceIsLockedOnce) {
  testing::TempDir dir;
  testing::writeFile(dir.path() / "ORDERS.CTR", "relations");
  fs::create_symlink(dir.path() / "ORDERS.CTR", dir.path() / "LINK.CTR");
  DesignLocks run({dir.path() / "ORDERS.CTR", dir.path() / "." / "ORDERS.CTR", dir.path() / "LINK.CTR"});
  EXPECT_FALSE(run.refused());
  const DesignLocks other({dir.path() / "LINK.CTR"});
  ASSERT_TRUE(other.refused());
  EXPECT_EQ(other.refused()->file, fs::canonical(dir.path() / "ORDERS.CTR"));
}

}  // namespace
}  // namespace varnok
