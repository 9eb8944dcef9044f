// The procedure designer on the headless console: its screen, the menu and
// its dialogs, the entry editor's checks and messages, and what reaches the
// procedure file and the block.
#include <gtest/gtest.h>

#include "designer_run.hpp"
#include "support/screen_grid.hpp"

namespace varnok {
namespace {

using testing::DesignerRun;
using testing::kBackupFile;
using testing::kProcedureFile;
using testing::prcLine;
using testing::procedureBlock;
using testing::screenIs;

// A run that ends in the designer's hand-over returns this program name, and one whose script runs
// dry returns "(keys exhausted)". Comparing the result of run() therefore tells a finished design
// from one still waiting for a key.
const Text kQuintel = "C:\\GEN\\SALES\\QUINTEL";
// The saved file is compared byte for byte, so the padding counts: view and table are filled to 10
// characters and the option to 6. "C:ORDERS" gets two blanks, "P-2;F" gets one, and an absent
// table is ten blanks between its quotes.
const std::string kOrders = prcLine("C:ORDERS", "", "P-2;F", "M");
// C:BIGORD is the selection table that putApplicationFiles builds for C:ORDVIEW.SCR, so this pair
// of view and table passes the designer's compatibility check.
const std::string kOrdView = prcLine("C:ORDVIEW", "C:BIGORD", "D", "B");
const std::string kCustCity = prcLine("C:CUSTCITY", "", "W", "A");
const std::string kStock = prcLine("C:STOCK", "", "D", "A");

// An existing procedure of the given lines, with the application's files.
struct ExistingRun : DesignerRun {
  // The lines are stored exactly as given, which lets the safety tests pass cut or empty contents.
  // The limit is the 5 reports of procedureBlock; a test that needs another limit builds its block
  // and its files itself.
  explicit ExistingRun(const std::string& lines, const std::string& script = "")
      : DesignerRun(procedureBlock(1), script) {
    putApplicationFiles();
    files.put(kProcedureFile, lines);
  }
};

// Without a script the run stops at the first wait for a key, so the picture is the menu as it
// first stands. The panel lists two of the four SCREEN.ADM records: C:MONTHLY, marked PC, and
// C:PAYROLL, of application PAYR, do not appear.
TEST(ProcedureScreen, ExistingProcedure) {
  ExistingRun r(kOrders + kOrdView + kCustCity);
  EXPECT_EQ(r.run(), "(keys exhausted)");
  // The bars and hints in reverse, the panel's rows in the list colour under
  // its caption, the headings over the table, whose bar runs down to
  // MaxProcedureReports + 1; the output hint in the prompt colour, the
  // choice's "__" as an entry.
  EXPECT_TRUE(screenIs(r.screen(), R"(
┌────────LIST OF SCREEN/VIEWS IN THIS APPLICATION.  PROCEDURE=C:MONTHLY────────┐| {Reverse}*80
│                      VIEW/SCREEN    SELECTION TABLE                          │| {Reverse} {Normal}*22 {Caption}*11 {Normal}*4 {Caption}*15 {Normal}*26 {Reverse}
│                      C:ORDVIEW        C:BIGORD                               │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                      C:ORDERS                                                │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│ USE  PgUp/PgDn  Keys TO SCROLL LIST                                          │| {Reverse}*80
│         SCREEN/       SELECTION      OUTPUT                                  │| {Reverse} {Normal}*9 {Heading}*7 {Normal}*7 {Heading}*9 {Normal}*6 {Heading}*6 {Normal}*34 {Reverse}
│  SEQ     VIEW          TABLE         OPTION        OPTIONAL                  │| {Reverse} {Normal}*2 {Heading}*3 {Normal}*5 {Heading}*4 {Normal}*10 {Heading}*5 {Normal}*9 {Heading}*6 {Normal}*8 {Heading}*8 {Normal}*18 {Reverse}
│  NO.     NAME          NAME          (D/P/W;F)     INSTRUCTIONS              │| {Reverse} {Normal}*2 {Caption}*3 {Normal}*5 {Caption}*4 {Normal}*10 {Caption}*4 {Normal}*10 {Caption}*9 {Normal}*5 {Caption}*12 {Normal}*14 {Reverse}
│                                                                              │| {Reverse} {Normal} {Table}*76 {Normal} {Reverse}
│   1     C:ORDERS                     P-2;F             M                     │| {Reverse} {Normal} {Table}*76 {Normal} {Reverse}
│   2     C:ORDVIEW     C:BIGORD       D                 B                     │| {Reverse} {Normal} {Table}*76 {Normal} {Reverse}
│   3     C:CUSTCITY                   W                 A                     │| {Reverse} {Normal} {Table}*76 {Normal} {Reverse}
│                                                                              │| {Reverse} {Normal} {Table}*76 {Normal} {Reverse}
│                                                                              │| {Reverse} {Normal} {Table}*76 {Normal} {Reverse}
│                                                                              │| {Reverse} {Normal} {Table}*76 {Normal} {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
└PRESS  F2  Key TO EXIT────────────────────────────────────────────────────────┘| {Reverse}*80
    ENTER =>__         A-ADD              D-DELETE           C-CHANGE           | ^13 {Reverse} {Prompt}*11 {Entry}*2 {Prompt}*65 {Reverse}
                       N-DESCRIPTOR       E-END                                 | {Reverse} {Prompt}*78 {Reverse}
 OUTPUT OPTIONS: D-DISPLAY, P-PRINTER, W-WIDE_PRINT, F-FORM. Example: P-2;F     | {Reverse} {Prompt}*78 {Reverse}
 INSTRUCTIONS: B- BUILD MULTI FILE, M- MASTER, A- ALTERNATE VIEW SCREEN         | {Reverse}*80
)"));
  // The status is already E before a choice is made. Adding, changing or deleting entries leaves
  // it so; only a changed descriptor turns it into 8, as the descriptor tests show.
  EXPECT_EQ(r.b.DesignStatus, "E");
}

// DesignExists is 0 and no application files are put, so the designer also has to start with
// SCREEN.ADM and FORM.ADM absent; the panel is then simply empty.
TEST(ProcedureScreen, NewProcedureGoesStraightToAddingEntryOne) {
  DesignerRun r(procedureBlock(0));
  EXPECT_EQ(r.run(), "(keys exhausted)");
  EXPECT_EQ(r.b.DesignStatus, "7");
  // The block came with "MONTHLY SALES" in this place. A new procedure overwrites it at the start
  // with its own file name, without drive and extension, padded to 40 characters.
  EXPECT_EQ(r.b.DesignDescriptors(2), padTo("MONTHLY", 40));
  // No table rows and no menu; the cursor on the entry line's view.
  EXPECT_TRUE(screenIs(r.screen(), R"(
┌────────LIST OF SCREEN/VIEWS IN THIS APPLICATION.  PROCEDURE=C:MONTHLY────────┐| {Reverse}*80
│                      VIEW/SCREEN    SELECTION TABLE                          │| {Reverse} {Normal}*22 {Caption}*11 {Normal}*4 {Caption}*15 {Normal}*26 {Reverse}
│                                                                              │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│ USE  PgUp/PgDn  Keys TO SCROLL LIST                                          │| {Reverse}*80
│         SCREEN/       SELECTION      OUTPUT                                  │| {Reverse} {Normal}*9 {Heading}*7 {Normal}*7 {Heading}*9 {Normal}*6 {Heading}*6 {Normal}*34 {Reverse}
│  SEQ     VIEW          TABLE         OPTION        OPTIONAL                  │| {Reverse} {Normal}*2 {Heading}*3 {Normal}*5 {Heading}*4 {Normal}*10 {Heading}*5 {Normal}*9 {Heading}*6 {Normal}*8 {Heading}*8 {Normal}*18 {Reverse}
│  NO.     NAME          NAME          (D/P/W;F)     INSTRUCTIONS              │| {Reverse} {Normal}*2 {Caption}*3 {Normal}*5 {Caption}*4 {Normal}*10 {Caption}*4 {Normal}*10 {Caption}*9 {Normal}*5 {Caption}*12 {Normal}*14 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│         C:________    C:________     ______            _                     │| ^11 {Reverse} {Normal}*9 {Entry}*10 {Normal}*4 {Entry}*10 {Normal}*5 {Entry}*6 {Normal}*12 {Entry} {Normal}*21 {Reverse}
└PRESS  F2  Key TO EXIT────────────────────────────────────────────────────────┘| {Reverse}*80
                                                                                | {Reverse} {Prompt}*78 {Reverse}
                                                                                | {Reverse} {Prompt}*78 {Reverse}
 OUTPUT OPTIONS: D-DISPLAY, P-PRINTER, W-WIDE_PRINT, F-FORM. Example: P-2;F     | {Reverse} {Prompt}*78 {Reverse}
 INSTRUCTIONS: B- BUILD MULTI FILE, M- MASTER, A- ALTERNATE VIEW SCREEN         | {Reverse}*80
)"));
  // Nothing is written while the design is open; the file first appears when the design is
  // finished with at least one entry.
  EXPECT_FALSE(r.file(kProcedureFile));
}

TEST(ProcedureScreen, MonochromeColours) {
  SharedBlock b = procedureBlock(1);
  // MONO has to stand at positions 46 to 49 of ColorNames, so the names before it are first padded
  // to 45 characters.
  b.ColorNames = padTo(b.ColorNames, 45) + "MONO";
  DesignerRun r(b);
  r.putApplicationFiles();
  r.files.put(kProcedureFile, kOrders);
  r.run();
  // The panel's rows plain, the table's and the prompts bright on black.
  EXPECT_TRUE(screenIs(r.screen(), R"(
┌────────LIST OF SCREEN/VIEWS IN THIS APPLICATION.  PROCEDURE=C:MONTHLY────────┐| {Reverse}*80
│                      VIEW/SCREEN    SELECTION TABLE                          │| {Reverse} {Normal}*22 {Caption}*11 {Normal}*4 {Caption}*15 {Normal}*26 {Reverse}
│                      C:ORDVIEW        C:BIGORD                               │| {Reverse} {Normal}*78 {Reverse}
│                      C:ORDERS                                                │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│ USE  PgUp/PgDn  Keys TO SCROLL LIST                                          │| {Reverse}*80
│         SCREEN/       SELECTION      OUTPUT                                  │| {Reverse} {Normal}*9 {Heading}*7 {Normal}*7 {Heading}*9 {Normal}*6 {Heading}*6 {Normal}*34 {Reverse}
│  SEQ     VIEW          TABLE         OPTION        OPTIONAL                  │| {Reverse} {Normal}*2 {Heading}*3 {Normal}*5 {Heading}*4 {Normal}*10 {Heading}*5 {Normal}*9 {Heading}*6 {Normal}*8 {Heading}*8 {Normal}*18 {Reverse}
│  NO.     NAME          NAME          (D/P/W;F)     INSTRUCTIONS              │| {Reverse} {Normal}*2 {Caption}*3 {Normal}*5 {Caption}*4 {Normal}*10 {Caption}*4 {Normal}*10 {Caption}*9 {Normal}*5 {Caption}*12 {Normal}*14 {Reverse}
│                                                                              │| {Reverse} {Normal} {Table:mono}*76 {Normal} {Reverse}
│   1     C:ORDERS                     P-2;F             M                     │| {Reverse} {Normal} {Table:mono}*76 {Normal} {Reverse}
│                                                                              │| {Reverse} {Normal} {Table:mono}*76 {Normal} {Reverse}
│                                                                              │| {Reverse} {Normal} {Table:mono}*76 {Normal} {Reverse}
│                                                                              │| {Reverse} {Normal} {Table:mono}*76 {Normal} {Reverse}
│                                                                              │| {Reverse} {Normal} {Table:mono}*76 {Normal} {Reverse}
│                                                                              │| {Reverse} {Normal} {Table:mono}*76 {Normal} {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
└PRESS  F2  Key TO EXIT────────────────────────────────────────────────────────┘| {Reverse}*80
    ENTER =>__         A-ADD              D-DELETE           C-CHANGE           | ^13 {Reverse} {Prompt:mono}*78 {Reverse}
                       N-DESCRIPTOR       E-END                                 | {Reverse} {Prompt:mono}*78 {Reverse}
 OUTPUT OPTIONS: D-DISPLAY, P-PRINTER, W-WIDE_PRINT, F-FORM. Example: P-2;F     | {Reverse} {Prompt:mono}*78 {Reverse}
 INSTRUCTIONS: B- BUILD MULTI FILE, M- MASTER, A- ALTERNATE VIEW SCREEN         | {Reverse}*80
)"));
}

// Menu paths that end in a finish: the file written and the status.
TEST(ProcedureMenu, PathsWriteTheFile) {
  // The scripts run through the whole path from menu to file. In
  // "A1C:STOCK{Enter}{Del*2}{Enter}D{Enter}A{F2}", A and 1 choose adding at position 1, the view
  // is typed over the preset "C:", the two Dels clear the same preset from the table so that it
  // stays blank, D is the output option, A the instruction, and F2 finishes from the menu.
  struct Case {
    const char* what;
    std::string script;
    // The expected bytes of the procedure file. Each run starts from C:ORDERS and C:ORDVIEW in
    // that order, so the order of the lines shows where an entry was inserted or which one was
    // taken out.
    std::string file;
  } cases[] = {
      {"add at 1 shifts every entry down", "A1C:STOCK{Enter}{Del*2}{Enter}D{Enter}A{F2}", kStock + kOrders + kOrdView},
      {"add at the end appends", "A3C:STOCK{Enter}{Del*2}{Enter}D{Enter}A{F2}", kOrders + kOrdView + kStock},
      {"add in the middle", "A2C:STOCK{Enter}{Del*2}{Enter}D{Enter}A{F2}", kOrders + kStock + kOrdView},
      {"change entry 2", "C2{Enter}{Enter}W-3{Enter}{Enter}E", kOrders + prcLine("C:ORDVIEW", "C:BIGORD", "W-3", "B")},
      {"delete entry 1", "D1Y{F2}", kOrdView},
      {"deletion answered N", "D1N{F2}", kOrders + kOrdView},
      {"F1 at the menu finishes", "{F1}", kOrders + kOrdView},
      {"End at the menu chooses nothing", "{End}D1Y{F2}", kOrdView},
      {"the menu's finish item", "E", kOrders + kOrdView},
      {"F2 while editing drops the entry", "A3C:STOCK{Enter}{F2}", kOrders + kOrdView},
      {"F1 while editing drops the entry", "A3C:STOCK{Enter}{F1}E", kOrders + kOrdView},
      {"position out of range, then a good one", "D3D0D1Y{F2}", kOrdView},
      {"a position that is not a digit", "DXD2Y{F2}", kOrders},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets its own block, files and keys, because a run changes all three.
    ExistingRun r(kOrders + kOrdView, c.script);
    EXPECT_EQ(r.run(), kQuintel);
    EXPECT_EQ(r.file(kProcedureFile), c.file);
    EXPECT_EQ(r.b.DesignStatus, "E");
    // All keys must have been used. A path that finished too early could still leave the right
    // file behind, with the rest of its script unread.
    EXPECT_EQ(r.keys.remaining(), 0u);
  }
}

// A procedure without entries has nothing to choose from at the menu, so the designer goes back to
// where a new procedure starts: the table bar disappears and the entry line opens for entry 1.
TEST(ProcedureMenu, DeletingTheOnlyEntryStartsAddingAgain) {
  ExistingRun r(kOrders, "D1Y");
  EXPECT_EQ(r.run(), "(keys exhausted)");
  EXPECT_EQ(r.d.EntryCount, 0);
  // Only rows 13 to 20 are compared. Their plain colour matters as much as their blanks, since a
  // table that holds entries is drawn with the Table bar from row 13 on.
  EXPECT_TRUE(screenIs(r.screen(), R"(
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
│         C:________    C:________     ______            _                     │| ^11 {Reverse} {Normal}*9 {Entry}*10 {Normal}*4 {Entry}*10 {Normal}*5 {Entry}*6 {Normal}*12 {Entry} {Normal}*21 {Reverse}
)",
                       {13, 20}));
  // Finishing now removes the file.
  ExistingRun again(kOrders, "D1Y{F2}");
  EXPECT_EQ(again.run(), kQuintel);
  // An empty list is saved by removing the file, not by writing one of zero length.
  EXPECT_FALSE(again.file(kProcedureFile));
  EXPECT_EQ(again.b.DesignStatus, "E");
}

// The script stops at the question. The chosen entry is shown again in the entry line on row 20,
// so the user sees what would go, and the cursor waits in column 42 behind the question.
TEST(ProcedureMenu, DeletionQuestion) {
  ExistingRun r(kOrders + kOrdView, "D2");
  r.run();
  EXPECT_TRUE(screenIs(r.screen(), R"(
│   2     C:ORDVIEW     C:BIGORD       D                 B                     │| {Reverse} {Normal}*3 {Entry} {Normal}*5 {Entry}*10 {Normal}*4 {Entry}*10 {Normal}*5 {Entry}*6 {Normal}*12 {Entry} {Normal}*21 {Reverse}
└PRESS  F2  Key TO EXIT────────────────────────────────────────────────────────┘| {Reverse}*80
 DELETION REQUESTED, ARE YOU SURE ? (Y/N)                                       | ^42 {Reverse} {Message}*40 {Normal}*38 {Reverse}
)",
                       {20, 22}));
}

// With two entries and a limit of 2 the table is full. The 9 is taken as the position, and the
// answer is the message about the limit, not the silent return to the menu that a position out of
// range gets when deleting.
TEST(ProcedureMenu, TableFullShowsMessage120) {
  SharedBlock b = procedureBlock(1);
  b.MaxProcedureReports = 2;
  DesignerRun r(b, "A9");
  r.putApplicationFiles();
  r.files.put(kProcedureFile, kOrders + kOrdView);
  EXPECT_EQ(r.run(), "(keys exhausted)");
  // Unlike messages 03 and 58, this one is expected in the plain colours.
  EXPECT_TRUE(screenIs(r.screen(), R"(
 120- MAXIMUM NUMBER OF REPORTS IN THIS PROCEDURE WAS REACHED MAX.= 2           | {Reverse} {Normal}*78 {Reverse}
 , PRESS ANY KEY TO PROCEED                                                     | ^28 {Reverse} {Normal}*78 {Reverse}
)",
                       {22, 23}));
  // After the key the menu is back and nothing changed.
  DesignerRun s(b, "A9 {F2}");
  s.putApplicationFiles();
  s.files.put(kProcedureFile, kOrders + kOrdView);
  EXPECT_EQ(s.run(), kQuintel);
  EXPECT_EQ(s.file(kProcedureFile), kOrders + kOrdView);
}

// Three lines meet a limit of 2. Loading stops after the second entry, and finishing writes back
// what was loaded, so the saved file has two lines. Lowering MaxProcedureReports therefore
// shortens a longer procedure at its next save.
TEST(ProcedureMenu, MoreLinesThanReportsLoadsOnlyTheFirst) {
  SharedBlock b = procedureBlock(1);
  b.MaxProcedureReports = 2;
  DesignerRun r(b, "{F2}");
  r.putApplicationFiles();
  r.files.put(kProcedureFile, kOrders + kOrdView + kCustCity);
  EXPECT_EQ(r.run(), kQuintel);
  EXPECT_EQ(r.file(kProcedureFile), kOrders + kOrdView);
}

TEST(ProcedureMenu, NoItemEnabledHandsOverAtOnce) {
  SharedBlock b = procedureBlock(1);
  // The third text of a menu item is its switch, set to Y by procedureBlock for these same five
  // items. With all of them at N no choice is possible, so the designer finishes without waiting
  // for a key.
  for (int n : {23, 65, 66, 56, 78}) b.MenuTexts(3, n) = "N";
  DesignerRun r(b);
  r.putApplicationFiles();
  r.files.put(kProcedureFile, kOrders);
  EXPECT_EQ(r.run(), kQuintel);
  EXPECT_EQ(r.b.DesignStatus, "E");
  EXPECT_EQ(r.file(kProcedureFile), kOrders);
}

TEST(ProcedureMenu, PageKeysScrollThePanel) {
  ExistingRun r(kOrders);
  std::vector<AdminRecord> screens;
  for (int i = 1; i <= 7; ++i)
    screens.push_back({"C:S" + std::to_string(i), "C:S" + std::to_string(i), "SALE", "DB", "", 0, ""});
  // This replaces the SCREEN.ADM the constructor put there. Seven views are enough to overflow the
  // five rows of the panel and leave its second page partly filled.
  r.files.put(testing::kScreenAdm, testing::adminFile(screens));
  // An empty FORM.ADM leaves the views without selection tables, so the second column of the panel
  // stays blank.
  r.files.put(testing::kFormAdm, "");
  r.type("{PgDn}");
  r.run();
  // The panel shows five names at a time, in rows 3 to 7, and counts them from 1. One page down
  // moves the top from 1 to 6, which leaves C:S6 and C:S7 on the page and three blank rows.
  EXPECT_EQ(r.d.available.PanelTop, 6);
  EXPECT_TRUE(screenIs(r.screen(), R"(
│                      VIEW/SCREEN    SELECTION TABLE                          │| {Reverse} {Normal}*22 {Caption}*11 {Normal}*4 {Caption}*15 {Normal}*26 {Reverse}
│                      C:S6                                                    │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                      C:S7                                                    │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*21 {ListRow}*32 {Normal}*25 {Reverse}
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
)",
                       {2, 8}));
  EXPECT_TRUE(screenIs(r.screen(), R"(
    ENTER =>__         A-ADD              D-DELETE           C-CHANGE           | ^13 {Reverse} {Prompt}*11 {Entry}*2 {Prompt}*65 {Reverse}
)",
                       {22, 22}));  // still at the menu
}

// The descriptor is kept in the block and not in the procedure file, so these cases look at the
// block after the hand-over. Accepted text is stored padded to 40 characters, while text left
// alone keeps its stored form, as the unpadded "MONTHLY SALES" shows.
TEST(ProcedureDescriptor, Dialog) {
  struct Case {
    const char* what;
    int designExists;
    // The descriptor in the block before the run. For a new procedure it makes no difference,
    // because the designer replaces it with the procedure's name at the start.
    std::string stored;
    // The underscore is the field's filler, so the text ends at the first one. {Right*7} steps
    // over MONTHLY, the typed underscore replaces the blank behind it, and SALES is cut off.
    std::string script;
    std::string descriptor;
    // 8 stands after a changed descriptor of an existing procedure, 7 after finishing a new one,
    // and E when the text was left alone or the design aborted.
    const char* status;
  } cases[] = {
      {"a name over an empty descriptor", 1, "", "N{Del*40}WEEKLY1{Enter}E", padTo("WEEKLY1", 40), "8"},
      {"an underscore cuts the text", 1, "MONTHLY SALES", "N{Right*7}_{Enter}E", padTo("MONTHLY", 40), "8"},
      {"unchanged text keeps the status", 1, "MONTHLY SALES", "N{Enter}E", "MONTHLY SALES", "E"},
      {"F1 leaves it unchanged", 1, "MONTHLY SALES", "NXX{F1}E", "MONTHLY SALES", "E"},
      {"End accepts it like Enter", 1, "", "N{Del*40}WEEKLY1{End}E", padTo("WEEKLY1", 40), "8"},
      {"a new procedure's name is stored at once", 0, "", "{F3}Y", padTo("MONTHLY", 40), "E"},
      {"a new procedure's text replaced", 0, "", "", padTo("DAILY", 40), "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SharedBlock b = procedureBlock(c.designExists);
    b.DesignDescriptors(2) = c.stored;
    std::string script = c.script;
    // A new procedure opens on its first entry and not at the menu, so one entry has to be
    // completed before N can be chosen. C:ORDERS needs no instruction key, which is why the menu
    // follows directly on the output option.
    if (c.designExists == 0 && script.empty())
      script =
          "C:ORDERS{Enter}{Del*2}{Enter}D{Enter}"
          "N{Del*40}DAILY{Enter}E";
    DesignerRun r(b, script);
    r.putApplicationFiles();
    if (c.designExists) r.files.put(kProcedureFile, kOrders);
    EXPECT_EQ(r.run(), kQuintel);
    EXPECT_EQ(r.b.DesignDescriptors(2), c.descriptor);
    EXPECT_EQ(r.b.DesignStatus, c.status);
  }
}

// The prompt takes 18 characters, so the field starts in column 19 with the stored text, followed
// by underscores. The bar above it changes its text to tell how to leave the dialog.
TEST(ProcedureDescriptor, Screen) {
  ExistingRun r(kOrders, "N");
  r.run();
  EXPECT_TRUE(screenIs(r.screen(), R"(
└ENTER PROCEDURE DESCRIPTOR NAME THEN PRESS ◄─┘ Key────────────────────────────┘| {Reverse}*80
 ENTER DESCRIPTOR:MONTHLY SALES___________________________                      | ^19 {Reverse} {Message}*78 {Reverse}
)",
                       {21, 22}));
  ExistingRun after(kOrders, "N{Enter}");
  after.run();
  // The exit hint is not redrawn.
  EXPECT_TRUE(screenIs(after.screen(), R"(
└──────────────────────────────────────────────────────────────────────────────┘| {Reverse}*80
    ENTER =>__         A-ADD              D-DELETE           C-CHANGE           | ^13 {Reverse} {Prompt}*11 {Entry}*2 {Prompt}*65 {Reverse}
)",
                       {21, 22}));
}

// A view that is an access name decides the instruction; others visit column 5.
TEST(ProcedureEntryEditor, LinkKinds) {
  // The expected results follow from the names in procedureBlock. C:ORDERS is a file's own name
  // and gives M; C:CUSTCITY is another name of C:CUSTOMER and gives A. C:STOCK is both, its own
  // and another name of C:ITEMS, so the user has to decide.
  struct Case {
    const char* view;
    // An empty string means that column 5 is skipped: the entry is complete after the output
    // option and F2 already meets the menu.
    const char* instructionKeys;  // typed in column 5, when it is visited
    // For C:STOCK only A gives the alternate, and B or Enter falls back to M. For C:ORDVIEW, which
    // is no access name, only B is taken, and M or Enter leaves a blank.
    const char* instruction;
  } cases[] = {
      {"C:ORDERS", "", "M"},                                                            // own
      {"C:CUSTCITY", "", "A"},                                                          // alternate
      {"C:STOCK", "A", "A"},                                                            // both
      {"C:STOCK", "B", "M"},   {"C:STOCK", "{Enter}", "M"},   {"C:ORDVIEW", "B", "B"},  // known from SCREEN.ADM only
      {"C:ORDVIEW", "M", " "}, {"C:ORDVIEW", "{Enter}", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + c.instructionKeys);
    DesignerRun r(procedureBlock(0),
                  std::string(c.view) + "{Enter}{Del*2}{Enter}D{Enter}" + c.instructionKeys + "{F2}");
    r.putApplicationFiles();
    EXPECT_EQ(r.run(), kQuintel);
    EXPECT_EQ(r.file(kProcedureFile), prcLine(c.view, "", "D", c.instruction));
    // Finishing a new procedure with an entry leaves 7, unlike the E of an existing one.
    EXPECT_EQ(r.b.DesignStatus, "7");
  }
}

// C:PAYROLL does have a record in SCREEN.ADM, but under application PAYR. For a procedure of SALE
// it counts as unknown, so the lookup must go by application as well as by name.
TEST(ProcedureEntryEditor, Message03ForAnUnknownView) {
  DesignerRun r(procedureBlock(0), "C:PAYROLL{Enter}");
  r.putApplicationFiles();
  EXPECT_EQ(r.run(), "(keys exhausted)");
  EXPECT_TRUE(screenIs(r.screen(), R"(
 03- C:PAYROLL  HAS NO REFERENCE IN THE ADMINSTRATION FILE                      | {Reverse} {Message}*78 {Reverse}
 , PRESS ANY KEY TO PROCEED                                                     | ^28 {Reverse} {Message}*78 {Reverse}
)",
                       {22, 23}));
  // After the key column 2 is edited again with what was typed: Enter
  // shows the message again, a known name goes on.
  DesignerRun again(procedureBlock(0), "C:PAYROLL{Enter} {Enter} {Right*2}ORDERS {Enter}{Del*2}{Enter}D{Enter}{F2}");
  again.putApplicationFiles();
  EXPECT_EQ(again.run(), kQuintel);
  EXPECT_EQ(again.file(kProcedureFile), prcLine("C:ORDERS", "", "D", "M"));
  // Shows that each message took exactly one key and the rest of the script reached the fields it
  // was meant for.
  EXPECT_EQ(again.keys.remaining(), 0u);
}

// These inputs keep the cursor in the field without any message. The first one is Enter on the
// untouched line, where only the preset "C:" stands; in "CXORDERS" the X has replaced the colon.
TEST(ProcedureEntryEditor, SilentRejections) {
  struct Case {
    const char* what;
    const char* keys;
  } cases[] = {
      {"a drive prefix alone", "{Enter}"},
      {"a blank in the name's first positions", "C: X{Enter}"},
      {"no colon", "CXORDERS{Enter}"},
      {"an output option of two kinds", "C:ORDERS{Enter}{Del*2}{Enter}DP{Enter}"},
      {"no output option", "C:ORDERS{Enter}{Del*2}{Enter}{Enter}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignerRun r(procedureBlock(0), c.keys);
    r.putApplicationFiles();
    EXPECT_EQ(r.run(), "(keys exhausted)");
    // An entry is counted only once its last column is accepted. In the two cases about the output
    // option the view and the table have already passed, and the count is still 0.
    EXPECT_EQ(r.d.EntryCount, 0);
    EXPECT_TRUE(screenIs(r.screen(), R"(
                                                                                | {Reverse} {Prompt}*78 {Reverse}
                                                                                | {Reverse} {Prompt}*78 {Reverse}
)",
                         {22, 23}))
        << "no message";
  }
}

// Behind the semicolon only F is accepted. The editor keeps "P;", blanks the X and puts the cursor
// back on column 40, the start of the option, so the user corrects the field and does not retype
// it.
TEST(ProcedureEntryEditor, SuffixWithoutFormIsBlankedAndEditedAgain) {
  DesignerRun r(procedureBlock(0), "C:ORDERS{Enter}{Del*2}{Enter}P;X{Enter}");
  r.putApplicationFiles();
  r.run();
  EXPECT_TRUE(screenIs(r.screen(), R"(
│         C:ORDERS__            __     P;                _                     │| ^40 {Reverse} {Normal}*9 {Entry}*10 {Normal}*4 {Entry}*10 {Normal}*5 {Entry}*6 {Normal}*12 {Entry} {Normal}*21 {Reverse}
)",
                       {20, 20}));
  // The cursor is back at the start of the option, so {Right*2} passes "P;" and F lands in the
  // place of the blanked X, giving P;F.
  DesignerRun again(procedureBlock(0), "C:ORDERS{Enter}{Del*2}{Enter}P;X{Enter}{Right*2}F{Enter}{F2}");
  again.putApplicationFiles();
  EXPECT_EQ(again.run(), kQuintel);
  EXPECT_EQ(again.file(kProcedureFile), prcLine("C:ORDERS", "", "P;F", "M"));
}

// A selection table records the screen it was built for in its first record. C:BIGORD names
// C:ORDVIEW.SCR and fits the view; C:OLDORD names C:ORDHIST.SCR; C:NOSUCH has no file. The last
// two give the same message 58, so a missing table is not told apart from a wrong one.
TEST(ProcedureEntryEditor, SelectionTables) {
  struct Case {
    const char* what;
    const char* view;
    const char* table;
    // Acceptance is seen by the cursor in column 40, where the output option starts, over empty
    // prompt rows. A refusal shows the message with the cursor behind its second row.
    const char* rows20to23;  // accepted: on to the output option; else message 58
  } cases[] = {
      {"built for the view's screen", "C:ORDVIEW", "C:BIGORD", R"(
│         C:ORDVIEW_    C:BIGORD__     ______            _                     │| ^40 {Reverse} {Normal}*9 {Entry}*10 {Normal}*4 {Entry}*10 {Normal}*5 {Entry}*6 {Normal}*12 {Entry} {Normal}*21 {Reverse}
└PRESS  F2  Key TO EXIT────────────────────────────────────────────────────────┘| {Reverse}*80
                                                                                | {Reverse} {Prompt}*78 {Reverse}
                                                                                | {Reverse} {Prompt}*78 {Reverse}
)"},
      {"built for another screen", "C:ORDVIEW", "C:OLDORD", R"(
│         C:ORDVIEW_    C:OLDORD__     ______            _                     │| {Reverse} {Normal}*9 {Entry}*10 {Normal}*4 {Entry}*10 {Normal}*5 {Entry}*6 {Normal}*12 {Entry} {Normal}*21 {Reverse}
└PRESS  F2  Key TO EXIT────────────────────────────────────────────────────────┘| {Reverse}*80
 58- C:OLDORD   TABLE IS INCOMPATIBLE WITH DATA FILE                            | {Reverse} {Message}*78 {Reverse}
 , PRESS ANY KEY TO PROCEED                                                     | ^28 {Reverse} {Message}*78 {Reverse}
)"},
      {"missing", "C:ORDVIEW", "C:NOSUCH", R"(
│         C:ORDVIEW_    C:NOSUCH__     ______            _                     │| {Reverse} {Normal}*9 {Entry}*10 {Normal}*4 {Entry}*10 {Normal}*5 {Entry}*6 {Normal}*12 {Entry} {Normal}*21 {Reverse}
└PRESS  F2  Key TO EXIT────────────────────────────────────────────────────────┘| {Reverse}*80
 58- C:NOSUCH   TABLE IS INCOMPATIBLE WITH DATA FILE                            | {Reverse} {Message}*78 {Reverse}
 , PRESS ANY KEY TO PROCEED                                                     | ^28 {Reverse} {Message}*78 {Reverse}
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The table name is typed over its preset "C:", so no Del is needed here. The other scripts
    // delete the preset because they want no table at all.
    DesignerRun r(procedureBlock(0), std::string(c.view) + "{Enter}" + c.table + "{Enter}");
    r.putApplicationFiles();
    EXPECT_EQ(r.run(), "(keys exhausted)");
    EXPECT_TRUE(screenIs(r.screen(), c.rows20to23, {20, 23}));
    // Checking a table never makes a file.
    EXPECT_FALSE(r.files.exists("C:SALES\\NOSUCH.SEL"));
  }
}

TEST(ProcedureEntryEditor, UnreadableSelectionTableIsMessage58) {
  DesignerRun r(procedureBlock(0), "C:ORDVIEW{Enter}C:BIGORD{Enter}");
  r.putApplicationFiles();
  // The file exists and fits the view, but reading it fails. The check has to treat that as a
  // refusal and show the message, not let the fault end the designer.
  r.files.failReading("C:SALES\\BIGORD.SEL");
  r.run();
  EXPECT_TRUE(screenIs(r.screen(), R"(
 58- C:BIGORD   TABLE IS INCOMPATIBLE WITH DATA FILE                            | {Reverse} {Message}*78 {Reverse}
 , PRESS ANY KEY TO PROCEED                                                     | ^28 {Reverse} {Message}*78 {Reverse}
)",
                       {22, 23}));
}

// The table is read from drive D although it was typed with C:. The good copy lies on D and the
// one on C fails when read, so an accepted entry proves which of them was opened.
TEST(ProcedureEntryEditor, AppDriveReplacesTheTablesDrive) {
  SharedBlock b = procedureBlock(0);
  b.AppDrive = "D";
  DesignerRun r(b, "C:ORDVIEW{Enter}C:BIGORD{Enter}D{Enter}B{F2}");
  r.putApplicationFiles();
  r.files.put("D:SALES\\BIGORD.SEL", testing::selectionTable("C:ORDVIEW.SCR"));
  r.files.failReading("C:SALES\\BIGORD.SEL");
  EXPECT_EQ(r.run(), kQuintel);
  // The drive is exchanged for the lookup only. The entry keeps the name as typed, and the
  // procedure file itself is still written on C.
  EXPECT_EQ(r.file(kProcedureFile), prcLine("C:ORDVIEW", "C:BIGORD", "D", "B"));
}

// Going left from the start of the output option returns to the table's first position, column 25.
// The table was accepted once, but leaving it again has to repeat the check, or a changed name
// would get into the entry unchecked.
TEST(ProcedureEntryEditor, LeftAtColumn4ChecksTheTableAgain) {
  DesignerRun r(procedureBlock(0), "C:ORDVIEW{Enter}C:BIGORD{Enter}{Left}");
  r.putApplicationFiles();
  r.run();
  EXPECT_TRUE(screenIs(r.screen(), R"(
│         C:ORDVIEW_    C:BIGORD__     ______            _                     │| ^25 {Reverse} {Normal}*9 {Entry}*10 {Normal}*4 {Entry}*10 {Normal}*5 {Entry}*6 {Normal}*12 {Entry} {Normal}*21 {Reverse}
)",
                       {20, 20}));
  // C:OLDORD has as many characters as C:BIGORD, so typing from the first position replaces the
  // accepted name completely.
  DesignerRun again(procedureBlock(0), "C:ORDVIEW{Enter}C:BIGORD{Enter}{Left}C:OLDORD{Enter}");
  again.putApplicationFiles();
  again.run();
  EXPECT_TRUE(screenIs(again.screen(), R"(
 58- C:OLDORD   TABLE IS INCOMPATIBLE WITH DATA FILE                            | {Reverse} {Message}*78 {Reverse}
 , PRESS ANY KEY TO PROCEED                                                     | ^28 {Reverse} {Message}*78 {Reverse}
)",
                       {22, 23}));
}

// Abort is offered in each dialog, and answering Y leaves at once. An entry or descriptor still
// being edited is dropped, an existing file keeps its bytes, and a new procedure leaves no file
// behind.
TEST(ProcedureAbort, NeverTouchesTheFile) {
  struct Case {
    const char* what;
    int designExists;
    std::string script;
  } cases[] = {
      {"at the menu", 1, "{F3}Y"},
      {"at the position", 1, "A{F3}Y"},
      {"while editing", 1, "A1C:STOCK{Enter}{F3}Y"},
      {"at the deletion question", 1, "D1{F3}Y"},
      {"in the descriptor", 1, "N{F3}Y"},
      {"a new procedure", 0, "C:ORDERS{Enter}{F3}Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignerRun r(procedureBlock(c.designExists), c.script);
    r.putApplicationFiles();
    if (c.designExists) r.files.put(kProcedureFile, kOrders + kOrdView);
    EXPECT_EQ(r.run(), kQuintel);
    EXPECT_EQ(r.b.DesignStatus, "E");
    // For a new procedure the file must be absent, which is a different result from an empty file.
    EXPECT_EQ(r.file(kProcedureFile), c.designExists ? std::optional<std::string>(kOrders + kOrdView) : std::nullopt);
  }
}

// The question replaces the menu on row 22, with the cursor in column 45 for the answer. N draws
// the menu row again and leaves the designer running.
TEST(ProcedureAbort, QuestionAndAnswerNo) {
  ExistingRun r(kOrders, "{F3}");
  r.run();
  EXPECT_TRUE(screenIs(r.screen(), R"(
 DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)                                    | ^45 {Reverse} {Message}*43 {Normal}*35 {Reverse}
)",
                       {22, 22}));
  ExistingRun no(kOrders, "{F3}N");
  no.run();
  EXPECT_TRUE(screenIs(no.screen(), R"(
    ENTER =>__         A-ADD              D-DELETE           C-CHANGE           | ^13 {Reverse} {Prompt}*11 {Entry}*2 {Prompt}*65 {Reverse}
)",
                       {22, 22}));
}

TEST(ProcedureHelp, PagesOfEachDialog) {
  SharedBlock b = procedureBlock(1);
  b.HelpEnabled = 20;
  // Each group opens one dialog and asks for help there: the menu, the position, the entry editor,
  // the deletion question, the descriptor and the abort question. The groups after the position
  // and the editor start with a menu letter, which works because help in those two leads back to
  // the menu.
  DesignerRun r(b,
                "{F4}"
                "A{F4}"
                "A1{F4}"
                "D1{F4}N"
                "N{F4}{F1}"
                "{F3}{F4}N"
                "{F2}");
  r.putApplicationFiles();
  r.files.put(kProcedureFile, kOrders);
  EXPECT_EQ(r.run(), kQuintel);
  // Six requests give six pages in the order of the script. The menu, the position and the
  // deletion question share page 1.09, while the editor, the descriptor and the abort question
  // have pages of their own.
  EXPECT_EQ(r.helpPages, (std::vector<Text>{"1.09", "1.09", "1.09.2", "1.09", "0.06.2", "0.03.9"}));
  // No group completes an entry or confirms the deletion, so asking for help must leave the
  // procedure as it was.
  EXPECT_EQ(r.file(kProcedureFile), kOrders);
}

// When help is not enabled, F4 chooses nothing at the menu and is no digit at the position, so
// both presses are passed over and F2 still finishes.
TEST(ProcedureHelp, F4WithoutHelpIsAnOrdinaryKey) {
  ExistingRun r(kOrders, "{F4}A{F4}{F2}");
  EXPECT_EQ(r.run(), kQuintel);
  EXPECT_TRUE(r.helpPages.empty());
}

// Two presses in a row count two, so the notes return to the menu each time and F2 can finish from
// there.
TEST(ProcedureNotes, AltF4AtTheMenu) {
  ExistingRun r(kOrders, "{Alt+F4}{Alt+F4}{F2}");
  EXPECT_EQ(r.run(), kQuintel);
  EXPECT_EQ(r.notes, 2);
}

// Re-entries loop: however often they repeat, the stack stays as it is.
TEST(ProcedureLoops, RepeatedReentriesDoNotGrowTheStack) {
  SharedBlock b = procedureBlock(0);
  b.HelpEnabled = 20;
  std::string script;
  // F1 drops the entry, and as the procedure has none yet, the designer starts entry 1 again with
  // a fresh line.
  for (int i = 0; i < 3000; ++i) script += "C:ORD{F1}";          // F1 while adding entry 1
  for (int i = 0; i < 3000; ++i) script += "{F3}N";              // abort answered N
  for (int i = 0; i < 3000; ++i) script += "{F4}";               // help in column 2
  // After the message the cursor stands at the start of the field, so the next C:PAYROLL covers
  // the last one and is refused in the same way.
  for (int i = 0; i < 3000; ++i) script += "C:PAYROLL{Enter} ";  // message 03 again and again
  // F1 drops the last refused name, which leads back to an empty entry 1, and F2 finishes from
  // there.
  DesignerRun r(b, script + "{F1}{F2}");
  r.putApplicationFiles();
  EXPECT_EQ(r.run(), kQuintel);
  // Only the third loop asks for help, so one page is expected for each of its 3000 presses.
  EXPECT_EQ(r.helpPages.size(), 3000u);
  EXPECT_EQ(r.b.DesignStatus, "E");  // finished without entries
}

// Faults of the file handling that must not lose a procedure.
TEST(ProcedureFileSafety, FailedWriteKeepsTheOldFileAndSaysSo) {
  // The script ends with F2, so the run stops at the message about the failed write. The write is
  // told to fail before run() because the designer saves only at the finish.
  ExistingRun r(kOrders + kOrdView, "D1Y{F2}");
  r.files.failWriting(kProcedureFile);
  EXPECT_EQ(r.run(), "(keys exhausted)");
  EXPECT_TRUE(screenIs(r.screen(), R"(
 PROCEDURE FILE C:SALES\MONTHLY.PRC COULD NOT BE WRITTEN - NOTHING RECORDED     | {Reverse} {Message}*78 {Reverse}
 , PRESS ANY KEY TO PROCEED                                                     | ^28 {Reverse} {Message}*78 {Reverse}
)",
                       {22, 23}));
  // The descriptor is changed as well, which would normally give status 8. The last blank answers
  // the message, and the designer then hands over instead of returning to the menu.
  ExistingRun key(kOrders + kOrdView, "N{Del*40}CHANGED{Enter}D1Y{F2} ");
  key.files.failWriting(kProcedureFile);
  EXPECT_EQ(key.run(), kQuintel);
  // Both entries are still there although the first was deleted in the designer: a failed write
  // must not leave a shortened or half written file.
  EXPECT_EQ(key.file(kProcedureFile), kOrders + kOrdView);
  EXPECT_EQ(key.b.DesignStatus, "E");  // not "8": nothing was recorded

  // A new procedure whose file cannot be written is not reported as designed.
  DesignerRun n(procedureBlock(0), "C:ORDERS{Enter}{Del*2}{Enter}D{Enter}{F2} ");
  n.putApplicationFiles();
  n.files.failWriting(kProcedureFile);
  EXPECT_EQ(n.run(), kQuintel);
  // E instead of the 7 of a new procedure, because there is no file to go with it.
  EXPECT_EQ(n.b.DesignStatus, "E");
  EXPECT_FALSE(n.file(kProcedureFile));
}

TEST(ProcedureFileSafety, DamagedFileIsKeptAndBackedUp) {
  // The third entry breaks off inside its second field, so two entries can be read and the rest is
  // known only from the bytes. A save would drop those bytes, which is why the whole file is
  // copied to MONTHLY.BAK.
  const std::string damaged = kOrders + kOrdView + "\"C:CUSTCITY\",\"    ";
  struct Case {
    const char* what;
    // The blank at the front answers the announcement that the file was read in part. In the
    // second script D1 is chosen twice, because entry 2 moves up to 1 after the first deletion.
    std::string script;
    std::string written;  // empty: the file removed
  } cases[] = {
      {"finished with the entries read", " {F2}", kOrders + kOrdView},
      {"finished with none", " D1YD1Y{F2}", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExistingRun r(damaged, c.script);
    EXPECT_EQ(r.run(), kQuintel);
    // The backup has to hold the original bytes, broken end included, and has to exist even when
    // the finish removes the procedure file.
    EXPECT_EQ(r.file(kBackupFile), damaged);
    EXPECT_EQ(r.file(kProcedureFile), c.written.empty() ? std::nullopt : std::optional<std::string>(c.written));
  }

  // A file that ends inside its first entry loads nothing but is not deleted.
  ExistingRun first("\"C:ORDERS  \",\"", "");
  EXPECT_EQ(first.run(), "(keys exhausted)");
  EXPECT_EQ(first.d.EntryCount, 0);
  EXPECT_EQ(first.file(kProcedureFile), "\"C:ORDERS  \",\"");

  // Nor is one that cannot be read; if it cannot be kept, it is not replaced.
  ExistingRun unreadable(kOrders, " C:ORDERS{Enter}{Del*2}{Enter}D{Enter}{F2} ");
  unreadable.files.failReading(kProcedureFile);
  EXPECT_EQ(unreadable.run(), kQuintel);
  EXPECT_EQ(unreadable.file(kProcedureFile), kOrders);
  EXPECT_FALSE(unreadable.file(kBackupFile));
  EXPECT_EQ(unreadable.b.DesignStatus, "E");

  // A clean file that holds nothing is a leftover and goes at start.
  ExistingRun empty("", "");
  EXPECT_EQ(empty.run(), "(keys exhausted)");
  EXPECT_FALSE(empty.file(kProcedureFile));
  EXPECT_FALSE(empty.file(kBackupFile));
}

// A file read only in part is announced before its entries are shown: what
// was read, and that a save keeps the whole file beside the new one.
TEST(ProcedureFileSafety, FileReadInPartIsAnnounced) {
  // Each case that yields entries begins with C:ORDERS, so this one expected row serves them all.
  const char* const kFirstEntryRow = R"(
│   1     C:ORDERS                     P-2;F             M                     │| {Reverse} {Normal} {Table}*76 {Normal} {Reverse}
)";
  struct Case {
    const char* what;
    std::string bytes;
    // Makes reading fail although the bytes themselves are whole. The announcement then counts 0
    // entries, just as for a file cut inside its first one.
    bool unreadable;
    const char* announcement;  // rows 22-24, the prompt on a row of its own, no comma before it
    // The count appears in the announcement too, which says ENTRY for 1 and ENTRIES for 0 and 2.
    int entries;
  } cases[] = {
      {"cut inside the second entry", kOrders + "\"C:ORDVIEW \",\"C:BIG", false, R"(
 PROCEDURE FILE C:MONTHLY CANNOT BE READ WHOLE, 1 ENTRY READ                    | {Normal} {Message}*78
 THE WHOLE FILE IS KEPT AS C:MONTHLY.BAK WHEN THE PROCEDURE IS SAVED            | {Normal} {Message}*78
 PRESS ANY KEY TO PROCEED                                                       | ^26 {Normal} {Message}*78
)",
       1},
      {"cut inside the first entry", "\"C:ORDERS  \",\"", false, R"(
 PROCEDURE FILE C:MONTHLY CANNOT BE READ WHOLE, 0 ENTRIES READ                  | {Normal} {Message}*78
 THE WHOLE FILE IS KEPT AS C:MONTHLY.BAK WHEN THE PROCEDURE IS SAVED            | {Normal} {Message}*78
 PRESS ANY KEY TO PROCEED                                                       | ^26 {Normal} {Message}*78
)",
       0},
      {"cut inside the third entry", kOrders + kOrdView + "\"C:CUST", false, R"(
 PROCEDURE FILE C:MONTHLY CANNOT BE READ WHOLE, 2 ENTRIES READ                  | {Normal} {Message}*78
 THE WHOLE FILE IS KEPT AS C:MONTHLY.BAK WHEN THE PROCEDURE IS SAVED            | {Normal} {Message}*78
 PRESS ANY KEY TO PROCEED                                                       | ^26 {Normal} {Message}*78
)",
       2},
      {"cannot be read", kOrders, true, R"(
 PROCEDURE FILE C:MONTHLY CANNOT BE READ WHOLE, 0 ENTRIES READ                  | {Normal} {Message}*78
 THE WHOLE FILE IS KEPT AS C:MONTHLY.BAK WHEN THE PROCEDURE IS SAVED            | {Normal} {Message}*78
 PRESS ANY KEY TO PROCEED                                                       | ^26 {Normal} {Message}*78
)",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExistingRun r(c.bytes, "");
    if (c.unreadable) r.files.failReading(kProcedureFile);
    // The run stops at the announcement. Its rows start with a plain column where the designer's
    // own screen has its reversed border, since that screen is not drawn yet. The entries are
    // loaded by then, so the count can be checked already.
    EXPECT_EQ(r.run(), "(keys exhausted)");
    EXPECT_TRUE(screenIs(r.screen(), c.announcement, {22, 24}));
    EXPECT_EQ(r.d.EntryCount, c.entries);

    // After a key the designer goes on with what was read.
    ExistingRun on(c.bytes, "x");
    if (c.unreadable) on.files.failReading(kProcedureFile);
    EXPECT_EQ(on.run(), "(keys exhausted)");
    EXPECT_TRUE(screenIs(on.screen(), R"(
│                      VIEW/SCREEN    SELECTION TABLE                          │| {Reverse} {Normal}*22 {Caption}*11 {Normal}*4 {Caption}*15 {Normal}*26 {Reverse}
)",
                         {2, 2}));
    // Row 14 holds entry 1. With entries read it lies on the table bar; with none the designer is
    // adding entry 1, so the row is blank and plain.
    EXPECT_TRUE(screenIs(on.screen(), c.entries ? kFirstEntryRow : R"(
│                                                                              │| {Reverse} {Normal}*78 {Reverse}
)",
                         {14, 14}));
  }
  // A file that reads whole says nothing.
  ExistingRun clean(kOrders + kOrdView, "");
  // No key is supplied, so reaching the menu proves that nothing waited for an answer before it.
  EXPECT_EQ(clean.run(), "(keys exhausted)");
  EXPECT_TRUE(screenIs(clean.screen(), kFirstEntryRow, {14, 14}));
  EXPECT_TRUE(screenIs(clean.screen(), R"(
    ENTER =>__         A-ADD              D-DELETE           C-CHANGE           | ^13 {Reverse} {Prompt}*11 {Entry}*2 {Prompt}*65 {Reverse}
                       N-DESCRIPTOR       E-END                                 | {Reverse} {Prompt}*78 {Reverse}
 OUTPUT OPTIONS: D-DISPLAY, P-PRINTER, W-WIDE_PRINT, F-FORM. Example: P-2;F     | {Reverse} {Prompt}*78 {Reverse}
)",
                       {22, 24}));
}

// Entry 1 lies on row 14, so a limit of 5 ends on row 18, with the bar to row 19, the entry line
// on row 20 and the exit hint on row 21, just above the messages on row 22. One more report would
// push the hint into them. Below 1 there is no room for an entry at all.
TEST(ProcedureFileSafety, TableThatDoesNotFitIsRefusedBeforeAnyFile) {
  // A negative limit keeps its blank before the sign.
  const std::pair<int, const char*> refusals[] = {{0, R"(
 MAXIMUM NUMBER OF REPORTS 0 DOES NOT FIT ON THE SCREEN, AT MOST 5              | {Reverse} {Message}*78 {Reverse}
 , PRESS ANY KEY TO PROCEED                                                     | ^28 {Reverse} {Message}*78 {Reverse}
)"},
                                                  {-1, R"(
 MAXIMUM NUMBER OF REPORTS -1 DOES NOT FIT ON THE SCREEN, AT MOST 5             | {Reverse} {Message}*78 {Reverse}
 , PRESS ANY KEY TO PROCEED                                                     | ^28 {Reverse} {Message}*78 {Reverse}
)"},
                                                  {6, R"(
 MAXIMUM NUMBER OF REPORTS 6 DOES NOT FIT ON THE SCREEN, AT MOST 5              | {Reverse} {Message}*78 {Reverse}
 , PRESS ANY KEY TO PROCEED                                                     | ^28 {Reverse} {Message}*78 {Reverse}
)"},
                                                  {30, R"(
 MAXIMUM NUMBER OF REPORTS 30 DOES NOT FIT ON THE SCREEN, AT MOST 5             | {Reverse} {Message}*78 {Reverse}
 , PRESS ANY KEY TO PROCEED                                                     | ^28 {Reverse} {Message}*78 {Reverse}
)"}};
  for (const auto& [max, refused] : refusals) {
    SCOPED_TRACE(max);
    SharedBlock b = procedureBlock(1);
    b.MaxProcedureReports = max;
    DesignerRun r(b);
    // An empty file is what a normal start removes as a leftover. That it survives here shows the
    // limit is checked before the procedure file is touched.
    r.files.put(kProcedureFile, "");
    EXPECT_EQ(r.run(), "(keys exhausted)");
    EXPECT_TRUE(screenIs(r.screen(), refused, {22, 23}));
    DesignerRun key(b, " ");
    key.files.put(kProcedureFile, "");
    // After the message the designer hands over at once and does not open a screen with a smaller
    // table.
    EXPECT_EQ(key.run(), kQuintel);
    EXPECT_EQ(key.b.DesignStatus, "E");
    EXPECT_EQ(key.file(kProcedureFile), "") << "the empty file is not removed";
    EXPECT_EQ(key.b.DesignDescriptors(2), "MONTHLY SALES");
  }
  // With the message area one row lower, six reports fit.
  SharedBlock b = procedureBlock(0);
  // Six entries end on row 19 and the bar on row 20, so the entry line moves to row 21 and the
  // exit hint to row 22, which is free once the prompts start on row 23.
  b.MaxProcedureReports = 6;
  b.PromptRow = 23;
  b.HintRow = 25;
  DesignerRun r(b);
  EXPECT_EQ(r.run(), "(keys exhausted)");
  // The entry line one row lower than usual shows that its place follows the limit and is not
  // fixed at row 20.
  EXPECT_TRUE(screenIs(r.screen(), R"(
│         C:________    C:________     ______            _                     │| ^11 {Reverse} {Normal}*9 {Entry}*10 {Normal}*4 {Entry}*10 {Normal}*5 {Entry}*6 {Normal}*12 {Entry} {Normal}*21 {Reverse}
)",
                       {21, 21}));
}

}  // namespace
}  // namespace varnok
