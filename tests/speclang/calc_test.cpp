// Calculation statements: the parse into groups and operands, the messages
// 11-17, the compiled form written in EditMode 0, the statement numbering,
// and limits set beyond what the working tables hold.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/field_view.hpp"
#include "spec_fixture.hpp"

namespace varnok::testing {
namespace {

const std::string kCalcExample = " EXAMPLE:   # field no. + costant   SUCH AS   #6 + 10";

std::vector<int> operandEnds(SpecRun& r) {
  std::vector<int> out;
  for (int k = 1; k <= r.spec.calculations.OperandCount; ++k) out.push_back(r.spec.calculations.OperandTable(1, k));
  return out;
}
std::vector<int> operatorCodes(SpecRun& r) {
  std::vector<int> out;
  for (int k = 1; k <= r.spec.calculations.OperandCount; ++k) out.push_back(r.spec.calculations.OperandTable(2, k));
  return out;
}
// Slots 1..CalcSlotCount of group g of statement n.
std::vector<int> slots(SpecRun& r, int g, int n = 1) {
  std::vector<int> out;
  for (int j = 1; j <= r.b().CalcSlotCount(g, n); ++j) out.push_back(r.b().CalcSlots(j, g, n));
  return out;
}

TEST(CalcParse, GroupsAndOperands) {
  struct Case {
    std::string spec;
    int groups;
    std::vector<int> ends;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"COMPUTE #2+#3", 1, {2, 5}, {0, 1}},
      {"COMPUTE #1-(#2+#3)", 2, {2, 6, 9}, {0, 2, 1}},
      {"COMPUTE (-2)+#3", 2, {3, 7}, {0, 1}},
      {"COMPUTE ((#2))", 3, {4}, {0}},
      {"COMPUTE #2 * _3 / 4 ^ 5", 1, {2, 4, 6, 8}, {0, 3, 4, 5}},
      {"TALLY #2<#3>#7", 1, {2, 5, 8}, {0, 6, 7}},
      // The separators of a date constant are no operators.
      {"COMPUTE #2 + 'MM/DD/YY'", 1, {2, 13}, {0, 1}},
      {"COMPUTE #2 - '12-31-1999'", 1, {2, 15}, {0, 2}},
      // The longest constant taken: sixteen characters (seventeen are refused).
      {"COMPUTE #2 + 1234567890123456", 1, {2, 19}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    SpecRun r;
    r.check(1, c.spec);
    ASSERT_FALSE(r.failed()) << r.promptRow();
    EXPECT_EQ(r.spec.calculations.GroupCount, c.groups);
    EXPECT_EQ(operandEnds(r), c.ends);
    EXPECT_EQ(operatorCodes(r), c.codes);
  }
  SpecRun r;
  r.check(1, "COMPUTE #1-(#2+#3)");
  EXPECT_EQ(r.spec.calculations.GroupBounds(1, 2), 4);
  EXPECT_EQ(r.spec.calculations.GroupBounds(2, 2), 10);
  EXPECT_EQ(r.spec.calculations.CalcText, "#1-(#2+#3)");
  r.check(1, "COMPUTE #2 + 'MM/DD/YY'");
  EXPECT_EQ(r.spec.calculations.CalcText,
            "#2+'MM\x01"
            "DD\x01"
            "YY'");
  EXPECT_EQ(r.spec.calculations.CalcTextCopy, "#2+'MM/DD/YY'");
}

struct MessageCase {
  int field;
  std::string spec;
  std::string message;  // row PromptRow
};

void expectMessages(const std::vector<MessageCase>& cases, const std::function<void(SharedBlock&)>& setup = {}) {
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.spec);
    SharedBlock b = calcBlock();
    if (setup) setup(b);
    SpecRun r(b, "kk");
    r.check(c.field, c.spec);
    EXPECT_EQ(r.promptRow(), c.message);
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.promptRow(1), "");
    EXPECT_EQ(r.promptRow(2), kCalcExample);
    EXPECT_EQ(r.h.keys.remaining(), 1u);  // the example waits for one key
    EXPECT_EQ(r.spec.state.CalcCounter, 1);
    EXPECT_EQ(r.codes(c.field), "0 0 0 0 0 0 ");
  }
}

TEST(CalcMessages, AdmissionCountsAndStructure) {
  const std::string m13 = " 13-PARENTHESIS INEQUALITY, OR MORE THAN 10  SETS";
  const std::string m14 = " 14-WRONG CONSTRUCTION,OR MORE THAN 10  OPERATIONS";
  const std::string m15 = " 15-WRONG OPERATOR/GROUPINGS";
  expectMessages({
      {5, "COMPUTE-DATE #4+1", " 12-FORMAT ERROR IN FIELD= 5 ,NAME"},
      {3, "COMPUTE #2", " 12-FORMAT ERROR IN FIELD= 3 ,QTY"},
      {7, "TALLY #2", " 12-FORMAT ERROR IN FIELD= 7 ,NOTE"},
      {4, "COMPUTE #2", " 12-FORMAT ERROR IN FIELD= 4 ,DUE"},
      {1, "COMPUTE (#2+#3", m13},
      {1, "COMPUTE #2)+(#3", " 15-WRONG OPERATOR/GROUPINGS"},
      {1, "COMPUTE ((((((((((#2))))))))))", m13},
      {1, "COMPUTE -#2", m14},
      {1, "COMPUTE #2+#2+#2+#2+#2+#2+#2+#2+#2+#2+#2", m14},
      {1, "COMPUTE #2+()", m15},
      {1, "COMPUTE (#2)(#3)", m15},
      {1, "COMPUTE #2+", m15},
      {1, "COMPUTE ", m15},
      {1, "COMPUTE #2+(*#3)", m15},
      {1, "COMPUTE (#2))+((#3)", m15},
      {1, "COMPUTE #2+-*#3", m15},
  });
}

TEST(CalcMessages, Operands) {
  const std::string m17 = " 17-INVALID FIELD # /LENGTH/FORMAT ";
  expectMessages({
      {1, "COMPUTE #0 + 1", m17 + "#0"},
      {1, "COMPUTE #2 + #8", m17 + "#8"},
      {1, "COMPUTE #2 + #99999999999", m17 + "#99999999999"},
      {1, "COMPUTE #2 + #5", m17 + "#5"},  // alphabetic
      {1, "COMPUTE #2 + #6", m17 + "#6"},  // label only
      {1, "COMPUTE #2 + #3A", m17 + "#3A"},
      {1, "COMPUTE # 2 + #", m17 + "#"},
      {1, "COMPUTE #2 + A", m17 + "A"},
      {1, "COMPUTE #2 + (A)", m17 + "(A"},
      // Quoted as typed also after the ")" that close a group before it.
      {1, "COMPUTE (#2)+A", m17 + "A"},
      {1, "COMPUTE ((#2))+(A)", m17 + "(A"},
      {1, "COMPUTE #2 + 12345678901234567", m17 + "12345678901234567"},
      {1, "COMPUTE #2 + 1X", m17 + "1X"},
      {1, "COMPUTE #2 + (-1X)", m17 + "-1X"},
      {1, "COMPUTE #2+'13/01/90'", m17 + "'13/01/90'"},
      {1, "COMPUTE #2+'02/30/90'", m17 + "'02/30/90'"},
      {1, "COMPUTE #2+'01/32/90'", m17 + "'01/32/90'"},
      // Not a date the masking knows: its "/" are operators.
      {1, "COMPUTE #2+'1/1/1990'", m17 + "'1"},
      {1, "COMPUTE #2+'01/01/9X'", m17 + "'01/01/9X'"},
      {1, "COMPUTE #2+'01/01/99::'", m17 + "'01/01/99::'"},
  });
}

TEST(CalcMessages, MessagesNameTheirLimits) {
  // Half of an odd slot limit keeps its fraction.
  expectMessages({{1, "COMPUTE #2+#2+#2+#2+#2+#2+#2+#2", " 14-WRONG CONSTRUCTION,OR MORE THAN 7.5  OPERATIONS"}},
                 [](SharedBlock& b) { b.CalcSlotLimit = 15; });
  expectMessages({{1, "COMPUTE ((#2))", " 13-PARENTHESIS INEQUALITY, OR MORE THAN 2  SETS"}},
                 [](SharedBlock& b) { b.MaxCalcGroups = 2; });
  // The limits as far as the working tables reach: 10 groups, 20 operands.
  expectMessages({{1, "COMPUTE ((((((((((#2))))))))))", " 13-PARENTHESIS INEQUALITY, OR MORE THAN 10  SETS"}},
                 [](SharedBlock& b) {
                   b.MaxCalcGroups = 12;
                   b.padToMinimumSizes();
                 });
  std::string sum = "COMPUTE #2";
  for (int i = 0; i < 20; ++i) sum += "+#2";
  expectMessages({{1, sum, " 14-WRONG CONSTRUCTION,OR MORE THAN 20  OPERATIONS"}}, [](SharedBlock& b) {
    b.CalcSlotLimit = 100;
    b.padToMinimumSizes();
  });
}

TEST(CalcMessages, SignsAfterAnOpeningParenthesisAreNotCounted) {
  // Half of 4 slots: one operator. The signs are not operations.
  SharedBlock b = calcBlock();
  b.CalcSlotLimit = 4;
  SpecRun r(b, "k");
  r.check(1, "COMPUTE (-2)+(+#3)");
  EXPECT_FALSE(r.failed()) << r.promptRow();
  EXPECT_EQ(r.spec.calculations.OperatorCount, 1);
  r.check(1, "COMPUTE #2+-#3");
  EXPECT_EQ(r.promptRow(), " 14-WRONG CONSTRUCTION,OR MORE THAN 2  OPERATIONS");
}

// The compiled form holds a field reference as its number alone and a
// constant with at most the one sign right before it: a minus sign anywhere
// else would be lost, so the statement is refused.
TEST(CalcMessages, MinusSignsTheCompiledFormCannotCarry) {
  const std::string m15 = " 15-WRONG OPERATOR/GROUPINGS";
  const std::string m17 = " 17-INVALID FIELD # /LENGTH/FORMAT ";
  expectMessages({
      // straight after another operator
      {1, "COMPUTE #2+-5", m15},
      {1, "COMPUTE #2--#3", m15},
      {1, "COMPUTE #2*(+-5)", m15},
      {1, "COMPUTE (#2)/-#3", m15},
      // before a field reference, quoted from the sign
      {1, "COMPUTE (-#2)+#3", m17 + "-#2"},
      {1, "COMPUTE #3+((-#2))", m17 + "-#2"},
      // before a group or a further sign
      {1, "COMPUTE (-(#2+#3))", m17 + "-(#2"},
      {1, "COMPUTE #2+(-+5)", m17 + "-+5"},
  });
  // Only the operator check runs in EditMode 6.
  expectMessages({{1, "COMPUTE #2+-5", m15}}, [](SharedBlock& b) { b.EditMode = 6; });
}

TEST(CalcMessages, EditModeSixChecksOnlyTheSyntax) {
  SharedBlock b = calcBlock();
  b.EditMode = 6;
  SpecRun r(b, "k");
  r.check(5, "COMPUTE #2");
  EXPECT_EQ(r.promptRow(), " 12-FORMAT ERROR");
  EXPECT_EQ(r.promptRow(2), kCalcExample);
  r.check(1, "COMPUTE #0 + #5");  // operands are not looked at
  EXPECT_FALSE(r.failed());
  EXPECT_EQ(r.spec.state.CalcCounter, 2);
}

TEST(CalcMessages, TooManyStatements) {
  for (int editMode : {0, 2}) {
    SCOPED_TRACE(editMode);
    SharedBlock b = calcBlock();
    b.EditMode = editMode;
    SpecRun r(b, "kk");
    r.spec.state.CalcCounter = 21;
    r.check(1, "COMPUTE #2");
    EXPECT_EQ(r.promptRow(), " 11-MAXIMUM FIELDS ( 20 ) EXCEEDED");
    EXPECT_EQ(r.promptRow(2), kCalcExample);
    // The list presentation drops the statement that has no place.
    EXPECT_EQ(r.b().FieldSpecs(1), editMode == 0 ? "" : "COMPUTE #2");
    EXPECT_EQ(r.spec.state.CalcCounter, 21);
  }
  // More statements allowed than the tables hold: the tables decide.
  SharedBlock b = calcBlock();
  b.MaxCalcStatements = 5000;
  SpecRun r(b, "k");
  r.spec.state.CalcCounter = 21;
  r.check(1, "COMPUTE #2");
  EXPECT_EQ(r.promptRow(), " 11-MAXIMUM FIELDS ( 20 ) EXCEEDED");
}

// The compiled form, written only in EditMode 0.
struct CompileCase {
  std::string spec;
  std::vector<std::vector<int>> groups;  // slots of groups 1..GroupCount
  std::vector<std::pair<int, int>> operands;
  std::string constants;
};

TEST(CalcCompile, SlotsOperandsAndConstants) {
  const CompileCase cases[] = {
      {"COMPUTE #1-(#2+#3)", {{1, 2, -2}, {2, 1, 3}}, {{1, 0}, {2, 0}, {3, 0}}, ""},
      {"COMPUTE (#1+#2)-#3", {{-2, 2, 3}, {1, 1, 2}}, {{1, 0}, {2, 0}, {3, 0}}, ""},
      {"COMPUTE ((#1))", {{-2}, {-3}, {1}}, {{1, 0}}, ""},
      {"COMPUTE #2+(-5)", {{1, 1, -2}, {2}}, {{2, 0}, {1, 2}}, "-5"},
      {"COMPUTE (#2*(#3+1))/2", {{-2, 4, 4}, {1, 3, -3}, {2, 1, 3}}, {{2, 0}, {3, 0}, {1, 1}, {2, 1}}, "12"},
      {"COMPUTE 1.5 * #2 - .25", {{1, 3, 2, 2, 3}}, {{1, 3}, {2, 0}, {4, 3}}, "1.5.25"},
      {"COMPUTE #2+'MM/DD/YY'", {{1, 1, 2}}, {{2, 0}, {1, 10}}, "'MM/DD/YY'"},
      {"COMPUTE #4-'12-31-1999'+'00/00/00'", {{1, 2, 2, 1, 3}}, {{4, 0}, {1, 12}, {13, 10}}, "'12-31-1999''00/00/00'"},
      {"COMPUTE (+1)", {{-2}, {1}}, {{1, 2}}, "+1"},
      // A plus sign changes nothing wherever it stands.
      {"COMPUTE #2-+5", {{1, 2, 2}}, {{2, 0}, {1, 1}}, "5"},
      {"COMPUTE (+#2)*#3", {{-2, 3, 2}, {1}}, {{2, 0}, {3, 0}}, ""},
      // The way to negate a field.
      {"COMPUTE 0-#2", {{1, 2, 2}}, {{1, 1}, {2, 0}}, "0"},
  };
  for (const CompileCase& c : cases) {
    SCOPED_TRACE(c.spec);
    SharedBlock b = calcBlock();
    b.EditMode = 0;
    SpecRun r(b);
    r.spec.state.CalcCountStep = 0;  // EditMode 0 counts by 1 whatever the editor set
    r.check(1, c.spec);
    ASSERT_FALSE(r.failed()) << r.promptRow();
    ASSERT_EQ(r.spec.calculations.GroupCount, static_cast<int>(c.groups.size()));
    for (int g = 1; g <= r.spec.calculations.GroupCount; ++g) EXPECT_EQ(slots(r, g), c.groups[g - 1]) << "group " << g;
    for (int k = 1; k <= static_cast<int>(c.operands.size()); ++k) {
      EXPECT_EQ(r.b().CalcOperands(1, k, 1), c.operands[k - 1].first) << "operand " << k;
      EXPECT_EQ(r.b().CalcOperands(2, k, 1), c.operands[k - 1].second) << "operand " << k;
    }
    EXPECT_EQ(r.b().CalcConstants(1), c.constants);
    EXPECT_EQ(r.codes(1), "0 0 1001 0 0 0 ");
    EXPECT_EQ(r.spec.state.CalcCounter, 2);
    for (int g = 1; g <= 10; ++g) EXPECT_EQ(r.spec.calculations.GroupFill(g), 0);
  }
}

TEST(CalcCompile, StatementsAreNumberedAndRecheckedInPlace) {
  SharedBlock b = calcBlock();
  b.EditMode = 0;
  SpecRun r(b);
  r.check(1, "COMPUTE #2*#3*#3");
  r.check(2, "COMPUTE #3");
  EXPECT_EQ(r.codes(1), "0 0 1001 0 0 0 ");
  EXPECT_EQ(r.codes(2), "0 0 1002 0 0 0 ");
  EXPECT_EQ(slots(r, 1, 1), (std::vector<int>{1, 3, 2, 3, 3}));
  EXPECT_EQ(slots(r, 1, 2), (std::vector<int>{1}));
  EXPECT_EQ(r.b().CalcOperands(1, 1, 2), 3);
  // Statement 1 checked again with fewer operands: nothing of the old one
  // is left beyond its slots.
  r.spec.state.CalcCounter = 1;
  r.check(1, "COMPUTE #3");
  EXPECT_EQ(slots(r, 1, 1), (std::vector<int>{1}));
  for (int j = 2; j <= 5; ++j) EXPECT_EQ(r.b().CalcSlots(j, 1, 1), 0);
  EXPECT_EQ(r.b().CalcOperands(1, 2, 1), 0);
  EXPECT_EQ(r.b().CalcOperands(1, 3, 1), 0);
}

TEST(CalcCompile, SelfReferenceMark) {
  struct Case {
    int editMode;
    std::string spec;
    int mark;
  };
  const Case cases[] = {
      {0, "COMPUTE #1+#2", 1},
      {0, "COMPUTE #2+#2", 0},
      {2, "COMPUTE #1+#2", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec + " in EditMode " + std::to_string(c.editMode));
    SharedBlock b = calcBlock();
    b.EditMode = c.editMode;
    fieldView(b, 1).selfReference() = 1;  // left from an earlier check
    SpecRun r(b);
    r.check(1, c.spec);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(fieldView(r.b(), 1).selfReference(), c.mark);
  }
}

TEST(CalcCompile, StatementTooLong) {
  // Two slots per group: the operator code 0 that an opening parenthesis
  // puts in front fills group 1 before its term.
  SharedBlock b = calcBlock();
  b.EditMode = 0;
  b.CalcSlotLimit = 2;
  SpecRun r(b, "k");
  r.check(1, "COMPUTE ((#2))");
  EXPECT_EQ(r.promptRow(), " 16-COMPUTE STATEMENT IS TOO LONG");
  EXPECT_EQ(r.promptRow(2), kCalcExample);
  EXPECT_EQ(r.codes(1), "0 0 0 0 0 0 ");
  EXPECT_EQ(r.spec.state.CalcCounter, 1);
  // The attribute editor does not compile, so the statement passes there.
  SharedBlock b2 = calcBlock();
  b2.CalcSlotLimit = 2;
  SpecRun r2(b2);
  r2.check(1, "COMPUTE ((#2))");
  EXPECT_FALSE(r2.failed());
}

TEST(CalcCompile, ParentNeedsRoomForOperatorAndGroup) {
  // (#2)+(#3) puts 0, -2, the "+" and -3 into group 1; after the "+" the
  // group must still have two free slots.
  for (int limit : {4, 5}) {
    SCOPED_TRACE(limit);
    SharedBlock b = calcBlock();
    b.EditMode = 0;
    b.CalcSlotLimit = limit;
    SpecRun r(b, "k");
    r.check(1, "COMPUTE (#2)+(#3)");
    if (limit == 4) {
      EXPECT_EQ(r.promptRow(), " 16-COMPUTE STATEMENT IS TOO LONG");
    } else {
      ASSERT_FALSE(r.failed()) << r.promptRow();
      EXPECT_EQ(slots(r, 1), (std::vector<int>{-2, 1, -3}));
    }
  }
}

TEST(CalcCompile, OperatorsOfTheBlock) {
  // Any seven characters, plus and minus first; the codes are their places.
  auto operators = [](SharedBlock& b) { b.CalcOperators = "+-x:%&|"; };
  SharedBlock b = calcBlock();
  operators(b);
  b.EditMode = 0;
  SpecRun r(b);
  r.check(1, "COMPUTE (#2x(-3)):#3|1");
  ASSERT_FALSE(r.failed()) << r.promptRow();
  EXPECT_EQ(slots(r, 1), (std::vector<int>{-2, 4, 3, 7, 4}));
  EXPECT_EQ(slots(r, 2), (std::vector<int>{1, 3, -3}));
  EXPECT_EQ(slots(r, 3), (std::vector<int>{2}));
  EXPECT_EQ(r.b().CalcConstants(1), "-31");
  expectMessages(
      {
          {1, "COMPUTE #2*#3", " 17-INVALID FIELD # /LENGTH/FORMAT #2*#3"},
          {1, "COMPUTE x#2", " 14-WRONG CONSTRUCTION,OR MORE THAN 10  OPERATIONS"},
          {1, "COMPUTE #2+(:#3)", " 15-WRONG OPERATOR/GROUPINGS"},
      },
      operators);
}

TEST(CalcCompile, NineNestedGroupsFit) {
  SharedBlock b = calcBlock();
  b.EditMode = 0;
  SpecRun r(b);
  r.check(1, "COMPUTE (((((((((#2)))))))))");
  ASSERT_FALSE(r.failed()) << r.promptRow();
  for (int g = 1; g <= 9; ++g) EXPECT_EQ(slots(r, g), (std::vector<int>{-(g + 1)}));
  EXPECT_EQ(slots(r, 10), (std::vector<int>{1}));
}

TEST(CalcCounting, StepsOutsideTheListPresentation) {
  struct Case {
    int step;
    int before;
    int after;
  };
  const Case cases[] = {{1, 1, 2}, {0, 3, 3}, {-1, 3, 2}, {-1, 1, 0}, {-1, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " step " + std::to_string(c.step));
    SpecRun r(calcBlock(), "k");
    r.spec.state.CalcCounter = c.before;
    r.spec.state.CalcCountStep = c.step;
    // A counter below 1 has no statement in the tables; the operands are
    // still checked.
    r.check(1, "COMPUTE #2+5");
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.spec.state.CalcCounter, c.after);
    r.check(1, "COMPUTE #2+#5");
    EXPECT_EQ(r.promptRow(), " 17-INVALID FIELD # /LENGTH/FORMAT #5");
    EXPECT_EQ(r.codes(1), "0 0 0 0 0 0 ");
  }
}

TEST(CalcAdmission, DateFieldsAndOtherQuantityLetters) {
  struct Case {
    int width;
    std::string format;
    std::string spec;
    bool accepted;
  };
  const Case cases[] = {
      {8, datePicture8(), "COMPUTE-DATE #4+30", true},     {10, "", "COMPUTE-DATE #4+30", true},
      {6, run(6, 'N'), "COMPUTE-DATE #4+30", false},       {8, datePicture8(), "COMPUTE #4+30", false},
      {6, formatPair(6, '$'), "COMPUTE #2", true},         {6, formatPair(2, 'Q'), "TALLY #2", true},
      {6, run(3, 'Q') + run(3, 'Q'), "COMPUTE #2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec + " on width " + std::to_string(c.width));
    SharedBlock b = calcBlock();
    addField(b, 8, 10, 2, c.width, "RESULT", c.format);
    SpecRun r(b, "k");
    r.check(8, c.spec);
    EXPECT_EQ(r.failed(), !c.accepted) << r.promptRow();
  }
}

TEST(CalcOperands, FieldKinds) {
  struct Case {
    int width;
    std::string format;
    std::string spec;  // of the referenced field
    bool accepted;
  };
  const Case cases[] = {
      {5, "", "", true},
      {5, run(5, 'N'), "", true},
      {5, run(5, '*'), "", true},
      {5, formatPair(2, 'I'), "", true},
      {5, run(2, 'N') + run(3, 'N'), "", false},
      {8, datePicture8(), "12345678", true},
      {8, datePicture8(), "1234567", false},  // too short a text beside it
      {10, run(2, 'N') + run(1, 'L') + run(2, 'N') + run(1, 'L') + run(4, 'N'), "COMPUTE-DATE #2", true},
      {10, datePicture8(), "COMPUTE-DATE #2", true},  // the field is wider than its picture
      {9, datePicture8(), "COMPUTE-DATE #2", false},
      {8, run(2, 'N') + run(1, 'A') + run(2, 'N') + run(1, 'A') + run(2, 'N'), "12345678", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width) + " spec [" + c.spec + "]");
    SharedBlock b = calcBlock();
    addField(b, 8, 10, 2, c.width, "SOURCE", c.format);
    b.FieldSpecs(8) = c.spec;
    SpecRun r(b, "k");
    r.check(1, "COMPUTE #2 + #8");
    EXPECT_EQ(r.failed(), !c.accepted) << r.promptRow();
  }
}

}  // namespace
}  // namespace varnok::testing
