#include "help/note_pad.hpp"

#include <utility>

#include "frame/dialog.hpp"
#include "frame/varnok.hpp"

namespace varnok {

namespace {
const Text kHeader = "TAKE NOTES!" + spaces(15) + "PRESS  End Key  WHEN DONE";
}  // namespace

void NotePad::takeNotes() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  b.NoteLines.ensure(3);

  v_.paint(Colour::Reverse);
  con.locate(b.PromptRow - 1, b.WorkLeft);
  con.print(kHeader);
  if (con.cursorColumn() <= b.WorkWidth + 1) con.print(spaces(b.WorkWidth + 2 - con.cursorColumn()));
  con.locate(b.HintRow, b.WorkLeft);
  con.print(spaces(b.WorkWidth));

  // A line runs from WorkLeft + 1 to WorkWidth and is stored as the editor
  // hands it back, at that full width, so the caller and the design menu
  // program see the same text whichever key ended it. A line that arrives
  // shorter (empty at first) is shown and edited padded: the text the message
  // area held before must not show through beside it.
  const int start = b.WorkLeft + 1;
  const int end = b.WorkWidth;
  const int width = end - start + 1;
  bool done = false;
  while (!done) {
    v_.paint(Colour::Entry);
    for (int i = 1; i <= 3; ++i) {
      con.locate(b.PromptRow + i - 1, b.WorkLeft);
      con.print(" " + padTo(b.NoteLines(i), width) + " ");
    }
    for (int i = 1; i <= 3; ++i) {
      con.locate(b.PromptRow + i - 1, start);
      EditResult entry;
      {
        EditModeGuard mode(b);
        entry = v_.editor.editField(start, end, padTo(b.NoteLines(i), width));
      }
      b.NoteLines(i) = std::move(entry.text);
      const EditExit key = entry.exit;
      if (key == EditExit::Back) break;  // before line i's first position: all lines again
      if (key == EditExit::F1 || key == EditExit::F2 || key == EditExit::F3 || key == EditExit::End) {
        done = true;
        break;
      }
    }
  }

  v_.paint(Colour::Reverse);
  con.locate(b.PromptRow - 1, b.WorkLeft);
  con.print(repeatText(b.FrameChars(1), b.WorkWidth));
  v_.paint(Colour::Normal);
  v_.frame.clearMessageArea();
}

}  // namespace varnok
