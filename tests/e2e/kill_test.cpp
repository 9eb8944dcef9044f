// A run killed at any moment of its saves tears nothing: every design file
// and the block file is afterwards the old one or the new one, whole, and
// what the killed save left is only a dot-named temporary, which the next
// run on the design removes.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "demo_folder.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPauseMs = 20;  // the file layer's pause, twice in every save
const RunOptions kSlowSaves{.environment = {"VARNOK_TEST_SAVE_DELAY_MS=" + std::to_string(kPauseMs)}};

struct Copy {
  Copy() { copyDemo(dir.path()); }
  fs::path operator/(const std::string& relative) const { return dir.path() / relative; }
  std::set<std::string> names() const {
    std::set<std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
      all.insert(e.path().lexically_relative(dir.path()).string());
    return all;
  }
  TempDir dir;
};

bool dotNamed(const std::string& relative) { return fs::path(relative).filename().string()[0] == '.'; }

TEST(KilledRun, SavesAreWholeOrNotDoneAndLeaveNothingThatPassesForADesignFile) {
  struct Save {
    const char* block;
    const char* script;
    std::vector<std::string> written;
  } saves[] = {
      {"RELATIONS.json", "{Enter*2}7{End} ", {"SALES/ORDERS.CTR", "RELATIONS.json"}},
      {"MONTHLY.json", "D1Y{F2}", {"SALES/MONTHLY.PRC", "MONTHLY.json"}},
  };
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  for (const Save& save : saves) {
    SCOPED_TRACE(save.block);
    Copy reference;
    std::map<std::string, std::string> before, after;
    for (const std::string& f : save.written) before[f] = readFile(reference / f);
    const std::set<std::string> names = reference.names();
    const auto start = Clock::now();
    ProgramResult whole =
        runProgram("varnok-replay", {"-k", save.script, (reference / save.block).string()}, kSlowSaves);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    // The pauses stretch the saves over most of the run.
    ASSERT_GE(took.count(), 4 * kPauseMs);
    for (const std::string& f : save.written) {
      after[f] = readFile(reference / f);
      ASSERT_NE(after[f], before[f]) << f;
    }

    std::uniform_int_distribution<long> moment(0, took.count());
    for (int kill = 0; kill < 10; ++kill) {
      Copy copy;
      const long at = moment(random);
      SCOPED_TRACE("killed after " + std::to_string(at) + " ms");
      {
        StartedProgram run("varnok-replay", {"-k", save.script, (copy / save.block).string()}, kSlowSaves);
        std::this_thread::sleep_for(std::chrono::milliseconds(at));
        run.kill(SIGKILL);
        run.wait();
      }
      for (const std::string& f : save.written) {
        const std::string now = readFile(copy / f);
        EXPECT_TRUE(now == before[f] || now == after[f]) << f << " is torn: " << now.size() << " bytes";
      }
      for (const std::string& name : copy.names())
        EXPECT_TRUE(names.count(name) || dotNamed(name)) << name << " could pass for a design file";

      // The next run on the design clears what the killed one left.
      ProgramResult next = runProgram("varnok-replay", {"-k", "", (copy / save.block).string()});
      EXPECT_EQ(next.exitCode, 3) << next.err;
      EXPECT_EQ(copy.names(), names);
    }
  }
}

// Whether a file whose name starts with `prefix` comes to be in `folder`
// within the time a run may take to make it.
bool appears(const fs::path& folder, const std::string& prefix) {
  const auto until = Clock::now() + std::chrono::seconds(20);
  for (; Clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(1)))
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().filename().string().starts_with(prefix)) return true;
  return false;
}

// Every file of the copy and what it holds.
std::map<std::string, std::string> contents(const Copy& copy) {
  std::map<std::string, std::string> all;
  for (const std::string& name : copy.names())
    if (fs::is_regular_file(copy / name)) all[name] = readFile(copy / name);
  return all;
}

// A stop signal ends a replay where it loses nothing: a save under way is
// finished, no key after the signal is typed and the block is not handed
// back. The run's lock files go with it.
TEST(StoppedReplay, ASignalEndsTheRunAtItsNextKeyAndLeavesNoLock) {
  // Two million keys between taking the locks and the save at the end.
  std::string walk = "{Enter*2}7";
  for (int i = 0; i < 10; ++i) walk += "{Down*100000}{Up*100000}";
  walk += "{End} ";
  struct Moment {
    const char* name;
    const char* block;
    std::string script;
    RunOptions options;
    const char* mark;  // the start of the name of a file that marks the moment
    bool saved;        // whether the design file's save is under way then
  } moments[] = {
      // The procedure's save is the run's last step before the hand-back.
      {"inside the save",
       "MONTHLY.json",
       "C:ORDERS{Enter}{Del*2}{Enter}D{Enter}{F2}",
       {.environment = {"VARNOK_TEST_SAVE_DELAY_MS=300"}},
       "SALES/.MONTHLY.PRC.tmp",
       true},
      {"among the keys", "RELATIONS.json", walk, {}, "SALES/.ORDERS.CTR.lock", false},
  };
  for (const Moment& m : moments) {
    Copy reference;
    const std::map<std::string, std::string> before = contents(reference);
    ASSERT_EQ(runProgram("varnok-replay", {"-k", m.script, (reference / m.block).string()}).exitCode, 0);
    std::map<std::string, std::string> expected = before;
    if (m.saved) {
      expected = contents(reference);
      expected[m.block] = before.at(m.block);
    }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
      SCOPED_TRACE(std::string(m.name) + ", signal " + std::to_string(signal));
      Copy copy;
      StartedProgram run("varnok-replay", {"-k", m.script, (copy / m.block).string()}, m.options);
      const fs::path mark = copy / m.mark;
      ASSERT_TRUE(appears(mark.parent_path(), mark.filename().string()));
      run.kill(signal);
      const ProgramResult stopped = run.wait();
      EXPECT_EQ(stopped.exitCode, 128 + signal) << stopped.err;
      const char* name = signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "SIGHUP";
      EXPECT_EQ(stopped.err, std::string("varnok-replay: stopped by ") + name + "; the block file was not written\n");
      EXPECT_EQ(stopped.out, "");
      // No lock file, no temporary; the save whole, the block as it was.
      EXPECT_EQ(contents(copy), expected);
    }
  }
}

}  // namespace
}  // namespace varnok::testing
