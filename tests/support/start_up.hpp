// Start-up run headless with counting hooks in place of the designers: what
// the tests of the dispatch and of the designers' own ends share.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/harness.hpp"

namespace varnok::testing {

// Runs start-up to its hand-over; returns the program handed over to.
inline Text runStartUp(Headless& h) {
  try {
    h.v.exits.startUp();
  } catch (const HandOver& over) {
    return over.program;
  }
  ADD_FAILURE() << "startUp returned";
  return {};
}

inline Text handedOverBy(const std::function<void()>& f) {
  try {
    f();
  } catch (const HandOver& over) {
    return over.program;
  }
  return "(returned)";
}

// Counts the designers and pages the frame reaches through its hooks.
struct Calls {
  int attributes = 0, form = 0, relations = 0, procedures = 0, help = 0, window = 0, fieldList = 0;
  std::vector<Text> helpPages;
};

inline void install(Headless& h, Calls& calls) {
  Hooks& k = h.v.hooks;
  k.runScreenDesign = [&] { ++calls.attributes; };
  k.runFormDesigner = [&] { ++calls.form; };
  k.runRelationsDesigner = [&] { ++calls.relations; };
  k.runProcedureDesigner = [&] { ++calls.procedures; };
  k.showHelp = [&](const Text& page) {
    ++calls.help;
    calls.helpPages.push_back(page);
  };
}

}  // namespace varnok::testing
