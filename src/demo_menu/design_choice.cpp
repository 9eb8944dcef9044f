#include "demo_menu/design_choice.hpp"

#include <cctype>

#include "platform/text.hpp"

namespace varnok {

namespace {
constexpr int kProcedureFunction = 7;
constexpr int kRelationsFunction = 6;
}  // namespace

const std::vector<DesignChoice>& designChoices() {
  static const std::vector<DesignChoice> choices = {
      {'1', "EDIT THE SCREEN'S ATTRIBUTES", 1, "ORDERS.json"},
      {'2', "DESIGN THE RELATIONS", kRelationsFunction, "RELATIONS.json"},
      {'3', "DESIGN THE PROCEDURE", kProcedureFunction, "MONTHLY.json"},
      {'4', "DESIGN THE FORM", 4, "INVOICE.json"},
  };
  return choices;
}

const DesignChoice* choiceForKey(char key) {
  for (const DesignChoice& c : designChoices())
    if (std::toupper(static_cast<unsigned char>(key)) == c.key) return &c;
  return nullptr;
}

const DesignChoice& choiceForFunction(int designFunction) {
  if (designFunction == 44 || designFunction == 45) designFunction = 4;
  for (const DesignChoice& c : designChoices())
    if (c.designFunction == designFunction) return c;
  // Any other value runs the screen attribute editor.
  return designChoices().front();
}

Text designFilePath(const SharedBlock& b, const Text& fileName) {
  return left(fileName, 2) + b.AppDirectory + mid(fileName, 3);
}

SharedBlock fillBlockFor(const DesignChoice& choice, const SharedBlock& handedBack, SharedBlock design,
                         FileLayer& files) {
  design.DesignFunction = choice.designFunction;
  design.EditMode = 0;
  design.DesignStatus = " ";
  // The procedure designer reads its file only when the procedure exists;
  // the relations stay editable, as no views are built on them in the demo.
  if (choice.designFunction == kProcedureFunction) {
    bool exists = false;
    try {
      exists = files.exists(designFilePath(design, design.DesignFileName));
    } catch (const FileError&) {
    }
    design.DesignExists = exists ? 1 : 0;
  } else if (choice.designFunction == kRelationsFunction) {
    design.DesignExists = 0;
  }
  // The note pad belongs to the designer, not to one design.
  design.NoteLines = handedBack.NoteLines;
  return design;
}

}  // namespace varnok
