#include "help/note_pad.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "frame/dialog.hpp"
#include "frame/prompt_hot_areas.hpp"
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
  HotAreas::Scope hot(con.hotAreas(), HotAreas::Layer::Alone);
  addLineAreas(start, end);
  bool done = false;
  while (!done) {
    v_.paint(Colour::Entry);
    for (int i = 1; i <= 3; ++i) {
      con.locate(b.PromptRow + i - 1, b.WorkLeft);
      con.print(" " + padTo(b.NoteLines(i), width) + " ");
    }
    for (int i = 1; i <= 3; ++i) {
      line_ = i;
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

void NotePad::addLineAreas(int start, int end) {
  const SharedBlock& b = v_.b;
  auto toLine = [this, start, end](const MouseEvent& click) {
    const int line = click.row - v_.b.PromptRow + 1;
    const int column = std::clamp(click.column, start, end);
    const int at = v_.con.cursorColumn();
    if (line == line_) return keysAlong(at, column);
    std::vector<Key> keys;
    int from = line_;
    if (line < from) {
      // Back before the first position starts again at the first line.
      keys = keysBackOut(at, start);
      from = 1;
    }
    keys.insert(keys.end(), static_cast<size_t>(line - from), kEnterKey);
    const std::vector<Key> along = keysAlong(start, column);
    keys.insert(keys.end(), along.begin(), along.end());
    return keys;
  };
  v_.con.hotAreas().add(HotArea{b.PromptRow, b.WorkLeft, b.PromptRow + 2, b.WorkWidth + 1, toLine});
}

}  // namespace varnok
