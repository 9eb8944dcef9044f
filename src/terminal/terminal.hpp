// The terminal session: curses set up for VARNOK and taken down again on
// every way out. Constructing one puts the terminal into the program's mode
// (locale from the environment, raw keys without echo, keypad decoding, a
// short Esc delay, colours); restore() or the destructor gives the
// terminal back as it was. A terminal type curses does not know, or one that
// cannot place the cursor (TERM=dumb), is refused before it is touched. Only one session exists at a time (curses keeps
// its state per process).
//
// The mouse is the caller's choice (reportMouse): a user may want the
// terminal's own selection instead.
//
// SIGINT, SIGTERM and SIGHUP only raise a flag here; the key wait sees it and
// calls stopForSignal, which restores the terminal and ends the program with
// 128 + the signal number (130, 143, 129), leaving the block file untouched.
// A terminal that goes away without a hang-up signal (end of file, POLLHUP)
// ends the run the same way as SIGHUP.
#pragma once
#include <signal.h>

#include <bitset>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "terminal/cell_style.hpp"

namespace varnok {

class TerminalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Terminal {
 public:
  // The terminal of this process (standard input and output, $TERM).
  Terminal();
  // A terminal of the given type on the given streams (a pseudo-terminal in
  // tests and benchmarks). An empty type means $TERM.
  Terminal(const std::string& type, std::FILE* out, std::FILE* in);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Leaves curses mode; safe to call more than once. Mouse reports asked
  // for are turned off first.
  void restore();

  // Asks for mouse reports (SGR, presses, releases and the wheel) where the
  // terminal offers them: its description knows a mouse (kmous or XM), or it
  // is of the xterm family. Returns whether it asked.
  bool reportMouse();
  bool reportsMouse() const { return mouse_; }

  bool utf8() const { return utf8_; }
  ColorMode colorMode() const { return colorMode_; }
  // Defines the style's colour pair the first time a cell of it is drawn:
  // only the pairs a design shows are ever set up.
  void usePair(const CellStyle& style) {
    if (style.pair > 0 && !pairsDefined_[static_cast<size_t>(style.pair)]) definePair(style);
  }
  // The terminal's present size.
  int rows() const;
  int columns() const;

  // The signal that asked the program to stop, 0 when none has.
  static int stopSignal();

  // The stop signals and SIGWINCH held back for the life of the object, so
  // that one arriving between the last look at the flags and a wait still
  // ends that wait.
  class HeldSignals {
   public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    const sigset_t& before() const { return before_; }

   private:
    sigset_t before_;
  };
  enum class Wait { Input, TimedOut, Signal, HungUp };
  // Blocks in the kernel until the terminal has input, `milliseconds` have
  // passed (never, when negative), a held signal arrives or the terminal
  // goes away.
  Wait waitForInput(int milliseconds, const HeldSignals& held) const;
  // Restores the terminal and ends the program for that signal.
  [[noreturn]] void stopForSignal(int signal);

 private:
  void start(const char* type, std::FILE* out, std::FILE* in);
  void definePair(const CellStyle& style);
  void* screen_ = nullptr;  // the curses SCREEN
  std::FILE* out_ = nullptr;
  int inFd_ = -1;
  bool active_ = false;
  bool alternateScreen_ = false;
  bool utf8_ = false;
  bool mouse_ = false;
  ColorMode colorMode_ = ColorMode::Mono;
  std::bitset<128> pairsDefined_;
};

}  // namespace varnok
