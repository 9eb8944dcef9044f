// A headless run of the attribute editor: the block, the scripted keyboard,
// the specification check and the editor installed as the frame's hook.
#pragma once
#include <string>

#include "attributes/attribute_editor.hpp"
#include "speclang/spec_checker.hpp"
#include "support/harness.hpp"

namespace varnok::testing {

struct EditorRun {
  explicit EditorRun(SharedBlock block, const std::string& script = "") : h(std::move(block), script) {
    h.v.hooks.editFieldAttributes = [this] { ed.editFieldAttributes(); };
    h.v.hooks.showHelp = [this] { helpPages.push_back(h.v.HelpPageCode); };
    h.v.hooks.takeNotes = [this] { ++notes; };
  }
  // Runs the editor; true when it returned (finished), false when the script
  // ran out while it waited.
  bool edit() {
    try {
      ed.editFieldAttributes();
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
  SpecChecker spec{h.v};
  AttributeEditor ed{h.v, spec};
  std::vector<Text> helpPages;
  int notes = 0;
};

// Keys that accept item 1 to 8 of an input field as they stand.
inline std::string acceptItems(int n) { return n > 0 ? "{Enter*" + std::to_string(n) + "}" : ""; }

}  // namespace varnok::testing
