// A headless run of the form designer: a form block (80 x 25, pages of 20
// rows, the dialog from column 6, the ruler's and map's characters after the
// alphabet in CharMapTo), its data screen's definition file in memory and
// the designer installed as the frame's hook, with help and notes counted.
#pragma once
#include <string>
#include <vector>

#include "forms/form_designer.hpp"
#include "support/harness.hpp"

namespace varnok::testing {

// A data field of the definition file: its input length and label.
struct ScreenField {
  int length;
  std::string label;
};

// The definition file's text: 20 items per field, the length third and the
// label seventeenth.
inline std::string definitionFile(const std::vector<ScreenField>& fields) {
  std::string out;
  int row = 1;
  for (const ScreenField& f : fields) {
    out += std::to_string(row++) + ",5," + std::to_string(f.length) + "," + std::to_string(f.label.size());
    for (int i = 5; i <= 16; ++i) out += ",0";
    out += ",\"" + f.label + "\",\"\",\"\",\"\"\r\n";
  }
  return out;
}

// Where the definition file of formBlock()'s data screen lies.
inline const char* const kDefinitionPath = "C:SALES\\ORDERS.SCR";

inline SharedBlock formBlock() {
  SharedBlock b = standardBlock();
  b.DesignFunction = 4;
  b.FormScreenName = "C:ORDERS.FRM";
  b.FormPages = 3;
  b.DialogLeft = 6;
  b.CharMapFrom += "1234567890";
  b.CharMapTo += "1234567890";
  return b;
}

// Data fields 1-6: four fields, a text (3) and one more field.
inline std::vector<ScreenField> orderFields() {
  return {{6, "ORDER NO:"}, {8, "ORDER DATE:"}, {0, "-- ITEM --"}, {4, "QTY:"}, {8, "PRICE:"}, {10, "AMOUNT:"}};
}

struct FormRun {
  explicit FormRun(SharedBlock block, const std::string& script = "",
                   const std::vector<ScreenField>& fields = orderFields())
      : h(std::move(block), script) {
    if (!fields.empty()) h.files.put(kDefinitionPath, definitionFile(fields));
    h.v.hooks.runFormDesigner = [this] { forms.runFormDesigner(); };
    h.v.hooks.showHelp = [this] { helpPages.push_back(h.v.HelpPageCode); };
    h.v.hooks.takeNotes = [this] { ++notes; };
  }
  // Runs the designer; true when it returned, false when the script ran out.
  bool run() {
    try {
      forms.runFormDesigner();
      return true;
    } catch (const KeysExhausted&) {
      return false;
    }
  }
  // Runs start-up to the hand-over; the program handed over to, or
  // "(keys exhausted)".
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
  // n bytes of row r from column c.
  std::string at(int r, int c, int n) const {
    return screen().rowBytes(r).substr(static_cast<size_t>(c - 1), static_cast<size_t>(n));
  }
  int attr(int r, int c) const { return screen().cell(r, c).attr.value; }
  int column(int c, int f) const { return h.b.FieldTable(c, f); }

  Headless h;
  FormDesigner forms{h.v};
  std::vector<Text> helpPages;
  int notes = 0;
};

}  // namespace varnok::testing
