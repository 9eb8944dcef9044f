// The designer's screen as the user sees it: every row and column, the
// colours, the file list scrolling and the read-only screen.
#include <gtest/gtest.h>

#include "relations_fixture.hpp"

namespace varnok {
namespace {

using testing::relationsBlock;
using testing::RelationsRun;
using testing::snapshot;

void storeThreeLines(RelationsRun& r) { r.storeRelations({{{1}, 2, 2, 0}, {{2}, 3, 1, 0}, {{2, 3}, 4, 2, 1}}); }

TEST(RelationsScreen, EveryRowAndColumn) {
  RelationsRun r;
  storeThreeLines(r);
  EXPECT_EQ(r.run(""), "(keys exhausted)");
  const char* const expected[] = {
      "┌────────LIST OF FILES IN THIS APPLICATION.  RELATION FILE=C:ORDERS────────────┐",
      "│                                                                              │",
      "│                        1. CUSTOMER  by  CUSTOMER NO                          │",
      "│                        2. ORDERS    by  ORDER NO                             │",
      "│                        3. ITEMS     by  ORDER NO                             │",
      "│                        4. STOCK     by  ITEM NO                              │",
      "│                        5. SUPPLIER  by  SUPPLIER                             │",
      "│                                                                              │",
      "│──────RELATE FILES BY NUMBERS,    USE PgUp/PgDn KEYS TO SCROLL LIST───────────│",
      "│                                                                              │",
      "│ RELATIONAL FILE WITH COMBINED DATA ======> A       B <====== ORIGINAL FILE   │",
      "│                                    RELATE 1_,  TO  2_   TYPE=2  DUP? Y/N=N   │",
      "│                               RELATE __,  2_,  TO  3_   TYPE=1  DUP? Y/N=N   │",
      "│                          RELATE __,  2_,  3_,  TO  4_   TYPE=2  DUP? Y/N=Y   │",
      "│                     RELATE __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │",
      "│                RELATE __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │",
      "│           RELATE __,  __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │",
      "│      RELATE __,  __,  __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │",
      "│ RELATE __,  __,  __,  __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │",
      "│                                                                              │",
      "└─PRESS  F3  Key TO ABORT,   PRESS  End Key  WHEN DONE─────────────────────────┘",
      " 1.  A + B.                                               2.  A + MATCH from B.",
      " 3.  MATCH from A + B.                          4. MATCH from A + MATCH from B.",
      " 5. NO_MATCH from A + NO_MATCH from B. 6. NO_MATCH from A.  7. NO_MATCH from B.",
  };
  for (int row = 1; row <= 24; ++row)
    EXPECT_EQ(r.row(row), expected[row - 1]) << "row " << row << "\n" << snapshot(r.screen());

  // The columns the layout is built on: the cells of line 8 and the
  // staircase of labels ending two columns before each line's first cell.
  const int columns[] = {10, 15, 20, 25, 30, 35, 40, 45, 54, 64, 76};
  for (int j = 0; j < 8; ++j) EXPECT_EQ(r.at(19, columns[j], 3), "__,") << columns[j];
  EXPECT_EQ(r.at(19, 54, 2), "__");
  EXPECT_EQ(r.at(12, 64, 1), "2");
  EXPECT_EQ(r.at(14, 76, 1), "Y");
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(r.at(11 + k, columns[8 - k] - 7, 6), "RELATE") << "line " << k;

  // Colours: bars and hint 0 on 7, labels and the file list 15 on 2, cells
  // 15 on 0, legend numbers 15 on 2 with their texts 7 on 0.
  EXPECT_EQ(r.attr(1, 10), 0x70);
  EXPECT_EQ(r.attr(9, 8), 0x70);
  EXPECT_EQ(r.attr(21, 3), 0x70);
  for (int c : {24, 25, 40, 55}) EXPECT_EQ(r.attr(3, c), 0x2F) << c;
  EXPECT_EQ(r.attr(7, 24), 0x2F);
  EXPECT_EQ(r.attr(3, 23), 0x07);
  EXPECT_EQ(r.attr(3, 56), 0x07);
  EXPECT_EQ(r.attr(11, 3), 0x2F);
  EXPECT_EQ(r.attr(11, 53), 0x2F);
  EXPECT_EQ(r.attr(12, 3), 0x2F);
  EXPECT_EQ(r.attr(12, 43), 0x2F);
  EXPECT_EQ(r.attr(12, 45), 0x0F);
  EXPECT_EQ(r.attr(12, 48), 0x0F);
  EXPECT_EQ(r.attr(12, 49), 0x2F);
  EXPECT_EQ(r.attr(12, 52), 0x2F);
  EXPECT_EQ(r.attr(12, 54), 0x0F);
  EXPECT_EQ(r.attr(12, 59), 0x0F);
  EXPECT_EQ(r.attr(22, 2), 0x2F);
  EXPECT_EQ(r.attr(22, 3), 0x2F);
  EXPECT_EQ(r.attr(22, 4), 0x07);
  EXPECT_EQ(r.attr(24, 62), 0x2F);

  // The cursor waits on line 1's only source cell.
  EXPECT_TRUE(r.screen().cursor().visible);
  EXPECT_EQ(r.screen().cursor().row, 12);
  EXPECT_EQ(r.screen().cursor().column, 45);
}

TEST(RelationsScreen, MonochromeColours) {
  SharedBlock b = relationsBlock();
  b.ColorNames += "     MONO ";
  RelationsRun r(b);
  r.run("");
  EXPECT_EQ(r.attr(3, 25), 0x07);  // file list
  EXPECT_EQ(r.attr(11, 3), 0x70);  // labels
  EXPECT_EQ(r.attr(12, 43), 0x70);
  EXPECT_EQ(r.attr(12, 49), 0x70);
  EXPECT_EQ(r.attr(22, 2), 0x0F);   // legend numbers
  EXPECT_EQ(r.attr(12, 45), 0x0F);  // cells
}

// Twelve files, five at a time: PgUp on the first page goes to the last
// five, PgDn past the end back to the first.
TEST(RelationsScreen, FileListScrolls) {
  struct Case {
    const char* keys;
    int top;
    const char* row3;
    const char* row7;
  } cases[] = {
      {"", 1, " 1. CUSTOMER  by  CUSTOMER NO", " 5. SUPPLIER  by  SUPPLIER"},
      {"{PgUp}", 8, " 8. FILE8     by  ORDER NO", "12. FILE12    by  ORDER NO"},
      {"{PgUp}{PgUp}", 3, " 3. ITEMS     by  ORDER NO", " 7. FILE7     by  CUSTOMER NO"},
      {"{PgUp}{PgUp}{PgUp}", 1, " 1. CUSTOMER  by  CUSTOMER NO", " 5. SUPPLIER  by  SUPPLIER"},
      {"{PgDn}{PgDn}", 11, "11. FILE11    by  SUPPLIER", ""},
      {"{PgDn}{PgDn}{PgDn}", 1, " 1. CUSTOMER  by  CUSTOMER NO", " 5. SUPPLIER  by  SUPPLIER"},
  };
  for (const Case& c : cases) {
    RelationsRun r(relationsBlock(12));
    r.run(c.keys);
    EXPECT_EQ(r.d.FileListTop, c.top) << c.keys;
    EXPECT_EQ(trimRight(r.at(3, 25, 31)), c.row3) << c.keys;
    EXPECT_EQ(trimRight(r.at(7, 25, 31)), c.row7) << c.keys;
    EXPECT_EQ(r.attr(7, 30), 0x2F) << c.keys;  // an empty row of the window is blanked in the list colour
    EXPECT_EQ(r.d.Line, 1);
    EXPECT_EQ(r.d.Cell, 8);
  }
  // The list wraps with fewer files than a page too.
  RelationsRun few(relationsBlock(3));
  few.run("{PgUp}");
  EXPECT_EQ(few.d.FileListTop, 1);
  few.run("{PgDn}");
  EXPECT_EQ(few.d.FileListTop, 1);
}

TEST(RelationsScreen, ReadOnlyShowsMessage102AndChangesNothing) {
  for (int exists : {1, 2}) {
    SharedBlock b = relationsBlock();
    b.DesignExists = exists;
    b.HelpEnabled = 1;
    RelationsRun r(b);
    storeThreeLines(r);
    const std::string stored = r.file();
    EXPECT_EQ(r.run("5{Enter}3{Enter}{F4}"), "(keys exhausted)");
    EXPECT_EQ(r.row(22), " 102- CURRENT RELATIONSHIPS CANNOT BE ALTERED, UNTIL ALL ASSOCIATED 'VIEWS'");
    EXPECT_EQ(r.row(23), " HAVE BEEN DELETED (ADMINISTRATION)");
    EXPECT_EQ(r.screen().cursor().row, 23);
    EXPECT_EQ(r.screen().cursor().column, 36);
    // The lines show what is stored, whatever DesignExists said at the start.
    EXPECT_EQ(r.at(12, 45, 2), "1_") << exists;
    EXPECT_EQ(r.at(14, 40, 2), "2_") << exists;
    EXPECT_EQ(r.b.DesignExists, 2);
    EXPECT_EQ(r.helpPages, std::vector<Text>{"1.08"});
    EXPECT_EQ(r.b.RelationMatrix(8, 1), 1);
    EXPECT_EQ(r.b.RelationMatrix(9, 1), 2);
    EXPECT_FALSE(r.d.Changed);
    EXPECT_EQ(r.run("{End}"), testing::kHandedOver);
    EXPECT_EQ(r.b.DesignStatus, "E");
    EXPECT_EQ(r.file(), stored);
  }
}

TEST(RelationsScreen, ReadOnlyF2ChecksAndLeaves) {
  SharedBlock b = relationsBlock();
  b.DesignExists = 1;
  RelationsRun r(b);
  storeThreeLines(r);
  const std::string stored = r.file();
  EXPECT_EQ(r.run("{F2}"), testing::kHandedOver);
  EXPECT_EQ(r.b.RelationCount, 3);
  EXPECT_TRUE(r.display.messages.empty());
  EXPECT_EQ(r.file(), stored);
}

}  // namespace
}  // namespace varnok
