// Keys per second through a scripted session of each design function on the
// demo, headless, with the demo's files in memory: many entries typed and
// accepted, then the abort question answered "Y", which hands over. The
// ratio is keys per second over the 1 M we aim at (1 or more: reached).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/keys.hpp"
#include "program/program.hpp"
#include "support/demo_files.hpp"

namespace {

using namespace varnok;

const testing::DemoFiles& demo() {
  static const testing::DemoFiles d = testing::readDemo(VARNOK_BINARY_DIR "/demo");
  return d;
}

struct Session {
  const char* block;
  const char* round;  // the keys typed over and over
};

// The attribute editor walks its fields, the relations designer fills cells
// with a file number, the procedure designer changes its first entry column
// by column, the form designer walks its items.
const Session kSessions[] = {
    {"ORDERS.json", "{Enter}"},
    {"RELATIONS.json", "3{Enter}{Left}"},
    {"MONTHLY.json", "C1{Enter*4}"},
    {"INVOICE.json", "{Enter}"},
};

void BM_DesignerKeys(benchmark::State& state) {
  const Session& session = kSessions[state.range(0)];
  std::string script;
  for (int r = 0; r < 5000; ++r) script += session.round;
  const std::vector<Key> keys = parseKeyScript(script + "{F3}Y");
  const SharedBlock& start = demo().blocks.at(session.block);
  // Held outside the loop, so that the last session's copies are dropped
  // while the timing is paused too: freeing 11 MB was a fifth of the figure.
  std::optional<SharedBlock> b;
  std::optional<MemoryFiles> files;
  for (auto _ : state) {
    // A fresh copy of the demo's 11 MB of files is the harness's clean disk,
    // not the designer's work: it stays out of the figure. Reading what the
    // designer reads from it (its start-up) stays in.
    state.PauseTiming();
    b.reset();
    files.reset();
    b.emplace(start);
    files.emplace(demo().files);
    state.ResumeTiming();
    NullDisplay display;
    ScriptedKeys scripted(keys);
    Console con(display, scripted);
    Program program(*b, con, *files);
    if (program.run().empty() || scripted.remaining() != 0) state.SkipWithError("the session did not hand over");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
  state.counters["M_keys_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(keys.size()) / 1e6, benchmark::Counter::kIsRate);
  state.SetLabel(session.block);
}

}  // namespace

BENCHMARK(BM_DesignerKeys)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
