// The grid notation itself: what each mark means, so that an expectation
// read by eye says what the screen holds.
#include "support/screen_grid.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace varnok::testing {
namespace {

// One full screen row. Grid rows keep their trailing blanks up to the "|", so expected rows are
// padded to 80 columns.
const std::string kBlank(80, ' ');

// Sets the colour on every call, so a run never inherits the one before it. The default 7 on 0 is
// the plain 07 that the notation leaves out at the end of a row.
void put(Screen& s, int row, int column, const std::string& text, int fg = 7, int bg = 0) {
  s.setColor(fg, bg);
  s.locate(row, column);
  s.print(text);
}

TEST(ScreenGrid, Notation) {
  struct Case {
    const char* name;
    std::function<void(Screen&)> draw;
    // Left empty it takes in all 25 rows with colours; first = 23 alone runs to the bottom, which
    // gives three rows.
    GridView view;
    std::string grid;
  };
  const Case cases[] = {
      {"an empty screen is one fold", [](Screen&) {}, {}, "(25 blank rows)\n"},
      {"a single blank row stays a row",
       [](Screen& s) { put(s, 2, 1, "A"); },
       {},
       kBlank + "|\nA" + std::string(79, ' ') + "|\n(23 blank rows)\n"},
      {"the visible cursor is marked and keeps its row apart",
       [](Screen& s) {
         // Nothing is printed here: the visible cursor alone splits the fold of 25 into 2 rows,
         // its own row and 22 more.
         s.locate(3, 5);
         s.cursor().visible = true;
       },
       {},
       "(2 blank rows)\n" + kBlank + "| ^5\n(22 blank rows)\n"},
      {"a hidden cursor is not marked", [](Screen& s) { s.locate(3, 5); }, {}, "(25 blank rows)\n"},
      // Colour runs: single cells without a count, the plain rest left out,
      // a coloured end of the row counted.
      {"runs from the left",
       [](Screen& s) {
         // An attribute is written as background then foreground in hex: 15 on 1 is 1f, over two
         // cells 1f*2, and 0 on 7 is a single 70.
         put(s, 1, 1, "ab", 15, 1);
         put(s, 1, 3, "c", 0, 7);
       },
       {.last = 1},
       "abc" + std::string(77, ' ') + "| 1f*2 70\n"},
      {"a coloured row end",
       [](Screen& s) { put(s, 1, 78, "xyz", 14, 4); },
       {.last = 1},
       std::string(77, ' ') + "xyz| 07*77 4e*3\n"},
      {"a blank row in colour is not folded",
       [](Screen& s) { put(s, 24, 1, kBlank, 0, 7); },
       {.first = 23},
       kBlank + "|\n" + kBlank + "| 70*80\n" + kBlank + "|\n"},
      {"without colours it folds",
       [](Screen& s) { put(s, 24, 1, kBlank, 0, 7); },
       {.first = 23, .colours = false},
       "(3 blank rows)\n"},
      {"glyphs of the code page",
       [](Screen& s) { put(s, 1, 1, std::string("\xDA\xC4\x01\x00X", 5)); },
       {.last = 1, .colours = false},
       "┌─☺ X" + std::string(75, ' ') + "|\n"},
  };
  for (const Case& c : cases) {
    Screen s;
    c.draw(s);
    EXPECT_EQ(screenGrid(s, c.view), c.grid) << c.name;
    // The same grid must also be accepted as an expectation, where a leading line break does not
    // count as a row.
    EXPECT_TRUE(screenIs(s, "\n" + c.grid, c.view)) << c.name;
  }
}

TEST(ScreenGrid, FailureShowsTheActualGridAndTheFirstLineThatDiffers) {
  Screen s;
  put(s, 2, 1, "HELLO");
  const ::testing::AssertionResult r = screenIs(s, kBlank + "|\nHELLA" + std::string(75, ' ') + "|\n", {.last = 2});
  ASSERT_FALSE(r);
  const std::string message = r.message();
  EXPECT_NE(message.find("rows 1-2"), std::string::npos) << message;
  EXPECT_NE(message.find("from line 2"), std::string::npos) << message;
  EXPECT_NE(message.find("\nHELLO" + std::string(75, ' ') + "|\n"), std::string::npos) << message;
}

TEST(ScreenGrid, RoleNamesStandForTheirColours) {
  Screen s;
  put(s, 1, 1, "AB", 15, 2);  // Dialog on a colour display
  put(s, 1, 3, "C", 0, 7);    // Dialog on a monochrome one, and Reverse
  const std::string glyphs = "ABC" + std::string(77, ' ') + "|";
  EXPECT_TRUE(screenIs(s, glyphs + " {Dialog}*2 {Dialog:mono}\n(24 blank rows)\n"));
  EXPECT_TRUE(screenIs(s, glyphs + " 2f*2 {Reverse}\n(24 blank rows)\n"));
  // {Reverse} still fits the C (70), so the mismatch comes from the first two cells, which hold 2f
  // and not 70.
  EXPECT_FALSE(screenIs(s, glyphs + " {Dialog:mono}*2 {Reverse}\n(24 blank rows)\n"));
  // Braces among the glyphs are text, not a colour.
  Screen braces;
  put(braces, 1, 1, "{Dialog}");
  EXPECT_TRUE(screenIs(braces, "{Dialog}" + std::string(72, ' ') + "|\n(24 blank rows)\n"));
  // A misspelt role name throws instead of counting as an ordinary mismatch.
  EXPECT_THROW((void)screenIs(s, glyphs + " {Dialogue}*2 07\n(24 blank rows)\n"), std::invalid_argument);
}

}  // namespace
}  // namespace varnok::testing
