// The specification check driven from outside: varnok-check on a block of
// mixed specifications (its printed screens, its exit codes and the block it
// writes), and the keys the attribute editor waits for after each kind of
// message when the same specifications are typed at SPECS.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Fields with their specifications and what the check makes of them:
//  1 QTY    quantity, 3 wide:  100/5 (the short last value is right-aligned)
//  2 CODE   no picture:        ASSIGN 'AB' ON-UPDATE ELSE 'XY'
//  3 FLAG   no picture:        ASSIGN Y ON-ADD (gets its blank)
//  4 TOTAL  quantity:          COMPUTE #1 + 10 (statement 1)
//  5 STATE  picture AA:        ZZ-AA (message 96, a descending range)
//  6 NOTE   no picture:        ASSIGN 'ABC (message 10)
//  7 SUM    quantity:          COMPUTE #0 + 1 (message 17; takes no number)
//  8 TITLE  a label:           its text is never checked
//  9 NET    quantity:          COMPUTE (#4 - 2) * #1 (statement 2)
const char* const kMixedBlock = R"({
 "EditMode": 2, "DataPrefix": "C:\\", "ProgramPrefix": "C:\\GEN\\", "DesignStatus": " ",
 "CursorBottomLine": 7, "PromptRow": 22, "HintRow": 25, "BottomRow": 25, "InputCharLimit": 126,
 "CharMapTo": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "CharMapFrom": "abcdefghijklmnopqrstuvwxyz",
 "AccessNames": "READ WRITE", "IntensityNames": "NORMALBRIGHTHIDDEN",
 "ColorNames": "BLACKBLUE GREENCYAN RED  MAGENBROWNWHITE",
 "MaxCalcStatements": 20, "QuantityLetters": "QI$",
 "FrameChars": ["-", "|", "+", "+", "+", "+"], "FrameStyle": 0,
 "WorkLeft": 2, "WorkWidth": 78, "ScreenWidth": 80,
 "CalcSlotLimit": 20, "MaxCalcGroups": 10, "CalcOperators": "+-*/^<>",
 "LookupMax": 10, "HelpLastCode": "", "HelpEnabled": 0, "HelpFileName": "", "HelpRecordLength": 0,
 "HelpCodeArea": 1, "HideHidden": 0, "DesignFileName": "", "AppDrive": " ",
 "MenuTexts": [], "HelpLayout": [], "HelpIndexInfo": [], "HelpPageCodes": [], "HelpPageRecords": [],
 "NoteLines": [], "MenuItems": [],
 "FieldCount": 9, "AppDirectory": "APP\\", "DesignFunction": 1, "KeyLocked": 0,
 "ColorBackground": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
 "FeatureLevels": [0, 0, 0, 0, 0, 0, 0, 0, 0, 3],
 "FieldLabel": ["QTY:", "CODE:", "FLAG:", "TOTAL:", "STATE:", "NOTE:", "SUM:", "TITLE", "NET:"],
 "FieldTable": [[3, 5, 3, 4], [4, 5, 3, 5], [5, 5, 1, 5], [6, 5, 6, 6], [7, 5, 2, 6],
                [8, 5, 5, 5], [9, 5, 6, 4], [10, 5, 0, 5], [11, 5, 6, 4]],
 "FieldFormat": ["&Q", "", "", ")Q", "%A", "", ")Q", "", ")Q"],
 "FieldSpecs": ["100/5", "ASSIGN 'AB' ON-UPDATE ELSE 'XY'", "ASSIGN Y ON-ADD", "COMPUTE #1 + 10",
                "ZZ-AA", "ASSIGN 'ABC", "COMPUTE #0 + 1", "ZZZ", "COMPUTE (#4 - 2) * #1"]
})";

// One printed screen: 25 rows (trailing blanks removed), then the rule.
std::string printedScreen(const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<std::string> lines(25);
  for (const auto& [row, text] : rows) lines[static_cast<size_t>(row - 1)] = text;
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out + std::string(80, '=') + "\n";
}

std::string frameLine(char corner, char inner) { return corner + std::string(78, inner) + corner; }

class Check : public ::testing::Test {
 protected:
  void SetUp() override {
    block = dir.path() / "MIXED.json";
    writeFile(block, kMixedBlock);
  }
  void edit(const std::function<void(Json&)>& change) {
    Json j = Json::parse(readFile(block));
    change(j);
    writeFile(block, j.dump(1) + "\n");
  }
  TempDir dir;
  fs::path block;
};

TEST_F(Check, MixedSpecificationsScreensAndResults) {
  const std::string original = readFile(block);
  fs::path out = dir.path() / "out.json";
  ProgramResult r = runProgram("varnok-check", {"--out", out.string(), block.string()});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.err, "");

  // Message 96 redraws the frame and waits at its press-any-key prompt;
  // message 10 starts on a cleared screen (at its home row) and waits before
  // the example line; message 17 names the field below it and waits before
  // its example. Each screen is printed at the wait.
  std::vector<std::pair<int, std::string>> framed = {{1, frameLine('+', '-')}, {21, frameLine('+', '-')}};
  for (int row = 2; row <= 20; ++row) framed.push_back({row, "|" + std::string(78, ' ') + "|"});
  framed.push_back({22, " 96-EDIT SPECS. OF FIELD 5  ARE INCORRECT/INCOMPATIBLE WITH FORMAT"});
  framed.push_back({23, " , PRESS ANY KEY TO PROCEED"});
  const std::string expected = printedScreen(framed) +
                               printedScreen({{1, " 10-ASSIGNMENT OF FIELD # 6  IS INCORRECT"}}) +
                               printedScreen({{22, " 17-INVALID FIELD # /LENGTH/FORMAT #0"}, {23, " IN FIELD SUM:"}});
  EXPECT_EQ(r.out, expected);

  EXPECT_EQ(readFile(block), original) << "--out must leave the block file alone";
  const Json j = Json::parse(readFile(out));
  EXPECT_EQ(j["EditMode"], 2) << "the check's own EditMode must not stay in the block";

  const std::vector<std::string> specs = {"100/  5",
                                          "ASSIGN 'AB' ON-UPDATE ELSE 'XY'",
                                          "ASSIGN Y ON-ADD ",
                                          "COMPUTE #1 + 10",
                                          "ZZ-AA",
                                          "ASSIGN 'ABC",
                                          "COMPUTE #0 + 1",
                                          "ZZZ",
                                          "COMPUTE (#4 - 2) * #1"};
  // FieldSpecCode(j, k, f) is [f-1][k-1][j-1].
  const char* const codes[] = {
      "[[0,0,0],[0,0,0]]", "[[9,10,2],[29,30,0]]", "[[8,8,1],[0,0,0]]", "[[0,0,1001],[0,0,0]]", "[[0,0,0],[0,0,0]]",
      "[[0,0,0],[0,0,0]]", "[[0,0,0],[0,0,0]]",    "[[0,0,0],[0,0,0]]", "[[0,0,1002],[0,0,0]]",
  };
  for (size_t f = 0; f < specs.size(); ++f) {
    SCOPED_TRACE("field " + std::to_string(f + 1));
    EXPECT_EQ(j["FieldSpecs"][f], specs[f]);
    EXPECT_EQ(j["FieldSpecCode"][f], Json::parse(codes[f]));
  }

  // The compiled statements: slots of groups 1-2 (the first four slots),
  // their counts, the operands and the constants.
  auto slots = [&](int n, int g) {
    Json s = Json::array();
    for (int i = 0; i < 4; ++i) s.push_back(j["CalcSlots"][n - 1][g - 1][i]);
    return s;
  };
  auto counts = [&](int n) { return Json::array({j["CalcSlotCount"][n - 1][0], j["CalcSlotCount"][n - 1][1]}); };
  auto operands = [&](int n) {
    Json o = Json::array();
    for (int k = 0; k < 3; ++k) o.push_back(j["CalcOperands"][n - 1][k]);
    return o;
  };
  // #1 + 10: field 1 "+" constant 1.
  EXPECT_EQ(slots(1, 1), Json::parse("[1, 1, 2, 0]"));
  EXPECT_EQ(counts(1), Json::parse("[3, 0]"));
  EXPECT_EQ(operands(1), Json::parse("[[1, 0], [1, 2], [0, 0]]"));
  EXPECT_EQ(j["CalcConstants"][0], "10");
  // (#4 - 2) * #1: group 1 is group 2 "*" operand 3; group 2 is field 4 "-" 2.
  EXPECT_EQ(slots(2, 1).at(0), -2);
  EXPECT_EQ(slots(2, 1).at(1), 3);
  EXPECT_EQ(slots(2, 1).at(2), 3);
  EXPECT_EQ(slots(2, 2), Json::parse("[1, 2, 2, 0]"));
  EXPECT_EQ(counts(2), Json::parse("[3, 3]"));
  EXPECT_EQ(operands(2), Json::parse("[[4, 0], [1, 1], [1, 0]]"));
  EXPECT_EQ(j["CalcConstants"][1], "2");
}

TEST_F(Check, CleanBlockPrintsNothing) {
  edit([](Json& j) {
    j["FieldSpecs"][4] = "AA-ZZ";
    j["FieldSpecs"][5] = "ASSIGN 'ABC'";
    j["FieldSpecs"][6] = "COMPUTE #4 + 1";
  });
  const std::string before = readFile(block);
  ProgramResult r = runProgram("varnok-check", {block.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(readFile(block), before) << "without --out nothing is written";

  fs::path out = dir.path() / "out.json";
  ASSERT_EQ(runProgram("varnok-check", {"--out", out.string(), block.string()}).exitCode, 0);
  const Json j = Json::parse(readFile(out));
  EXPECT_EQ(j["FieldSpecCode"][5], Json::parse("[[9,11,3],[0,0,0]]"));
  // Three statements, numbered in field order.
  EXPECT_EQ(j["FieldSpecCode"][6][0][2], 1002);
  EXPECT_EQ(j["FieldSpecCode"][8][0][2], 1003);
}

TEST_F(Check, UsageAndBadBlocks) {
  const struct {
    std::vector<std::string> args;
  } cases[] = {
      {{}}, {{"--out"}}, {{"--bogus", "B"}}, {{"B", "B"}}, {{"/nonexistent/block.json"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args;
    for (const auto& a : c.args) args.push_back(a == "B" ? block.string() : a);
    ProgramResult r = runProgram("varnok-check", args);
    EXPECT_EQ(r.exitCode, 2) << ::testing::PrintToString(c.args);
    EXPECT_NE(r.err.find("varnok-check"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  fs::path out = dir.path() / "out.json";
  writeFile(block, "{\"FieldCount\": \"nine\"}");
  ProgramResult wrongType = runProgram("varnok-check", {"--out", out.string(), block.string()});
  EXPECT_EQ(wrongType.exitCode, 2);
  EXPECT_NE(wrongType.err.find("FieldCount"), std::string::npos) << wrongType.err;
  writeFile(block, "{not json");
  EXPECT_EQ(runProgram("varnok-check", {"--out", out.string(), block.string()}).exitCode, 2);
  EXPECT_FALSE(fs::exists(out)) << "a refused block writes nothing";

  ProgramResult help = runProgram("varnok-check", {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("usage: varnok-check"), std::string::npos);
}

// In the attribute editor a message stays in the message area until its
// keys are pressed: a calculation message, 09 and 10 take two (the example
// line of 10 and of a calculation appears after the first), 96 takes one.
TEST_F(Check, KeysTheAttributeEditorWaitsForAfterAMessage) {
  const std::string calcExample = " EXAMPLE:   # field no. + costant   SUCH AS   #6 + 10";
  const std::string assignExample = " EXAPMLE:  ASSIGN  abc  ON-ADD/UPDATE  ELSE  xyz/SKIP";
  struct Case {
    int field;
    std::string spec;
    std::string message;  // row PromptRow while the message is shown
    size_t keys;
    int exampleRow;  // where the first key brings the example line, 0 none
    std::string example;
  };
  const Case cases[] = {
      {5, "ZZ-AA", " 96-EDIT SPECS. OF FIELD 5  ARE INCORRECT/INCOMPATIBLE WITH FORMAT", 1, 0, ""},
      {6, "ASSIGN 'ABC", " 10-ASSIGNMENT OF FIELD # 6  IS INCORRECT", 2, 23, assignExample},
      {6, "ASSIGN 'ABCDEFG'", " 09-STRING LENGTH EXCEEDS LENGTH OF FIELD # 6  BY 2", 2, 0, ""},
      {7, "COMPUTE #0 + 1", " 17-INVALID FIELD # /LENGTH/FORMAT #0", 2, 24, calcExample},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    // From field 1 to the SPECS. item of the field, typed over the stored
    // text.
    const std::string typed = " " + std::to_string(c.field) + "{Enter*8}" + c.spec + "{Del*70}{Enter}";
    auto screenAfter = [&](size_t keys) {
      ProgramResult r = runProgram("varnok-replay", {"-k", typed + std::string(keys, 'x'), block.string()});
      EXPECT_EQ(r.exitCode, 3) << r.err;
      std::vector<std::string> rows;
      size_t start = 0;
      for (size_t nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1)
        rows.push_back(r.out.substr(start, nl - start));
      rows.resize(25);
      return rows;
    };
    for (size_t k = 0; k < c.keys; ++k) {
      SCOPED_TRACE(std::to_string(k) + " keys");
      std::vector<std::string> rows = screenAfter(k);
      EXPECT_EQ(rows[21], c.message);
      if (c.exampleRow > 0) {
        EXPECT_EQ(rows[static_cast<size_t>(c.exampleRow - 1)], k == 0 ? "" : c.example);
      }
    }
    std::vector<std::string> rows = screenAfter(c.keys);
    EXPECT_EQ(rows[21].substr(0, 12), " FIELD NO: " + std::to_string(c.field)) << "back to the field's panel";
    EXPECT_EQ(rows[23].substr(0, 8 + c.spec.size()), " SPECS.:" + c.spec);
  }
}

}  // namespace
}  // namespace varnok::testing
