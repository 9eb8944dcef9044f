// Turns what a terminal delivers (characters and the keys curses has
// recognised) into the keys DOS delivers: one character, or NUL and a scan
// code. Plain values in, keys out, so the rules are testable without a
// terminal.
//
// Alt arrives as ESC followed by the key. An ESC is held back until the next
// input shows whether it led a key; when the terminal has nothing more to say
// (endOfBurst), it was the Esc key itself.
//
// Alternate bindings, for keys that terminals and window managers commonly
// take for themselves (the window manager closes the window on Alt+F4, many
// terminal emulators open their help on F1 and their menu on F10):
//
//   Ctrl+N             Alt+F4 (the note pad)
//   Ctrl+F             F1
//   Ctrl+T             F10
//   Esc, then F1-F10   Alt+F1 - Alt+F10 (as terminals that send Alt as a
//                      leading Esc do; typed by hand, press both quickly)
//   Esc, then 1-8      Alt+1 - Alt+8 (the same; this is how Alt+digit
//                      arrives from most terminals anyway)
//
// Control characters are otherwise ignored by every entry, so these take
// nothing away.
#pragma once
#include <cstdint>
#include <deque>

#include "platform/keys.hpp"

namespace varnok {

// A key curses has recognised by name.
enum class NamedKey {
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
  Enter, Backspace, BackTab, Center,
};

struct TermInput {
  enum Kind { Character, Function, Named } kind = Character;
  char32_t ch = 0;        // Character: a Unicode character
  int function = 0;       // Function: F1 = 1 ... (F13-F24 shifted, F25-F36 with Ctrl, F49-F60 with Alt)
  NamedKey named = NamedKey::Enter;

  static TermInput character(char32_t c) { return {Character, c, 0, NamedKey::Enter}; }
  static TermInput functionKey(int n) { return {Function, 0, n, NamedKey::Enter}; }
  static TermInput key(NamedKey k) { return {Named, 0, 0, k}; }
};

class KeyDecoder {
 public:
  void feed(const TermInput& input);
  // Nothing more is waiting: a held ESC was the Esc key.
  void endOfBurst();
  // True while an ESC waits to see what follows it.
  bool escapePending() const { return escape_; }
  bool hasKey() const { return !ready_.empty(); }
  Key take();
  // Forgets everything typed ahead, a held ESC included.
  void clear();

 private:
  void plain(const TermInput& input);
  void afterEscape(const TermInput& input);
  void push(Key k) { ready_.push_back(std::move(k)); }

  bool escape_ = false;
  std::deque<Key> ready_;
};

}  // namespace varnok
