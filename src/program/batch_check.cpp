/*
 * Compiles and checks the field specifications of a block one field at a time and gathers the
 * results as values. One loop does this work, on the caller's own program or on a passing one
 * built on a copy of the block. The per-part check feeds the diagnostics of that loop into a
 * single ApplicationCheck and returns what it has found.
 */
#include "program/batch_check.hpp"

#include <algorithm>

#include "platform/field_view.hpp"
#include "speclang/spec_presentation.hpp"

namespace varnok {

namespace {
// The list presentation checks a whole screen in EditMode::Fields:
// statements are compiled and numbered one by one.
constexpr EditMode kListMode = EditMode::Fields;
}  // namespace

std::vector<FieldCheck> checkAllFieldSpecs(Program& program, const std::function<void(const FieldCheck&)>& onChecked) {
  Varnok& v = program.v;
  // The lookups read SCREEN.ADM where start-up would find it
  // (Varnok::screenAdmPath); the block's prefixes stay as they came.
  const SharedBlock& b = v.b;
  SpecState& s = program.spec.state;
  // Set once, outside the loop, so that the numbering runs on from field to field; the step is set
  // again before each check.
  s.CalcCounter = 1;
  std::vector<FieldCheck> checked;
  for (int f = 1; f <= b.FieldCount; ++f) {
    if (fieldView(b, f).inputLength() <= 0) continue;
    s.CalcCountStep = 1;
    checked.push_back({f, program.spec.checkField(f, kListMode)});
    // The reference points into the growing vector: the next push_back may move the element, so a
    // listener copies what it wants to keep.
    if (onChecked) onChecked(checked.back());
  }
  return checked;
}

std::vector<FieldCheck> checkBlockSpecs(const SharedBlock& block, FileLayer& files) {
  SharedBlock copy = block;
  NullDisplay display;
  ScriptedKeys keys({});
  Console console(display, keys);
  Program program(copy, console, files);
  return checkAllFieldSpecs(program);
}

bool anyMessage(const std::vector<FieldCheck>& checked) {
  return std::any_of(checked.begin(), checked.end(), [](const FieldCheck& c) { return !c.result.accepted(); });
}

bool listAllFieldSpecs(Program& program) {
  // Made before the loop, so one list takes the messages of the whole screen.
  SpecMessageList list(program.v);
  return anyMessage(checkAllFieldSpecs(program, [&](const FieldCheck& c) {
    program.v.con.locate(program.v.b.PromptRow, program.v.b.WorkLeft);
    list.show(c.field, c.result.diagnostics);
  }));
}

std::vector<Finding> checkApplicationParts(const SharedBlock& block, FileLayer& files, CheckedParts parts) {
  ApplicationCheck check(block, files);
  if (parts.screen) {
    for (const FieldCheck& c : checkBlockSpecs(block, files)) check.addScreenFinding(c.result.diagnostics);
    check.checkLookups();
  }
  if (parts.relations) check.checkRelations();
  if (parts.procedure) check.checkProcedure();
  if (parts.form) check.checkForm();
  return check.findings;
}

}  // namespace varnok
