// The designer's screen as the user sees it: every row and column, the
// colours, the file list scrolling and the read-only screen.
#include <gtest/gtest.h>

#include "relations_fixture.hpp"
#include "support/screen_grid.hpp"

namespace varnok {
namespace {

using testing::relationsBlock;
using testing::RelationsRun;
using testing::screenIs;

void storeThreeLines(RelationsRun& r) { r.storeRelations({{{1}, 2, 2, 0}, {{2}, 3, 1, 0}, {{2, 3}, 4, 2, 1}}); }

TEST(RelationsScreen, EveryRowAndColumn) {
  RelationsRun r;
  storeThreeLines(r);
  EXPECT_EQ(r.run(""), "(keys exhausted)");
  // Bars and hint in reverse, the file list in its rows' colour, labels in
  // theirs and cells as entries, the legend's numbers in the table colour;
  // the cursor waits on line 1's only source cell.
  EXPECT_TRUE(screenIs(r.screen(), R"(
┌────────LIST OF FILES IN THIS APPLICATION.  RELATION FILE=C:ORDERS────────────┐| {Reverse}*80
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                        1. CUSTOMER  by  CUSTOMER NO                          │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        2. ORDERS    by  ORDER NO                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        3. ITEMS     by  ORDER NO                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        4. STOCK     by  ITEM NO                              │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        5. SUPPLIER  by  SUPPLIER                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│──────RELATE FILES BY NUMBERS,    USE PgUp/PgDn KEYS TO SCROLL LIST───────────│| {Reverse}*80
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│ RELATIONAL FILE WITH COMBINED DATA ======> A       B <====== ORIGINAL FILE   │| {Reverse} {Normal} {Label}*46 {Normal}*4 {Label}*24 {Normal}*3 {Reverse}
│                                    RELATE 1_,  TO  2_   TYPE=2  DUP? Y/N=N   │| ^45 {Reverse} {Normal} {Label}*41 {Normal} {Entry}*4 {Label}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                               RELATE __,  2_,  TO  3_   TYPE=1  DUP? Y/N=N   │| {Reverse} {Normal} {Label}*36 {Normal} {Entry}*3 {Normal}*2 {Entry}*4 {Label}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                          RELATE __,  2_,  3_,  TO  4_   TYPE=2  DUP? Y/N=Y   │| {Reverse} {Normal} {Label}*31 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                     RELATE __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label}*26 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                RELATE __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label}*21 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│           RELATE __,  __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label}*16 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│      RELATE __,  __,  __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label}*11 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│ RELATE __,  __,  __,  __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label}*6 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
└─PRESS  F3  Key TO ABORT,   PRESS  End Key  WHEN DONE─────────────────────────┘| {Reverse}*80
 1.  A + B.                                               2.  A + MATCH from B. | {Reverse} {Table}*2 {Normal}*55 {Table}*2 {Normal}*19 {Reverse}
 3.  MATCH from A + B.                          4. MATCH from A + MATCH from B. | {Reverse} {Table}*2 {Normal}*45 {Table}*2 {Normal}*29 {Reverse}
 5. NO_MATCH from A + NO_MATCH from B. 6. NO_MATCH from A.  7. NO_MATCH from B. | {Reverse} {Table}*2 {Normal}*36 {Table}*2 {Normal}*19 {Table}*2 {Normal}*17 {Reverse}
)",
                       {1, 24}));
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
