// The batch check of a screen's specifications: every field with an input
// area, in order, checked as the list presentation shows it (EditMode 0,
// statements numbered from 1 by 1), on a headless console whose every wait
// is answered with a blank. Each screen that a wait shows is printed once.
#pragma once
#include <functional>
#include <string>

#include "platform/console.hpp"
#include "program/program.hpp"

namespace varnok {

// Shows each screen that is about to wait for a key, once.
class PrintingDisplay : public Display {
 public:
  explicit PrintingDisplay(std::function<void(const std::string&)> sink) : sink_(std::move(sink)) {}
  void show(const Screen& screen) override;
  int shown() const { return shown_; }

 private:
  std::function<void(const std::string&)> sink_;
  Screen last_;
  bool any_ = false;
  int shown_ = 0;
};

// Checks every field; returns true when any message was shown. The block's
// EditMode and prefixes are left as they came; the compiled statements,
// FieldSpecCode and any rewritten specifications stay.
// `onMessage` hears each field whose check showed a message, after it.
bool checkAllFieldSpecs(Program& program, const std::function<void(int field)>& onMessage = {});

}  // namespace varnok
