// The assignment statement: ASSIGN value [ON-ADD/ON-UPDATE] [ELSE value/SKIP].
// Locates the values in the specification text, checks them against the
// field and records their positions and the kind of assignment in
// FieldSpecCode; the values themselves stay in the text.
#pragma once

namespace varnok {

class Varnok;
class SpecChecker;

class AssignChecker {
 public:
  AssignChecker(Varnok& v, SpecChecker& spec) : v_(v), spec_(spec) {}
  // Checks the assignment of field CheckedField.
  void checkAssign();
  // Locates value k (1 main, 2 ELSE) in FieldSpecs(f) between positions
  // `from` and `to`, records it and checks it against the field.
  void parseAssignValue(int k, int from, int to);

 private:
  Varnok& v_;
  SpecChecker& spec_;
  void showIncorrect();  // message 10 with its example line
};

}  // namespace varnok
