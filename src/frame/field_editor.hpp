// The one field editor of the program. FieldEditModel is the editor as a
// model: its state (buffer, cursor column, insert mode) moves by keys and it
// reports what to draw and when the entry ends, so its exit-code table can be
// tested without a screen. FieldEditor::editField drives it on the console.
#pragma once
#include "platform/keys.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;

class FieldEditor {
 public:
  explicit FieldEditor(Varnok& v) : v_(v) {}
  // Edits EditBuffer on the cursor row from column `start` to column `end`
  // (the cursor is on the field's first position), with the block's
  // EditMode. Sets Varnok::ExitKey and KeyText.
  void editField(int start, int end);
  // Replaces each of the first n characters of EditBuffer found in
  // CharMapFrom by the character at the same place in CharMapTo.
  void translateInput(int n);

  Text EditBuffer;
  bool LetterEndsInput = false;  // the letter-ends-input option (menu choice entry)

 private:
  Varnok& v_;
};

}  // namespace varnok
