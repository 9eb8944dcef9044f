#include "forms/form_window.hpp"

#include <gtest/gtest.h>

#include "form_run.hpp"

namespace varnok {
namespace {

using testing::addField;
using testing::formBlock;
using testing::FormRun;
using testing::snapshot;

// Where the window goes for an item, and where the page map marks it
// (pages of 20 rows, an 80-column screen, three pages).
TEST(FormWindow, FollowsTheItemByPagesAndThreePositions) {
  struct Case {
    const char* what;
    int top, left;                 // the window before
    int row, column, labelLength;  // the item
    int newTop, newLeft;
    bool moved;
    int markerRow, markerColumn;
  };
  const Case cases[] = {
      {"on the first page", 1, 1, 20, 5, 5, 1, 1, false, 22, 2},
      {"fifth row of page 2", 1, 1, 25, 5, 5, 21, 1, true, 23, 2},
      {"first row of page 2", 1, 1, 21, 5, 5, 21, 1, true, 23, 2},
      {"last row of the form", 1, 1, 60, 5, 5, 41, 1, true, 24, 2},
      {"two pages up", 41, 1, 5, 5, 5, 1, 1, true, 22, 2},
      {"label past column 80", 1, 1, 4, 70, 15, 1, 41, true, 22, 3},
      {"ends within the screen", 1, 1, 4, 60, 10, 1, 1, false, 22, 2},
      {"right of the middle", 41, 1, 4, 95, 5, 1, 81, true, 22, 4},
      {"from the left to the right", 1, 1, 4, 95, 5, 1, 81, true, 22, 4},
      {"at the middle's last half", 1, 41, 4, 81, 5, 1, 41, false, 22, 3},
      {"just past it", 1, 41, 4, 82, 5, 1, 81, true, 22, 4},
      {"left of the middle", 1, 41, 4, 20, 5, 1, 1, true, 22, 2},
      {"left of the right, ends past 80", 1, 81, 4, 70, 15, 1, 41, true, 22, 3},
      {"left of the right, ends within 80", 1, 81, 4, 50, 5, 1, 1, true, 22, 2},
      {"page and position at once", 1, 1, 45, 120, 5, 41, 81, true, 24, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SharedBlock b = formBlock();
    addField(b, 1, c.row, c.column, 3, std::string(static_cast<size_t>(c.labelLength), 'X'));
    b.FormTop = c.top;
    b.FormLeft = c.left;
    FormRun r(b);
    r.forms.window.buildFormImage();
    EXPECT_EQ(r.forms.window.followField(1), c.moved);
    EXPECT_EQ(r.h.b.FormTop, c.newTop);
    EXPECT_EQ(r.h.b.FormLeft, c.newLeft);
    r.forms.window.showPageMap();
    EXPECT_EQ(pageMapMarker(r.h.b), (MapCell{c.markerRow, c.markerColumn}));
    EXPECT_EQ(codeAt(r.screen().rowBytes(c.markerRow), c.markerColumn), 4) << snapshot(r.screen());
    // The item is on the screen where the window shows it.
    const int screenRow = c.row - c.newTop + 1, screenColumn = c.column - c.newLeft + 1;
    if (c.moved) {
      EXPECT_EQ(r.at(screenRow, screenColumn, 1), "X") << snapshot(r.screen());
    }
  }
}

// A form whose items reach past both ends of a line, a blank first row and
// a label on the form's first row.
SharedBlock windowBlock() {
  SharedBlock b = formBlock();
  addField(b, 1, 3, 5, 4, "QTY:");
  addField(b, 2, 3, 75, 0, "LEFT HALF|RIGHT HALF");
  addField(b, 3, 20, 155, 3, "ABCDEFGHIJ");  // cut at column 160
  addField(b, 4, 22, 10, 0, "PAGE TWO");
  return b;
}

TEST(FormWindow, ImageWindowRulerAndColumnNumber) {
  FormRun r(windowBlock());
  FormWindow& w = r.forms.window;
  w.buildFormImage();
  EXPECT_EQ(mid(w.FormImage(3), 1, 12), "    QTY:____");
  EXPECT_EQ(mid(w.FormImage(3), 75, 20), "LEFT HALF|RIGHT HALF");
  EXPECT_EQ(w.FormImage(20).size(), 160u);
  EXPECT_EQ(mid(w.FormImage(20), 155, 6), "ABCDEF");
  EXPECT_EQ(w.FormImage(60).size(), 160u);  // three pages of 20 rows

  w.drawFormWindow();
  const Screen& s = r.screen();
  // Form row r on screen row r; form column x on screen column x.
  EXPECT_EQ(r.at(3, 2, 12), "   QTY:____ ") << snapshot(s);
  EXPECT_EQ(r.at(3, 75, 5), "LEFT ");
  EXPECT_EQ(codeAt(s.rowBytes(3), 80), 179);  // the frame's side beyond the window
  EXPECT_EQ(codeAt(s.rowBytes(2), 2), 32);
  EXPECT_EQ(codeAt(s.rowBytes(1), 2), 196);  // a blank form row leaves the border
  // The ruler: the ten characters after the alphabet, twice, reverse video.
  for (int row = 1; row <= 20; ++row) {
    EXPECT_EQ(r.at(row, 1, 1), std::string(1, "1234567890"[(row - 1) % 10])) << row;
    EXPECT_EQ(r.attr(row, 1), 0x70) << row;
  }
  EXPECT_EQ(r.at(21, 1, 1), "\xC0");
  // The page map: three characters per page, the marker on page 1, left.
  EXPECT_EQ(r.at(22, 2, 4),
            "\x04"
            "23 ");
  EXPECT_EQ(r.at(23, 2, 4), "456 ");
  EXPECT_EQ(r.at(24, 2, 4), "789 ");
  EXPECT_EQ(r.attr(22, 2), 0x2F);
  EXPECT_EQ(r.at(21, 27, 23), "PRESS End Key WHEN DONE");
  EXPECT_EQ(r.attr(21, 27), 0x70);
  EXPECT_EQ(s.cursor().row, 20);
  EXPECT_EQ(s.cursor().column, 6);

  // The middle and right positions, with the window's column number.
  r.h.b.FormLeft = 41;
  w.drawFormWindow();
  EXPECT_EQ(r.at(1, 1, 2), "41");
  EXPECT_EQ(r.attr(1, 1), 0x0F);
  EXPECT_EQ(r.at(3, 35, 20), "LEFT HALF|RIGHT HALF");
  EXPECT_EQ(r.at(22, 2, 4),
            "1\x04"
            "3 ");
  r.h.b.FormLeft = 81;
  w.drawFormWindow();
  EXPECT_EQ(r.at(1, 1, 2), "81");
  EXPECT_EQ(r.at(20, 75, 6), "ABCDE\xB3");  // the window ends at column 79
  EXPECT_EQ(r.at(3, 2, 14), "LF|RIGHT HALF ");
}

TEST(FormWindow, ALineShowsWhereItHasTextInTheWindow) {
  // Text left and right of the middle window, and on the second row also
  // within it.
  SharedBlock b = formBlock();
  addField(b, 1, 1, 1, 0, "A");
  addField(b, 2, 1, 150, 0, "B");
  addField(b, 3, 2, 1, 0, "C");
  addField(b, 4, 2, 60, 0, "MID");
  addField(b, 5, 2, 150, 0, "D");
  b.FormLeft = 41;
  FormRun r(b);
  r.forms.window.buildFormImage();
  r.forms.window.drawFormWindow();
  EXPECT_EQ(codeAt(r.screen().rowBytes(1), 40), 196) << snapshot(r.screen());  // blank there: the border stays
  EXPECT_EQ(r.at(2, 19, 5), " MID ") << snapshot(r.screen());
}

TEST(FormWindow, FrameStyleTwoHasNoRulerAndNoColumnNumber) {
  SharedBlock b = windowBlock();
  b.FrameStyle = 2;
  b.FormLeft = 41;
  FormRun r(b);
  r.forms.window.buildFormImage();
  r.forms.window.drawFormWindow();
  for (int row = 1; row <= 20; ++row) EXPECT_NE(r.at(row, 1, 1), std::string(1, "1234567890"[(row - 1) % 10])) << row;
  EXPECT_NE(r.at(1, 1, 2), "41");
  EXPECT_EQ(r.at(3, 35, 9), "LEFT HALF");
}

TEST(FormWindow, WhatFormsAreRefused) {
  struct Case {
    const char* what;
    int promptRow, pages, row, column;
    std::string why;
  };
  const Case cases[] = {
      {"three pages of 20 rows", 22, 3, 60, 160, ""},
      {"four pages", 22, 4, 1, 1, "FORM TOO LONG: 80 LINES, AT MOST 60"},
      {"no page", 22, 0, 1, 1, "THE FORM HAS NO ROOM FOR ITS ITEMS"},
      {"pages without rows", 2, 3, 1, 1, "THE FORM HAS NO ROOM FOR ITS ITEMS"},
      {"below the last row", 22, 2, 41, 1, "ITEM 1 LIES OUTSIDE THE FORM (ROW 41, COLUMN 1)"},
      {"row 0", 22, 3, 0, 5, "ITEM 1 LIES OUTSIDE THE FORM (ROW 0, COLUMN 5)"},
      {"past the last column", 22, 3, 5, 161, "ITEM 1 LIES OUTSIDE THE FORM (ROW 5, COLUMN 161)"},
      {"column 0", 22, 3, 5, 0, "ITEM 1 LIES OUTSIDE THE FORM (ROW 5, COLUMN 0)"},
  };
  for (const Case& c : cases) {
    SharedBlock b = formBlock();
    b.PromptRow = c.promptRow;
    b.FormPages = c.pages;
    addField(b, 1, c.row, c.column, 0, "X");
    EXPECT_EQ(formMisfit(b), c.why) << c.what;
  }
}

}  // namespace
}  // namespace varnok
