// One writer per design, with real processes: a run on a design that
// another run holds says so, names the holder and writes nothing; the
// batch tools refuse the file. Then the design's own run goes ahead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "demo_folder.hpp"
#include "platform/file_lock.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;

struct DemoCopy {
  DemoCopy() { copyDemo(dir.path()); }
  fs::path operator/(const std::string& relative) const { return dir.path() / relative; }
  // Every file of the copy and its bytes.
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
      if (e.is_regular_file()) all[e.path().lexically_relative(dir.path()).string()] = readFile(e.path());
    return all;
  }
  TempDir dir;
};

std::string process(pid_t pid) { return std::to_string(pid); }

// The test holds the lock the way any run does; the program runs as a
// second process.
TEST(DesignLock, SecondRunSaysWhoHasTheDesignAndWritesNothing) {
  DemoCopy demo;
  const std::string me = process(::getpid());
  const ProgramResult dump =
      runProgram("varnok-dump", {"--block", (demo / "RELATIONS.json").string(), (demo / "SALES/ORDERS.CTR").string()});
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  writeFile(demo / "ctr.txt", dump.out);
  writeFile(demo / "CHECKED.json", "");
  struct Case {
    const char* held;
    std::string program;
    std::vector<std::string> args;
    int exitCode;
    const char* message;  // row 22 of the screen; empty for the batch tools
    int freeExitCode;     // with the lock given up
  } cases[] = {
      {"SALES/ORDERS.CTR", "varnok-replay", {"-k", " ", (demo / "RELATIONS.json").string()}, 1, " C:ORDERS", 3},
      {"RELATIONS.json", "varnok-replay", {"-k", " ", (demo / "RELATIONS.json").string()}, 1, " C:ORDERS", 3},
      {"SALES/MONTHLY.PRC", "varnok-replay", {"-k", " ", (demo / "MONTHLY.json").string()}, 1, " C:MONTHLY", 3},
      // The backup is written on a save too.
      {"SALES/MONTHLY.BAK", "varnok-replay", {"-k", " ", (demo / "MONTHLY.json").string()}, 1, " C:MONTHLY", 3},
      {"ORDERS.json", "varnok-replay", {"-k", " ", (demo / "ORDERS.json").string()}, 1, " C:ORDERS", 3},
      {"INVOICE.json", "varnok-replay", {"-k", " ", (demo / "INVOICE.json").string()}, 1, " C:INVOICE", 3},
      {"CHECKED.json",
       "varnok-replay",
       {"--out", (demo / "CHECKED.json").string(), "-k", " ", (demo / "ORDERS.json").string()},
       1,
       " C:ORDERS",
       3},
      {"CHECKED.json",
       "varnok-check",
       {"--out", (demo / "CHECKED.json").string(), (demo / "ORDERS.json").string()},
       2,
       "",
       0},
      {"SALES/ORDERS.CTR",
       "varnok-dump",
       {"--load", (demo / "ctr.txt").string(), (demo / "SALES/ORDERS.CTR").string()},
       2,
       "",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " while " + c.held + " is held");
    const std::map<std::string, std::string> before = demo.files();
    FileLock held(demo / c.held);
    ASSERT_EQ(held.state(), FileLock::State::Held);
    ProgramResult r = runProgram(c.program, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err << r.out;
    EXPECT_EQ(r.err, c.program + ": " + (demo / c.held).string() + " is open in another run (process " + me +
                         "); no file was written\n");
    if (*c.message) {
      EXPECT_EQ(printedRow(r.out, 22), std::string(c.message) + " IS OPEN IN ANOTHER RUN (PROCESS " + me + ")");
      EXPECT_EQ(printedRow(r.out, 23), " NOTHING IS WRITTEN: TRY AGAIN WHEN THAT RUN HAS ENDED");
      EXPECT_EQ(printedRow(r.out, 24), " PRESS ANY KEY TO PROCEED");
    }
    std::map<std::string, std::string> after = demo.files();
    after.erase(fs::path(c.held).replace_filename("." + fs::path(c.held).filename().string() + ".lock").string());
    EXPECT_EQ(after, before);  // nothing written, the block file included

    held.release();
    ProgramResult free = runProgram(c.program, c.args);
    EXPECT_EQ(free.exitCode, c.freeExitCode) << free.err << free.out;
    EXPECT_EQ(free.err.find("open in another run"), std::string::npos) << free.err;
  }
}

// How many flocks the kernel lists for process `pid` (/proc/locks lines
// "N: FLOCK  ADVISORY  WRITE PID DEV:INODE 0 EOF").
int flocksHeldBy(pid_t pid) {
  std::ifstream locks("/proc/locks");
  int held = 0;
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, mode, access;
    long holder = 0;
    if (fields >> number >> kind >> mode >> access >> holder && kind == "FLOCK" && holder == pid) ++held;
  }
  return held;
}

// Two designers on one design: the first stays inside its save (the file
// layer's pause for tests) while the second starts. The second names the
// first's process and leaves; the first's save goes through whole.
TEST(DesignLock, TwoRunsOfTheRelationsDesigner) {
  DemoCopy demo;
  const std::string oldRelations = readFile(demo / "SALES/ORDERS.CTR");
  StartedProgram first("varnok-replay", {"-k", "{Enter*2}7{End} ", (demo / "RELATIONS.json").string()},
                       {.environment = {"VARNOK_TEST_SAVE_DELAY_MS=400"}});
  // The first run holds its two locks (the block's and the relation file's)
  // once the kernel lists both.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (flocksHeldBy(first.pid()) < 2 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(flocksHeldBy(first.pid()), 2);

  ProgramResult second = runProgram("varnok-replay", {"-k", " ", (demo / "RELATIONS.json").string()});
  EXPECT_EQ(second.exitCode, 1) << second.err;
  EXPECT_EQ(printedRow(second.out, 22), " C:ORDERS IS OPEN IN ANOTHER RUN (PROCESS " + process(first.pid()) + ")");

  ProgramResult done = first.wait();
  EXPECT_EQ(done.exitCode, 0) << done.err;
  EXPECT_NE(readFile(demo / "SALES/ORDERS.CTR"), oldRelations);
  EXPECT_EQ(readFile(demo / "SALES/ORDERS.CTR").size(), oldRelations.size());
  for (const auto& [name, bytes] : demo.files())
    EXPECT_NE(fs::path(name).filename().string()[0], '.') << name << " left behind";
}

}  // namespace
}  // namespace varnok::testing
