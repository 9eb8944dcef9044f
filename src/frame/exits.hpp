// Start-up, dispatch and the ways a run ends. Every path ends in
// leaveToDesignMenu, which hands the block over and never returns.
#pragma once
#include <functional>

namespace varnok {

class Varnok;

class Exits {
 public:
  explicit Exits(Varnok& v) : v_(v) {}
  // The program entry: completes the prefixes, computes the administration
  // file paths and dispatches on DesignFunction. Never returns.
  [[noreturn]] void startUp();
  // Start-up's preparation: AppDirectory appended to both prefixes when
  // DataPrefix lacks it, and the administration file paths set.
  void completePrefixes();
  [[noreturn]] void leaveToDesignMenu();
  [[noreturn]] void finishScreenDesign();
  // The abort question of the screen attribute editor. "Y" ends the run;
  // any other answer returns, and the caller runs the attribute editor again
  // from its start.
  void abortScreenDesign();
  // The abort question of the form designer; "Y" ends the run, any other
  // answer returns and the caller runs the form designer again. `redraw`
  // puts the form window and the data field list back after a help page.
  void abortFormDesign(const std::function<void()>& redraw);
  [[noreturn]] void formDesignEarlyExit();

 private:
  Varnok& v_;
};

}  // namespace varnok
