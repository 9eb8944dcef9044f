// Start-up, dispatch and the end of a run. Every path ends in
// leaveToDesignMenu, which hands the block over and never returns; the ways
// a design function ends its run belong to that design function.
#pragma once
#include "platform/shared_block.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;

// The path prefixes as start-up completes them: AppDirectory appended to
// both when DataPrefix lacks it.
struct Prefixes {
  Text data, program;
};
Prefixes completedPrefixes(const SharedBlock& b);
// The administration files where start-up finds them.
Text screenAdmPath(const SharedBlock& b);
Text formAdmPath(const SharedBlock& b);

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
