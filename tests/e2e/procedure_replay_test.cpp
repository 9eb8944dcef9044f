// The procedure designer driven through varnok-replay on a working copy of
// the demo: its screen, a session that edits the demo's procedure, an abort
// and a procedure file that does not read to its end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "demo_folder.hpp"
#include "run_program.hpp"
#include "support/text_lines.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Runs varnok-replay as a separate process on a block file and checks what it leaves behind: exit
// code, printed screen, block JSON and procedure file. SetUp fixes the two paths, and replay()
// puts the key script and the block on the command line. Runs within one test share a folder, so a
// later replay() starts from whatever an earlier one wrote. Exit code 3 means the keys ran out
// with the designer still open, 0 that it handed over.
class ProcedureReplay : public DemoFolder {
 protected:
  void SetUp() override {
    DemoFolder::SetUp();
    block = at("MONTHLY.json");
    prc = at("SALES") / "MONTHLY.PRC";
  }
  // Options go in front of "-k". An empty script is passed as an empty argument, which shows the
  // opening screen and ends with 3.
  ProgramResult replay(const std::string& script, const std::vector<std::string>& options = {}) {
    std::vector<std::string> args = options;
    args.insert(args.end(), {"-k", script, block.string()});
    return runProgram("varnok-replay", args);
  }
  fs::path block, prc;
};

// View, table, output option and instruction are quoted and padded with blanks to 10, 10, 6 and 1
// characters. With CR LF a record is 40 bytes and the file 120.
const std::string kDemoProcedure =
    "\"C:ORDERS  \",\"C:OPENORD \",\"P-2;F \",\"M\"\r\n"
    "\"C:ORDVIEW \",\"C:BIGORD  \",\"D     \",\"B\"\r\n"
    "\"C:CUSTCITY\",\"          \",\"W     \",\"A\"\r\n";

TEST_F(ProcedureReplay, DemoScreen) {
  ASSERT_EQ(readFile(prc), kDemoProcedure);
  ProgramResult r = replay("", {"--attrs"});
  ASSERT_EQ(r.exitCode, 3) << r.err;
  const std::vector<std::string> out = lines(r.out);
  ASSERT_EQ(out.size(), 50u);
  const std::vector<std::string> expected = {
      "┌────────LIST OF SCREEN/VIEWS IN THIS APPLICATION.  PROCEDURE=C:MONTHLY────────┐",
      "│                      VIEW/SCREEN    SELECTION TABLE                          │",
      "│                      C:ORDERS         C:OPENORD                              │",
      "│                      C:ORDVIEW        C:BIGORD                               │",
      "│                      C:CUSTOMER                                              │",
      "│                      C:STOCK                                                 │",
      "│                      C:CUSTCITY                                              │",
      "│                                                                              │",
      "│ USE  PgUp/PgDn  Keys TO SCROLL LIST                                          │",
      "│         SCREEN/       SELECTION      OUTPUT                                  │",
      "│  SEQ     VIEW          TABLE         OPTION        OPTIONAL                  │",
      "│  NO.     NAME          NAME          (D/P/W;F)     INSTRUCTIONS              │",
      "│                                                                              │",
      "│   1     C:ORDERS      C:OPENORD      P-2;F             M                     │",
      "│   2     C:ORDVIEW     C:BIGORD       D                 B                     │",
      "│   3     C:CUSTCITY                   W                 A                     │",
      "│                                                                              │",
      "│                                                                              │",
      "│                                                                              │",
      "│                                                                              │",
      "└PRESS  F2  Key TO EXIT────────────────────────────────────────────────────────┘",
      "    ENTER =>__         A-ADD              D-DELETE           C-CHANGE",
      "                       N-DESCRIPTOR       E-END",
      " OUTPUT OPTIONS: D-DISPLAY, P-PRINTER, W-WIDE_PRINT, F-FORM. Example: P-2;F",
      " INSTRUCTIONS: B- BUILD MULTI FILE, M- MASTER, A- ALTERNATE VIEW SCREEN",
  };
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(out[i], expected[i]) << "row " << i + 1;

  // Colours: title and frame reverse, panel and table 15 on 2, headings,
  // the menu 15 on 1 with its choice field 15 on 0, the hint bar reverse.
  auto attrs = [&](int row, int column, int n) {
    // Row and column count from 1. Row 3 is out[27], after the 25 text rows, and column 22 starts
    // at character 42 because a cell takes two hex digits.
    return out[static_cast<size_t>(24 + row)].substr(static_cast<size_t>(2 * (column - 1)), static_cast<size_t>(2 * n));
  };
  EXPECT_EQ(attrs(1, 1, 3), "707070");
  EXPECT_EQ(attrs(2, 24, 1), "09");
  EXPECT_EQ(attrs(3, 22, 3), "072f2f");
  EXPECT_EQ(attrs(3, 55, 1), "07");
  EXPECT_EQ(attrs(9, 2, 1), "70");
  EXPECT_EQ(attrs(10, 11, 1), "0f");
  EXPECT_EQ(attrs(12, 4, 1), "09");
  EXPECT_EQ(attrs(13, 2, 3), "072f2f");
  EXPECT_EQ(attrs(19, 78, 2), "2f07");
  EXPECT_EQ(attrs(20, 3, 1), "07");
  EXPECT_EQ(attrs(21, 2, 1), "70");
  EXPECT_EQ(attrs(22, 5, 1), "1f");
  EXPECT_EQ(attrs(22, 13, 2), "0f0f");
  EXPECT_EQ(attrs(24, 2, 1), "1f");
  EXPECT_EQ(attrs(25, 2, 1), "70");
}

// Add at 1 a view whose access name is both kinds, change entry 3 to a form
// display, delete entry 4, rename the procedure and finish from the menu.
TEST_F(ProcedureReplay, SessionWritesTheProcedureFile) {
  // Entry numbers refer to the list as it stands at that moment. After the insert at 1, the old
  // entry 2 (C:ORDVIEW) is number 3 and the old entry 3 (C:CUSTCITY) is number 4. An {Enter} with
  // nothing typed keeps the field's value, and {Del*30} removes what is left of the old name
  // behind the typed one.
  ProgramResult r = replay(
      "A1C:STOCK{Enter}{Del*2}{Enter}P-3{Enter}A"
      "C3{Enter}{Enter}D;F{Enter}{Enter}"
      "D4Y"
      "NWEEKLY SALES{Del*30}{Enter}"
      "E");
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "handed over to C:\\GEN\\SALES\\QUINTEL\n");
  EXPECT_EQ(readFile(prc),
            "\"C:STOCK   \",\"          \",\"P-3   \",\"A\"\r\n"
            "\"C:ORDERS  \",\"C:OPENORD \",\"P-2;F \",\"M\"\r\n"
            "\"C:ORDVIEW \",\"C:BIGORD  \",\"D;F   \",\"B\"\r\n");
  const Json out = Json::parse(readFile(block));
  EXPECT_EQ(out["DesignStatus"], "8");
  EXPECT_EQ(out["DesignDescriptors"][1], "WEEKLY SALES                            ");
  EXPECT_EQ(out["DesignDescriptors"][0], "ORDER ENTRY");
  EXPECT_EQ(out["QuintelMenuState"]["lastChoice"], 7);
  // A procedure file that was read whole is replaced without a backup, unlike the cut file further
  // down.
  EXPECT_FALSE(fs::exists(dir.path() / "SALES" / "MONTHLY.BAK"));
  EXPECT_FALSE(fs::exists(dir.path() / "SALES" / "NOSUCH.SEL"));
}

TEST_F(ProcedureReplay, AbortLeavesTheFileAlone) {
  // The deletion is confirmed first, so {F3} and its Y have an unsaved change to discard. Leaving
  // this way still counts as a hand-over, hence exit code 0.
  ProgramResult r = replay("D1Y{F3}Y");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(readFile(prc), kDemoProcedure);
  EXPECT_EQ(Json::parse(readFile(block))["DesignStatus"], "E");
}

TEST_F(ProcedureReplay, TableCheckLeavesNoFileBehind) {
  // Position 4 is one past the demo's three entries, so this appends. No key follows the table
  // name, so the run stops with the message still on the printed screen.
  ProgramResult r = replay("A4C:ORDVIEW{Enter}C:NOSUCH{Enter}");
  ASSERT_EQ(r.exitCode, 3) << r.err;
  EXPECT_NE(r.out.find(" 58- C:NOSUCH   TABLE IS INCOMPATIBLE WITH DATA FILE\n , PRESS ANY KEY TO PROCEED"),
            std::string::npos)
      << r.out;
  // Checking a table that does not exist must not create it as a side effect.
  EXPECT_FALSE(fs::exists(dir.path() / "SALES" / "NOSUCH.SEL"));
}

TEST_F(ProcedureReplay, FileEndingInsideAnEntryIsKept) {
  // Ten bytes off the end take the instruction, the line end and part of the output option: the
  // third record breaks off two blanks after its W, while 80 bytes of whole records remain.
  const std::string cut = kDemoProcedure.substr(0, kDemoProcedure.size() - 10);
  writeFile(prc, cut);
  // Said at the start, before the two entries read are shown.
  ProgramResult told = replay("");
  EXPECT_NE(told.out.find(" PROCEDURE FILE C:MONTHLY CANNOT BE READ WHOLE, 2 ENTRIES READ\n"
                          " THE WHOLE FILE IS KEPT AS C:MONTHLY.BAK WHEN THE PROCEDURE IS SAVED\n"),
            std::string::npos)
      << told.out;
  // The blank answers the message and {F2} saves. The run before got no keys and saved nothing, so
  // this one still finds the cut file.
  ProgramResult r = replay(" {F2}");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(readFile(dir.path() / "SALES" / "MONTHLY.BAK"), cut);
  EXPECT_EQ(readFile(prc), kDemoProcedure.substr(0, kDemoProcedure.find("\"C:CUSTCITY")));
}

TEST_F(ProcedureReplay, UnwritableProcedureFileIsReported) {
  // A folder where the file should be: it can be neither read nor replaced.
  fs::remove(prc);
  fs::create_directory(prc);
  // No "A" comes before the name: with no entries to list, the designer starts by taking one. The
  // last blank dismisses the write error, after which the run ends with 0 although nothing was
  // saved, with the same DesignStatus as an abort.
  ProgramResult r = replay("C:ORDERS{Enter}{Del*2}{Enter}D{Enter}{F2} ");
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  EXPECT_TRUE(fs::is_directory(prc));
  EXPECT_EQ(Json::parse(readFile(block))["DesignStatus"], "E");
  // The same keys without the final blank, so the run stops while the error is on the screen.
  ProgramResult shown = replay("C:ORDERS{Enter}{Del*2}{Enter}D{Enter}{F2}");
  EXPECT_NE(shown.out.find("PROCEDURE FILE C:SALES\\MONTHLY.PRC COULD NOT BE WRITTEN - NOTHING RECORDED"),
            std::string::npos)
      << shown.out;
}

}  // namespace
}  // namespace varnok::testing
