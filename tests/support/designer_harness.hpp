// What a headless run of one designer needs besides the designer itself:
// the block and the scripted keyboard, help pages and note-pad calls
// recorded instead of shown, start-up run to its hand-over, and the screen
// read back by row and column. The display and the file layer are the
// headless run's own unless the parts name others.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "support/harness.hpp"

namespace varnok::testing {

struct DesignerHarness {
  explicit DesignerHarness(SharedBlock block, const std::string& script = "", HeadlessParts parts = {})
      : h(std::move(block), script, parts) {
    h.v.hooks.showHelp = [this](const Text& page) { helpPages.push_back(page); };
    h.v.hooks.takeNotes = [this] { ++notes; };
  }
  // Runs a designer; true when it returned, false when the script ran out
  // while it waited.
  static bool runs(const std::function<void()>& designer) {
    try {
      designer();
      return true;
    } catch (const KeysExhausted&) {
      return false;
    }
  }
  // Runs the program's start-up to its hand-over; returns the program handed
  // over to, or "(keys exhausted)".
  Text startUp() {
    try {
      h.v.exits.startUp();
    } catch (const HandOver& over) {
      return over.program;
    } catch (const KeysExhausted&) {
      return "(keys exhausted)";
    }
    return "(returned)";
  }
  const Screen& screen() const { return h.con.screen(); }
  std::string row(int r) const { return rowText(screen(), r); }
  // The bytes of row r from column c, n of them.
  std::string at(int r, int c, int n) const {
    return screen().rowBytes(r).substr(static_cast<size_t>(c - 1), static_cast<size_t>(n));
  }
  int attr(int r, int c) const { return screen().cell(r, c).attr.value; }

  Headless h;
  std::vector<Text> helpPages;
  int notes = 0;
};

}  // namespace varnok::testing
