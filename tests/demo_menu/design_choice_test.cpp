// The demo menu fills each design's block for its function, from the
// demo's own block for that design, and reads back what a run changed.
#include "demo_menu/design_choice.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "demo_menu/run_report.hpp"
#include "platform/app_path.hpp"
#include "platform/block_file.hpp"

namespace fs = std::filesystem;
using namespace varnok;

namespace {

SharedBlock demoBlock(const std::string& name) {
  return parseBlock(readHostFile(fs::path(VARNOK_BINARY_DIR) / "demo" / name));
}

TEST(DemoMenuFill, EachChoiceRunsItsDesignFromTheDemosBlock) {
  struct Row {
    char key;
    bool procedureFileThere;
    int function, designExists, fieldCount;
    const char* designFile;
    const char* firstLabel;
    const char* addCode;  // MenuTexts(1, 23), the procedure menu's ADD
  };
  const Row rows[] = {
      {'1', true, 1, 0, 15, "C:ORDERS.SCR", "ORDER NO:", "1"},
      {'2', true, 6, 0, 0, "C:ORDERS.REL", "", "1"},
      {'3', true, 7, 1, 0, "C:MONTHLY.PRC", "", "A"},
      {'3', false, 7, 0, 0, "C:MONTHLY.PRC", "", "A"},  // a new procedure
      {'4', true, 4, 0, 15, "C:INVOICE.FRM", "ORDER CONFIRMATION", "1"},
  };
  // What the last run handed back: an aborted form run, with notes typed.
  SharedBlock back = demoBlock("INVOICE.json");
  back.DesignFunction = 4;
  back.DesignStatus = "E";
  back.EditMode = -1;
  back.NoteLines(1) = "CHECK THE TOTALS";
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("choice ") + row.key + (row.procedureFileThere ? "" : ", no procedure file"));
    const DesignChoice* choice = choiceForKey(row.key);
    ASSERT_NE(choice, nullptr);
    MemoryFiles files;
    if (row.procedureFileThere) files.put("C:\\SALES\\MONTHLY.PRC", "\"x\"\r\n");
    SharedBlock design = demoBlock(choice->demoBlock);
    design.DesignStatus = "4";
    SharedBlock b = fillBlockFor(*choice, back, design, files);
    EXPECT_EQ(b.DesignFunction, row.function);
    EXPECT_EQ(b.EditMode, 0);
    EXPECT_EQ(b.DesignStatus, " ");
    EXPECT_EQ(b.DesignExists, row.designExists);
    EXPECT_EQ(b.FieldCount, row.fieldCount);
    EXPECT_EQ(b.DesignFileName, row.designFile);
    EXPECT_EQ(b.FieldCount ? b.FieldLabel(1) : Text(), row.firstLabel);
    EXPECT_EQ(b.MenuTexts(1, 23), row.addCode);
    EXPECT_EQ(b.NoteLines(1), "CHECK THE TOTALS");
    // The design's own items are the design's, not the last run's.
    EXPECT_EQ(b.AppFileCount, design.AppFileCount);
    EXPECT_EQ(b.FormScreenName, design.FormScreenName);
  }
}

TEST(DemoMenuFill, KeysAndReturnedFunctions) {
  EXPECT_EQ(choiceForKey('5'), nullptr);
  EXPECT_EQ(choiceForKey('E'), nullptr);
  for (int function : {44, 45}) EXPECT_EQ(choiceForFunction(function).designFunction, 4);
  EXPECT_EQ(choiceForFunction(0).designFunction, 1) << "any other value is the attribute editor";
  EXPECT_EQ(appPath(demoBlock("MONTHLY.json"), "C:MONTHLY.PRC"), "C:SALES\\MONTHLY.PRC");
}

TEST(DemoMenuReport, ChangedFiles) {
  const std::map<std::string, std::string> before = {{"A", "1"}, {"B", "2"}, {"C", "3"}};
  const std::map<std::string, std::string> after = {{"A", "1"}, {"B", "9"}, {"D", "4"}};
  EXPECT_EQ(changedFiles(before, after), (std::vector<std::string>{"B", "C (DELETED)", "D"}));
  EXPECT_TRUE(changedFiles(before, before).empty());
}

TEST(DemoMenuReport, FolderFilesSeeARewriteAndSkipTheBlockAndPrograms) {
  const fs::path dir = fs::temp_directory_path() / ("demo-menu-" + std::to_string(::getpid()));
  fs::create_directories(dir / "SALES");
  fs::create_directories(dir / "GEN" / "SALES");
  std::ofstream(dir / "SALES" / "ORDERS.CTR") << "one";
  std::ofstream(dir / "GEN" / "SALES" / "QUINTEL") << "program";
  std::ofstream(dir / "ORDERS.json") << "{}";
  std::ofstream(dir / ".ORDERS.json.lock") << "4711\n";  // the menu's own lock while it fills the block
  const auto before = folderFiles(dir, dir / "ORDERS.json");
  EXPECT_EQ(before.size(), 1u);
  fs::remove(dir / ".ORDERS.json.lock");
  writeHostFileAtomically(dir / "SALES" / "ORDERS.CTR", "one");  // same size, a new file
  std::ofstream(dir / "ORDERS.json") << "{\"x\": 1}";
  EXPECT_EQ(changedFiles(before, folderFiles(dir, dir / "ORDERS.json")),
            (std::vector<std::string>{"SALES/ORDERS.CTR"}));
  fs::remove_all(dir);
}

TEST(DemoMenuReport, NotesTravelInTheMenuItemAndDescribeTheRun) {
  SharedBlock b = demoBlock("ORDERS.json");
  const std::vector<std::string> specs = specSignatures(b);
  storeRunNotes(b, {{{"SALES/ORDERS.CTR", "1"}}, specs, "1"});
  // Through the block file, as VARNOK carries it; the menu's other state stays.
  const std::string text = formatBlock(b);
  EXPECT_NE(text.find("\"recent\""), std::string::npos);
  SharedBlock back = parseBlock(text);
  back.DesignStatus = "4";
  back.FieldSpecs(12) = "COMPUTE #10 * #11";
  back.FieldSpecCode(3, 1, 12) = 1;
  std::optional<RunNotes> notes = runNotes(back);
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->specs, specs);
  const std::vector<std::string> lines = describeRun(back, notes, {{"SALES/ORDERS.CTR", "2"}});
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "DESIGN FUNCTION: 1 (EDIT THE SCREEN'S ATTRIBUTES)");
  EXPECT_EQ(lines[1], "COMPLETION CODE: \"4\" FINISHED");
  EXPECT_EQ(lines[2], "FILES WRITTEN:   NONE") << "the attribute editor writes no relation file";
  EXPECT_EQ(lines[3], "SPECS CHANGED:   FIELD 12");
  EXPECT_NE(lines[4].find(" 12"), std::string::npos) << lines[4];
  EXPECT_FALSE(runNotes(demoBlock("ORDERS.json"))) << "the demo's own block has no notes of a run";
}

// What the completion code says, and whether the run kept anything, with
// and without files written by the run: "E" of the relations and the
// procedure designer follows an abort and a finish alike. Only the files
// the designer itself writes are its own: the others changed meanwhile
// belong to another run on the same folder.
TEST(DemoMenuReport, CompletionCodesPerDesigner) {
  struct Row {
    int function;
    const char* status;
    const char* changed;  // a file changed in the folder during the run, or ""
    const char* says;
    const char* written;
    bool keptNothing;
  };
  const Row rows[] = {
      {1, "4", "", "\"4\" FINISHED", "NONE", false},
      {1, "3", "", "\"3\" FINISHED (KEY LOCKED)", "NONE", false},
      {1, "E", "", "\"E\" ABORTED, NOTHING KEPT", "NONE", true},
      {1, "4", "SALES/ORDERS.CTR", "\"4\" FINISHED", "NONE", false},
      {6, "E", "SALES/ORDERS.CTR", "\"E\" FINISHED, THE RELATIONS ARE SAVED", "SALES/ORDERS.CTR", false},
      {6, "E", "", "\"E\" NOTHING SAVED (NO CHANGE, OR ABORTED)", "NONE", true},
      {6, "E", "SALES/MONTHLY.PRC", "\"E\" NOTHING SAVED (NO CHANGE, OR ABORTED)", "NONE", true},
      {7, "7", "SALES/MONTHLY.PRC", "\"7\" A NEW PROCEDURE TO RECORD", "SALES/MONTHLY.PRC", false},
      {7, "8", "SALES/MONTHLY.PRC", "\"8\" THE PROCEDURE'S DESCRIPTOR CHANGED", "SALES/MONTHLY.PRC", false},
      {7, "E", "SALES/MONTHLY.PRC", "\"E\" FINISHED, THE PROCEDURE IS SAVED", "SALES/MONTHLY.PRC", false},
      {7, "E", "SALES/monthly.bak", "\"E\" FINISHED, THE PROCEDURE IS SAVED", "SALES/monthly.bak", false},
      {7, "E", "", "\"E\" NOTHING NEW TO RECORD, OR ABORTED", "NONE", true},
      {7, "E", "SALES/ORDERS.CTR", "\"E\" NOTHING NEW TO RECORD, OR ABORTED", "NONE", true},
      {45, " ", "", "\" \" LAYOUT ACCEPTED", "NONE", false},
      {44, " ", "", "\" \" LAYOUT REJECTED: A RULE IS BROKEN", "NONE", false},
      {4, "E", "", "\"E\" ABORTED, NOTHING KEPT", "NONE", true},
      {4, " ", "", "\" \" NOT RUN YET", "NONE", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.function) + " \"" + row.status + "\", changed: " + row.changed);
    SharedBlock b;
    b.DesignFunction = row.function;
    b.DesignStatus = row.status;
    const RunNotes notes{{{"SALES/A.DAT", "1"}}, {}, "1"};
    std::map<std::string, std::string> now = notes.files;
    if (*row.changed) now[row.changed] = "2";
    const std::vector<std::string> written = filesWrittenBy(b, notes, now);
    const bool kept = keptNothing(b, written);
    EXPECT_EQ(kept, row.keptNothing);
    RunFindings found;
    found.keptNothing = kept;
    const std::vector<std::string> lines = describeRun(b, notes, now, found);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], std::string("COMPLETION CODE: ") + row.says);
    EXPECT_EQ(lines[2], std::string("FILES WRITTEN:   ") + row.written);
    // "NOTHING NEW TO RECORD" and "NOTHING SAVED" never stand beside files written.
    if (!written.empty()) {
      EXPECT_EQ(lines[1].find("NOTHING"), std::string::npos);
    }
  }
}

// A run the menu did not start (no notes of its own) is told from the block
// alone: an abort of the screen or the form leaves the run's changes in it,
// and which files were written is not known.
TEST(DemoMenuReport, ARunNotStartedHereIsToldFromTheBlock) {
  const std::pair<int, const char*> rows[] = {
      {1, "\"E\" ABORTED, THE BLOCK KEEPS THIS RUN'S CHANGES"},
      {4, "\"E\" ABORTED, THE BLOCK KEEPS THIS RUN'S CHANGES"},
      {6, "\"E\" ENDED (SAVED OR NOT: NOT STARTED FROM THIS MENU)"},
      {7, "\"E\" ENDED, NOTHING NEW TO RECORD"},
  };
  for (const auto& [function, says] : rows) {
    SCOPED_TRACE(function);
    SharedBlock b;
    b.DesignFunction = function;
    b.DesignStatus = "E";
    const std::vector<std::string> lines = describeRun(b, std::nullopt, {{"SALES/ORDERS.CTR", "2"}});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], std::string("COMPLETION CODE: ") + says);
    EXPECT_EQ(lines[2], "FILES WRITTEN:   NOT KNOWN (NOT STARTED FROM THIS MENU)");
  }
}

// The specification lines say what this run did: the fields it changed, the
// ones among them it compiled, and those whose check fails; after a run
// that kept nothing there is nothing to say about specifications.
TEST(DemoMenuReport, SpecificationLinesHoldForThisRunOnly) {
  // Field 12 compiled by an earlier run.
  SharedBlock before = demoBlock("ORDERS.json");
  before.FieldSpecCode(3, 1, 12) = 1;
  const RunNotes notes{{}, specSignatures(before), "1"};
  SharedBlock back = before;
  back.DesignStatus = "4";
  back.FieldSpecs(1) = "COMPUTE #0 + 1";
  back.FieldSpecs(12) = "COMPUTE #10 * #11 + 5";
  back.FieldSpecCode(3, 2, 12) = 2;
  RunFindings found;
  found.specsWithErrors = {1};
  std::vector<std::string> lines = describeRun(back, notes, {}, found);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], "SPECS CHANGED:   FIELDS 1 12");
  EXPECT_EQ(lines[4], "SPECS COMPILED:  FIELD 12");
  EXPECT_EQ(lines[5], "SPECS WITH ERRORS: FIELD 1");

  // A later run that changes nothing lists nothing, though field 12 is
  // still compiled.
  lines = describeRun(before, notes, {});
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "SPECS CHANGED:   NONE");
  EXPECT_EQ(lines[4], "SPECS COMPILED:  NONE");

  back.DesignStatus = "E";
  RunFindings keptNothing;
  keptNothing.keptNothing = true;
  lines = describeRun(back, notes, {}, keptNothing);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "COMPLETION CODE: \"E\" ABORTED, NOTHING KEPT");
}

TEST(DemoMenuReport, BrokenLayoutRuleIsNamed) {
  SharedBlock b;
  b.DesignFunction = 44;
  b.DesignStatus = " ";
  RunFindings found;
  found.brokenRule = "84-FIELD ( 12 )-AMOUNT AND A VERY LONG LABEL OF THE FIELD MUST BE LOCATED BELOW 'COLUMN' FIELDS";
  const std::vector<std::string> lines = describeRun(b, std::nullopt, {}, found);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "BROKEN RULE:     84-FIELD ( 12 )-AMOUNT AND A VERY LONG LABEL OF THE FIELD");
  EXPECT_EQ(lines[3], "                 MUST BE LOCATED BELOW 'COLUMN' FIELDS");
}

// The copy kept while a run goes on puts the block back as it was, with
// the note pad's lines the run handed back; the menu's folder is its own.
// A copy belongs to the run whose notes it carries, none other.
TEST(DemoMenuReport, BlockPutBackAsBeforeTheRun) {
  const fs::path dir = fs::temp_directory_path() / ("demo-menu-back-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path block = dir / "ORDERS.json";
  SharedBlock before = demoBlock("ORDERS.json");
  const auto filesBefore = folderFiles(dir, block);
  const std::string runId = newRunId();
  EXPECT_NE(runId, newRunId());
  storeRunNotes(before, {filesBefore, specSignatures(before), runId});
  fs::create_directories(beforeRunCopy(block).parent_path());
  writeHostFileAtomically(beforeRunCopy(block), formatBlock(before));
  EXPECT_TRUE(changedFiles(filesBefore, folderFiles(dir, block)).empty()) << "the copy is no file of the design";

  SharedBlock back = before;
  back.DesignStatus = "E";
  back.FieldTable(6, 1) = 1;
  back.NoteLines(1) = "CHECK THE TOTALS";
  writeHostFileAtomically(block, formatBlock(back));

  SharedBlock stranger = back;
  storeRunNotes(stranger, {filesBefore, specSignatures(before), "another run"});
  EXPECT_FALSE(beforeRunBlock(block, stranger)) << "another run's notes";
  EXPECT_FALSE(beforeRunBlock(block, demoBlock("ORDERS.json"))) << "no notes at all";

  std::optional<SharedBlock> kept = beforeRunBlock(block, back);
  ASSERT_TRUE(kept);
  restoreBeforeRun(block, std::move(*kept), back);
  SharedBlock now = parseBlock(readHostFile(block));
  EXPECT_EQ(now.FieldTable(6, 1), before.FieldTable(6, 1));
  EXPECT_EQ(now.DesignStatus, before.DesignStatus);
  EXPECT_EQ(now.NoteLines(1), "CHECK THE TOTALS");
  dropBeforeRunCopy(block);
  EXPECT_FALSE(fs::exists(beforeRunCopy(block)));
  EXPECT_FALSE(beforeRunBlock(block, back)) << "no copy, nothing to put back";
  fs::remove_all(dir);
}

}  // namespace
