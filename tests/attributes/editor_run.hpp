// A headless run of the attribute editor: the block, the scripted keyboard,
// the specification check and the editor installed as the frame's hook.
#pragma once
#include <string>

#include "attributes/attribute_editor.hpp"
#include "attributes/screen_design_end.hpp"
#include "speclang/spec_checker.hpp"
#include "support/designer_harness.hpp"

namespace varnok::testing {

struct EditorRun : DesignerHarness {
  explicit EditorRun(SharedBlock block, const std::string& script = "") : DesignerHarness(std::move(block), script) {
    h.v.hooks.runScreenDesign = [this] { ed.runScreenDesign(); };
    h.v.hooks.abortScreenDesign = [this] { abortScreenDesign(h.v); };
  }
  // Runs the editor; true when it returned (finished), false when the script
  // ran out while it waited.
  bool edit() {
    return runs([this] { ed.editFieldAttributes(); });
  }

  SpecChecker spec{h.v};
  AttributeEditor ed{h.v, spec};
};

// Keys that accept item 1 to 8 of an input field as they stand.
inline std::string acceptItems(int n) { return n > 0 ? "{Enter*" + std::to_string(n) + "}" : ""; }

}  // namespace varnok::testing
