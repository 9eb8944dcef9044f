// Reading and writing the demo's block files: the read is most of what the
// program does between its start and its first screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/block_file.hpp"
#include "platform/files.hpp"

namespace {

using namespace varnok;

// The benchmark argument is an index into this list, so the ranges registered below, 0 to 3
// inclusive, must change with its length.
const char* const kBlocks[] = {"ORDERS.json", "RELATIONS.json", "MONTHLY.json", "INVOICE.json"};

std::string demoText(int i) { return readHostFile(std::filesystem::path(VARNOK_BINARY_DIR) / "demo" / kBlocks[i]); }

// The file is read once before the loop, so the figure covers parsing alone and not the disk.
void BM_ReadBlock(benchmark::State& state) {
  const std::string text = demoText(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(parseBlock(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.SetLabel(kBlocks[state.range(0)]);
}
BENCHMARK(BM_ReadBlock)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The figure `make bench-check` holds the read to (`parse_us`): one read of
// the demo's ORDERS.json, in microseconds, the median of rounds of reads,
// so that the rounds the machine's other work slowed do not decide it.
void BM_ParseTime(benchmark::State& state) {
  constexpr int kRounds = 31;
  constexpr int kReads = 100;
  const std::string text = demoText(0);
  std::vector<double> perRead;
  for (auto _ : state) {
    perRead.clear();
    for (int r = 0; r < kRounds; ++r) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(parseBlock(text));
      const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
      perRead.push_back(took.count() / kReads);
    }
  }
  const auto middle = perRead.begin() + static_cast<std::ptrdiff_t>(perRead.size() / 2);
  std::nth_element(perRead.begin(), middle, perRead.end());
  state.counters["parse_us"] = *middle;
  state.SetLabel(kBlocks[0]);
}
BENCHMARK(BM_ParseTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WriteBlock(benchmark::State& state) {
  const SharedBlock block = parseBlock(demoText(static_cast<int>(state.range(0))));
  // The length of the text is known only once it is formatted, so the bytes are summed per
  // iteration instead of multiplied out at the end as in the read benchmark.
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = formatBlock(block);
    bytes += text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.SetLabel(kBlocks[state.range(0)]);
}
BENCHMARK(BM_WriteBlock)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
