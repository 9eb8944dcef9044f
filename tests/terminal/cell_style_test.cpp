#include "terminal/cell_style.hpp"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace varnok {
namespace {

// Both counts must suffice: 16 colours with 129 pairs give Sixteen, one pair fewer drops to Eight,
// and 8 colours with 63 pairs leave Mono.
TEST(CellStyle, ColorModeFollowsWhatTheTerminalHas) {
  struct Row {
    bool has;
    int colors, pairs;
    ColorMode mode;
  } rows[] = {
      {false, 256, 65536, ColorMode::Mono}, {true, 256, 65536, ColorMode::Sixteen}, {true, 16, 129, ColorMode::Sixteen},
      {true, 16, 128, ColorMode::Eight},    {true, 8, 64, ColorMode::Eight},  // pairs 0-63, as TERM=screen has them
      {true, 8, 63, ColorMode::Mono},
  };
  for (const Row& r : rows)
    EXPECT_EQ(chooseColorMode(r.has, r.colors, r.pairs), r.mode) << r.colors << " colours, " << r.pairs << " pairs";
}

// DOS keeps blue in bit 0 and red in bit 2, the terminal the reverse, so those bits swap: 1
// becomes 4 and 3 becomes 6, while 0, 2, 5 and 7 stay.
TEST(CellStyle, DosColoursBecomeTerminalColours) {
  const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int dos = 0; dos < 8; ++dos) EXPECT_EQ(terminalColor(dos), expected[dos]) << dos;
}

// The pairs follow foreground * 8 + background in DOS numbers, so 15 on 1 is 121. The exception is
// a swap: 7 on 0 would be 56 but must be pair 0, so 0 on 0 takes 56. Foregrounds from 16 up blink:
// 31 is 15 plus 16.
TEST(CellStyle, AttributeBytes) {
  struct Row {
    int fg, bg;
    ColorMode mode;
    CellStyle style;
  } rows[] = {
      // pair, fg, bg, bold, blink, reverse
      {7, 0, ColorMode::Sixteen, {0, 7, 0, false, false, false}},      // curses' own pair 0
      {0, 0, ColorMode::Sixteen, {56, 0, 0, false, false, false}},     // the number 7 on 0 leaves free
      {0, 7, ColorMode::Sixteen, {7, 0, 7, false, false, false}},      // the frame
      {15, 1, ColorMode::Sixteen, {121, 15, 4, false, false, false}},  // menus: blue is 4
      {9, 0, ColorMode::Sixteen, {72, 12, 0, false, false, false}},    // light blue
      {6, 4, ColorMode::Sixteen, {52, 3, 1, false, false, false}},     // brown on red
      {31, 0, ColorMode::Sixteen, {120, 15, 0, false, true, false}},   // blinking white
      {15, 2, ColorMode::Eight, {58, 7, 2, true, false, false}},       // bright as bold
      {9, 0, ColorMode::Eight, {8, 4, 0, true, false, false}},
      {7, 0, ColorMode::Eight, {0, 7, 0, false, false, false}},
      {15, 0, ColorMode::Eight, {0, 7, 0, true, false, false}},
      {8, 0, ColorMode::Eight, {56, 0, 0, true, false, false}},  // dark grey: bold black
      {0, 7, ColorMode::Mono, {0, 0, 0, false, false, true}},
      {15, 0, ColorMode::Mono, {0, 0, 0, true, false, false}},
      {23, 0, ColorMode::Mono, {0, 0, 0, false, true, false}},
  };
  for (const Row& r : rows) EXPECT_EQ(cellStyle(Attr::of(r.fg, r.bg), r.mode), r.style) << r.fg << " on " << r.bg;
}

TEST(CellStyle, EachColourPairHasItsOwnNumberWithinTheCount) {
  for (ColorMode mode : {ColorMode::Sixteen, ColorMode::Eight}) {
    // In Eight a bright foreground shares the pair of its dark one and differs by bold, so only 0
    // to 7 can be expected to have distinct pairs.
    const int foregrounds = mode == ColorMode::Sixteen ? 16 : 8;
    std::map<int, std::pair<int, int>> byPair;  // pair -> terminal (fg, bg)
    for (int fg = 0; fg < foregrounds; ++fg)
      for (int bg = 0; bg < 8; ++bg) {
        CellStyle s = cellStyle(Attr::of(fg, bg), mode);
        EXPECT_GE(s.pair, 0);
        EXPECT_LT(s.pair, pairCount(mode));
        // emplace leaves an existing entry alone and reports false, which exposes a pair number
        // given to two combinations.
        auto [it, fresh] = byPair.emplace(s.pair, std::pair{s.foreground, s.background});
        EXPECT_TRUE(fresh) << "pair " << s.pair << " used twice";
      }
    // With numbers in range and none repeated, a full count also proves there are no gaps.
    EXPECT_EQ(static_cast<int>(byPair.size()), pairCount(mode));
    EXPECT_EQ(byPair[0], (std::pair{7, 0})) << "pair 0 is curses' white on black";
  }
}

TEST(CellStyle, FallbackGlyphsAreLineDrawingOrPrintableAscii) {
  struct Row {
    int byte;
    char acs, ascii;
  } rows[] = {
      {'A', 0, 'A'},   {196, 'q', '-'}, {179, 'x', '|'}, {218, 'l', '+'}, {191, 'k', '+'}, {192, 'm', '+'},
      {217, 'j', '+'}, {205, 'q', '='}, {201, 'l', '+'}, {197, 'n', '+'}, {219, '0', '#'}, {4, '`', '*'},
      {130, 0, 'e'},   {0, 0, ' '},     {255, 0, ' '},   {27, ',', '<'},  {127, 0, '^'},   {248, 'f', 'o'},
  };
  for (const Row& r : rows) {
    GlyphFallback g = glyphFallback(static_cast<std::uint8_t>(r.byte));
    EXPECT_EQ(g.acs, r.acs) << r.byte;
    EXPECT_EQ(g.ascii, r.ascii) << r.byte;
  }
  // No byte may reach a terminal as a control character.
  for (int b = 0; b < 256; ++b) {
    // Where char is signed, a byte above 127 would be negative here and fail the lower bound.
    char a = glyphFallback(static_cast<std::uint8_t>(b)).ascii;
    EXPECT_TRUE(a >= 32 && a < 127) << b;
  }
}

}  // namespace
}  // namespace varnok
