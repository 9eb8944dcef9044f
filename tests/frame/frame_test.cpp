/*
 * Draws the frame on a console and compares text and attributes with pictures of the screen or
 * with a second console. The cases cover the whole frame, its lower part alone, the cells at the
 * bottom corners, and drawing over a screen that has been used already. Clearing the message area
 * is tested apart, as it takes the colour in force where the frame sets its own. Each case changes
 * the block first, because the drawing reads rows, widths and style from there.
 */
#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "support/screen_grid.hpp"

namespace varnok {
namespace {

using testing::attrsOf;
using testing::Headless;
using testing::screenIs;
using testing::snapshot;
using testing::standardBlock;

// Attributes are compared as two hex digits per cell, background first: 7 behind 0.
const std::string kReverse = "70";

TEST(Frame, WholeFrame) {
  Headless h;
  h.b.HintRow = 25;
  h.v.frame.drawFrame();
  // In the picture below, the text of a row stands before the bar and its attributes behind it,
  // with a count after the star. 70 07*78 70 is one reverse cell, 78 normal ones and one reverse
  // cell, 80 columns in all.
  const Screen& s = h.con.screen();
  // Border, sides down to row 24 and the hint bar in reverse video; the work
  // and message areas in 7 on 0.
  EXPECT_TRUE(screenIs(s, R"(
┌──────────────────────────────────────────────────────────────────────────────┐| 70*80
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
│                                                                              │| 70 07*78 70
└──────────────────────────────────────────────────────────────────────────────┘| 70*80
                                                                                | 70 07*78 70
                                                                                | 70 07*78 70
                                                                                | 70 07*78 70
                                                                                | 70*80
)"));
  // Cursor to the work area, colour back to 7 on 0, frame mode used up.
  EXPECT_EQ(s.cursor().row, 2);
  // Taken from the block, since the work area need not start in a fixed column.
  EXPECT_EQ(s.cursor().column, h.b.WorkLeft);
  EXPECT_EQ(s.color().value, 0x07);
}

TEST(Frame, LowerPartOnly) {
  Headless h;
  // Something for the clearing to remove: the first 20 rows must come out blank even though no
  // upper border is drawn over them.
  h.con.print("old text");
  h.v.frame.drawFrame(FrameMode::LowerPart);
  const Screen& s = h.con.screen();
  // The work area cleared in 7 on 0; the bottom border, the sides of the
  // message area and the hint bar drawn.
  EXPECT_TRUE(screenIs(s, R"(
(20 blank rows)
└──────────────────────────────────────────────────────────────────────────────┘| 70*80
                                                                                | 70 07*78 70
                                                                                | 70 07*78 70
                                                                                | 70 07*78 70
                                                                                | 70*80
)"));
}

TEST(Frame, StandardEntryDrawsTheBlocksFrameStyle) {
  Headless h;
  h.b.FrameStyle = 0;
  // The lower part is drawn first to show that its mode holds for that one call. The plain call
  // after it must draw the top border again, whose left corner is code 218.
  h.v.frame.drawFrame(FrameMode::LowerPart);
  h.v.frame.drawFrame();
  EXPECT_EQ(codeAt(h.con.screen().rowBytes(1), 1), 218);
  // Style 2 has no top border. The corner drawn just before has to be wiped, so a blank here also
  // shows that the old frame does not stay behind.
  h.b.FrameStyle = 2;
  h.v.frame.drawFrame();
  EXPECT_EQ(codeAt(h.con.screen().rowBytes(1), 1), ' ');
}

TEST(Frame, LastRowCornersOnATwentyFiveRowScreen) {
  // The hint bar moved off row 25 so that only the sides can reach it.
  struct Case {
    int bottomRow, editMode;
    bool left, right;
  };
  // With the bottom on row 25 the right side stops one row short, and the left side reaches that
  // row only in edit mode 2. With the bottom on row 24 both sides go all the way down.
  const Case cases[] = {
      {25, 0, false, false},
      {25, 2, true, false},
      {24, 0, true, true},
  };
  for (const Case& c : cases) {
    Headless h;
    h.b.HintRow = 23;
    h.b.BottomRow = c.bottomRow;
    h.b.EditMode = c.editMode;
    h.v.frame.drawFrame();
    const Screen& s = h.con.screen();
    int r = c.bottomRow;
    EXPECT_EQ(attrsOf(s, r, 1, 1), c.left ? kReverse : "07") << c.bottomRow << "/" << c.editMode;
    EXPECT_EQ(attrsOf(s, r, 80, 1), c.right ? kReverse : "07") << c.bottomRow << "/" << c.editMode;
    // The row above has its right side in each case, so a missing corner below is not a side that
    // was never drawn.
    EXPECT_EQ(attrsOf(s, r - 1, 80, 1), kReverse) << c.bottomRow << "/" << c.editMode;
  }
}

TEST(Frame, RedrawAfterAChangeDrawsWhatAFirstDrawingWould) {
  // A frame drawn again over a changed screen, after one of its inputs
  // changed, is the frame a fresh screen gets from the same inputs.
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table can capture nothing and must work
    // through the console they are given.
    void (*change)(Headless&);
  };
  const Case cases[] = {
      {"nothing", [](Headless&) {}},
      {"colour", [](Headless& h) { h.con.setColor(15, 2); }},
      {"corner", [](Headless& h) { h.b.FrameChars(3) = "+"; }},
      {"frame style", [](Headless& h) { h.b.FrameStyle = 2; }},
      {"hint row", [](Headless& h) { h.b.HintRow = 23; }},
      {"prompt row", [](Headless& h) { h.b.PromptRow = 20; }},
      {"bottom row", [](Headless& h) { h.b.BottomRow = 24; }},
      {"edit mode", [](Headless& h) { h.b.EditMode = 2; }},
      {"width", [](Headless& h) { h.b.ScreenWidth = 60; }},
      {"work left", [](Headless& h) { h.b.WorkLeft = 3; }},
  };
  for (const Case& c : cases) {
    // The first console goes through a complete drawing before the change, and the second sees the
    // change on an empty screen. Any cell that a redraw fails to renew makes the two differ.
    Headless h, fresh;
    h.v.frame.drawFrame();
    h.con.locate(5, 5);
    h.con.print("left over");
    h.con.showCursor(true);
    // The same change goes to both, after the first drawing on one and before any drawing on the
    // other.
    c.change(h);
    c.change(fresh);
    // Matches the cursor switched on above, so that both redraws start from the same cursor state.
    fresh.con.showCursor(true);
    h.v.frame.drawFrame();
    fresh.v.frame.drawFrame();
    // Compares the whole screens, not chosen cells, and the snapshot shows the redrawn one on a
    // failure.
    EXPECT_TRUE(h.con.screen() == fresh.con.screen()) << c.what << "\n" << snapshot(h.con.screen());
  }
}

TEST(Frame, ClearMessageAreaUsesTheColourInForce) {
  Headless h;
  h.b.WorkLeft = 3;
  // Columns 3 to 78, which leaves two columns on either side: 2 + 76 + 2 = 80.
  h.b.WorkWidth = 76;
  // One row more than the message area above and below, so that clearing too much would show.
  for (int r = 21; r <= 25; ++r) {
    h.con.locate(r, 1);
    h.con.print(std::string(80, 'x'));
  }
  // Set after the rows are filled, so the x cells keep 07 and the cleared ones stand out as 70.
  h.con.setColor(0, 7);
  h.v.frame.clearMessageArea();
  const Screen& s = h.con.screen();
  // Rows 22-24 from WorkLeft over WorkWidth columns; the rows around untouched.
  EXPECT_TRUE(screenIs(s, R"(
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx|
xx                                                                            xx| 07*2 70*76
xx                                                                            xx| 07*2 70*76
xx                                                                            xx| 07*2 70*76
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx|
)",
                       {.first = 21}));
  // The cursor is left at the start of the cleared area, row 22 and column WorkLeft, and the
  // colour is not set back.
  EXPECT_EQ(s.cursor().row, 22);
  EXPECT_EQ(s.cursor().column, 3);
  EXPECT_EQ(s.color().value, 0x70);
}

}  // namespace
}  // namespace varnok
