// Turns what a terminal delivers (characters and the keys curses has
// recognised) into the keys DOS delivers: one character, or NUL and a scan
// code. Plain values in, keys out, so the rules are testable without a
// terminal.
//
// Alt arrives as ESC followed by the key, and so do the escape sequences
// curses did not recognise. An ESC is held back until the rest of its burst
// shows what it led: a key with Alt, a complete sequence (decoded by its
// grammar, see escape_sequence.hpp; one that means no DOS key is dropped
// whole, never typed as text), or nothing (endOfBurst). A lone Esc has no
// use of its own in VARNOK, so it waits up to a second for a digit or a
// function key that it turns into Alt+that key, at the pace people type;
// when anything else follows, or the second passes (prefixExpired), it is
// the Esc key.
//
// Alternate bindings, for keys that terminals and window managers commonly
// take for themselves (the window manager closes the window on Alt+F4, many
// terminal emulators open their help on F1 and their menu on F10):
//
//   Ctrl+N             Alt+F4 (the note pad)
//   Ctrl+F             F1
//   Ctrl+T             F10
//   Esc, then F1-F10   Alt+F1 - Alt+F10 (within a second)
//   Esc, then 1-8      Alt+1 - Alt+8 (the same; this is how Alt+digit
//                      arrives from most terminals anyway)
//
// Control characters are otherwise ignored by every entry, so these take
// nothing away.
//
// Mouse reports (see mouse_report.hpp) come out as mouse keys; a report
// that means nothing is dropped whole like any other sequence.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "platform/keys.hpp"

namespace varnok {

// A key curses has recognised by name.
enum class NamedKey {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  Enter,
  Backspace,
  BackTab,
  Center,
};

struct TermInput {
  enum Kind { Character, Function, Named } kind = Character;
  char32_t ch = 0;   // Character: a Unicode character
  int function = 0;  // Function: F1 = 1 ... (F13-F24 shifted, F25-F36 with Ctrl, F49-F60 with Alt)
  NamedKey named = NamedKey::Enter;

  static TermInput character(char32_t c) { return {Character, c, 0, NamedKey::Enter}; }
  static TermInput functionKey(int n) { return {Function, 0, n, NamedKey::Enter}; }
  static TermInput key(NamedKey k) { return {Named, 0, 0, k}; }
};

class KeyDecoder {
 public:
  // What the decoder waits for before it can tell what was typed.
  enum class Waiting {
    Nothing,
    Burst,   // an ESC or an unfinished sequence: the rest follows at once or never
    Prefix,  // a lone Esc: a digit or function key within a second makes it Alt
  };

  void feed(const TermInput& input);
  // Nothing more came with the ESC or sequence being read.
  void endOfBurst();
  // The second after a lone Esc has passed: it was the Esc key.
  void prefixExpired();
  Waiting waiting() const;
  bool hasKey() const { return !ready_.empty(); }
  Key take();
  // Forgets everything typed ahead, a held ESC included.
  void clear();
  // Whether a character the code page lacks was typed since the last call:
  // it cannot be entered, and the terminal rings the bell for it.
  bool takeRefused() { return std::exchange(refused_, false); }

 private:
  enum class Sequence { None, Escape, Csi, Ss3, LinuxFunction, X10Mouse };

  void plain(const TermInput& input);
  void afterEscape(const TermInput& input);
  // ESC and "[" or "O" read: the rest of a CSI or SS3 sequence follows.
  void startSequence(char32_t introducer);
  void inSequence(const TermInput& input);
  void inX10Report(const TermInput& input);
  // A decoded key; a lone Esc before it makes a digit or function key Alt.
  void emit(const Key& k);
  void push(Key k) { ready_.push_back(std::move(k)); }

  Sequence sequence_ = Sequence::None;
  std::string parameters_;  // of the sequence being read (an X10 report's bytes)
  bool overlong_ = false;   // its parameters overran any key's
  bool loneEscape_ = false;
  bool refused_ = false;
  std::deque<Key> ready_;
};

}  // namespace varnok
