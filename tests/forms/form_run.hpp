// A headless run of the form designer: a form block (80 x 25, pages of 20
// rows, the dialog from column 6, the ruler's and map's characters after the
// alphabet in CharMapTo), its data screen's definition file in memory and
// the designer installed as the frame's hook, with help and notes counted.
#pragma once
#include <string>
#include <vector>

#include "forms/form_designer.hpp"
#include "support/designer_harness.hpp"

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

struct FormRun : DesignerHarness {
  explicit FormRun(SharedBlock block, const std::string& script = "",
                   const std::vector<ScreenField>& fields = orderFields())
      : DesignerHarness(std::move(block), script) {
    if (!fields.empty()) h.files.put(kDefinitionPath, definitionFile(fields));
    h.v.hooks.runFormDesigner = [this] { forms.runFormDesigner(); };
  }
  // Runs the designer; true when it returned, false when the script ran out.
  bool run() {
    return runs([this] { forms.runFormDesigner(); });
  }
  int column(int c, int f) const { return h.b.FieldTable(c, f); }

  FormDesigner forms{h.v};
};

}  // namespace varnok::testing
