// The one field editor of the program. FieldEditModel is the editor as a
// model: its state (buffer, cursor column, insert mode) moves by keys and it
// reports what to draw and when the entry ends, so its exit-code table can be
// tested without a screen. FieldEditor::editField drives it on the console
// and hands back what the entry ended with.
#pragma once
#include "frame/exit_codes.hpp"
#include "platform/keys.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;

// What an entry hands back: why it ended, the field's text as edited and
// the key read last (for an extended key its second character only).
struct EditResult {
  EditExit exit = EditExit::None;
  Text text;
  Text keyText;
};

// Whether a letter typed on the first position ends the entry at once (the
// menu choice's entry).
enum class LetterEnds { No, Yes };

class FieldEditor {
 public:
  explicit FieldEditor(Varnok& v) : v_(v) {}
  // Edits `text` on the cursor row from column `start` to column `end` (the
  // cursor is on the field's first position), with the block's EditMode.
  EditResult editField(int start, int end, const Text& text, LetterEnds letterEnds = LetterEnds::No);

 private:
  Varnok& v_;
};

}  // namespace varnok
