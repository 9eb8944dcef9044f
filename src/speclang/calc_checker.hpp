// The calculation statements COMPUTE, TALLY and COMPUTE-DATE: admission of
// the field, the counting limits, and the parse of the expression into
// parenthesis groups and operands, which the compiler then checks and
// compiles. Messages 11-15 (16 and 17 come from the compiler).
//
// The working tables (GroupBounds, OperandTable, GroupFill) hold 10 groups
// and 20 operands: the group and operator limits are taken no higher than
// that, so no statement that passes the counts can reach beyond them.
#pragma once
#include <optional>

#include "frame/diagnostic.hpp"
#include "platform/tables.hpp"
#include "platform/text.hpp"
#include "speclang/calc_compiler.hpp"
#include "speclang/spec_state.hpp"

namespace varnok {

class Varnok;
class SpecChecker;

class CalcChecker {
 public:
  CalcChecker(Varnok& v, SpecChecker& spec);
  // Checks (and with EditMode 0 compiles) the statement of field f as
  // statement number CalcCounter; its message when refused.
  std::optional<Diagnostic> checkCalcStatement(int f);

  // The working set of one check, read by the compiler.
  Text CalcText;         // the expression, blanks and "_" removed, dates masked
  Text CalcTextCopy;     // the same before masking, for quoting operands
  int GroupCount = 0;    // groups, the whole expression included
  int OperandCount = 0;  // operands
  int OperatorCount = 0;

  // The statement compiler's work tables: each group's first and last
  // position, each operand's end and operator, and how many slots each group
  // has filled. They live from start-up to hand-over, as the checks rely on.
  Table<int> GroupBounds{"GroupBounds", 2, 10};
  Table<int> OperandTable{"OperandTable", 2, 20};
  List<int> GroupFill{"GroupFill", 10};

  // The limits as this program can hold them.
  int groupLimit() const;       // MaxCalcGroups, at most the 10 of the work tables
  double operandLimit() const;  // half of CalcSlotLimit, at most their 20 operands
  int statementLimit() const;   // MaxCalcStatements, within the tables

  int statement() const { return s_.CalcCounter; }
  int field() const { return field_; }
  // The EditMode the check runs in.
  EditMode mode() const { return s_.CheckMode; }

  // Records calculation message `line` (with its example) as what the
  // check comes to; returns false.
  bool fail(const Text& line);

  CalcCompiler compiler;

 private:
  Varnok& v_;
  SpecChecker& spec_;
  SpecState& s_;
  int field_ = 0;                      // the field of this check
  std::optional<Diagnostic> failure_;  // its message, once one is found

  bool admitField();
  bool prepareAndCount();
  void maskDates();
  bool parseGroups();
  bool parseOperands();
  // The operator at or after p nearest to it (0 when none) and its code.
  int nearestOperator(int p, int& code) const;
  Text operators() const;
};

}  // namespace varnok
