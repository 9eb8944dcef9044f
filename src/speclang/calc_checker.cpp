/*
 * Splits the calculation in a field's specification into parenthesis groups and operands, held as
 * 1-based positions in CalcText, for the compiler to check and store. One check runs in a fixed
 * order: the field's format, the statement number, the cleaned text with its counts, the cleared
 * work tables, the groups, the operands, and last the compiler's steps that the mode asks for. The
 * counts come first because they bound what the later parses write into GroupBounds and
 * OperandTable. A step that refuses leaves its message in failure_ and returns false, which ends
 * the check.
 */
#include "speclang/calc_checker.hpp"

#include <algorithm>

#include "frame/format_code.hpp"
#include "frame/varnok.hpp"
#include "platform/field_view.hpp"
#include "speclang/spec_checker.hpp"
#include "speclang/spec_messages.hpp"

namespace varnok {

namespace {

// The keywords in the order they are looked for; TALLY is checked exactly
// like COMPUTE.
const char* const kKeywords[] = {"COMPUTE-DATE ", "COMPUTE ", "TALLY "};

// Date separators inside a quoted date constant are masked by these control
// characters so that they are not taken for operators.
constexpr char kMaskSlash = 1;
constexpr char kMaskHyphen = 2;

int countOf(const Text& s, char c) { return static_cast<int>(std::count(s.begin(), s.end(), c)); }

}  // namespace

CalcChecker::CalcChecker(Varnok& v, SpecChecker& spec) : compiler(v, *this), v_(v), spec_(spec), s_(spec.state) {}

int CalcChecker::groupLimit() const {
  const SharedBlock& b = v_.b;
  return std::min(
      {b.MaxCalcGroups, GroupBounds.rows(), GroupFill.size(), b.CalcSlots.sizeB(), b.CalcSlotCount.columns()});
}

// An odd CalcSlotLimit keeps its half: 15 gives 7.5, which admits 7 operands and refuses 8.
double CalcChecker::operandLimit() const {
  const SharedBlock& b = v_.b;
  return std::min(
      {b.CalcSlotLimit / 2.0, static_cast<double>(OperandTable.rows()), static_cast<double>(b.CalcOperands.sizeB())});
}

int CalcChecker::statementLimit() const {
  const SharedBlock& b = v_.b;
  return std::min({b.MaxCalcStatements, b.CalcSlots.sizeC(), b.CalcSlotCount.rows(), b.CalcOperands.sizeC(),
                   b.CalcConstants.size()});
}

Text CalcChecker::operators() const { return left(v_.b.CalcOperators, 7); }

bool CalcChecker::fail(const Text& line) {
  failure_ = calcMessage(field_, line);
  return false;
}

std::optional<Diagnostic> CalcChecker::checkCalcStatement(int f) {
  SharedBlock& b = v_.b;
  field_ = f;
  failure_.reset();
  if (!admitField()) return failure_;
  if (s_.CalcCounter > statementLimit()) {
    // The list presentation drops the statement that has no number left.
    if (s_.CheckMode == EditMode::Fields) spec_.clearFieldSpecs(f);
    fail("11-MAXIMUM FIELDS (" + integerItem(static_cast<long>(statementLimit())) + ") EXCEEDED");
    return failure_;
  }
  if (!prepareAndCount()) return failure_;
  // Clearing uses the OperatorCount just found to know how many operand entries to zero, and must
  // precede parseGroups, which reads a zero end as a group still open.
  compiler.clearCalcTables();
  if (!parseGroups() || !parseOperands()) return failure_;
  if (s_.CheckMode == EditMode::Fields && !compiler.compileGroups()) return failure_;
  if (s_.CheckMode != EditMode::Labels && !compiler.checkOperands()) return failure_;
  int step = s_.CalcCountStep;
  if (s_.CheckMode == EditMode::Fields) {
    // Statement 3 is recorded as 1003. A refused statement has returned before this, so
    // CalcCounter still offers its number to the next one.
    b.FieldSpecCode(3, 1, f) = 1000 + s_.CalcCounter;
    compiler.storeGroupSizes();
    step = 1;
  }
  s_.CalcCounter += step;
  return std::nullopt;
}

// A date result needs a date-sized field; any other result a quantity field
// (one run of a quantity letter).
bool CalcChecker::admitField() {
  const SharedBlock& b = v_.b;
  const int f = field_;
  int width = fieldView(b, f).inputLength();
  if (instr(b.FieldSpecs(f), "COMPUTE-DATE ") > 0 && (width == 8 || width == 10)) return true;
  const Text& code = b.FieldFormat(f);
  if (code.size() == 2 && isQuantityLetter(b, code[1])) return true;
  Text line = "12-FORMAT ERROR ";
  if (s_.CheckMode != EditMode::Labels) line += "IN FIELD=" + integerItem(static_cast<long>(f)) + "," + b.FieldLabel(f);
  return fail(line);
}

bool CalcChecker::prepareAndCount() {
  SharedBlock& b = v_.b;
  const int f = field_;
  // The compiler's checkFieldReference sets this to 1 in EditMode::Fields when an operand names
  // the field itself.
  fieldView(b, f).selfReference() = 0;

  const Text& spec = b.FieldSpecs(f);
  int start = 0;
  for (const char* keyword : kKeywords) {
    int at = instr(spec, keyword);
    if (at > 0) {
      start = at + static_cast<int>(Text(keyword).size());
      break;
    }
  }
  CalcText.clear();
  for (char c : mid(spec, start))
    if (c != ' ' && c != '_') CalcText += c;
  // Masking replaces characters one for one, so positions found in CalcText also fit this copy
  // when message 17 quotes an operand.
  CalcTextCopy = CalcText;
  maskDates();

  // The whole expression counts as group 1, so a limit of 10 leaves room for nine pairs.
  int opening = countOf(CalcText, '(');
  if (opening != countOf(CalcText, ')') || opening + 1 > groupLimit())
    return fail("13-PARENTHESIS INEQUALITY, OR MORE THAN" + integerItem(static_cast<long>(groupLimit())) + " SETS");

  Text line14 = "14-WRONG CONSTRUCTION,OR MORE THAN" + integerItem(operandLimit()) + " OPERATIONS";
  OperatorCount = 0;
  // An operator at position 1 is refused. One right after "(" is a sign and not counted:
  // "#1-(-2-#3)" has two operators, hence three operands.
  for (char op : operators()) {
    for (int at = instr(CalcText, Text(1, op)); at > 0; at = instr(CalcText, Text(1, op), at + 1)) {
      if (at == 1) return fail(line14);
      if (charAt(CalcText, at - 1) != "(") ++OperatorCount;
    }
  }
  if (OperatorCount + 1 > operandLimit()) return fail(line14);
  return true;
}

// A date is recognised by its closing quote, 9 or 11 places after the opening one. In '12/31/99'
// with the opening quote at 1, the other is at 10 and the separators at 4 and 7. checkOperands
// turns the masks back in the stored constants.
void CalcChecker::maskDates() {
  int length = static_cast<int>(CalcText.size());
  int p = 1;
  while (p <= length) {
    int a = instr(CalcText, "'", p);
    if (a == 0) return;
    int close;
    if (charAt(CalcText, a + 9) == "'")
      close = a + 9;
    else if (charAt(CalcText, a + 11) == "'")
      close = a + 11;
    else
      return;
    Text c = charAt(CalcText, a + 3);
    char mask;
    if (c == "/")
      mask = kMaskSlash;
    else if (c == "-")
      mask = kMaskHyphen;
    else
      return;
    CalcText[static_cast<size_t>(a + 2)] = mask;
    CalcText[static_cast<size_t>(a + 5)] = mask;
    p = close + 1;
  }
}

// Groups are numbered in the order of their "(", and a ")" closes the highest-numbered one still
// open. "((#1+#2)*#3)" gives group 2 positions 1 to 12 and group 3 positions 2 to 8.
bool CalcChecker::parseGroups() {
  Table<int>& bounds = GroupBounds;
  const Text line15 = "15-WRONG OPERATOR/GROUPINGS ";
  int length = static_cast<int>(CalcText.size());
  bounds(1, 1) = 0;
  bounds(2, 1) = length + 1;
  int p = 1, n = 2, c = 2;
  for (;;) {
    int open = instr(CalcText, "(", p);
    int close = instr(CalcText, ")", p);
    if (open == 0 && close == 0) break;
    // Refuses both "()" and ")(".
    if (open > 0 && close > 0 && (open - close == 1 || close - open == 1)) return fail(line15);
    if (open > 0 && (close == 0 || open < close)) {
      // The count of "(" was held within groupLimit(), so n stays within
      // the work table.
      bounds(1, n) = open;
      c = n;
      ++n;
      p = open + 1;
    } else {
      while (c >= 1 && bounds(2, c) != 0) --c;
      if (c < 1) return fail(line15);
      bounds(2, c) = close;
      --c;
      p = close + 1;
    }
  }
  GroupCount = n - 1;
  // A ")" standing before the first "(" was entered as the end of group 2; that end lies before
  // the group's start, so it is caught here.
  for (int g = 2; g <= GroupCount; ++g)
    if (bounds(1, g) == 0 || bounds(2, g) <= bounds(1, g) + 1) return fail(line15);
  return true;
}

int CalcChecker::nearestOperator(int p, int& code) const {
  Text ops = operators();
  int best = 0;
  code = 0;
  for (int i = 1; i <= static_cast<int>(ops.size()); ++i) {
    int at = instr(CalcText, charAt(ops, i), p);
    if (at > 0 && (best == 0 || at < best)) {
      best = at;
      code = i;
    }
  }
  return best;
}

// Each operator is stored with the operand that follows it, and operand 1 has code 0. In
// "#1-(-2-#3)" the operands end at 2, 6 and 9, the last one short of its ")".
bool CalcChecker::parseOperands() {
  Table<int>& operands = OperandTable;
  const Text line15 = "15-WRONG OPERATOR/GROUPINGS ";
  int length = static_cast<int>(CalcText.size());
  // An operand ends before the operator that follows it, not counting the
  // ")" that close groups just before that.
  auto endBefore = [this](int at) {
    while (at >= 1 && charAt(CalcText, at) == ")") --at;
    return at;
  };
  int p = 1, k = 1;
  operands(2, 1) = 0;
  for (;;) {
    // Reached when the expression is empty or its last character is an operator.
    if (p > length) return fail(line15);
    int code = 0;
    int at = nearestOperator(p, code);
    if (at == 0) break;
    // An operator with no operand before it can only be a sign, so codes above 2 are refused and
    // the scan moves on within the same operand.
    if (at == p || charAt(CalcText, at - 1) == "(") {
      if (code > 2) return fail(line15);
      // A minus sign straight after another operator has no place in the
      // compiled form: refused rather than silently dropped.
      if (code == 2 && at > 1 && operators().find(CalcText[static_cast<size_t>(at - 2)]) != Text::npos)
        return fail(line15);
      p = at + 1;
      continue;
    }
    // The operators counted bound the operands, and the count was held
    // within the work table.
    if (k >= OperatorCount + 1) return fail(line15);
    operands(2, k + 1) = code;
    operands(1, k) = endBefore(at - 1);
    ++k;
    p = at + 1;
  }
  operands(1, k) = endBefore(length);
  OperandCount = k;
  return true;
}

}  // namespace varnok
