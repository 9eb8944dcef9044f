#include "frame/field_editor.hpp"

#include "frame/field_edit_model.hpp"
#include "frame/varnok.hpp"

namespace varnok {

void FieldEditor::editField(int start, int end) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  const int row = con.cursorRow();
  FieldEditModel model(start, end, con.cursorColumn(), EditBuffer,
                       {b.EditMode, b.InputCharLimit, LetterEndsInput, b.CharMapFrom, b.CharMapTo});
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
  EditBuffer = model.buffer();
  v_.KeyText = model.keyText();
  v_.ExitKey = code(model.exitKey());
}

void FieldEditor::translateInput(int n) { translateText(EditBuffer, n, v_.b.CharMapFrom, v_.b.CharMapTo); }

}  // namespace varnok
