// Keys from a real terminal, decoded into DOS keys (see key_decoder.hpp for
// the decoding and the alternate bindings). A wait blocks in the kernel
// until a key, a signal or a change of the terminal's size arrives, so an
// idle program never wakes; a terminal that goes away (end of file, hang-up)
// ends the run as SIGHUP does. Keys typed while the terminal is too small
// for the screen are dropped: the notice stands in the screen's place, and
// they were meant for no screen; only Ctrl+C is heard there, and ends the
// run as SIGINT does. The decoder's clocks live here: the rest of an escape
// sequence gets the Esc delay, a lone Esc a second.
#pragma once
#include <chrono>
#include <optional>

#include "platform/console.hpp"
#include "terminal/key_decoder.hpp"
#include "terminal/terminal.hpp"
#include "terminal/terminal_display.hpp"

namespace varnok {

// A key code curses has recognised (KEY_PPAGE, the keypad's KEY_A3, F1 ...)
// as the decoder's input; nullopt for the ones with no DOS key.
std::optional<TermInput> fromKeyCode(int code);

class TerminalKeys : public KeySource {
 public:
  TerminalKeys(Terminal& terminal, TerminalDisplay& display) : terminal_(terminal), display_(display) {}
  Key next(bool wait) override;
  void discardTypeAhead() override;

 private:
  // One read from the terminal, waiting at most `milliseconds` (without
  // end when negative); false when nothing came within the time.
  bool readOnce(int milliseconds);
  // What curses has for us now, without waiting; false when nothing.
  bool readNow();

  Terminal& terminal_;
  TerminalDisplay& display_;
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point prefixEnds_;  // of a lone Esc
  bool hungUp_ = false;
  int emptyWakes_ = 0;  // waits in a row that found the terminal readable and nothing to read
};

}  // namespace varnok
