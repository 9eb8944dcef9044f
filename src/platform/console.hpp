// The console facade: the one way the program reaches the screen and the
// keyboard. It owns the screen model and a small keyboard buffer; what the
// screen looks like to a person (a terminal, nothing, a test) is a Display,
// where keys come from is a KeySource. Designers never know which one runs.
#pragma once
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/keys.hpp"
#include "platform/mouse.hpp"
#include "platform/screen.hpp"
#include "platform/text.hpp"

namespace varnok {

// Receives the screen whenever the program is about to wait for a key.
class Display {
 public:
  virtual ~Display() = default;
  virtual void show(const Screen& screen) = 0;
};

class NullDisplay : public Display {
 public:
  void show(const Screen&) override {}
};

// Delivers keys as DOS would: one character, or NUL and a scan code.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key; with wait, blocks until there is one (never spinning),
  // without, returns "" when none is waiting.
  virtual Key next(bool wait) = 0;
  // Drops keys typed ahead (the DOS habit before every question).
  virtual void discardTypeAhead() = 0;
};

// Thrown when a scripted keyboard has no key left and the program waits.
class KeysExhausted : public std::runtime_error {
 public:
  KeysExhausted() : std::runtime_error("keys exhausted") {}
};

// A script of keys: each key is typed when the program next waits or polls,
// so emptying the keyboard buffer never eats the script.
class ScriptedKeys : public KeySource {
 public:
  explicit ScriptedKeys(std::vector<Key> keys) : keys_(keys.begin(), keys.end()) {}
  Key next(bool) override;
  void discardTypeAhead() override {}
  size_t remaining() const { return keys_.size(); }
  void add(const std::vector<Key>& more) { keys_.insert(keys_.end(), more.begin(), more.end()); }
  // Answers every wait with `key` once the script is used up (batch runs).
  void answerExhaustedWith(Key key) { fallback_ = std::move(key); }

 private:
  std::deque<Key> keys_;
  Key fallback_;
};

class Console {
 public:
  Console(Display& display, KeySource& keys) : display_(&display), keys_(&keys) {}

  // Screen.
  void clearScreen() { screen_.clear(); }
  void locate(int row, int column) { screen_.locate(row, column); }
  void locate(int row, int column, bool visible) {
    screen_.locate(row, column);
    screen_.cursor().visible = visible;
  }
  void locate(int row, int column, bool visible, int firstLine, int lastLine);
  void showCursor(bool visible) { screen_.cursor().visible = visible; }
  void setCursorShape(int firstLine, int lastLine);
  void setColor(int fg, int bg) { screen_.setColor(fg, bg); }
  // Printing: a text as it stands; an integer item with its leading blank (or
  // "-") and one trailing blank; an integer right-aligned in a "##" picture.
  void print(const Text& text) { screen_.print(text); }
  void print(const char* bytes, size_t n) { screen_.print(bytes, n); }
  void printInt(long value) { screen_.print(integerItem(value)); }
  void printPictured(long value, const Text& picture) { screen_.print(picturedNumber(value, picture)); }
  void newline() { screen_.newline(); }
  int cursorRow() const { return screen_.cursor().row; }
  int cursorColumn() const { return screen_.cursor().column; }

  // Keyboard. nextKey is "poll until a key arrives" and blocks without
  // spinning; waitKey waits for exactly one character (the NUL of an
  // extended key stays apart from its scan code, which remains in the
  // buffer).
  Key nextKey();
  Key waitKey();
  // Keys typed ahead are dropped; the keys a click stands for are not: they
  // are one act of the user's, given whole.
  void emptyKeyboard();

  // The hot areas of the screens shown: a mouse event from the key source
  // becomes the keys they give, one per wait, or nothing.
  HotAreas& hotAreas() { return hotAreas_; }

  // Pushes the screen to the display (also done before every wait).
  void flush() { display_->show(screen_); }

  const Screen& screen() const { return screen_; }
  Screen& screen() { return screen_; }

 private:
  Key take(bool wholeKey);
  // The next key from the source, mouse events turned into their keys.
  Key sourceKey();
  Screen screen_;
  Display* display_;
  KeySource* keys_;
  std::string buffer_;  // characters typed but not yet read
  HotAreas hotAreas_;
  std::deque<Key> clicked_;  // the keys of the last click not yet read
};

}  // namespace varnok
