#include "program/batch_check.hpp"

#include <algorithm>

#include "platform/field_view.hpp"

namespace varnok {

namespace {
// The list presentation checks a whole screen in EditMode 0: statements are
// compiled and numbered one by one.
constexpr int kListMode = 0;
}  // namespace

std::vector<FieldCheck> checkAllFieldSpecs(Program& program, const std::function<void(const FieldCheck&)>& onChecked) {
  Varnok& v = program.v;
  const SharedBlock& b = v.b;
  // The lookups read SCREEN.ADM where start-up would find it; the block's
  // prefixes stay as they came.
  v.ScreenAdmPath = screenAdmPath(b);
  v.FormAdmPath = formAdmPath(b);
  SpecState& s = program.spec.state;
  s.CalcCounter = 1;
  std::vector<FieldCheck> checked;
  for (int f = 1; f <= b.FieldCount; ++f) {
    if (fieldView(b, f).inputLength() <= 0) continue;
    s.CalcCountStep = 1;
    checked.push_back({f, program.spec.checkField(f, kListMode)});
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

}  // namespace varnok
