// The screen model shown on a real terminal through curses. Each show()
// writes only the rows that changed since the last one and refreshes once;
// curses then sends only the cells that differ, so a typed character costs
// a few bytes, not the screen. While the terminal is smaller than 80 x 25 a
// notice takes the place of the screen; the screen returns when the
// terminal is large enough again.
#pragma once
#include <functional>
#include <memory>

#include "platform/console.hpp"
#include "terminal/terminal.hpp"

namespace varnok {

class TerminalDisplay : public Display {
 public:
  // normalCursorBottom: the last scan line of the normal (full) cursor; a
  // shorter cursor is the insert cursor and is shown the terminal's other
  // way where it has one.
  explicit TerminalDisplay(Terminal& terminal, int normalCursorBottom = 7);
  ~TerminalDisplay() override;

  void show(const Screen& screen) override;
  // Work the user cannot tell from the first screen's start, done once
  // right after that screen (or the size notice) has gone to the terminal.
  void afterFirstScreen(std::function<void()> work);
  // The terminal changed size: everything is drawn again.
  void resized();
  bool tooSmall() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The notice shown while the terminal is too small.
std::string sizeNotice(int columns, int rows);

}  // namespace varnok
