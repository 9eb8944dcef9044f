#include "speclang/calc_compiler.hpp"

#include <algorithm>

#include "frame/format_code.hpp"
#include "frame/varnok.hpp"
#include "platform/field_view.hpp"
#include "speclang/calc_checker.hpp"

namespace varnok {

namespace {

constexpr char kTooLong[] = "16-COMPUTE STATEMENT IS TOO LONG ";
constexpr char kInvalidOperand[] = "17-INVALID FIELD # /LENGTH/FORMAT ";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool CalcCompiler::statementStored(int n) const {
  const SharedBlock& b = v_.b;
  return n >= 1 && n <= b.CalcSlots.sizeC() && n <= b.CalcSlotCount.rows() && n <= b.CalcOperands.sizeC() &&
         n <= b.CalcConstants.size();
}

void CalcCompiler::selectStatement() {
  SharedBlock& b = v_.b;
  int n = calc_.statement();
  if (statementStored(n)) {
    slots_ = &b.CalcSlots;
    slotCount_ = &b.CalcSlotCount;
    operands_ = &b.CalcOperands;
    constants_ = &b.CalcConstants;
    n_ = n;
    return;
  }
  scratchSlots_.resize(b.CalcSlots.sizeA(), b.CalcSlots.sizeB(), 1);
  scratchSlotCount_.resize(b.CalcSlotCount.columns(), 1);
  scratchOperands_.resize(2, b.CalcOperands.sizeB(), 1);
  scratchConstants_.resize(1);
  slots_ = &scratchSlots_;
  slotCount_ = &scratchSlotCount_;
  operands_ = &scratchOperands_;
  constants_ = &scratchConstants_;
  n_ = 1;
}

int CalcCompiler::slotCapacity() const { return std::min(v_.b.CalcSlotLimit, slots_->sizeA()); }

void CalcCompiler::clearCalcTables() {
  SharedBlock& b = v_.b;
  CalcChecker& w = calc_;
  selectStatement();
  (*constants_)(n_).clear();
  int workGroups = w.GroupFill.size();
  int groups = std::min(b.MaxCalcGroups, std::max(workGroups, slots_->sizeB()));
  int slotsCleared = std::min(b.CalcSlotLimit, slots_->sizeA());
  for (int g = 1; g <= groups; ++g) {
    if (g <= workGroups && g <= w.GroupBounds.rows()) {
      w.GroupFill(g) = 0;
      w.GroupBounds(1, g) = 0;
      w.GroupBounds(2, g) = 0;
    }
    if (g <= slots_->sizeB())
      for (int j = 1; j <= slotsCleared; ++j) (*slots_)(j, g, n_) = 0;
  }
  if (groups >= 1)
    for (int j = 1; j <= std::min(b.CalcSlotLimit, operands_->sizeB()); ++j) {
      (*operands_)(1, j, n_) = 0;
      (*operands_)(2, j, n_) = 0;
    }
  // The operand count was held within the work table by the checker.
  for (int k = 1; k <= calc_.OperatorCount + 1; ++k) {
    w.OperandTable(1, k) = 0;
    w.OperandTable(2, k) = 0;
  }
}

bool CalcCompiler::append(int g, int value) {
  List<int>& fill = calc_.GroupFill;
  // A group that would grow past its slots cannot be stored: the statement
  // is too long, whatever the checks before the append allowed.
  if (fill(g) >= slotCapacity()) return calc_.fail(kTooLong);
  ++fill(g);
  (*slots_)(fill(g), g, n_) = value;
  return true;
}

// The innermost group around position e, searched downwards from group
// `below` (its bounds included).
int CalcCompiler::innermostGroup(int e, int below) const {
  const Table<int>& bounds = calc_.GroupBounds;
  for (int g = below; g > 1; --g)
    if (bounds(1, g) <= e && e <= bounds(2, g)) return g;
  return 1;
}

bool CalcCompiler::compileGroups() {
  CalcChecker& w = calc_;
  List<int>& fill = w.GroupFill;
  int limit = v_.b.CalcSlotLimit;
  int groupCount = calc_.GroupCount;
  int c = 1;
  for (int k = 1; k <= calc_.OperandCount; ++k) {
    int e = w.OperandTable(1, k);
    int o = w.OperandTable(2, k);
    int last = groupCount;
    while (last > 1 && w.GroupBounds(1, last) > e) --last;
    int h = innermostGroup(e, last);
    if (h <= c) {
      if (fill(h) >= limit) return calc_.fail(kTooLong);
      if (!(h == 1 && fill(1) == 0) && !append(h, o)) return false;
      if (!append(h, k)) return false;
      continue;
    }
    int innermost = h;
    for (;;) {
      int m = innermostGroup(e, h - 1);
      if (fill(m) >= limit) return calc_.fail(kTooLong);
      if (m > c) {
        if (!append(m, -h)) return false;
        h = m;
        continue;
      }
      if (!append(m, o)) return false;
      if (fill(m) >= limit - 1) return calc_.fail(kTooLong);
      if (!append(m, -h) || !append(innermost, k)) return false;
      c = innermost;
      break;
    }
  }
  // An expression that begins with a parenthesis gave its first term the
  // empty operator code 0 in front of it.
  if ((*slots_)(1, 1, n_) == 0 && fill(1) > 0) {
    for (int j = 1; j < fill(1); ++j) (*slots_)(j, 1, n_) = (*slots_)(j + 1, 1, n_);
    --fill(1);
  }
  return true;
}

bool CalcCompiler::invalidOperand(int s, int e) {
  return calc_.fail(kInvalidOperand + mid(calc_.CalcTextCopy, s, e - s + 1));
}

// Operand k as typed begins after the operator that ends operand k - 1; the
// ")" that close groups stand between that operand's end and the operator.
int CalcCompiler::operandStart(int k) const {
  if (k == 1) return 1;
  const Text& text = calc_.CalcText;
  int p = calc_.OperandTable(1, k - 1) + 1;
  while (charAt(text, p) == ")") ++p;
  return p + 1;
}

bool CalcCompiler::checkOperands() {
  const Text& text = calc_.CalcText;
  const Table<int>& table = calc_.OperandTable;
  Text& constants = (*constants_)(n_);
  constants.clear();
  for (int k = 1; k <= calc_.OperandCount; ++k) {
    int e = table(1, k);
    int start = operandStart(k);
    int s = start;
    while (s <= e && Text("0123456789.'#").find(text[static_cast<size_t>(s - 1)]) == Text::npos) ++s;
    if (s > e) return invalidOperand(start, e);
    const bool reference = text[static_cast<size_t>(s - 1)] == '#';
    // A sign written right after "(" belongs to the constant.
    if (!reference && s >= 3 && (mid(text, s - 2, 2) == "(+" || mid(text, s - 2, 2) == "(-")) --s;
    // A field reference compiles to its number alone, and a constant carries
    // only the sign right before it: any other minus sign would be lost, so
    // the operand is refused, quoted from that sign.
    const int minus = instr(mid(text, start, s - start), "-");
    if (minus > 0) return invalidOperand(start + minus - 1, e);
    if (reference) {
      if (!checkFieldReference(k, s, e)) return false;
      continue;
    }
    if (!checkConstant(s, e)) return false;
    int length = e - s + 1;
    (*operands_)(1, k, n_) = static_cast<int>(constants.size()) + 1;
    (*operands_)(2, k, n_) = length;
    constants += mid(text, s, length);
  }
  // The masked date separators come back.
  for (char& c : constants) {
    if (c == 1) c = '/';
    if (c == 2) c = '-';
  }
  return true;
}

bool CalcCompiler::checkConstant(int s, int e) {
  const Text& text = calc_.CalcText;
  Text constant = mid(text, s, e - s + 1);
  if (e - s + 1 > 16) return invalidOperand(s, e);
  if (constant[0] == '\'') {
    if (e - s != 9 && e - s != 11) return invalidOperand(s, e);
    // The date mask itself stands for the date of entry.
    if (mid(constant, 2, 2) + mid(constant, 5, 2) + mid(constant, 8, 2) == "MMDDYY") return true;
    Text month = mid(constant, 2, 2), day = mid(constant, 5, 2), year2 = mid(constant, 8, 2);
    bool valid = month >= "00" && month <= "12" && day >= "00" && day <= "31" && year2 >= "00" && year2 <= "99";
    if (e - s == 11) {
      Text year4 = mid(constant, 8, 4);
      valid = valid && year4 >= "0000" && year4 <= "9999";
    }
    if (month == "02" && day > "29") valid = false;
    return valid ? true : invalidOperand(s, e);
  }
  size_t i = constant[0] == '+' || constant[0] == '-' ? 1 : 0;
  for (; i < constant.size(); ++i)
    if (!isDigit(constant[i]) && constant[i] != '.') return invalidOperand(s, e);
  return true;
}

bool CalcCompiler::numericOrDateField(int n) const {
  const SharedBlock& b = v_.b;
  const Text& code = b.FieldFormat(n);
  if (code.empty()) return true;
  if (code.size() == 2 && (code[1] == '*' || code[1] == 'N' || isQuantityLetter(b, code[1]))) return true;
  int width = fieldView(b, n).inputLength();
  if ((width == 8 || width == 10) && b.FieldSpecs(n).size() >= 8 && code.size() == 10) {
    Text picture = expandFormat(b, n);
    return picture == "NNLNNLNN" || picture == "NNLNNLNNNN";
  }
  return false;
}

bool CalcCompiler::checkFieldReference(int k, int s, int e) {
  SharedBlock& b = v_.b;
  const Text& text = calc_.CalcText;
  long number = 0;
  for (int i = s + 1; i <= e; ++i) {
    char c = text[static_cast<size_t>(i - 1)];
    if (!isDigit(c)) return invalidOperand(s, e);
    // Any number past the field table is as wrong as the next one.
    if (number <= 100000) number = number * 10 + (c - '0');
  }
  int fields = std::min({b.FieldCount, b.FieldTable.rows(), b.FieldFormat.size(), b.FieldSpecs.size()});
  if (number < 1 || number > fields) return invalidOperand(s, e);
  int n = static_cast<int>(number);
  if (fieldView(b, n).inputLength() == 0 || !numericOrDateField(n)) return invalidOperand(s, e);
  (*operands_)(1, k, n_) = n;
  if (calc_.mode() == EditMode::Fields && n == calc_.field()) fieldView(b, n).selfReference() = 1;
  return true;
}

void CalcCompiler::storeGroupSizes() {
  List<int>& fill = calc_.GroupFill;
  for (int g = 1; g <= calc_.GroupCount; ++g) {
    (*slotCount_)(g, n_) = fill(g);
    fill(g) = 0;
  }
}

}  // namespace varnok
