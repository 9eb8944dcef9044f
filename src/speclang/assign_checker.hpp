// The assignment statement: ASSIGN value [ON-ADD/ON-UPDATE] [ELSE value/SKIP].
// Locates the values in the specification text, checks them against the
// field and records their positions and the kind of assignment in
// FieldSpecCode; the values themselves stay in the text.
#pragma once
#include <vector>

#include "frame/diagnostic.hpp"

namespace varnok {

class Varnok;
class SpecChecker;

class AssignChecker {
 public:
  AssignChecker(Varnok& v, SpecChecker& spec) : v_(v), spec_(spec) {}
  // Checks the assignment of field f: its messages in order. A value the
  // field's format refuses (96) lets the check go on; 09 and 10 end it.
  std::vector<Diagnostic> checkAssign(int f);
  // Locates value k (1 main, 2 ELSE) in FieldSpecs(f) between positions
  // `from` and `to`, records it and checks it against the field, adding its
  // message to `found`. False when the assignment itself is refused (09,
  // 10).
  bool parseAssignValue(int f, int k, int from, int to, std::vector<Diagnostic>& found);

 private:
  Varnok& v_;
  SpecChecker& spec_;
};

}  // namespace varnok
