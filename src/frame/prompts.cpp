#include "frame/prompts.hpp"

#include <algorithm>

#include "frame/varnok.hpp"

namespace varnok {

namespace {
const Text kPressAnyKey = ", PRESS ANY KEY TO PROCEED";
constexpr int kItemSpacing = 19;

// The function keys a one-key answer recognises, by scan code.
Answer answerOf(int scanCode) {
  switch (scanCode) {
    case scan::F1: return Answer::F1;
    case scan::F2: return Answer::F2;
    case scan::F3: return Answer::F3;
    case scan::F4: return Answer::F4;
    case scan::AltF4: return Answer::AltF4;
    default: return Answer::Other;
  }
}
}  // namespace

void Prompts::pressAnyKey() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  if (con.cursorColumn() > b.WorkWidth - 28) con.locate(con.cursorRow() + 1, b.WorkLeft);
  con.showCursor(true);
  con.print(kPressAnyKey);
  int row = con.cursorRow(), column = con.cursorColumn();
  int endColumn = row >= b.BottomRow ? b.WorkWidth : b.WorkWidth + 1;
  if (endColumn > column) {
    con.print(spaces(endColumn - column));
    con.locate(row, column);
  }
  con.emptyKeyboard();
  v_.KeyText = con.waitKey();
  con.showCursor(false);
}

void Prompts::readAnswer() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  con.showCursor(true);
  if (con.cursorRow() >= b.PromptRow) {
    int row = con.cursorRow();
    int column = std::max(con.cursorColumn(), b.WorkLeft);
    if (column < b.ScreenWidth) {
      con.print(spaces(b.ScreenWidth - column));
      con.locate(row, column);
    }
  }
  con.emptyKeyboard();
  v_.KeyText = con.nextKey();
  con.showCursor(false);
  v_.ExitKey = code(Answer::Other);
  if (v_.KeyText.size() == 2) {
    const Answer answer = answerOf(keyCode(v_.KeyText));
    if (answer != Answer::Other) {
      v_.ExitKey = code(answer);
      return;
    }
  } else {
    int p = instr(b.CharMapFrom, v_.KeyText);
    if (p > 0 && p <= static_cast<int>(b.CharMapTo.size())) v_.KeyText = charAt(b.CharMapTo, p);
  }
  con.print(v_.KeyText);
}

void Prompts::offerMenu(int count) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  if (v_.mono())
    con.setColor(15, 0);
  else
    con.setColor(15, 1);
  v_.frame.clearMessageArea();
  con.locate(b.PromptRow, b.WorkLeft + 3);
  con.print("ENTER =>");
  InputColumn = con.cursorColumn();
  con.print("__");

  MenuCount = count;
  ShownCount = 1;
  int row = b.PromptRow, column = b.WorkLeft + 22;
  for (int i = 1; i <= count; ++i) {
    int n = b.MenuItems(i);
    if (b.MenuTexts(3, n) != "Y") continue;
    if (column > b.ScreenWidth - 18) {
      ++row;
      column = b.WorkLeft + 22;
    }
    con.locate(row, column);
    // Printed piece by piece: the menu is offered again after every entry,
    // and the joined text was a temporary per item.
    con.print(b.MenuTexts(1, n));
    con.print("-");
    con.print(b.MenuTexts(2, n));
    column += kItemSpacing;
    ++ShownCount;
  }

  con.setColor(0, 7);
  con.locate(b.HintRow, b.WorkLeft);
  con.print(spaces(b.WorkWidth));
  con.setColor(7, 0);
}

void Prompts::readMenuChoice() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  MenuChoice = 0;
  con.locate(b.PromptRow, InputColumn);
  con.setColor(15, 0);
  con.print("__");
  con.locate(b.PromptRow, InputColumn);

  FieldEditor& editor = v_.editor;
  // Assigned as a Text: GCC 12 warns falsely (-Wrestrict) on this literal's
  // assignment once the table reads around it are inlined.
  editor.EditBuffer = Text(" ");
  editor.LetterEndsInput = true;
  editor.editField(InputColumn, InputColumn);
  editor.LetterEndsInput = false;

  switch (v_.editExit()) {
    case EditExit::F1: case EditExit::F2: case EditExit::F3: case EditExit::F4:
    case EditExit::PgUp: case EditExit::PgDn:
      return;
    default:
      break;
  }
  for (int i = 1; i <= MenuCount; ++i) {
    int n = b.MenuItems(i);
    if (b.MenuTexts(3, n) == "Y" && instr(editor.EditBuffer, b.MenuTexts(1, n)) > 0) {
      MenuChoice = i;
      return;
    }
  }
}

}  // namespace varnok
