// Key positions: the record key is the concatenation of the key fields in
// field order; each key field learns where its first character lies in it.
#include "attributes/attribute_editor.hpp"
#include "frame/varnok.hpp"
#include "platform/field_view.hpp"

namespace varnok {

namespace {
constexpr char kKeyTooLong[] = "80-TOTAL LENGTH OF  KEY FIELDS EXCEED";
constexpr char kBy[] = " BY ";
}  // namespace

bool AttributeEditor::assignKeyPositions() {
  SharedBlock& b = v_.b;
  if (b.KeyLocked == 1) {
    b.KeyLocked = 0;
    return true;
  }
  int p = 1;
  for (int f = 1; f <= b.FieldCount; ++f) {
    const FieldView field = fieldView(b, f);
    // Until some key has length, the next field with an input area is a key:
    // a screen always has one.
    if (field.inputLength() > 0 && p == 1) field.key() = 1;
    if (field.key() > 0) {
      field.key() = p;
      p += field.inputLength();
      field.set(Access::Write);
      if (field.is(Intensity::Hidden)) field.set(Intensity::Normal);
    }
  }
  const int total = p - 1;
  if (total <= b.ScreenWidth) return true;
  Console& con = v_.con;
  con.locate(b.PromptRow, b.WorkLeft);
  con.print(kKeyTooLong);
  con.printInt(b.ScreenWidth);
  con.print(kBy);
  con.printInt(total - b.ScreenWidth);
  v_.prompts.pressAnyKey();
  return false;
}

}  // namespace varnok
