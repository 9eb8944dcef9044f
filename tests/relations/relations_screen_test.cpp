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
  // The default block has six files but the list window has five rows, so INVOICE, file 6, is not
  // on the expected screen. The list shows names without their drive prefix and the access key,
  // not the access name.
  RelationsRun r;
  storeThreeLines(r);
  // With no keys typed the designer draws everything and stops at its first wait for input, so the
  // screen is compared before any key could change it.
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

// The same layout on a monochrome display, compared without a row range: the expected text goes on
// to row 25, which must be blank and in reverse. The test above stops at row 24.
TEST(RelationsScreen, MonochromeColours) {
  SharedBlock b = relationsBlock();
  // Appended, so the colour names already in the block stay in front of it. It has to be there
  // before the run is built, because RelationsRun takes its own copy of the block and a later
  // change to b would not reach the designer.
  b.ColorNames += "     MONO ";
  RelationsRun r(b);
  // No relation file is stored here, so the grid starts empty: file cells show "__", an unset type
  // shows as 0 and an unset DUP as N.
  r.run("");
  // The file list plain, the labels in the monochrome display's pair, the
  // cells and the legend's numbers bright.
  EXPECT_TRUE(screenIs(r.screen(), R"(
┌────────LIST OF FILES IN THIS APPLICATION.  RELATION FILE=C:ORDERS────────────┐| {Reverse}*80
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                        1. CUSTOMER  by  CUSTOMER NO                          │| {Reverse} {Normal}*78 {Reverse}
│                        2. ORDERS    by  ORDER NO                             │| {Reverse} {Normal}*78 {Reverse}
│                        3. ITEMS     by  ORDER NO                             │| {Reverse} {Normal}*78 {Reverse}
│                        4. STOCK     by  ITEM NO                              │| {Reverse} {Normal}*78 {Reverse}
│                        5. SUPPLIER  by  SUPPLIER                             │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│──────RELATE FILES BY NUMBERS,    USE PgUp/PgDn KEYS TO SCROLL LIST───────────│| {Reverse}*80
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│ RELATIONAL FILE WITH COMBINED DATA ======> A       B <====== ORIGINAL FILE   │| {Reverse} {Normal} {Label:mono}*46 {Normal}*4 {Label:mono}*24 {Normal}*3 {Reverse}
│                                    RELATE __,  TO  __   TYPE=0  DUP? Y/N=N   │| ^45 {Reverse} {Normal} {Label:mono}*41 {Normal} {Entry}*4 {Label:mono}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                               RELATE __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label:mono}*36 {Normal} {Entry}*3 {Normal}*2 {Entry}*4 {Label:mono}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                          RELATE __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label:mono}*31 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label:mono}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                     RELATE __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label:mono}*26 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label:mono}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                RELATE __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label:mono}*21 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label:mono}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│           RELATE __,  __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label:mono}*16 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label:mono}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│      RELATE __,  __,  __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label:mono}*11 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label:mono}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│ RELATE __,  __,  __,  __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │| {Reverse} {Normal} {Label:mono}*6 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label:mono}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
└─PRESS  F3  Key TO ABORT,   PRESS  End Key  WHEN DONE─────────────────────────┘| {Reverse}*80
 1.  A + B.                                               2.  A + MATCH from B. | {Reverse} {Table:mono}*2 {Normal}*55 {Table:mono}*2 {Normal}*19 {Reverse}
 3.  MATCH from A + B.                          4. MATCH from A + MATCH from B. | {Reverse} {Table:mono}*2 {Normal}*45 {Table:mono}*2 {Normal}*29 {Reverse}
 5. NO_MATCH from A + NO_MATCH from B. 6. NO_MATCH from A.  7. NO_MATCH from B. | {Reverse} {Table:mono}*2 {Normal}*36 {Table:mono}*2 {Normal}*19 {Table:mono}*2 {Normal}*17 {Reverse}
                                                                                | {Reverse}*80
)"));
}

// Twelve files, five at a time: PgUp on the first page goes to the last
// five, PgDn past the end back to the first.
TEST(RelationsScreen, FileListScrolls) {
  // Shared by three cases: the list before any key, after PgUp has come back to the top, and after
  // PgDn has wrapped round to it.
  const char* const kFirstPage = R"(
│                        1. CUSTOMER  by  CUSTOMER NO                          │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        2. ORDERS    by  ORDER NO                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        3. ITEMS     by  ORDER NO                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        4. STOCK     by  ITEM NO                              │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        5. SUPPLIER  by  SUPPLIER                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
)";
  // The two keys do not stop at the same pages. PgDn adds 5 to the top: 1, 6, 11, and then 16 is
  // past file 12, so it goes back to 1. PgUp from 1 goes to 12 - 5 + 1 = 8, then to 8 - 5 = 3; the
  // next step would be -2 and is held at 1 instead of wrapping to the end.
  struct Case {
    const char* keys;
    // Number of the file on the window's first row, counted from 1. With 11 at the top only files
    // 11 and 12 are left, so the last three rows are blank.
    int top;
    const char* rows3to7;  // an empty row of the window is blanked in the list colour
  } cases[] = {
      {"", 1, kFirstPage},
      {"{PgUp}", 8, R"(
│                        8. FILE8     by  ORDER NO                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        9. FILE9     by  ORDER NO                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                       10. FILE10    by  ITEM NO                              │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                       11. FILE11    by  SUPPLIER                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                       12. FILE12    by  ORDER NO                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
)"},
      {"{PgUp}{PgUp}", 3, R"(
│                        3. ITEMS     by  ORDER NO                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        4. STOCK     by  ITEM NO                              │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        5. SUPPLIER  by  SUPPLIER                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        6. INVOICE   by  ORDER NO                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                        7. FILE7     by  CUSTOMER NO                          │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
)"},
      {"{PgUp}{PgUp}{PgUp}", 1, kFirstPage},
      {"{PgDn}{PgDn}", 11, R"(
│                       11. FILE11    by  SUPPLIER                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                       12. FILE12    by  ORDER NO                             │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                                                                              │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                                                                              │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
│                                                                              │| {Reverse} {Normal}*22 {ListRow}*32 {Normal}*24 {Reverse}
)"},
      {"{PgDn}{PgDn}{PgDn}", 1, kFirstPage},
  };
  // Each case gets a fresh designer, so its keys count from the first page and not from where the
  // case before it stopped.
  for (const Case& c : cases) {
    // From file 7 on the fixture makes up the names as FILE7, FILE8 and so on, and repeats the six
    // access keys in turn: file 10 takes the key of file (10 - 1) % 6 + 1 = 4, ITEM NO.
    RelationsRun r(relationsBlock(12));
    r.run(c.keys);
    EXPECT_EQ(r.d.FileListTop, c.top) << c.keys;
    // Only the list window, rows 3 to 7, is compared; the rest of the screen is left to the tests
    // above.
    EXPECT_TRUE(screenIs(r.screen(), c.rows3to7, {3, 7})) << c.keys;
    EXPECT_EQ(r.d.Line, 1);
    EXPECT_EQ(r.d.Cell, 8);
  }
  // The list wraps with fewer files than a page too.
  RelationsRun few(relationsBlock(3));
  // The last page would start at 3 - 5 + 1 = -1, so the top has to be held at 1; a lower value
  // would name files that do not exist.
  few.run("{PgUp}");
  EXPECT_EQ(few.d.FileListTop, 1);
  // One page on would be 1 + 5 = 6, past file 3, so the list is back at 1.
  few.run("{PgDn}");
  EXPECT_EQ(few.d.FileListTop, 1);
}

// With DesignExists at 1 or 2 the grid can be looked at but not edited. The test types entries,
// asks for help and then finishes, and expects the block's grid and the stored file to be as they
// were before.
TEST(RelationsScreen, ReadOnlyShowsMessage102AndChangesNothing) {
  for (int exists : {1, 2}) {
    SharedBlock b = relationsBlock();
    b.DesignExists = exists;
    // Needed for the {F4} below: with help off, F4 opens no page, and helpPages would stay empty.
    b.HelpEnabled = 1;
    RelationsRun r(b);
    storeThreeLines(r);
    // Taken after the file is stored and before the first run, as the reference for the comparison
    // at the end.
    const std::string stored = r.file();
    EXPECT_EQ(r.run("5{Enter}3{Enter}{F4}"), "(keys exhausted)");
    // The message stands on rows 22 and 23, where the legend is on an editable screen. The cursor
    // waits at column 36, right behind the closing bracket, and not in a grid cell.
    EXPECT_TRUE(screenIs(r.screen(), R"(
 102- CURRENT RELATIONSHIPS CANNOT BE ALTERED, UNTIL ALL ASSOCIATED 'VIEWS'     | {Reverse} {Message}*78 {Reverse}
 HAVE BEEN DELETED (ADMINISTRATION)                                             | ^36 {Reverse} {Message}*78 {Reverse}
)",
                         {22, 23}))
        << exists;
    // The lines show what is stored, whatever DesignExists said at the start.
    EXPECT_TRUE(screenIs(r.screen(), R"(
│                                    RELATE 1_,  TO  2_   TYPE=2  DUP? Y/N=N   │| {Reverse} {Normal} {Label}*41 {Normal} {Entry}*4 {Label}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                               RELATE __,  2_,  TO  3_   TYPE=1  DUP? Y/N=N   │| {Reverse} {Normal} {Label}*36 {Normal} {Entry}*3 {Normal}*2 {Entry}*4 {Label}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
│                          RELATE __,  2_,  3_,  TO  4_   TYPE=2  DUP? Y/N=Y   │| {Reverse} {Normal} {Label}*31 {Normal} {Entry}*3 {Normal}*2 {Entry}*3 {Normal}*2 {Entry}*4 {Label}*4 {Entry}*3 {Normal}*3 {Entry}*6 {Normal}*2 {Entry}*10 {Normal}*3 {Reverse}
)",
                         {12, 14}))
        << exists;
    // A start value of 1 has become 2 by now, and 2 has stayed 2.
    EXPECT_EQ(r.b.DesignExists, 2);
    EXPECT_EQ(r.helpPages, std::vector<Text>{"1.08"});
    // Still the stored 1 and 2, not the typed 5 and 3.
    EXPECT_EQ(r.b.RelationMatrix(8, 1), 1);
    EXPECT_EQ(r.b.RelationMatrix(9, 1), 2);
    // A finish saves only when this is set, so it must stay false for the {End} below to leave the
    // file alone.
    EXPECT_FALSE(r.d.Changed);
    // The first run ended because its keys ran out, so this starts the designer again on the same
    // block, now with DesignExists at 2. {End} alone must lead to the hand-over; a message waiting
    // for a key would give "(keys exhausted)" instead.
    EXPECT_EQ(r.run("{End}"), testing::kHandedOver);
    EXPECT_EQ(r.b.DesignStatus, "E");
    EXPECT_EQ(r.file(), stored);
  }
}

// F2 finishes from the read-only screen as End does, without a message and without a save.
TEST(RelationsScreen, ReadOnlyF2ChecksAndLeaves) {
  SharedBlock b = relationsBlock();
  b.DesignExists = 1;
  RelationsRun r(b);
  storeThreeLines(r);
  const std::string stored = r.file();
  // The script has no key to spare for a message, so reaching the hand-over already shows that
  // none was waited on.
  EXPECT_EQ(r.run("{F2}"), testing::kHandedOver);
  EXPECT_EQ(r.b.RelationCount, 3);
  // The log takes only screens with the press-any-key prompt. Message 102 does not carry it and so
  // is not logged; an empty list means neither a check message nor a save message came up.
  EXPECT_TRUE(r.display.messages.empty());
  EXPECT_EQ(r.file(), stored);
}

}  // namespace
}  // namespace varnok
