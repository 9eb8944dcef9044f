// The demo menu's screen on the console: what the last run handed back, the
// four design functions and End, in the look of VARNOK's own screens
// (reverse-video frame and hint bar, the menu 15 on 1, questions 15 on 0).
#pragma once
#include <string>
#include <vector>

#include "demo_menu/design_choice.hpp"
#include "platform/console.hpp"
#include "platform/palette.hpp"
#include "platform/shared_block.hpp"

namespace varnok {

class MenuScreen {
 public:
  MenuScreen(Console& console, const SharedBlock& block) : c_(console), b_(block) {}
  // The whole screen; `lastRun` empty when nothing has run yet.
  void draw(const std::vector<std::string>& lastRun);
  // Waits for a choice; nullptr means End (E or F3). Other keys say what
  // the menu takes and wait again.
  const DesignChoice* readChoice();
  // A line in the message row, e.g. why a choice cannot run here.
  void say(const std::string& text);

 private:
  void frame();
  void at(int row, int column, Colour role, const std::string& text);
  Console& c_;
  const SharedBlock& b_;
  std::vector<HotArea> choiceAreas_;  // the choices as drawn
};

}  // namespace varnok
