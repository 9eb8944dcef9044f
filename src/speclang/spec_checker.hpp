// The edit specification check: classifies a field's specification, checks a
// value list itself and hands a statement to its checker (assignment,
// calculation, lookup). It draws nothing: it hands back its messages, and
// what it compiled stays in the block (FieldSpecCode, the lookup tables, the
// calculation tables).
//
// Without a screen (a report, the demo's design menu): on a copy of the
// block, with EditMode 0 as the list presentation checks a whole screen
// (statements compiled and numbered from CalcCounter, 1 at the start):
//
//   SpecChecker spec(v);                    // v: a Varnok on a NullDisplay
//   const SpecResult r = spec.checkField(f);
//   if (!r.accepted()) ... r.diagnostics   // what the designer would be told
//   else if (r.statement) ...              // the calculation's statement number
//
// program/batch_check.hpp does this for every field of a block.
// showSpecMessages (spec_presentation.hpp) puts a result on the screen as
// the attribute editor and the list presentation show it.
#pragma once
#include <optional>
#include <vector>

#include "frame/diagnostic.hpp"
#include "platform/text.hpp"
#include "speclang/assign_checker.hpp"
#include "speclang/calc_checker.hpp"
#include "speclang/lookup_checker.hpp"
#include "speclang/spec_messages.hpp"
#include "speclang/spec_state.hpp"

namespace varnok {

class Varnok;

// What the check of one field came to.
struct SpecResult {
  // The messages in the order the designer is shown them; none: accepted.
  std::vector<Diagnostic> diagnostics;
  // The number of the calculation statement the check compiled (EditMode
  // 0); 0 when it compiled none.
  int statement = 0;
  bool accepted() const { return diagnostics.empty(); }
};

class SpecChecker {
 public:
  explicit SpecChecker(Varnok& v);
  // Checks the specification of field f in `editMode` (the caller sets
  // state.CalcCountStep first).
  SpecResult checkField(int f, EditMode editMode);
  // The same in the block's EditMode, as the attribute editor checks.
  SpecResult checkField(int f);
  // Tests the characters of FieldSpecs(f) from `first` to `last` against the
  // field's picture, `width` characters per item, one separator between:
  // message 96 when one does not fit.
  std::optional<Diagnostic> checkValueChars(int f, int first, int last, int width);
  // Checks FieldSpecs(f) as a value list, taking its first `length`
  // characters as the text.
  std::optional<Diagnostic> checkValueList(int f, int length);
  // Empties FieldSpecs(f) together with what a check compiled from it: the
  // FieldSpecCode entries and the self-reference mark. Every path that drops
  // a specification without checking it goes through here, so no stale link
  // to a calculation the field no longer has goes back with the block.
  void clearFieldSpecs(int f);

  SpecState state;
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
