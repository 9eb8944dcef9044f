// A small screen for the specification checks and a run of the checker on
// it, the way the attribute editor calls it.
#pragma once
#include <string>

#include "frame/format_code.hpp"
#include "platform/text.hpp"
#include "speclang/spec_checker.hpp"
#include "speclang/spec_presentation.hpp"
#include "support/harness.hpp"

namespace varnok::testing {

// Format codes of whole-field pictures.
inline std::string quantity(int width) { return formatPair(width, 'Q'); }
inline std::string run(int width, char letter) { return formatPair(width, letter); }
inline std::string datePicture8() {
  return formatPair(2, 'N') + formatPair(1, 'L') + formatPair(2, 'N') + formatPair(1, 'L') + formatPair(2, 'N');
}

// Fields of the calculation cases: 1 AMOUNT and 2 PRICE quantity fields,
// 3 QTY numeric, 4 DUE a date field, 5 NAME alphabetic, 6 TITLE a label
// only, 7 NOTE without a picture.
inline SharedBlock calcBlock() {
  SharedBlock b = standardBlock();
  b.EditMode = 2;
  addField(b, 1, 3, 2, 6, "AMOUNT", quantity(6));
  addField(b, 2, 4, 2, 6, "PRICE", quantity(6));
  addField(b, 3, 5, 2, 4, "QTY", run(4, 'N'));
  addField(b, 4, 6, 2, 8, "DUE", datePicture8());
  b.FieldSpecs(4) = "DUE DATE";  // a date field needs a text of 8 or more
  addField(b, 5, 7, 2, 6, "NAME", run(6, 'A'));
  addField(b, 6, 8, 2, 0, "TITLE");
  addField(b, 7, 9, 2, 5, "NOTE");
  return b;
}

struct SpecRun {
  explicit SpecRun(SharedBlock block = calcBlock(), const std::string& keys = "")
      : h(std::move(block), keys), spec(h.v) {}
  SharedBlock& b() { return h.b; }
  // One check of field f with specification `text` as the attribute editor
  // runs it (cursor to the message area, the messages shown as EditMode
  // asks).
  void check(int f, const std::string& text) {
    b().FieldSpecs(f) = text;
    check(f);
  }
  void check(int f) {
    h.con.locate(b().PromptRow, b().WorkLeft);
    result = spec.checkField(f);
    showSpecMessages(h.v, f, result.diagnostics);
  }
  bool failed() const { return !result.accepted(); }
  std::string row(int r) { return trimRight(rowText(h.con.screen(), r)); }
  std::string promptRow(int offset = 0) { return row(b().PromptRow + offset); }
  // The six entries of FieldSpecCode of field f: (1,1) (2,1) (3,1) (1,2) (2,2) (3,2).
  std::string codes(int f) {
    std::string out;
    for (int k = 1; k <= 2; ++k)
      for (int j = 1; j <= 3; ++j) out += std::to_string(b().FieldSpecCode(j, k, f)) + " ";
    return out;
  }
  Headless h;
  SpecChecker spec;
  SpecResult result;  // of the last check
};

}  // namespace varnok::testing
