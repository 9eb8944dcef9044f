#include "program/demo_copy.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_files.hpp"

namespace fs = std::filesystem;

namespace varnok {
namespace {

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// An installed demo holds its design menu as a link to the installed
// program: the working copy links to that program itself, and a menu an
// older copy holds as a file is replaced, never written through.
TEST(DemoCopy, AProgramTheShippedDemoLinksToIsLinkedFromTheWorkingCopy) {
  TempDir dir;
  const fs::path bin = dir.path() / "usr" / "bin", shipped = dir.path() / "usr" / "share" / "demo";
  fs::create_directories(bin);
  fs::create_directories(shipped / "GEN" / "SALES");
  writeFile(bin / "quintel-demo", "the installed menu");
  writeFile(shipped / "ORDERS.json", "{}");
  fs::create_symlink("../../../../bin/quintel-demo", shipped / "GEN" / "SALES" / "QUINTEL");
  ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  const fs::path work = dir.path() / "data" / "varnok" / "demo";
  const fs::path menu = work / "GEN" / "SALES" / "QUINTEL";

  EXPECT_EQ(prepareDemoCopy(shipped, "ORDERS.json"), work / "ORDERS.json");
  ASSERT_TRUE(fs::is_symlink(menu));
  EXPECT_EQ(fs::read_symlink(menu), fs::canonical(bin / "quintel-demo"));

  // A copy made from a build holds the menu as a file; a copy that links
  // is refreshed from a build without touching the linked program.
  fs::remove(menu);
  writeFile(menu, "an older menu");
  prepareDemoCopy(shipped, "ORDERS.json");
  EXPECT_TRUE(fs::is_symlink(menu));
  const fs::path built = dir.path() / "build" / "demo";
  fs::create_directories(built / "GEN" / "SALES");
  writeFile(built / "ORDERS.json", "{}");
  writeFile(built / "GEN" / "SALES" / "QUINTEL", "the built menu");
  prepareDemoCopy(built, "ORDERS.json");
  EXPECT_FALSE(fs::is_symlink(menu));
  EXPECT_EQ(readFile(menu), "the built menu");
  EXPECT_EQ(readFile(bin / "quintel-demo"), "the installed menu");
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace varnok
