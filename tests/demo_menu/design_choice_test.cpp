// The demo menu fills each design's block for its function, from the
// demo's own block for that design, and reads back what a run changed.
#include "demo_menu/design_choice.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "demo_menu/run_report.hpp"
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
  EXPECT_EQ(designFilePath(demoBlock("MONTHLY.json"), "C:MONTHLY.PRC"), "C:SALES\\MONTHLY.PRC");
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
  storeRunNotes(b, {{{"SALES/ORDERS.CTR", "1"}}, specs});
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
  EXPECT_EQ(lines[2], "FILES WRITTEN:   SALES/ORDERS.CTR");
  EXPECT_EQ(lines[3], "SPECS CHANGED:   FIELD 12");
  EXPECT_NE(lines[4].find(" 12"), std::string::npos) << lines[4];
  EXPECT_FALSE(runNotes(demoBlock("ORDERS.json"))) << "the demo's own block has no notes of a run";
}

TEST(DemoMenuReport, CompletionCodesPerDesigner) {
  struct Row {
    int function;
    const char* status;
    const char* says;
  };
  const Row rows[] = {
      {1, "3", "FINISHED (KEY LOCKED)"},
      {1, "E", "ABORTED"},
      {6, "E", "FINISHED (THE RELATION FILE"},
      {7, "7", "A NEW PROCEDURE TO RECORD"},
      {7, "8", "DESCRIPTOR CHANGED"},
      {7, "E", "NOTHING NEW TO RECORD, OR ABORTED"},
      {45, "E", "LAYOUT ACCEPTED"},
      {44, "E", "LAYOUT REJECTED"},
      {4, "E", "ABORTED"},
      {4, " ", "NOT RUN YET"},
  };
  for (const Row& row : rows) {
    SharedBlock b;
    b.DesignFunction = row.function;
    b.DesignStatus = row.status;
    const std::vector<std::string> lines = describeRun(b, std::nullopt, {});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find(row.says), std::string::npos) << row.function << " " << row.status << ": " << lines[1];
  }
}

}  // namespace
