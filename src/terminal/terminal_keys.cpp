#include "terminal/terminal_keys.hpp"

#include <curses.h>

#include <algorithm>
#include <optional>

namespace varnok {

namespace {

constexpr int kWaitSlice = 100;  // milliseconds per wait in the kernel
// How long a lone Esc waits for the digit or function key it makes Alt: a
// person's pace, not a terminal's.
constexpr std::chrono::milliseconds kPrefixPatience{1000};

}  // namespace

std::optional<TermInput> fromKeyCode(int code) {
  if (code > KEY_F0 && code <= KEY_F(63)) return TermInput::functionKey(code - KEY_F0);
  switch (code) {
    case KEY_UP:
      return TermInput::key(NamedKey::Up);
    case KEY_DOWN:
      return TermInput::key(NamedKey::Down);
    case KEY_LEFT:
      return TermInput::key(NamedKey::Left);
    case KEY_RIGHT:
      return TermInput::key(NamedKey::Right);
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND:
      return TermInput::key(NamedKey::Home);
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT:
      return TermInput::key(NamedKey::End);
    case KEY_PPAGE:
    case KEY_A3:
      return TermInput::key(NamedKey::PageUp);
    case KEY_NPAGE:
    case KEY_C3:
      return TermInput::key(NamedKey::PageDown);
    case KEY_IC:
      return TermInput::key(NamedKey::Insert);
    case KEY_DC:
      return TermInput::key(NamedKey::Delete);
    case KEY_ENTER:
      return TermInput::key(NamedKey::Enter);
    case KEY_BACKSPACE:
      return TermInput::key(NamedKey::Backspace);
    case KEY_BTAB:
      return TermInput::key(NamedKey::BackTab);
    case KEY_B2:
      return TermInput::key(NamedKey::Center);
  }
  return std::nullopt;
}

bool TerminalKeys::readOnce(int milliseconds) {
  timeout(milliseconds);
  wint_t wch = 0;
  const int rc = get_wch(&wch);
  if (rc == ERR) return false;
  if (rc == KEY_CODE_YES) {
    if (wch == KEY_RESIZE) {
      display_.resized();
    } else if (auto input = fromKeyCode(static_cast<int>(wch))) {
      decoder_.feed(*input);
    }
    return true;
  }
  decoder_.feed(TermInput::character(static_cast<char32_t>(wch)));
  return true;
}

Key TerminalKeys::next(bool wait) {
  using Clock = std::chrono::steady_clock;
  for (;;) {
    if (int sig = Terminal::stopSignal()) terminal_.stopForSignal(sig);
    // Keys typed while the size notice stands were typed at a screen that
    // was not shown: they are dropped, not kept for the screen to come.
    while (decoder_.hasKey() && display_.tooSmall()) decoder_.take();
    if (decoder_.hasKey()) return decoder_.take();
    switch (decoder_.waiting()) {
      case KeyDecoder::Waiting::Burst:
        // Curses has already waited the Esc delay after the ESC; the rest
        // of a sequence comes as close behind it.
        if (!readOnce(get_escdelay())) {
          decoder_.endOfBurst();
          if (decoder_.waiting() == KeyDecoder::Waiting::Prefix) prefixEnds_ = Clock::now() + kPrefixPatience;
        }
        continue;
      case KeyDecoder::Waiting::Prefix: {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(prefixEnds_ - Clock::now()).count();
        if (left <= 0) {
          decoder_.prefixExpired();
          continue;
        }
        if (readOnce(wait ? static_cast<int>(std::min<long long>(kWaitSlice, left)) : 0)) continue;
        break;
      }
      case KeyDecoder::Waiting::Nothing:
        if (readOnce(wait ? kWaitSlice : 0)) continue;
        break;
    }
    if (!wait) return {};
  }
}

void TerminalKeys::discardTypeAhead() {
  flushinp();
  decoder_.clear();
}

}  // namespace varnok
