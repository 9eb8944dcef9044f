#include "program/demo_copy.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_files.hpp"

namespace fs = std::filesystem;

namespace varnok {
namespace {

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// What the working copy's menu prints when it runs with arguments.
std::string run(const fs::path& program) {
  FILE* out = ::popen(("'" + program.string() + "' a 'b c'").c_str(), "r");
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  ::pclose(out);
  return text;
}

// An installed demo holds its design menu as a link to the installed
// program: the working copy starts that program by its own path (with its
// arguments), and the menu an older copy holds is replaced, never written
// through.
TEST(DemoCopy, AProgramTheShippedDemoLinksToIsStartedFromTheWorkingCopy) {
  TempDir dir;
  const fs::path root = dir.path() / "it's";
  const fs::path bin = root / "usr" / "bin", shipped = root / "usr" / "share" / "demo";
  fs::create_directories(bin);
  fs::create_directories(shipped / "GEN" / "SALES");
  const std::string installed = "#!/bin/sh\necho installed \"$0\" \"$@\"\n";
  writeFile(bin / "quintel-demo", installed);
  fs::permissions(bin / "quintel-demo", fs::perms::owner_all);
  writeFile(shipped / "ORDERS.json", "{}");
  fs::create_symlink("../../../../bin/quintel-demo", shipped / "GEN" / "SALES" / "QUINTEL");
  ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  const fs::path work = dir.path() / "data" / "varnok" / "demo";
  const fs::path menu = work / "GEN" / "SALES" / "QUINTEL";

  const std::string says = "installed " + fs::canonical(bin / "quintel-demo").string() + " a b c\n";
  EXPECT_EQ(prepareDemoCopy(shipped, "ORDERS.json"), work / "ORDERS.json");
  EXPECT_FALSE(fs::is_symlink(menu));
  EXPECT_EQ(run(menu), says);
  // Written once: the next start finds it as it should be and leaves it.
  const auto inode = [](const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const auto first = inode(menu);
  prepareDemoCopy(shipped, "ORDERS.json");
  EXPECT_EQ(inode(menu), first);

  // A copy made from a build, refreshed from the installed demo, and back.
  fs::remove(menu);
  fs::create_symlink(bin / "quintel-demo", menu);
  prepareDemoCopy(shipped, "ORDERS.json");
  EXPECT_EQ(run(menu), says);
  EXPECT_EQ(readFile(bin / "quintel-demo"), installed);
  const fs::path built = dir.path() / "build" / "demo";
  fs::create_directories(built / "GEN" / "SALES");
  writeFile(built / "ORDERS.json", "{}");
  writeFile(built / "GEN" / "SALES" / "QUINTEL", "the built menu");
  prepareDemoCopy(built, "ORDERS.json");
  EXPECT_FALSE(fs::is_symlink(menu));
  EXPECT_EQ(readFile(menu), "the built menu");
  EXPECT_EQ(readFile(bin / "quintel-demo"), installed);
  ::unsetenv("XDG_DATA_HOME");
}

// The first working copy holds every file of the shipped demo, in its
// folders, with the bytes and the permission bits it was shipped with (a
// menu program in the program folder runs from the copy).
TEST(DemoCopy, TheWorkingCopyHoldsTheShippedFilesWithTheirPermissions) {
  TempDir dir;
  const fs::path shipped = dir.path() / "demo";
  fs::create_directories(shipped / "SALES" / "DATA");
  fs::create_directories(shipped / "GEN" / "SALES");
  writeFile(shipped / "ORDERS.json", "{\"b\": 1}");
  writeFile(shipped / "SALES" / "DATA" / "ORDERS.DAT", std::string("\0\x80\xff", 3));
  writeFile(shipped / "SALES" / "NOTES", "kept to myself");
  fs::permissions(shipped / "SALES" / "NOTES", fs::perms::owner_read | fs::perms::owner_write);
  writeFile(shipped / "GEN" / "SALES" / "QUINTEL", "#!/bin/sh\necho menu\n");
  fs::permissions(shipped / "GEN" / "SALES" / "QUINTEL", fs::perms::owner_all | fs::perms::group_read);
  ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  const fs::path work = dir.path() / "data" / "varnok" / "demo";

  ASSERT_EQ(prepareDemoCopy(shipped, "ORDERS.json"), work / "ORDERS.json");
  for (const fs::path& file : {fs::path("ORDERS.json"), fs::path("SALES/DATA/ORDERS.DAT"), fs::path("SALES/NOTES"),
                               fs::path("GEN/SALES/QUINTEL")}) {
    EXPECT_EQ(readFile(work / file), readFile(shipped / file)) << file;
    EXPECT_EQ(fs::status(work / file).permissions(), fs::status(shipped / file).permissions()) << file;
  }
  EXPECT_EQ(run(work / "GEN" / "SALES" / "QUINTEL"), "menu\n");
  ::unsetenv("XDG_DATA_HOME");
}

// The build tree's demo starts the menu built beside it through the same
// small starter, not a copy of the program.
TEST(DemoCopy, TheBuiltDemoStartsTheBuiltMenu) {
  const fs::path menu = fs::path(VARNOK_BINARY_DIR) / "demo" / "GEN" / "SALES" / "QUINTEL";
  const std::string text = readFile(menu);
  EXPECT_LT(text.size(), 4096u);
  EXPECT_EQ(text, "#!/bin/sh\nexec '" + (fs::path(VARNOK_BINARY_DIR) / "quintel-demo").string() + "' \"$@\"\n");
  EXPECT_EQ(::access(menu.c_str(), X_OK), 0);
}

}  // namespace
}  // namespace varnok
