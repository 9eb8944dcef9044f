#include "terminal/terminal_keys.hpp"

#include <curses.h>
#include <signal.h>

#include <algorithm>
#include <optional>

namespace varnok {

namespace {

constexpr char kCtrlC[] = "\x03";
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

bool TerminalKeys::readNow() {
  timeout(0);
  wint_t wch = 0;
  const int rc = get_wch(&wch);
  if (rc == ERR) return false;
  emptyWakes_ = 0;
  if (rc == KEY_CODE_YES) {
    if (wch == KEY_RESIZE) {
      display_.resized();
    } else if (auto input = fromKeyCode(static_cast<int>(wch))) {
      decoder_.feed(*input);
    }
    return true;
  }
  decoder_.feed(TermInput::character(static_cast<char32_t>(wch)));
  if (decoder_.takeRefused()) beep();
  return true;
}

bool TerminalKeys::readOnce(int milliseconds) {
  const Terminal::HeldSignals held;
  // A signal that came before the signals were held is seen by the caller.
  if (Terminal::stopSignal() || readNow()) return true;
  if (milliseconds == 0) return false;
  switch (terminal_.waitForInput(milliseconds, held)) {
    case Terminal::Wait::TimedOut:
      return false;
    case Terminal::Wait::Signal:
      return true;  // a resize is read next, a stop seen by the caller
    case Terminal::Wait::HungUp:
      hungUp_ = true;
      return true;
    case Terminal::Wait::Input:
      if (readNow()) return true;
      // A terminal that is readable with nothing to read, twice running, is
      // at its end (curses reads the end of file as no key); once can be
      // the first byte of a character whose rest is still coming.
      if (++emptyWakes_ >= 2) hungUp_ = true;
      return true;
  }
  return true;
}

Key TerminalKeys::next(bool wait) {
  using Clock = std::chrono::steady_clock;
  for (;;) {
    if (int sig = Terminal::stopSignal()) terminal_.stopForSignal(sig);
    if (hungUp_) terminal_.stopForSignal(SIGHUP);
    // Keys typed while the size notice stands were typed at a screen that
    // was not shown: they are dropped, not kept for the screen to come.
    // Ctrl+C, which the notice offers, leaves.
    while (decoder_.hasKey() && display_.tooSmall())
      if (decoder_.take() == kCtrlC) terminal_.stopForSignal(SIGINT);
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
        if (readOnce(wait ? static_cast<int>(left) : 0)) continue;
        break;
      }
      case KeyDecoder::Waiting::Nothing:
        if (readOnce(wait ? -1 : 0)) continue;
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
