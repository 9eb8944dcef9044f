// Keys from a real terminal, decoded into DOS keys (see key_decoder.hpp for
// the decoding and the alternate bindings). A wait blocks in the kernel in
// slices of a tenth of a second, so an idle program costs no processor time
// and still notices a stop signal or a change of the terminal's size. Keys
// typed while the terminal is too small for the screen are dropped: the
// notice stands in the screen's place, and they were meant for no screen. The decoder's clocks live here: the rest of
// an escape sequence gets the Esc delay, a lone Esc a second.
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
  // One read from the terminal; false when nothing came within the time.
  bool readOnce(int milliseconds);

  Terminal& terminal_;
  TerminalDisplay& display_;
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point prefixEnds_;  // of a lone Esc
};

}  // namespace varnok
