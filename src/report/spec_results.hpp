// The specification check of every field of a screen, as the report needs
// it: which fields failed, with what the check said. The one place the
// report reads the batch check's screens; kept narrow so that it can take
// the check's results as values once the check gives them.
#pragma once
#include <map>
#include <string>

#include "platform/text.hpp"

namespace varnok {

class Program;
class ApplicationCheck;
class PrintingDisplay;

// The message area's rows from `promptRow` down, joined by " / ", of each
// screen the display shows; a field's text is taken when its check ends.
class MessageCapture {
 public:
  explicit MessageCapture(int promptRow) : promptRow_(promptRow) {}
  void hear(const std::string& screenText);
  // What was heard since the last take.
  Text take();

 private:
  int promptRow_;
  std::string shown_;
};

// Checks every field's specification as `varnok-check --all` does, each
// failure a finding of `check`, then every LOOKUP; returns the failed
// fields with the message their check showed. The program's console must
// show its screens to `capture`.
std::map<int, Text> checkFieldSpecsFor(Program& program, ApplicationCheck& check, MessageCapture& capture);

}  // namespace varnok
