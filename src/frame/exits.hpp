// Start-up, dispatch and the end of a run. Every path ends in
// leaveToDesignMenu, which hands the block over and never returns; the ways
// a design function ends its run belong to that design function.
#pragma once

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

 private:
  Varnok& v_;
};

}  // namespace varnok
