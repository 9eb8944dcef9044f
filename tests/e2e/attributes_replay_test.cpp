// The screen attribute editor driven through varnok-replay: attributes typed
// into the panel reach the handed-back block, and a calculation typed at
// SPECS. comes back compiled.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "demo_folder.hpp"
#include "run_program.hpp"
#include "support/text_lines.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// What --attrs printed: the screen's text rows and its attribute rows.
struct Printed {
  explicit Printed(const std::string& out) : rows(lines(out)) {}
  bool complete() const { return rows.size() == 50; }
  const std::string& text(int row) const { return rows.at(static_cast<size_t>(row - 1)); }
  // The attribute bytes of n cells from column c, as hex digits.
  std::string attrs(int row, int c, int n) const {
    return rows.at(static_cast<size_t>(24 + row)).substr(static_cast<size_t>(2 * (c - 1)), static_cast<size_t>(2 * n));
  }
  std::vector<std::string> rows;
};

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// FieldTable(c, f) of a block.
int fieldColumn(const Json& j, int c, int f) { return j["FieldTable"][f - 1][c - 1].get<int>(); }

ProgramResult replay(const fs::path& block, const std::string& script) {
  return runProgram("varnok-replay", {"--attrs", "-k", script, block.string()});
}

// Two fields of the demo edited item by item, then End. With KeyLocked 1 the
// KEY item is not offered, so its answers are left out of the script.
TEST(AttributesReplay, DemoFieldsEditedAndHandedBack) {
  for (int keyLocked : {0, 1}) {
    SCOPED_TRACE("KeyLocked " + std::to_string(keyLocked));
    TempDir dir;
    copyDemo(dir.path());
    fs::path block = dir.path() / "ORDERS.json";
    Json in = Json::parse(readFile(block));
    ASSERT_EQ(in["FieldLabel"][8], "ITEM NO:");
    ASSERT_EQ(in["FieldLabel"][12], "STATUS:");
    in["KeyLocked"] = keyLocked;
    writeFile(block, in.dump(1) + "\n");

    const std::string keyYes = keyLocked ? "" : "Y", keyNo = keyLocked ? "" : "N";
    const std::string script =
        " 9{Enter}"  // ITEM NO (length 5)
        "YNNNNN"     // picture: five digits
        "R{Enter}" +
        keyYes +  // READ; a key field
        "CYA{Enter}"
        "B{Enter}"
        "N"
        "Y"                   // CYAN, BRIGHT, FULL no, AUTO-DUPLICATE yes
        "10000-99999{Enter}"  // a range of values
        "13{Enter}"           // STATUS (length 1)
        "YN"                  // picture: one digit
        "R{Enter}" +
        keyNo +  // READ; not a key
        "GRE{Enter}"
        "H{Enter}"
        "Y"
        "Y"                     // GREEN, HIDDEN, FULL, AUTO-DUPLICATE
        "1/2/3{Del*70}{Enter}"  // typed over the old ASSIGN statement
        "{End}";
    ProgramResult r = replay(block, script);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.err, "handed over to C:\\GEN\\SALES\\QUINTEL\n");

    const Json out = Json::parse(readFile(block));
    EXPECT_EQ(out["DesignStatus"], keyLocked ? "3" : "4");
    EXPECT_EQ(out["KeyLocked"], 0);
    EXPECT_EQ(out["EditMode"], 2);  // a picture was entered
    EXPECT_EQ(out["FieldFormat"][8], "(N");
    EXPECT_EQ(out["FieldFormat"][12], "$N");
    EXPECT_EQ(out["FieldSpecs"][8], "10000-99999");
    EXPECT_EQ(out["FieldSpecs"][12], "1/2/3");
    // Columns 6-12: access, intensity, colour, background, FULL, KEY (the key
    // position once assigned: after field 1's six characters), AUTO-DUPLICATE.
    const std::vector<int> item =
        keyLocked ? std::vector<int>{1, 2, 4, 1, 0, 0, 1} : std::vector<int>{2, 2, 4, 1, 0, 7, 1};
    const std::vector<int> status = {1, 3, 3, 1, 1, 0, 1};
    for (int c = 6; c <= 12; ++c) {
      EXPECT_EQ(fieldColumn(out, c, 9), item[static_cast<size_t>(c - 6)]) << "field 9, column " << c;
      EXPECT_EQ(fieldColumn(out, c, 13), status[static_cast<size_t>(c - 6)]) << "field 13, column " << c;
    }
    EXPECT_EQ(fieldColumn(out, 11, 1), 1);
    EXPECT_EQ(out["QuintelMenuState"], in["QuintelMenuState"]);

    // The final screen: the message rows blank from WorkLeft, the hint bar an
    // empty reverse-video bar.
    Printed screen(r.out);
    ASSERT_TRUE(screen.complete()) << r.out;
    for (int row = 22; row <= 25; ++row) EXPECT_EQ(screen.text(row), "") << "row " << row;
    for (int row = 22; row <= 24; ++row) EXPECT_EQ(screen.attrs(row, 2, 78), repeated("07", 78)) << "row " << row;
    EXPECT_EQ(screen.attrs(25, 2, 78), repeated("70", 78));
  }
}

// F4 reaches the demo's help file with the page of the item under the cursor;
// leaving the page restarts the editor at field 1.
TEST(AttributesReplay, HelpPageOfTheItem) {
  struct Case {
    std::string keys, page;
  };
  const Case cases[] = {
      {"{F4}", "1.04"},
      {"{Enter}Y{F4}", "1.04"},  // in the picture entry
      {"{Enter*2}{F4}", "1.04.3"},
      {"{Enter*5}{F4}", "1.04.4"},
      {"{Enter*8}{F4}", "1.04.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    copyDemo(dir.path());
    fs::path block = dir.path() / "ORDERS.json";
    ProgramResult page = replay(block, " 9" + c.keys);
    EXPECT_EQ(page.exitCode, 3) << page.err;
    Printed shown(page.out);
    ASSERT_TRUE(shown.complete()) << page.out;
    const std::string& top = shown.text(1);
    ASSERT_GE(top.size(), c.page.size());
    EXPECT_EQ(top.substr(top.size() - c.page.size() - 1), " " + c.page) << page.out;

    ProgramResult back = replay(block, " 9" + c.keys + "E");
    Printed panel(back.out);
    ASSERT_TRUE(panel.complete()) << back.out;
    EXPECT_EQ(panel.text(22).substr(0, 12), " FIELD NO: 1") << back.out;
  }
}

// A screen of seven fields: field 6 numeric, field 7 a quantity (one run of
// the quantity letter over its eight positions).
const char* const kCalcBlock = R"({
 "EditMode": 0, "DataPrefix": "C:\\", "ProgramPrefix": "C:\\GEN\\", "DesignStatus": " ",
 "CursorBottomLine": 7, "PromptRow": 22, "HintRow": 25, "InputCharLimit": 126,
 "CharMapTo": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "CharMapFrom": "abcdefghijklmnopqrstuvwxyz",
 "AccessNames": "READ WRITE", "IntensityNames": "NORMALBRIGHTHIDDEN",
 "ColorNames": "BLACKBLUE GREENCYAN RED  MAGENBROWNWHITE",
 "BottomRow": 25, "MaxCalcStatements": 20, "QuantityLetters": "QI$",
 "FrameChars": ["-", "|", "+", "+", "+", "+"],
 "WorkLeft": 2, "WorkWidth": 78, "ScreenWidth": 80,
 "CalcSlotLimit": 20, "MaxCalcGroups": 10, "CalcOperators": "+-*/^<>",
 "LookupMax": 10, "HelpLastCode": "", "HelpEnabled": 0, "HelpFileName": "", "HelpRecordLength": 0,
 "HelpCodeArea": 1, "HideHidden": 0, "DesignFileName": "", "AppDrive": " ",
 "MenuTexts": [], "HelpLayout": [], "HelpIndexInfo": [], "HelpPageCodes": [], "HelpPageRecords": [],
 "NoteLines": [], "MenuItems": [],
 "FrameStyle": 0,
 "FieldCount": 7, "AppDirectory": "APP\\", "DesignFunction": 1, "KeyLocked": 0,
 "ColorBackground": [1, 1, 1, 1, 1, 1, 1, 1],
 "FeatureLevels": [0, 0, 0, 0, 0, 0, 0, 0, 0, 3],
 "FieldLabel": ["A:", "B:", "C:", "D:", "E:", "COUNT:", "TOTAL:"],
 "FieldTable": [[3, 5, 4, 2], [4, 5, 4, 2], [5, 5, 4, 2], [6, 5, 4, 2], [7, 5, 4, 2], [8, 5, 6, 6], [9, 5, 8, 6]],
 "FieldFormat": ["", "", "", "", "", ")N", "+Q"],
 "FieldSpecs": ["", "", "", "", "", "", ""]
})";

// Keys from field 1 to the SPECS. item of field 7.
const std::string kToSpecsOf7 = " 7{Enter*8}";

TEST(AttributesReplay, CalculationCompiledIntoTheBlock) {
  TempDir dir;
  fs::path block = dir.path() / "CALC.json";
  writeFile(block, kCalcBlock);
  ProgramResult r = replay(block, kToSpecsOf7 + "COMPUTE #6 + 10{Enter}{End}");
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "handed over to C:\\GEN\\APP\\QUINTEL\n");

  const Json out = Json::parse(readFile(block));
  EXPECT_EQ(out["DesignStatus"], "4");
  EXPECT_EQ(out["FieldSpecs"][6], "COMPUTE #6 + 10");
  EXPECT_EQ(out["FieldSpecCode"][6][0][2], 1001);  // FieldSpecCode(3, 1, 7): statement 1
  // Group 1 of statement 1: one operation, "+" (the first of CalcOperators),
  // on two operands.
  const Json& group = out["CalcSlots"][0][0];
  EXPECT_EQ(group[0], 1);
  EXPECT_EQ(group[1], 1);
  EXPECT_EQ(group[2], 2);
  // The operands: field 6, and the constant at offset 1 of length 2.
  EXPECT_EQ(out["CalcOperands"][0][0], Json::parse("[6, 0]"));
  EXPECT_EQ(out["CalcOperands"][0][1], Json::parse("[1, 2]"));
  EXPECT_EQ(out["CalcConstants"][0], "10");
  // The first field with an input area became the key.
  EXPECT_EQ(fieldColumn(out, 11, 1), 1);
}

TEST(AttributesReplay, InvalidFieldReferenceKeepsTheField) {
  TempDir dir;
  fs::path block = dir.path() / "CALC.json";
  writeFile(block, kCalcBlock);
  const std::string typed = kToSpecsOf7 + "COMPUTE #0 + 10{Enter}";

  // The message quotes the operand on PromptRow.
  ProgramResult shown = replay(block, typed);
  EXPECT_EQ(shown.exitCode, 3) << shown.err;
  Printed message(shown.out);
  ASSERT_TRUE(message.complete()) << shown.out;
  EXPECT_EQ(message.text(22), " 17-INVALID FIELD # /LENGTH/FORMAT #0");

  // A key shows the example, another goes back to the panel of field 7.
  ProgramResult back = replay(block, typed + "xy");
  EXPECT_EQ(back.exitCode, 3) << back.err;
  Printed panel(back.out);
  ASSERT_TRUE(panel.complete()) << back.out;
  EXPECT_EQ(panel.text(22).substr(0, 12), " FIELD NO: 7");
  EXPECT_EQ(panel.text(24).substr(0, 24), " SPECS.:COMPUTE #0 + 10_");

  // Finished from there, the text is kept but nothing was compiled.
  ProgramResult done = replay(block, typed + "xy{End}");
  ASSERT_EQ(done.exitCode, 0) << done.err;
  const Json out = Json::parse(readFile(block));
  EXPECT_EQ(out["DesignStatus"], "4");
  EXPECT_EQ(out["FieldSpecs"][6], "COMPUTE #0 + 10");
  EXPECT_EQ(out["FieldSpecCode"][6][0][2], 0);
}

}  // namespace
}  // namespace varnok::testing
