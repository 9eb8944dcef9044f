// Keys per second through the field editor on the headless console: one long
// entry over a 70-position field in the message-area mode, typing, stepping
// back, deleting and inserting without ever filling the field.
#include <benchmark/benchmark.h>

#include "frame/varnok.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/shared_block.hpp"

namespace {

using namespace varnok;

std::vector<Key> entryKeys(int rounds) {
  // Each round leaves the cursor where it started.
  std::vector<Key> round = parseKeyScript("abcdefghij{Left*10}{Del}{Ins}k{Left}{Left}");
  std::vector<Key> keys;
  for (int i = 0; i < rounds; ++i) keys.insert(keys.end(), round.begin(), round.end());
  keys.push_back(plainKey(13));
  return keys;
}

void BM_EditFieldKeys(benchmark::State& state) {
  SharedBlock b;
  b.CharMapFrom = "abcdefghijklmnopqrstuvwxyz";
  b.CharMapTo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  b.EditMode = 20;
  b.padToMinimumSizes();
  MemoryFiles files;
  NullDisplay display;
  ScriptedKeys keys({});
  Console con(display, keys);
  Varnok v(b, con, files);
  const std::vector<Key> script = entryKeys(static_cast<int>(state.range(0)));
  const Text blank(70, '_');
  for (auto _ : state) {
    keys.add(script);
    con.locate(23, 5);
    con.print(blank);
    con.locate(23, 5);
    const EditResult entry = v.editor.editField(5, 74, blank);
    benchmark::DoNotOptimize(entry.text.data());
    if (entry.exit != EditExit::Enter) state.SkipWithError("entry did not end with Enter");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(script.size()));
}

}  // namespace

BENCHMARK(BM_EditFieldKeys)->Arg(400);
BENCHMARK_MAIN();
