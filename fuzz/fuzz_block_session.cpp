// fuzz-libraries: varnok_core varnok_testsupport
// Whole runs of every designer on a demo block whose integer items the
// input sets to values at and past the edges of what the design knows
// (counts, rows, columns, sizes, indexes). The block goes through the block
// file and its check as a program reads it; a block the check refuses is
// fine, and one it accepts must run: any exception but the keys running out
// (an index error, an internal error), a crash or a hang is a finding.
//
// Input: which demo block (one byte), a count of changes and three bytes
// each (the item, the value), then one byte per key. VARNOK_FUZZ_SHOW=1
// also prints the changes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_guard.hpp"
#include "fuzz_input.hpp"
#include "fuzz_run.hpp"
#include "platform/block_file.hpp"
#include "platform/block_items.hpp"
#include "platform/block_requirements.hpp"
#include "support/demo_files.hpp"

#ifndef VARNOK_DEMO_DIR
#error "the harness reads the built demo (VARNOK_DEMO_DIR)"
#endif

namespace {

using namespace varnok;

const char* const kBlocks[] = {"ORDERS.json", "INVOICE.json", "RELATIONS.json", "MONTHLY.json"};
constexpr int kBlockCount = sizeof kBlocks / sizeof kBlocks[0];

// Values where tables and the screen end.
const int kEdges[] = {-32768, -2, -1, 0,  1,  2,  3,   4,   5,   6,   7,   8,   9,    10,   11,
                      12,     16, 17, 19, 20, 21, 22,  23,  24,  25,  26,  40,  60,   61,   70,
                      71,     77, 78, 79, 80, 81, 100, 101, 126, 127, 255, 256, 2000, 2001, 32767};
constexpr int kEdgeCount = sizeof kEdges / sizeof kEdges[0];

const testing::DemoFiles& demo() {
  static const testing::DemoFiles d = testing::readDemo(VARNOK_DEMO_DIR);
  return d;
}

struct IntegerItem {
  const char* name;
  int* value;
};

// The block's integer items, in its order.
std::vector<IntegerItem> integerItems(SharedBlock& b) {
  std::vector<IntegerItem> items;
  block_items::forEachItem(b, [&](const char* name, auto& item) {
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(item)>, int>) items.push_back({name, &item});
  });
  return items;
}

}  // namespace

VARNOK_FUZZ_TARGET(data, size) {
  fuzzing::FuzzBytes in{data, size};
  const char* const blockName = kBlocks[in.next() % kBlockCount];
  SharedBlock b = demo().blocks.at(blockName);
  const std::vector<IntegerItem> items = integerItems(b);
  const bool show = std::getenv("VARNOK_FUZZ_SHOW") != nullptr;
  if (show) std::fprintf(stderr, "%s\n", blockName);
  for (int n = in.next() % 6; n > 0; --n) {
    const IntegerItem& item = items[static_cast<size_t>(in.next()) % items.size()];
    const int choice = in.next() * 256 + in.next();
    *item.value = choice % 2 == 0 ? kEdges[(choice / 2) % kEdgeCount] : choice / 2 - 16384;
    if (show) std::fprintf(stderr, "  %s = %d\n", item.name, *item.value);
  }
  // Through the file and its check, as every program takes a block.
  try {
    b = parseDesignBlock(formatBlock(b));
  } catch (const BlockError&) {
    return 0;
  }
  std::vector<Key> script;
  while (in.at < in.size && script.size() < 200) script.push_back(fuzzing::designerKey(in.next()));
  MemoryFiles files = demo().files;
  fuzzing::runSession(b, files, script);
  return 0;
}
