#include "speclang/spec_messages.hpp"

#include "frame/varnok.hpp"

namespace varnok {

namespace {
const Text kCalcExample = "EXAMPLE:   # field no. + costant   SUCH AS   #6 + 10 ";
const Text kAssignExample = "EXAPMLE:  ASSIGN  abc  ON-ADD/UPDATE  ELSE  xyz/SKIP";
const Text kError96Head = "96-EDIT SPECS. OF FIELD";
const Text kError96Tail = " ARE INCORRECT/INCOMPATIBLE WITH FORMAT    ";
}  // namespace

// In the list presentation the messages of one check run down a cleared
// screen; once they reach the bottom the designer reads them and the screen
// starts afresh.
void SpecMessages::continueList() {
  Console& con = v_.con;
  if (s_.SpecErrorShown == 0) {
    con.clearScreen();
  } else if (con.cursorRow() > v_.b.BottomRow - 1) {
    v_.prompts.pressAnyKey();
    con.clearScreen();
  }
}

void SpecMessages::beginSpecError() {
  SharedBlock& b = v_.b;
  if (b.EditMode == 0) continueList();
  s_.SpecErrorShown = 1;
  v_.frame.clearMessageArea();
  if (b.EditMode == 0) {
    v_.con.locate(b.PromptRow + 1, b.WorkLeft);
    v_.con.print("IN FIELD " + v_.b.FieldLabel(s_.CheckedField));
  }
}

void SpecMessages::showCalcError(const Text& line) {
  beginSpecError();
  v_.con.locate(v_.b.PromptRow, v_.b.WorkLeft);
  v_.con.print(line);
  showCalcExample();
}

void SpecMessages::showCalcExample() {
  Console& con = v_.con;
  con.locate(v_.b.PromptRow + 2, v_.b.WorkLeft);
  con.emptyKeyboard();
  con.waitKey();
  con.print(kCalcExample);
}

void SpecMessages::beginAssignError(const Text& line, bool withExample) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  if (b.EditMode != 0)
    con.locate(b.PromptRow, b.WorkLeft);
  else
    continueList();
  s_.SpecErrorShown = 1;
  blankTwoLines();
  con.print(line);
  AssignErrorShown = true;
  con.emptyKeyboard();
  con.waitKey();
  if (withExample) {
    con.locate(con.cursorRow() + 1, b.WorkLeft);
    con.print(kAssignExample);
  }
}

void SpecMessages::showError96() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  if (b.EditMode == 0 && s_.SpecErrorShown == 0) {
    v_.frame.drawFrame();
    con.locate(2, b.WorkLeft);
  }
  con.locate(b.PromptRow, b.WorkLeft);
  blankTwoLines();
  con.print(kError96Head + integerItem(static_cast<long>(s_.CheckedField)) + kError96Tail);
  s_.SpecErrorShown = 1;
  if (b.EditMode == 0) v_.prompts.pressAnyKey();
}

void SpecMessages::blankTwoLines() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  int row = con.cursorRow();
  con.print(spaces(b.WorkWidth));
  con.locate(row + 1, b.WorkLeft);
  con.print(spaces(b.WorkWidth));
  con.locate(row, b.WorkLeft);
}

}  // namespace varnok
