// How the numbered messages of the specification language reach the screen:
// in the message area (the attribute editor), or as a list on a cleared
// screen that names the field (EditMode 0).
#pragma once
#include "platform/text.hpp"
#include "speclang/spec_state.hpp"

namespace varnok {

class Varnok;

class SpecMessages {
 public:
  SpecMessages(Varnok& v, SpecState& s) : v_(v), s_(s) {}
  void beginSpecError();
  void showCalcExample();
  // A calculation message (11-17): beginSpecError, the line at PromptRow,
  // then the example after a key.
  void showCalcError(const Text& line);
  // Messages 09 and 10: `line` is the message line; message 10 adds the
  // example line after the key.
  void beginAssignError(const Text& line, bool withExample);
  void showError96();
  void blankTwoLines();
  // Set when message 09 or 10 was shown; ends the assignment check.
  bool AssignErrorShown = false;

 private:
  Varnok& v_;
  SpecState& s_;
  // List presentation: clears the screen for the first message of a check,
  // or after a key once the messages have reached the bottom.
  void continueList();
};

}  // namespace varnok
