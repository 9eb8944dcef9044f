#include "program/batch_check.hpp"

#include "platform/field_view.hpp"
#include "platform/screen_text.hpp"

namespace varnok {

void PrintingDisplay::show(const Screen& screen) {
  if (any_ && screen == last_) return;
  any_ = true;
  last_ = screen;
  ++shown_;
  sink_(screenText(screen));
}

bool checkAllFieldSpecs(Program& program, const std::function<void(int field)>& onMessage) {
  Varnok& v = program.v;
  SharedBlock& b = v.b;
  const int editMode = b.EditMode;
  const Text dataPrefix = b.DataPrefix, programPrefix = b.ProgramPrefix;
  // The lookups read SCREEN.ADM where start-up would find it.
  v.exits.completePrefixes();
  b.EditMode = 0;
  SpecState& s = program.spec.state;
  s.CalcCounter = 1;
  bool anyMessage = false;
  for (int f = 1; f <= b.FieldCount; ++f) {
    if (fieldView(b, f).inputLength() <= 0) continue;
    s.CheckedField = f;
    s.SpecErrorShown = 0;
    s.CalcCountStep = 1;
    v.con.locate(b.PromptRow, b.WorkLeft);
    program.spec.checkFieldSpecs();
    if (!s.SpecErrorShown) continue;
    anyMessage = true;
    if (onMessage) onMessage(f);
  }
  b.EditMode = editMode;
  b.DataPrefix = dataPrefix;
  b.ProgramPrefix = programPrefix;
  return anyMessage;
}

}  // namespace varnok
