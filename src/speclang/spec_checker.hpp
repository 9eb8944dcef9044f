// The edit specification check: classifies a field's specification, checks a
// value list itself and hands a statement to its checker (assignment,
// calculation, lookup). The first error found is shown and ends the check;
// the findings are left in FieldSpecCode.
#pragma once
#include "platform/text.hpp"
#include "speclang/assign_checker.hpp"
#include "speclang/calc_checker.hpp"
#include "speclang/lookup_checker.hpp"
#include "speclang/spec_messages.hpp"
#include "speclang/spec_state.hpp"

namespace varnok {

class Varnok;

class SpecChecker {
 public:
  explicit SpecChecker(Varnok& v);
  // Checks field state.CheckedField (the caller sets SpecErrorShown = 0 and
  // CalcCountStep first).
  void checkFieldSpecs();
  // Tests the characters of FieldSpecs(f) from `first` to `last` against the
  // field's picture, `width` characters per item, one separator between.
  void checkValueChars(int first, int last, int width);
  // Checks FieldSpecs(f) as a value list, taking its first `length`
  // characters as the text.
  void checkValueList(int length);
  // Empties FieldSpecs(f) together with what a check compiled from it: the
  // FieldSpecCode entries and the self-reference mark. Every path that drops
  // a specification without checking it goes through here, so no stale link
  // to a calculation the field no longer has goes back with the block.
  void clearFieldSpecs(int f);

  SpecState state;
  SpecMessages messages;
  LookupChecker lookups;
  AssignChecker assignments;
  CalcChecker calculations;

 private:
  Varnok& v_;
  void clearSpecCode(int f);
  // True when the letter of field f's first format run is a quantity letter
  // (a quantity format is a single run).
  bool numericField(int f) const;
};

}  // namespace varnok
