// A save the system refuses says why: the designer's message and, on the
// row below, the system's reason; stderr repeats it with the host path, and
// the run exits 1 though it handed the block back. The
// folder is made read-only and the run is unprivileged, so that root cannot
// write past it.
#include <gtest/gtest.h>
#include <unistd.h>

#include "demo_folder.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;

TEST(FailedSave, ReadOnlyFolderIsReportedWithTheSystemsReason) {
  struct Case {
    const char* block;
    const char* script;  // ends at the message, which waits for a key
    const char* file;
    const char* message;
  } cases[] = {
      {"RELATIONS.json", "{Enter*2}7{End}", "SALES/ORDERS.CTR",
       " RELATIONSHIPS NOT SAVED IN C:ORDERS, THE FILE IS LEFT AS IT WAS"},
      {"MONTHLY.json", "D1Y{F2}", "SALES/MONTHLY.PRC",
       " PROCEDURE FILE C:SALES\\MONTHLY.PRC COULD NOT BE WRITTEN - NOTHING RECORDED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    TempDir dir;
    copyDemo(dir.path());
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
      for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        ASSERT_EQ(::chown(e.path().c_str(), kNobody, kNobody), 0);
    }
    fs::permissions(dir.path() / "SALES", fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path block = dir.path() / c.block, file = dir.path() / c.file;
    const std::string before = readFile(file);
    const std::string stderrLine = "varnok-replay: cannot write " + file.string() + ": Permission denied\n";

    ProgramResult shown =
        runProgram("varnok-replay", {"-k", c.script, block.string()}, {.environment = {}, .unprivileged = true});
    EXPECT_EQ(shown.exitCode, 3) << shown.err;
    EXPECT_EQ(printedRow(shown.out, 22), c.message);
    EXPECT_EQ(printedRow(shown.out, 23), " PERMISSION DENIED, PRESS ANY KEY TO PROCEED");
    EXPECT_EQ(shown.err.substr(0, stderrLine.size()), stderrLine);

    ProgramResult done = runProgram("varnok-replay", {"-k", std::string(c.script) + " ", block.string()},
                                    {.environment = {}, .unprivileged = true});
    // The block goes back, but a run that lost a save has failed.
    EXPECT_EQ(done.exitCode, 1) << done.err;
    EXPECT_EQ(done.err, stderrLine + "handed over to C:\\GEN\\SALES\\QUINTEL\n");
    EXPECT_EQ(readFile(file), before);
    fs::permissions(dir.path() / "SALES", fs::perms::owner_all);
  }
}

}  // namespace
}  // namespace varnok::testing
