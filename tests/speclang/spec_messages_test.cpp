// How the messages of a check reach the screen: the attribute editor's
// message area (EditMode 2) or the list presentation on a cleared screen
// (EditMode 0), and how many keys each message waits for.
#include <gtest/gtest.h>

#include "spec_fixture.hpp"

namespace varnok::testing {
namespace {

const std::string kCalcExample = " EXAMPLE:   # field no. + costant   SUCH AS   #6 + 10";
const std::string kAssignExample = " EXAPMLE:  ASSIGN  abc  ON-ADD/UPDATE  ELSE  xyz/SKIP";

std::string screenOf(const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<std::string> lines(25);
  for (const auto& [row, text] : rows) lines[static_cast<size_t>(row - 1)] = text;
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

void fillMessageArea(SpecRun& r) {
  for (int row = 22; row <= 24; ++row) {
    r.h.con.locate(row, 1);
    r.h.con.print(std::string(80, 'X'));
  }
}

TEST(SpecMessages, EditModeTwoReplacesTheMessageArea) {
  // The message area is columns 2-79 (WorkLeft 2, WorkWidth 78).
  auto area = [](const std::string& text) { return "X" + padTo(text, 78) + "X"; };
  SpecRun r(calcBlock(), "abc");
  fillMessageArea(r);
  r.check(1, "COMPUTE #2 + 123456789012345678");
  EXPECT_EQ(r.row(22), area("17-INVALID FIELD # /LENGTH/FORMAT 123456789012345678"));
  EXPECT_EQ(r.row(23), area(""));
  EXPECT_EQ(r.row(24), area(kCalcExample.substr(1)));
  // The next check starts afresh; nothing of the longer message stays.
  r.check(1, "COMPUTE #2+");
  EXPECT_EQ(r.row(22), area("15-WRONG OPERATOR/GROUPINGS"));
  EXPECT_EQ(r.row(23), area(""));
  EXPECT_EQ(r.row(24), area(kCalcExample.substr(1)));
  // Assignment messages blank two rows from the start of the message area.
  fillMessageArea(r);
  r.check(1, "ASSIGN 'ABC");
  EXPECT_EQ(r.row(22), area("10-ASSIGNMENT OF FIELD # 1  IS INCORRECT"));
  EXPECT_EQ(r.row(23), "X" + kAssignExample.substr(1) + std::string(78 - 52, ' ') + "X");
  EXPECT_EQ(r.row(24), std::string(80, 'X'));
  fillMessageArea(r);
  r.check(3, "ABCDE");
  EXPECT_EQ(r.row(22), area("96-EDIT SPECS. OF FIELD 3  ARE INCORRECT/INCOMPATIBLE WITH FORMAT    "));
  EXPECT_EQ(r.row(23), area(""));
  EXPECT_EQ(r.row(24), std::string(80, 'X'));
}

TEST(SpecMessages, ListPresentationOfACalculationMessage) {
  SharedBlock b = calcBlock();
  b.EditMode = 0;
  SpecRun r(b, "k");
  r.h.con.locate(5, 10);
  r.h.con.print("LEFT FROM BEFORE");
  r.check(2, "COMPUTE #2 + #0");
  EXPECT_EQ(screenText(r.h.con.screen()), screenOf({
                                              {22, " 17-INVALID FIELD # /LENGTH/FORMAT #0"},
                                              {23, " IN FIELD PRICE"},
                                              {24, kCalcExample},
                                          }));
  EXPECT_EQ(r.h.keys.remaining(), 0u);
}

TEST(SpecMessages, ListPresentationOfAssignmentMessages) {
  SharedBlock b = calcBlock();
  b.EditMode = 0;
  SpecRun r(b, "k");
  r.h.con.locate(5, 10);
  r.h.con.print("LEFT FROM BEFORE");
  r.check(7, "ASSIGN 'ABC");
  // The message lands where the cleared screen left the cursor.
  EXPECT_EQ(screenText(r.h.con.screen()), screenOf({
                                              {1, " 10-ASSIGNMENT OF FIELD # 7  IS INCORRECT"},
                                              {2, kAssignExample},
                                          }));
}

TEST(SpecMessages, ListPresentationOfMessage96RedrawsTheFrame) {
  SharedBlock b = calcBlock();
  b.EditMode = 0;
  SpecRun r(b, "k");
  r.check(7, "ABCDEF/");
  std::string top = "┌", bottom = "└";
  for (int i = 0; i < 78; ++i) {
    top += "─";
    bottom += "─";
  }
  top += "┐";
  bottom += "┘";
  std::vector<std::pair<int, std::string>> rows = {{1, top}, {21, bottom}};
  for (int row = 2; row <= 20; ++row) rows.push_back({row, "│" + std::string(78, ' ') + "│"});
  rows.push_back({22, " 96-EDIT SPECS. OF FIELD 7  ARE INCORRECT/INCOMPATIBLE WITH FORMAT"});
  rows.push_back({23, " , PRESS ANY KEY TO PROCEED"});
  EXPECT_EQ(screenText(r.h.con.screen()), screenOf(rows));
  EXPECT_EQ(r.h.keys.remaining(), 0u);
}

TEST(SpecMessages, ListPresentationStartsAfreshAtTheBottom) {
  // 96 for the main value, then 09 for the ELSE value: the prompt of 96
  // has reached the last row the list may use, so the designer reads it and
  // the screen is cleared for the next message.
  SharedBlock b = calcBlock();
  b.EditMode = 0;
  b.BottomRow = 23;
  addField(b, 8, 10, 2, 2, "CODE", run(2, 'N'));
  SpecRun r(b, "abc");
  r.check(8, "ASSIGN AB ON-ADD ELSE 'XYZ'");
  EXPECT_EQ(screenText(r.h.con.screen()), screenOf({{1, " 09-STRING LENGTH EXCEEDS LENGTH OF FIELD # 8  BY 1"}}));
  EXPECT_EQ(r.h.keys.remaining(), 0u);
  // With room left the second message follows the first.
  SharedBlock b2 = calcBlock();
  b2.EditMode = 0;
  addField(b2, 8, 10, 2, 2, "CODE", run(2, 'N'));
  SpecRun r2(b2, "ab");
  r2.check(8, "ASSIGN AB ON-ADD ELSE 'XYZ'");
  EXPECT_EQ(r2.row(22), " 96-EDIT SPECS. OF FIELD 8  ARE INCORRECT/INCOMPATIBLE WITH FORMAT");
  EXPECT_EQ(r2.row(23), " 09-STRING LENGTH EXCEEDS LENGTH OF FIELD # 8  BY 1");
  EXPECT_EQ(r2.h.keys.remaining(), 0u);
}

TEST(SpecMessages, KeysEachMessageWaitsFor) {
  struct Case {
    int editMode;
    int field;
    std::string spec;
    size_t keys;
  };
  const Case cases[] = {
      {2, 1, "COMPUTE #2+", 1},      {0, 1, "COMPUTE #2+", 1},
      {2, 1, "ASSIGN 'ABCDEFG'", 1}, {0, 1, "ASSIGN 'ABCDEFG'", 1},  // 09
      {2, 1, "ASSIGN 'AB", 1},       {0, 1, "ASSIGN 'AB", 1},        // 10
      {2, 5, "A1B2C3", 0},           {0, 5, "A1B2C3", 1},            // 96
      {2, 5, "ASSIGN 12", 0},        {0, 5, "ASSIGN 12", 1},
      {2, 1, "COMPUTE #2+#3", 0},    {0, 1, "COMPUTE #2+#3", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec + " in EditMode " + std::to_string(c.editMode));
    SharedBlock b = calcBlock();
    b.EditMode = c.editMode;
    SpecRun r(b, "abcd");
    r.check(c.field, c.spec);
    EXPECT_EQ(4u - r.h.keys.remaining(), c.keys);
    EXPECT_EQ(r.failed(), c.keys > 0 || c.spec == "A1B2C3" || c.spec == "ASSIGN 12");
  }
}

}  // namespace
}  // namespace varnok::testing
