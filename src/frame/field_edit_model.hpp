// The field editor as a model, with no screen: a fixed-width text edited in
// overtype mode, with an insert mode on demand. Keys move its state (buffer,
// cursor column, insert mode, no-translation flag); after each key it tells
// what to draw, and when the entry has ended, which EditExit ended it.
//
// Columns are screen columns: the field runs from start S to end E, and
// buffer character i belongs to column S + i - 1. The buffer holds at least
// E - S + 1 characters; only those are edited.
#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "frame/exit_codes.hpp"
#include "platform/design_codes.hpp"
#include "platform/keys.hpp"
#include "platform/text.hpp"

namespace varnok {

// Replaces each of the first n characters of s that occurs in `from` by the
// character at the same position of `to`.
void translateInput(Text& s, int n, std::string_view from, std::string_view to);

class FieldEditModel {
 public:
  struct Settings {
    EditMode editMode = EditMode::Fields;
    int inputCharLimit = 126;
    bool letterEndsInput = false;
    // Views of the maps, which outlive the entry (the block's, or literals):
    // an entry is made for every field edited, and copying the two maps was
    // a good part of its cost.
    std::string_view charMapFrom;
    std::string_view charMapTo;
  };
  // Something to draw on the field's row after a key.
  struct Paint {
    int column;
    Text text;
    bool operator==(const Paint&) const = default;
  };

  // `column` is where the cursor stands when the edit begins (normally S).
  FieldEditModel(int start, int end, int column, Text buffer, Settings settings);

  // Takes one key as the keyboard delivers it (one character, or NUL and a
  // scan code). Keys after the end of the entry are not taken.
  void press(const Key& key);

  bool finished() const { return finished_; }
  EditExit exitKey() const { return exitKey_; }
  // The last key; for an extended key its second character only.
  const Text& keyText() const { return keyText_; }
  const Text& buffer() const { return buffer_; }
  // The buffer handed over when the entry has ended; the model keeps none.
  Text takeBuffer() { return std::move(buffer_); }
  int column() const { return column_; }
  bool insertMode() const { return insert_; }
  bool noTranslation() const { return noTranslation_; }
  int start() const { return start_; }
  int end() const { return end_; }
  // What the last key asks to be drawn: a stored character at its column, or
  // the whole field from S.
  const std::vector<Paint>& paints() const { return paints_; }
  // Last scan line of the cursor to show while waiting for the next key:
  // the normal shape (0 to bottomLine) or, in insert mode, the lower half
  // cut off (0 to half of bottomLine, rounded down).
  int cursorLastLine(int bottomLine) const { return insert_ ? bottomLine / 2 : bottomLine; }

 private:
  int width() const { return end_ - start_ + 1; }
  void pressNormal(const Key& key);
  void pressInsert(const Key& key);
  void store(char ch);
  void cursorRight(char ch);
  void endEntry();               // ends with translation of what lies before the cursor
  void leave(EditExit exitKey);  // ends at once, nothing translated
  void reprint();

  int start_, end_, column_;
  Text buffer_;
  Settings settings_;
  bool insert_ = false;
  bool noTranslation_ = false;
  bool finished_ = false;
  EditExit exitKey_ = EditExit::None;
  Text keyText_;
  std::vector<Paint> paints_;
};

}  // namespace varnok
