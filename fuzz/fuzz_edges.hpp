// A demo block whose integer items the fuzz input sets to values at and
// past the edges of what the design knows (counts, rows, columns, sizes,
// indexes), for the harnesses that drive whole programs' paths on one.
//
// Input: which demo block (one byte), a count of changes and three bytes
// each (the item, the value). VARNOK_FUZZ_SHOW=1 prints the changes.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <type_traits>
#include <vector>

#include "fuzz_input.hpp"
#include "platform/block_items.hpp"
#include "platform/shared_block.hpp"
#include "support/demo_files.hpp"

#ifndef VARNOK_DEMO_DIR
#error "the harness reads the built demo (VARNOK_DEMO_DIR)"
#endif

namespace varnok::fuzzing {

inline const char* const kEdgeBlocks[] = {"ORDERS.json", "INVOICE.json", "RELATIONS.json", "MONTHLY.json"};

// Values where tables and the screen end.
inline const int kEdges[] = {-32768, -2, -1, 0,  1,  2,  3,   4,   5,   6,   7,   8,   9,    10,   11,
                             12,     16, 17, 19, 20, 21, 22,  23,  24,  25,  26,  40,  60,   61,   70,
                             71,     77, 78, 79, 80, 81, 100, 101, 126, 127, 255, 256, 2000, 2001, 32767};

inline const testing::DemoFiles& demo() {
  static const testing::DemoFiles d = testing::readDemo(VARNOK_DEMO_DIR);
  return d;
}

struct EdgeBlock {
  const char* name;  // the demo block it was made from
  SharedBlock block;
};

// The demo block the input picks with its changes made.
inline EdgeBlock edgeBlock(FuzzBytes& in) {
  EdgeBlock e{kEdgeBlocks[static_cast<size_t>(in.next()) % std::size(kEdgeBlocks)], {}};
  e.block = demo().blocks.at(e.name);
  struct IntegerItem {
    const char* name;
    int* value;
  };
  std::vector<IntegerItem> items;
  block_items::forEachItem(e.block, [&](const char* name, auto& item) {
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(item)>, int>) items.push_back({name, &item});
  });
  const bool show = std::getenv("VARNOK_FUZZ_SHOW") != nullptr;
  if (show) std::fprintf(stderr, "%s\n", e.name);
  for (int n = in.next() % 6; n > 0; --n) {
    const IntegerItem& item = items[static_cast<size_t>(in.next()) % items.size()];
    const int choice = in.next() * 256 + in.next();
    *item.value = choice % 2 == 0 ? kEdges[static_cast<size_t>(choice / 2) % std::size(kEdges)] : choice / 2 - 16384;
    if (show) std::fprintf(stderr, "  %s = %d\n", item.name, *item.value);
  }
  return e;
}

}  // namespace varnok::fuzzing
