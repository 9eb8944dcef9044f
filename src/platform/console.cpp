#include "platform/console.hpp"

#include <optional>
#include <utility>

namespace varnok {

Key ScriptedKeys::next(bool) {
  if (keys_.empty()) {
    if (!fallback_.empty()) return fallback_;
    throw KeysExhausted();
  }
  Key k = std::move(keys_.front());
  keys_.pop_front();
  return k;
}

void Console::locate(int row, int column, bool visible, int firstLine, int lastLine) {
  locate(row, column, visible);
  setCursorShape(firstLine, lastLine);
}

void Console::setCursorShape(int firstLine, int lastLine) {
  screen_.cursor().firstLine = firstLine;
  screen_.cursor().lastLine = lastLine;
}

Key Console::take(bool wholeKey) {
  Key k;
  if (wholeKey && buffer_.size() >= 2 && buffer_[0] == '\0') {
    k = buffer_.substr(0, 2);
    buffer_.erase(0, 2);
  } else {
    k = buffer_.substr(0, 1);
    buffer_.erase(0, 1);
  }
  return k;
}

Key Console::sourceKey() {
  for (;;) {
    if (!clicked_.empty()) {
      Key k = std::move(clicked_.front());
      clicked_.pop_front();
      return k;
    }
    Key k = keys_->next(true);
    const std::optional<MouseEvent> event = mouseEventOf(k);
    if (!event) return k;
    const std::vector<Key> keys = hotAreas_.keysFor(*event);
    clicked_.assign(keys.begin(), keys.end());
  }
}

Key Console::nextKey() {
  if (buffer_.empty()) {
    flush();
    // A whole key, as a key source delivers one, goes straight to the
    // caller: the way through the buffer cost as much as the rest of reading
    // a key. Anything else is taken apart in the buffer.
    Key k = sourceKey();
    if (k.size() == 1 || (k.size() == 2 && k[0] == '\0')) return k;
    buffer_ += k;
    while (buffer_.empty()) buffer_ += sourceKey();
  }
  return take(true);
}

Key Console::waitKey() {
  if (buffer_.empty()) {
    flush();
    while (buffer_.empty()) buffer_ += sourceKey();
  }
  return take(false);
}

void Console::emptyKeyboard() {
  buffer_.clear();
  keys_->discardTypeAhead();
}

}  // namespace varnok
