// The operand checks and the compiled form of a calculation statement: per
// parenthesis group a list of slots (operand k, inner group -h, operator
// codes between them), the operands (field number, or offset and length of
// a constant) and the constants' texts, stored under the statement's number.
//
// The compiled tables of the block are written only within their sizes: a
// statement number below 1 (which the attribute editor's counting can reach)
// compiles into scratch tables of the same shape that nobody reads.
#pragma once
#include "platform/tables.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;
class CalcChecker;

class CalcCompiler {
 public:
  CalcCompiler(Varnok& v, CalcChecker& calc) : v_(v), calc_(calc) {}
  // Each check works on statement CalcCounter; the steps below return false
  // once they have shown their message.
  void clearCalcTables();
  bool compileGroups();  // message 16
  bool checkOperands();  // message 17
  void storeGroupSizes();

  // True when statement n has a place in the block's compiled tables.
  bool statementStored(int n) const;

 private:
  Varnok& v_;
  CalcChecker& calc_;

  // Where statement n lives this check: the block's tables, or the scratch.
  Table3<int>* slots_ = nullptr;
  Table<int>* slotCount_ = nullptr;
  Table3<int>* operands_ = nullptr;
  List<Text>* constants_ = nullptr;
  int n_ = 1;
  Table3<int> scratchSlots_{"CalcSlots"};
  Table<int> scratchSlotCount_{"CalcSlotCount"};
  Table3<int> scratchOperands_{"CalcOperands"};
  List<Text> scratchConstants_{"CalcConstants"};
  void selectStatement();

  // Most slots a group can take: CalcSlotLimit, within the table.
  int slotCapacity() const;
  bool append(int g, int value);  // message 16 when the group is full
  int innermostGroup(int e, int below) const;
  int operandStart(int k) const;
  bool checkConstant(int s, int e);
  bool checkFieldReference(int k, int s, int e);
  bool numericOrDateField(int n) const;
  bool invalidOperand(int s, int e);  // message 17 quoting the operand
};

}  // namespace varnok
