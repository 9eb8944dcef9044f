#include "frame/field_edit_model.hpp"

#include <algorithm>
#include <stdexcept>

namespace varnok {

void translateText(Text& s, int n, const Text& from, const Text& to) {
  int limit = std::min(n, static_cast<int>(s.size()));
  for (int i = 0; i < limit; ++i) {
    size_t p = from.find(s[static_cast<size_t>(i)]);
    if (p != Text::npos && p < to.size()) s[static_cast<size_t>(i)] = to[p];
  }
}

namespace {

// Extended key codes as the editor numbers them: scan code minus 54.
namespace code {
constexpr int F1 = 5, F2 = 6, F3 = 7, F4 = 8, F5 = 9, F6 = 10, F7 = 11, F10 = 14;
constexpr int Home = 17, Up = 18, PgUp = 19, Left = 21, Right = 23, End = 25, Down = 26, PgDn = 27,
              Ins = 28, Del = 29, AltF4 = 53;
}  // namespace code

constexpr int kBackspace = 8, kEnter = 13;

bool isLetter(unsigned char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// With the letter-ends-input option on, only the blank, digits and letters
// are taken; the marks and symbols between them are not even seen.
bool isMark(unsigned char ch) {
  return (ch >= 33 && ch <= 47) || (ch >= 58 && ch <= 64) || (ch >= 91 && ch <= 96) || ch > 122;
}

}  // namespace

FieldEditModel::FieldEditModel(int start, int end, int column, Text buffer, Settings settings)
    : start_(start), end_(end), column_(column), buffer_(std::move(buffer)), settings_(std::move(settings)) {
  if (end_ < start_) throw std::invalid_argument("field end column before its start column");
  // The caller places the cursor on the field; a short buffer is blank-padded
  // so that every position of the field can hold a character.
  column_ = std::clamp(column_, start_, end_);
  if (static_cast<int>(buffer_.size()) < width()) buffer_.resize(static_cast<size_t>(width()), ' ');
}

void FieldEditModel::press(const Key& key) {
  paints_.clear();
  if (finished_ || key.empty()) return;
  if (insert_)
    pressInsert(key);
  else
    pressNormal(key);
}

void FieldEditModel::pressNormal(const Key& key) {
  const bool extended = key.size() == 2;
  const int mode = settings_.editMode;
  const auto ch = static_cast<unsigned char>(extended ? key[1] : key[0]);
  if (!extended && settings_.letterEndsInput && isMark(ch)) return;

  exitKey_ = extended ? 2 : 1;
  keyText_ = Text(1, static_cast<char>(ch));

  // Alt+1 .. Alt+8 put characters 120-127 into a one-character field as
  // they are; the translation would change them.
  if (mode == 6 && start_ == end_ && extended && ch >= 120 && ch <= 127) {
    noTranslation_ = true;
    store(static_cast<char>(ch));
    return;
  }

  if (extended) {
    const int c = ch - 54;
    if (c == code::F1 || c == code::F2 || c == code::F3 || c == code::AltF4) return leave(c);
    if (c == code::F4) return leave(11);
    if (c == code::F5) return leave(14);
    if (c == code::F6 && mode == 0) {
      exitKey_ = 10;
      return endEntry();
    }
    if (mode == 6 && start_ == end_ && c >= code::F7 && c <= code::F10) return leave(c + 29);
    if (mode == 20 && (c == code::PgUp || c == code::PgDn)) return leave(c);
    const bool arrows = mode == 0 || mode == 6;
    if (c == code::Up && arrows) return leave(3);
    if (c == code::Left && column_ == start_ && arrows) return leave(3);
    if (c == code::Down && arrows) return leave(4);
    if (c == code::End && (mode == 0 || mode == 2 || mode == 6 || mode == 20)) return leave(9);
    if (c == code::Home && mode == 0) return leave(16);
    if (c == code::Right) {
      exitKey_ = 12;
      return cursorRight(static_cast<char>(ch));
    }
    if (c == code::Left) {
      // Stepping back only moves the cursor; nothing is erased.
      if (--column_ < start_) {
        if (mode == 6 || mode == 20) return leave(8);
        column_ = start_;
      }
      return;
    }
    if (c == code::Del) {
      const int at = column_ - start_;
      for (int i = at; i < width() - 1; ++i) buffer_[static_cast<size_t>(i)] = buffer_[static_cast<size_t>(i + 1)];
      buffer_[static_cast<size_t>(width() - 1)] = '_';
      return reprint();
    }
    if (c == code::Ins) insert_ = true;
    return;  // any other extended key is ignored
  }

  if (ch == kBackspace) {
    if (--column_ < start_) {
      if (mode == 6 || mode == 20) return leave(8);
      column_ = start_;
    }
    return;
  }
  if (ch == kEnter) {
    exitKey_ = 20;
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
    insert_ = false;
    return;
  }
  const int at = column_ - start_;
  for (int i = width() - 1; i > at; --i) buffer_[static_cast<size_t>(i)] = buffer_[static_cast<size_t>(i - 1)];
  buffer_[static_cast<size_t>(at)] = static_cast<char>(ch);
  reprint();
  if (++column_ >= end_) insert_ = false;
}

void FieldEditModel::store(char ch) {
  buffer_[static_cast<size_t>(column_ - start_)] = ch;
  paints_.push_back({column_, Text(1, ch)});
  cursorRight(ch);
}

void FieldEditModel::cursorRight(char ch) {
  ++column_;
  if (settings_.letterEndsInput && column_ - 1 == start_ && isLetter(static_cast<unsigned char>(ch)))
    return endEntry();
  if (column_ > end_) endEntry();
}

void FieldEditModel::endEntry() {
  if (column_ > start_ && !noTranslation_)
    translateText(buffer_, column_ - start_, settings_.charMapFrom, settings_.charMapTo);
  finished_ = true;
  noTranslation_ = false;
}

void FieldEditModel::leave(int exitKey) {
  exitKey_ = exitKey;
  finished_ = true;
  noTranslation_ = false;
}

void FieldEditModel::reprint() { paints_.push_back({start_, buffer_.substr(0, static_cast<size_t>(width()))}); }

}  // namespace varnok
