// Screens as readable expectations. The grid notation writes each screen
// row on one line:
//
//   <the 80 glyphs of the row>|[ ^C][ AA*N ...]
//
// `|` marks the row end, so trailing blanks stay visible. `^C` stands where
// the row holds the visible cursor (C its column). The colours follow as runs
// of DOS attribute bytes in hex, `AA*N` for N cells (`AA` for one cell), left
// to right; the row's last run is left out when it is 07, so a row wholly
// in 7 on 0 carries no colours. Two or more rows in a row that are blank, in
// 07 and without the cursor fold into one line "(N blank rows)".
//
// In an expected grid a colour may be written as the palette role that
// paints it, in braces: `{Reverse}*80`, `{Dialog}*5` (the colour display's
// pair) or `{Dialog:mono}` (the monochrome one's).
//
// A failing comparison prints the actual screen in exactly this notation, so
// a new expectation can be pasted from it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/screen.hpp"

namespace varnok::testing {

// Which part of the screen a grid shows.
struct GridView {
  int first = 1;
  int last = kScreenRows;
  bool colours = true;  // false: glyphs and cursor only
};

// Rows view.first..view.last in the grid notation, each line ended by "\n".
std::string screenGrid(const Screen& s, GridView view = {});

// Compares the screen with an expected grid. A leading line break of the
// literal is dropped and a missing final one added, so raw string literals
// can start on the line after R"( and end on their own line.
::testing::AssertionResult screenIs(const Screen& s, std::string_view expected, GridView view = {});

}  // namespace varnok::testing
