// The run of the form designer as one loop of steps: the start (the data
// screen read, the window and list box drawn), the item dialog, the layout
// check at the end and the abort question.
#include "forms/form_designer.hpp"

#include "forms/form_design_end.hpp"
#include "forms/layout_check.hpp"
#include "frame/varnok.hpp"

namespace varnok {

namespace {
constexpr char kIsEmpty[] = " IS EMPTY";

// Entry columns after DialogLeft and their widths: item number, name or
// data field number, size, section.
struct EntryPlace {
  int column, width;
};
constexpr EntryPlace kEntries[4] = {{9, 2}, {21, 10}, {38, 5}, {68, 6}};
}  // namespace

void FormDesigner::runFormDesigner() {
  HotAreas::Scope hot(v_.con.hotAreas(), HotAreas::Layer::Alone);
  Step step = Step::Start;
  for (;;) {
    switch (step) {
      case Step::Start:
        if (!start()) return;
        addHotAreas();
        CurrentItem = 1;
        // A form without items has nothing to walk through: its (empty)
        // layout is checked at once.
        step = v_.b.FieldCount < 1 ? Step::Check : Step::ShowItem;
        break;
      case Step::ShowItem:
        showFormItem(CurrentItem);
        CurrentEntry = dialog_entry::Number;
        step = Step::Entry;
        break;
      case Step::ItemDialog:
        showItemDialog(CurrentItem);
        CurrentEntry = dialog_entry::Number;
        step = Step::Entry;
        break;
      case Step::Entry:
        step = editEntry();
        break;
      case Step::NextItem:
        CurrentItem = CurrentItem >= v_.b.FieldCount ? 1 : CurrentItem + 1;
        step = Step::ShowItem;
        break;
      case Step::Check:
        checkFormLayout();
        return;
      case Step::Abort:
        // "Y" hands the block over and does not come back; any other answer
        // starts the designer afresh, keeping what has been set.
        abortFormDesign(v_, [this] {
          window.drawFormWindow();
          showDataFieldList();
        });
        step = Step::Start;
        break;
    }
  }
}

bool FormDesigner::start() {
  SharedBlock& b = v_.b;
  // The form image has a fixed size; a form that does not fit it, or items
  // off the form, would have the window read and write outside it.
  const Text misfit = formMisfit(b);
  if (!misfit.empty()) refuse(misfit);

  setEntryColumns();
  readDataFields();
  if (DataFieldCount == 0) {
    v_.con.locate(b.PromptRow, b.DialogLeft);
    v_.con.print(dataScreenFileName(b.FormScreenName) + kIsEmpty);
    v_.prompts.pressAnyKey();
    return false;
  }
  b.FormTop = 1;
  b.FormLeft = 1;
  window.buildFormImage();
  window.drawFormWindow();
  ListTop = 1;
  showDataFieldList();
  return true;
}

void FormDesigner::refuse(const Text& why) {
  v_.frame.drawFrame();
  v_.paint(Colour::Message);
  v_.frame.clearMessageArea();
  v_.con.print(why);
  v_.prompts.pressAnyKey();
  v_.paint(Colour::Normal);
  formDesignEarlyExit(v_);
}

void FormDesigner::setEntryColumns() {
  for (int k = dialog_entry::Number; k <= dialog_entry::Section; ++k) {
    ItemColumns(k) = v_.b.DialogLeft + kEntries[k - 1].column;
    ItemWidths(k) = kEntries[k - 1].width;
  }
}

void FormDesigner::readDataFields() {
  SharedBlock& b = v_.b;
  const std::vector<DataField> fields = readDataScreen(v_.files, v_.appPath(dataScreenFileName(b.FormScreenName)));
  DataFieldCount = static_cast<int>(fields.size());
  DataFieldLengths.fill(0);
  b.FieldSpecs.ensure(DataFieldCount);
  for (int j = 1; j <= DataFieldCount; ++j) {
    DataFieldLengths(j) = fields[static_cast<size_t>(j - 1)].length;
    b.FieldSpecs(j) = fields[static_cast<size_t>(j - 1)].label;
  }
}

const Text& FormDesigner::dataFieldLabel(int j) const { return v_.b.FieldSpecs(j); }

void FormDesigner::checkFormLayout() {
  LayoutCheck check;
  check.run(v_.b);
  check.apply(v_.b);
  for (const LayoutFinding& broken : check.findings) showLayoutMessage(layoutMessage(v_.b, broken));
  if (!check.findings.empty()) formDesignEarlyExit(v_);
}

void FormDesigner::showLayoutMessage(const Diagnostic& message) {
  const SharedBlock& b = v_.b;
  Console& con = v_.con;
  const int row = b.PromptRow, column = b.DialogLeft;
  const Text blank = spaces(b.ScreenWidth - column);
  // Rule 82 takes one row; the others two, the key prompt below them.
  const int rule = message.number;
  const int rows = rule == 82 ? 1 : 2;
  for (int r = 0; r < rows; ++r) {
    con.locate(row + r, column);
    con.print(blank);
  }
  for (size_t i = 0; i < message.lines.size(); ++i) {
    con.locate(row + static_cast<int>(i), column);
    con.print(message.lines[i]);
  }
  con.locate(row + rows - (rule == 85 ? 1 : 0), column + 3);
  v_.prompts.pressAnyKey();
}

}  // namespace varnok
