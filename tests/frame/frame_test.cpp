#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace varnok {
namespace {

using testing::attrsOf;
using testing::Headless;
using testing::rowAttrs;
using testing::rowText;
using testing::screenText;
using testing::snapshot;
using testing::standardBlock;

const std::string kReverse = "70";


TEST(Frame, WholeFrame) {
  Headless h;
  h.b.HintRow = 25;
  h.v.frame.drawFrame();
  const Screen& s = h.con.screen();
  std::string expected;
  expected += "┌" + repeatText("─", 78) + "┐\n";
  for (int r = 2; r <= 20; ++r) expected += "│" + std::string(78, ' ') + "│\n";
  expected += "└" + repeatText("─", 78) + "┘\n";
  expected += "\n\n\n\n";
  EXPECT_EQ(screenText(s), expected) << snapshot(s);
  // Border, sides down to row 24 and the hint bar in reverse video; the work
  // and message areas in 7 on 0.
  EXPECT_EQ(attrsOf(s, 1, 1, 80), repeatText(kReverse, 80));
  for (int r : {2, 20, 22, 24}) {
    EXPECT_EQ(attrsOf(s, r, 1, 1), kReverse) << r;
    EXPECT_EQ(attrsOf(s, r, 80, 1), kReverse) << r;
    EXPECT_EQ(attrsOf(s, r, 2, 1), "07") << r;
  }
  EXPECT_EQ(attrsOf(s, 25, 2, 1), kReverse);
  // Cursor to the work area, colour back to 7 on 0, frame mode used up.
  EXPECT_EQ(s.cursor().row, 2);
  EXPECT_EQ(s.cursor().column, h.b.WorkLeft);
  EXPECT_EQ(s.color().value, 0x07);
  EXPECT_EQ(h.v.frame.FrameMode, 0);
}

TEST(Frame, LowerPartOnlyWithFrameModeTwo) {
  Headless h;
  h.con.print("old text");
  h.v.frame.FrameMode = 2;
  h.v.frame.drawFramePreset();
  const Screen& s = h.con.screen();
  for (int r = 1; r <= 20; ++r) EXPECT_EQ(attrsOf(s, r, 1, 80), repeatText("07", 80)) << r;
  EXPECT_EQ(rowText(s, 1), std::string(80, ' '));
  EXPECT_EQ(codeAt(s.rowBytes(21), 1), 192);
  EXPECT_EQ(codeAt(s.rowBytes(21), 80), 217);
  EXPECT_EQ(attrsOf(s, 22, 1, 1), kReverse);
  EXPECT_EQ(h.v.frame.FrameMode, 0);
}

TEST(Frame, StandardEntryReplacesAPresetMode) {
  Headless h;
  h.b.FrameStyle = 0;
  h.v.frame.FrameMode = 2;
  h.v.frame.drawFrame();
  EXPECT_EQ(codeAt(h.con.screen().rowBytes(1), 1), 218);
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
    EXPECT_EQ(attrsOf(s, r - 1, 80, 1), kReverse) << c.bottomRow << "/" << c.editMode;
  }
}

TEST(Frame, ClearMessageAreaUsesTheColourInForce) {
  Headless h;
  h.b.WorkLeft = 3;
  h.b.WorkWidth = 76;
  for (int r = 21; r <= 25; ++r) {
    h.con.locate(r, 1);
    h.con.print(std::string(80, 'x'));
  }
  h.con.setColor(0, 7);
  h.v.frame.clearMessageArea();
  const Screen& s = h.con.screen();
  std::string blank = "xx" + std::string(76, ' ') + "xx";
  for (int r = 22; r <= 24; ++r) {
    EXPECT_EQ(rowText(s, r), blank) << r;
    EXPECT_EQ(attrsOf(s, r, 3, 1), kReverse);
    EXPECT_EQ(attrsOf(s, r, 2, 1), "07");
  }
  EXPECT_EQ(rowText(s, 21), std::string(80, 'x'));
  EXPECT_EQ(rowText(s, 25), std::string(80, 'x'));
  EXPECT_EQ(s.cursor().row, 22);
  EXPECT_EQ(s.cursor().column, 3);
  EXPECT_EQ(s.color().value, 0x70);
}

}  // namespace
}  // namespace varnok
