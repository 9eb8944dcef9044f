// Seeded random keys into every design function on the demo, on the real
// file layer over a copy of it. The number of runs, the first seed, the keys
// per run and a time budget come from the environment, so that `make soak`
// can run it for as long as asked and a failure can be repeated alone:
//   VARNOK_SOAK_RUNS   seeds per design function (default 150)
//   VARNOK_SOAK_SEED   the first seed (default 1)
//   VARNOK_SOAK_KEYS   at most this many keys per run (default 400)
//   VARNOK_SOAK_SECONDS  run seeds until this much time has passed instead
// Without VARNOK_SOAK_SECONDS the runs stop after 90 seconds even when seeds
// are left (a sanitized build on a busy machine is slow); the seeds that ran
// are printed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "e2e/run_program.hpp"
#include "platform/block_file.hpp"
#include "platform/files.hpp"
#include "platform/keys.hpp"
#include "procedures/procedure_file.hpp"
#include "soak/soak_run.hpp"

namespace varnok::soak {
namespace {

const std::filesystem::path kDemo = VARNOK_BINARY_DIR "/demo";

long setting(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

TEST(RandomKeys, EveryDesignFunctionEndsSoundlyOnTheDemo) {
  using Clock = std::chrono::steady_clock;
  const long budget = setting("VARNOK_SOAK_SECONDS", 0);
  const long runs = setting("VARNOK_SOAK_RUNS", 150);
  const auto first = static_cast<std::uint32_t>(setting("VARNOK_SOAK_SEED", 1));
  const int maxKeys = static_cast<int>(setting("VARNOK_SOAK_KEYS", 400));
  const Clock::time_point until = Clock::now() + std::chrono::seconds(budget > 0 ? budget : 90);

  testing::TempDir work;
  std::map<std::string, int> handedOver, ran;
  int failures = 0;
  for (std::uint32_t seed = first; Clock::now() < until && (budget > 0 || seed - first < runs); ++seed) {
    for (const Design& design : demoDesigns()) {
      const RunResult r = soakRun(design, seed, maxKeys, kDemo, work.path() / "run", std::chrono::seconds(60));
      ++ran[design.block];
      if (r.fault) {
        ++failures;
        ADD_FAILURE() << *r.fault;
      }
      handedOver[design.block] += r.handedOver;
    }
  }
  for (const Design& design : demoDesigns()) {
    std::cout << design.block << ": " << ran[design.block] << " runs, " << handedOver[design.block] << " handed over\n";
    // Runs that all stop in the first dialog would leave the designer's
    // finish and its files untried.
    if (runs > 10 || budget > 0) {
      EXPECT_GT(handedOver[design.block], 0) << design.block << " never handed over";
    }
  }
  std::cout << "random keys: " << ran.begin()->second << " seeds from " << first << ", " << failures << " failed\n";
}

// Random runs seldom reach a save (over the CI seeds the procedure designer
// wrote its file in none), so each designer also finishes on keys that change
// its design: every run asks each designer's own reader to accept what the
// designer saved, and the block it handed back to read back.
TEST(RandomKeys, EachDesignersFinishSavesWhatItsReaderAccepts) {
  const struct Finish {
    const char* block;
    const char* keys;
    const char* changed;  // the designer's own file, or the block item it edited
  } finishes[] = {
      {"ORDERS.json", "{Enter*9}{Enter}{Enter}R{Enter}{End}", "FieldTable"},  // field 2 made READ
      {"RELATIONS.json",
       "{Enter*4}{Enter*5}{Enter*6}9{Enter}{Enter}{Left}{Enter}{Enter}3{Enter}{PgDn}4{Enter}056{End} ",
       "SALES/ORDERS.CTR"},                               // line 4 added
      {"MONTHLY.json", "D1Y{F2} ", "SALES/MONTHLY.PRC"},  // entry 1 deleted
      {"INVOICE.json", "{F2}", "FieldTable"},
  };
  testing::TempDir work;
  for (const Finish& f : finishes) {
    SCOPED_TRACE(f.block);
    const Design& design = *std::find_if(demoDesigns().begin(), demoDesigns().end(),
                                         [&](const Design& d) { return std::string(d.block) == f.block; });
    const RunResult r = soakRun(design, parseKeyScript(f.keys), std::string("the keys ") + f.keys, kDemo,
                                work.path() / "run", std::chrono::seconds(60));
    EXPECT_EQ(r.fault, std::nullopt);
    ASSERT_TRUE(r.handedOver);
    const std::string changed = f.changed;
    if (changed.find('/') != std::string::npos) {
      EXPECT_NE(readHostFile(work.path() / "run" / "demo" / changed), readHostFile(kDemo / changed));
    } else {
      const nlohmann::json before = nlohmann::json::parse(readHostFile(kDemo / f.block));
      const nlohmann::json after = nlohmann::json::parse(readHostFile(work.path() / "run" / "out.json"));
      EXPECT_NE(after[changed], before[changed]);
    }
  }
}

// The file check itself: what each designer may leave behind, and what
// gives it away.
TEST(RandomKeys, FileCheckTellsTheDesignersFilesFromOthers) {
  std::vector<ProcedureEntry> oneEntry(1);
  oneEntry[0] = {"ORDERS", "OPENORD", "D", "MONTH END"};
  MemoryFiles written;
  writeProcedureFile(written, "C:\\X.PRC", oneEntry);
  const std::string prc = *written.read("C:\\X.PRC");

  struct Row {
    const char* block;
    const char* path;
    std::optional<std::string> bytes;  // nullopt: removed
    bool fault;
  } const rows[] = {
      // The designer's own file, as it writes it or removed.
      {"MONTHLY.json", "SALES/MONTHLY.PRC", prc, false},
      {"MONTHLY.json", "SALES/MONTHLY.PRC", std::nullopt, false},
      {"RELATIONS.json", "SALES/ORDERS.CTR", std::nullopt, false},
      // Its own file in a form it never writes.
      {"MONTHLY.json", "SALES/MONTHLY.PRC", std::string("\"ORDERS\",\"OPEN"), true},
      {"RELATIONS.json", "SALES/ORDERS.CTR", std::string(200, '\0'), true},
      {"RELATIONS.json", "SALES/ORDERS.CTR", std::string("garbage"), true},
      // Anybody else's file.
      {"RELATIONS.json", "SALES/MONTHLY.PRC", prc, true},
      {"ORDERS.json", "SALES/SCREEN.ADM", std::string(80, 'X'), true},
      {"INVOICE.json", "SALES/ORDERS.SCR", std::nullopt, true},
      {"INVOICE.json", "SALES/NEW.TMP", std::string("x"), true},
  };
  const Snapshot demo = snapshotOf(kDemo);
  for (const Row& row : rows) {
    const Design& design = *std::find_if(demoDesigns().begin(), demoDesigns().end(),
                                         [&](const Design& d) { return std::string(d.block) == row.block; });
    const SharedBlock block = parseBlock(readHostFile(kDemo / row.block));
    Snapshot after = demo;
    if (row.bytes)
      after[row.path] = *row.bytes;
    else
      after.erase(row.path);
    EXPECT_EQ(fileFault(design, block, demo, after).has_value(), row.fault) << row.block << " " << row.path;
  }
  EXPECT_EQ(fileFault(demoDesigns()[0], parseBlock(readHostFile(kDemo / "ORDERS.json")), demo, demo), std::nullopt);
}

}  // namespace
}  // namespace varnok::soak
