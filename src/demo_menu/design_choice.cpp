#include "demo_menu/design_choice.hpp"

#include <cctype>

#include "platform/app_path.hpp"
#include "platform/design_codes.hpp"
#include "platform/optional_files.hpp"
#include "platform/text.hpp"

namespace varnok {

const std::vector<DesignChoice>& designChoices() {
  static const std::vector<DesignChoice> kChoices = {
      {'1', "EDIT THE SCREEN'S ATTRIBUTES", designFunctionCode(Design::Screen), "ORDERS.json"},
      {'2', "DESIGN THE RELATIONS", designFunctionCode(Design::Relations), "RELATIONS.json"},
      {'3', "DESIGN THE PROCEDURE", designFunctionCode(Design::Procedure), "MONTHLY.json"},
      {'4', "DESIGN THE FORM", designFunctionCode(Design::Form), "INVOICE.json"},
  };
  return kChoices;
}

const DesignChoice* choiceForKey(char key) {
  for (const DesignChoice& c : designChoices())
    if (std::toupper(static_cast<unsigned char>(key)) == c.key) return &c;
  return nullptr;
}

const DesignChoice& choiceForFunction(int designFunction) {
  const int held = designFunctionCode(heldDesign(designFunction));
  for (const DesignChoice& c : designChoices())
    if (c.designFunction == held) return c;
  // Any other value runs the screen attribute editor.
  return designChoices().front();
}

SharedBlock fillBlockFor(const DesignChoice& choice, const SharedBlock& handedBack, SharedBlock design,
                         FileLayer& files) {
  design.DesignFunction = choice.designFunction;
  setEditMode(design, EditMode::Fields);
  // Assigned as a Text: g++ 12 warns falsely (-Wrestrict) on the literal here.
  design.DesignStatus = Text(1, ' ');
  // The procedure designer reads its file only when the procedure exists;
  // the relations stay editable, as no views are built on them in the demo.
  if (designOf(choice.designFunction) == Design::Procedure) {
    design.DesignExists = isThere(files, appPath(design, design.DesignFileName)) ? 1 : 0;
  } else if (designOf(choice.designFunction) == Design::Relations) {
    design.DesignExists = 0;
  }
  // The note pad belongs to the designer, not to one design.
  design.NoteLines = handedBack.NoteLines;
  return design;
}

}  // namespace varnok
