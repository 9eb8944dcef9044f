/*
 * Carries one field entry on the console: the loop shows the model's cursor, gives it one key and
 * prints what it asks to be drawn, until the model says the entry has ended.
 */
#include "frame/field_editor.hpp"

#include "frame/field_edit_model.hpp"
#include "frame/varnok.hpp"

namespace varnok {

EditResult FieldEditor::editField(int start, int end, const Text& text, LetterEnds letterEnds) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  // Printing moves the cursor, so the row is read once, before the loop.
  const int row = con.cursorRow();
  FieldEditModel model(start, end, con.cursorColumn(), text,
                       {editModeOf(b), b.InputCharLimit, letterEnds == LetterEnds::Yes, b.CharMapFrom, b.CharMapTo});
  con.emptyKeyboard();
  while (!model.finished()) {
    con.locate(row, model.column(), true, 0, model.cursorLastLine(b.CursorBottomLine));
    model.press(con.nextKey());
    for (const FieldEditModel::Paint& p : model.paints()) {
      con.locate(row, p.column);
      con.print(p.text);
    }
  }
  con.showCursor(false);
  return {model.exitKey(), model.takeBuffer(), model.keyText()};
}

}  // namespace varnok
