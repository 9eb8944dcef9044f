/*
 * Holds the state of one field being edited and changes it key by key, drawing nothing itself:
 * paints_ collects what the last key altered on screen. press sends a key to pressInsert or
 * pressNormal depending on insert_. An entry finishes through endEntry, which translates the
 * characters before the cursor, or through leave, which keeps them as typed; after that, keys are
 * ignored. Columns are inclusive, and column_ - start_ is the index into buffer_.
 */
#include "frame/field_edit_model.hpp"

#include <algorithm>
#include <stdexcept>

namespace varnok {

// Looks at the first n characters at most. A character whose place in `from` has no partner in
// `to` stays: with "abc" and "AB", n = 2 turns "cab" into "cAb".
void translateInput(Text& s, int n, std::string_view from, std::string_view to) {
  int limit = std::min(n, static_cast<int>(s.size()));
  for (int i = 0; i < limit; ++i) {
    size_t p = from.find(s[static_cast<size_t>(i)]);
    if (p != std::string_view::npos && p < to.size()) s[static_cast<size_t>(i)] = to[p];
  }
}

namespace {

// Extended key codes as the editor numbers them: scan code minus 54.

constexpr int kBackspace = 8, kEnter = 13;

bool isLetter(unsigned char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// With the letter-ends-input option on, only the blank, digits and letters
// are taken; the marks and symbols between them are not even seen.
bool isMark(unsigned char ch) {
  // Control codes are not marks, so Backspace and Enter still get through.
  return (ch >= 33 && ch <= 47) || (ch >= 58 && ch <= 64) || (ch >= 91 && ch <= 96) || ch > 122;
}

}  // namespace

FieldEditModel::FieldEditModel(int start, int end, int column, Text buffer, Settings settings)
    : start_(start), end_(end), column_(column), buffer_(std::move(buffer)), settings_(settings) {
  // Must come before the clamp, which is undefined when its lower bound exceeds the upper.
  if (end_ < start_) throw std::invalid_argument("field end column before its start column");
  // The caller places the cursor on the field; a short buffer is blank-padded
  // so that every position of the field can hold a character.
  column_ = std::clamp(column_, start_, end_);
  if (static_cast<int>(buffer_.size()) < width()) buffer_.resize(static_cast<size_t>(width()), ' ');
}

void FieldEditModel::press(const Key& key) {
  // The paints of the previous key are lost here, so they have to be used before the next press.
  paints_.clear();
  if (finished_ || key.empty()) return;
  if (insert_)
    pressInsert(key);
  else
    pressNormal(key);
}

void FieldEditModel::pressNormal(const Key& key) {
  const bool extended = key.size() == 2;
  const EditMode mode = settings_.editMode;
  const auto ch = static_cast<unsigned char>(extended ? key[1] : key[0]);
  // Returns before exitKey_ and keyText_ are set, so a dropped mark leaves both as they were.
  if (!extended && settings_.letterEndsInput && isMark(ch)) return;

  // The default if storing a character ends the entry; the branches below replace it for other
  // endings.
  exitKey_ = extended ? EditExit::Extended : EditExit::Full;
  keyText_ = Text(1, static_cast<char>(ch));

  // Alt+1 .. Alt+8 put characters 120-127 into a one-character field as
  // they are; the translation would change them.
  if (mode == EditMode::Labels && start_ == end_ && extended && ch >= scan::Alt1 && ch <= scan::Alt8) {
    // Must be set before store: in a one-character field store ends the entry at once, and
    // endEntry reads the flag and clears it.
    noTranslation_ = true;
    store(static_cast<char>(ch));
    return;
  }

  if (extended) {
    const bool arrows = mode == EditMode::Fields || mode == EditMode::Labels;
    const bool oneChar = mode == EditMode::Labels && start_ == end_;
    switch (ch) {
      case scan::F1:
        return leave(EditExit::F1);
      case scan::F2:
        return leave(EditExit::F2);
      case scan::F3:
        return leave(EditExit::F3);
      case scan::AltF4:
        return leave(EditExit::AltF4);
      case scan::F4:
        return leave(EditExit::F4);
      case scan::F5:
        return leave(EditExit::F5);
      default:
        break;
    }
    if (ch == scan::F6 && mode == EditMode::Fields) {
      // F6 goes through endEntry, so unlike the keys that use leave it translates the input.
      exitKey_ = EditExit::F6;
      return endEntry();
    }
    if (oneChar && ch == scan::F7) return leave(EditExit::F7);
    if (oneChar && ch == scan::F8) return leave(EditExit::F8);
    if (oneChar && ch == scan::F9) return leave(EditExit::F9);
    if (oneChar && ch == scan::F10) return leave(EditExit::F10);
    if (mode == EditMode::MessageArea && ch == scan::PgUp) return leave(EditExit::PgUp);
    if (mode == EditMode::MessageArea && ch == scan::PgDn) return leave(EditExit::PgDn);
    if (ch == scan::Up && arrows) return leave(EditExit::Up);
    // Tested before the general Left below, which would otherwise move the cursor in front of the
    // field.
    if (ch == scan::Left && column_ == start_ && arrows) return leave(EditExit::Up);
    if (ch == scan::Down && arrows) return leave(EditExit::Down);
    if (ch == scan::End && (mode == EditMode::Fields || mode == EditMode::Picture || mode == EditMode::Labels ||
                            mode == EditMode::MessageArea))
      return leave(EditExit::End);
    if (ch == scan::Home && mode == EditMode::Fields) return leave(EditExit::Home);
    if (ch == scan::Right) {
      exitKey_ = EditExit::Right;
      return cursorRight(static_cast<char>(ch));
    }
    if (ch == scan::Left) {
      // Stepping back only moves the cursor; nothing is erased.
      if (--column_ < start_) {
        if (mode == EditMode::Labels || mode == EditMode::MessageArea) return leave(EditExit::Back);
        column_ = start_;
      }
      return;
    }
    if (ch == scan::Del) {
      // Closes the gap from the right and marks the freed last position: "ABCDE" with the cursor
      // on B becomes "ACDE_".
      const int at = column_ - start_;
      for (int i = at; i < width() - 1; ++i) buffer_[static_cast<size_t>(i)] = buffer_[static_cast<size_t>(i + 1)];
      buffer_[static_cast<size_t>(width() - 1)] = '_';
      return reprint();
    }
    if (ch == scan::Ins) insert_ = true;
    return;  // any other extended key is ignored
  }

  if (ch == kBackspace) {
    // Moves like Left and erases nothing.
    if (--column_ < start_) {
      if (mode == EditMode::Labels || mode == EditMode::MessageArea) return leave(EditExit::Back);
      column_ = start_;
    }
    return;
  }
  if (ch == kEnter) {
    exitKey_ = EditExit::Enter;
    return endEntry();
  }
  if (ch < ' ' || ch > settings_.inputCharLimit) return;  // Tab, Esc, other controls
  store(static_cast<char>(ch));
}

void FieldEditModel::pressInsert(const Key& key) {
  const bool extended = key.size() == 2;
  const auto ch = static_cast<unsigned char>(extended ? key[1] : key[0]);
  keyText_ = Text(1, static_cast<char>(ch));
  // A key that cannot be inserted, or no room to insert it, ends insert mode
  // and is dropped.
  if (extended || ch < ' ' || ch > settings_.inputCharLimit || column_ == end_) {
    // This includes Enter and the function keys: the first press only ends insert mode, and a
    // second one acts.
    insert_ = false;
    return;
  }
  const int at = column_ - start_;
  // Runs from the right so that each character is copied before it is overwritten; the last one
  // drops out. Inserting X at B turns "ABCDE" into "AXBCD".
  for (int i = width() - 1; i > at; --i) buffer_[static_cast<size_t>(i)] = buffer_[static_cast<size_t>(i - 1)];
  buffer_[static_cast<size_t>(at)] = static_cast<char>(ch);
  reprint();
  // Reaching the last column ends insert mode but not the entry.
  if (++column_ >= end_) insert_ = false;
}

void FieldEditModel::store(char ch) {
  buffer_[static_cast<size_t>(column_ - start_)] = ch;
  // Recorded before cursorRight moves column_ on.
  paints_.push_back({column_, Text(1, ch)});
  cursorRight(ch);
}

void FieldEditModel::cursorRight(char ch) {
  ++column_;
  // column_ has already moved, so column_ - 1 is where the character went; only a letter in the
  // first position ends the entry early.
  if (settings_.letterEndsInput && column_ - 1 == start_ && isLetter(static_cast<unsigned char>(ch))) return endEntry();
  if (column_ > end_) endEntry();
}

void FieldEditModel::endEntry() {
  // Only what lies before the cursor is translated: start_ 10 and column_ 13 give three
  // characters. A full field has column_ at end_ + 1, so all of it is covered. With the cursor on
  // start_ nothing changes.
  if (column_ > start_ && !noTranslation_)
    translateInput(buffer_, column_ - start_, settings_.charMapFrom, settings_.charMapTo);
  finished_ = true;
  noTranslation_ = false;
}

void FieldEditModel::leave(EditExit exitKey) {
  exitKey_ = exitKey;
  finished_ = true;
  noTranslation_ = false;
}

// Inserting and deleting shift everything right of the cursor, so the whole field is painted,
// without any part of buffer_ beyond its width.
void FieldEditModel::reprint() { paints_.push_back({start_, buffer_.substr(0, static_cast<size_t>(width()))}); }

}  // namespace varnok
