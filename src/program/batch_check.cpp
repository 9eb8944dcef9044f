#include "program/batch_check.hpp"

#include <algorithm>

#include "platform/field_view.hpp"

namespace varnok {

std::vector<FieldCheck> checkAllFieldSpecs(Program& program, const std::function<void(const FieldCheck&)>& onChecked) {
  Varnok& v = program.v;
  SharedBlock& b = v.b;
  const EditMode editMode = editModeOf(b);
  const Text dataPrefix = b.DataPrefix, programPrefix = b.ProgramPrefix;
  // The lookups read SCREEN.ADM where start-up would find it.
  v.exits.completePrefixes();
  setEditMode(b, EditMode::Fields);
  SpecState& s = program.spec.state;
  s.CalcCounter = 1;
  std::vector<FieldCheck> checked;
  for (int f = 1; f <= b.FieldCount; ++f) {
    if (fieldView(b, f).inputLength() <= 0) continue;
    s.CalcCountStep = 1;
    checked.push_back({f, program.spec.checkField(f)});
    if (onChecked) onChecked(checked.back());
  }
  setEditMode(b, editMode);
  b.DataPrefix = dataPrefix;
  b.ProgramPrefix = programPrefix;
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

}  // namespace varnok
