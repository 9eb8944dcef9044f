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

}  // namespace
}  // namespace varnok::testing
