// Keys per second through a whole attribute-editing run, headless: a screen
// of twelve fields walked round several times, each field given a picture,
// access, colour, intensity and a value list that is checked, then End.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/shared_block.hpp"
#include "program/program.hpp"
#include "support/harness.hpp"

namespace {

using namespace varnok;

SharedBlock twelveFieldScreen() {
  SharedBlock b = testing::standardBlock();
  for (int f = 1; f <= 12; ++f) testing::addField(b, f, 2 + f, 5, 8, "FIELD " + std::to_string(f) + ":");
  return b;
}

std::vector<Key> session(int rounds) {
  // One field: FIELD NO, a picture filling the field, WRITE, no key, RED,
  // BRIGHT, FULL, AUTO-DUPLICATE, a two-value list.
  const std::string field =
      "{Enter}Y"
      "NNLLNNLL"
      "W{Enter}N"
      "RED{Enter}"
      "B{Enter}"
      "NN"
      "{Del*70}12345678/87654321{Enter}";
  std::string script;
  for (int r = 0; r < rounds; ++r)
    for (int f = 0; f < 12; ++f) script += field;
  script += "{End}";
  return parseKeyScript(script);
}

void BM_AttributeSession(benchmark::State& state) {
  const SharedBlock start = twelveFieldScreen();
  const std::vector<Key> keys = session(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SharedBlock b = start;
    MemoryFiles files;
    NullDisplay display;
    ScriptedKeys script(keys);
    Console con(display, script);
    Program program(b, con, files);
    Text to = program.run();
    if (to != "C:\\GEN\\SALES\\QUINTEL" || b.DesignStatus != "4" || script.remaining() != 0)
      state.SkipWithError("the session did not finish as scripted");
    benchmark::DoNotOptimize(b.FieldSpecs(12).data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

}  // namespace

BENCHMARK(BM_AttributeSession)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
