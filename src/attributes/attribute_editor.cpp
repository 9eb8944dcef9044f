// The walk through the fields: start, showing a field, the panel, the items,
// the specification entry and the end of a field, as one loop of steps.
#include "attributes/attribute_editor.hpp"

#include <algorithm>

#include "attributes/screen_design_end.hpp"
#include "frame/dialog.hpp"
#include "frame/format_code.hpp"
#include "frame/varnok.hpp"
#include "platform/field_view.hpp"
#include "speclang/spec_checker.hpp"
#include "speclang/spec_presentation.hpp"

namespace varnok {

namespace {
constexpr char kTooManySpecs[] = "79-TOO MANY EDIT SPECIFICATIONS FOR FIELD";
constexpr char kSimplify[] = " PLEASE SIMPLIFY";
constexpr int kMaxFormatAndSpecs = 110;
constexpr int kSpecsWidth = 70;

bool contains(const Text& s, const Text& sub) { return instr(s, sub) > 0; }

bool isCalculation(const Text& s) {
  return contains(s, "COMPUTE-DATE ") || contains(s, "COMPUTE ") || contains(s, "TALLY ");
}

const Text& helpPageOfItem(int k) {
  static const Text kPages[] = {"1.04", "1.04.2", "1.04.3", "1.04.4", "1.04.5"};
  if (k <= panel::Format) return kPages[k - 1];
  if (k <= panel::Colour) return kPages[2];
  if (k <= panel::AutoDuplicate) return kPages[3];
  return kPages[4];
}
}  // namespace

void AttributeEditor::editFieldAttributes() {
  HotAreas::Scope hot(v_.con.hotAreas(), HotAreas::Layer::Alone);
  Step step = Step::Start;
  for (;;) {
    switch (step) {
      case Step::Start:
        start();
        addHotAreas();
        // A screen without fields has nothing to walk through: it is finished
        // at once (the key assignment then changes nothing).
        step = v_.b.FieldCount < 1 ? Step::Finish : Step::ShowField;
        break;
      case Step::ShowField:
        showField();
        step = Step::ShowPanel;
        break;
      case Step::ShowPanel:
        showPanel();
        step = Step::EditItem;
        break;
      case Step::EditItem:
        step = editItem();
        break;
      case Step::EndField:
        step = endField();
        break;
      case Step::NextField:
        CurrentField = CurrentField >= v_.b.FieldCount ? 1 : CurrentField + 1;
        step = Step::ShowField;
        break;
      case Step::Finish:
        if (assignKeyPositions()) return;
        CurrentField = 1;
        step = Step::ShowField;
        break;
      case Step::Abort:
        // "Y" hands the block over and does not come back; any other answer
        // starts the editor afresh, keeping what has been edited.
        abortScreenDesign(v_);
        step = Step::Start;
        break;
    }
  }
}

void AttributeEditor::runScreenDesign() {
  editFieldAttributes();
  finishScreenDesign(v_);
}

void AttributeEditor::start() {
  spec_.state.CalcCounter = 1;
  showNumberedScreen();
  setItemLayout();
  CurrentField = 1;
}

// The screen being designed, each field's number before its label.
void AttributeEditor::showNumberedScreen() {
  const SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.designScreen.showDesignScreen();
  v_.paint(Colour::FieldNumber);
  for (int i = 1; i <= b.FieldCount; ++i) {
    const auto field = fieldView(b, i);
    con.locate(field.row(), std::max(1, field.column() - 2));
    con.printPictured(i, "##");
  }
  v_.paint(Colour::Normal);
}

// Step A: the field's picture over its input area.
void AttributeEditor::showField() {
  SharedBlock& b = v_.b;
  const int f = CurrentField;
  const FieldView field = fieldView(b, f);
  const int length = field.inputLength();
  v_.paint(Colour::Normal);
  if (length <= 0) return;
  Text& code = b.FieldFormat(f);
  if (code.empty()) code = formatPair(length, 'L');
  FormatText = expandFormat(b, f);
  // A decimal quantity keeps its number of places as the run length.
  if (code.size() == 2 && !b.QuantityLetters.empty() && code[1] == b.QuantityLetters[0]) {
    int places = runCount(code, 1);
    int point = length - places;
    if (places < length && point >= 1 && point <= static_cast<int>(FormatText.size()))
      FormatText[static_cast<size_t>(point - 1)] = '.';
  }
  v_.con.locate(field.row(), field.column() + field.labelLength());
  v_.con.print(FormatText);
}

// Step B: defaults, the panel and the field's number marked.
void AttributeEditor::showPanel() {
  SharedBlock& b = v_.b;
  const int f = CurrentField;
  const FieldView field = fieldView(b, f);
  blankPromptRow();
  if (field.access() <= 0) field.set(Access::Read);
  if (field.intensity() <= 0) field.set(Intensity::Normal);
  if (field.colourNumber() <= 0) {
    field.colourNumber() = 8;
    field.backgroundNumber() = 1;
  }
  showAttributePanel();
  markField();
  AttributeItem = panel::FieldNumber;
}

void AttributeEditor::markField() {
  const SharedBlock& b = v_.b;
  const int f = CurrentField;
  v_.con.locate(fieldView(b, f).row(), std::max(1, fieldView(b, f).column() - 2));
  v_.paint(Colour::Mark);
  v_.con.printPictured(f, "##");
  v_.paint(Colour::Normal);
}

void AttributeEditor::blankPromptRow() {
  const SharedBlock& b = v_.b;
  setDialogColors();
  v_.con.locate(b.PromptRow, b.WorkLeft);
  v_.con.print(blankRow());
  v_.con.locate(b.PromptRow, b.WorkLeft);
}

void AttributeEditor::setDialogColors() { v_.paint(Colour::Dialog); }

// Step C: one item edited and its answer applied.
AttributeEditor::Step AttributeEditor::editItem() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  const int f = CurrentField;
  int k = AttributeItem;
  // A length below 1 (as a hand-edited block may carry) is no input area
  // either: there is no picture to enter or key to build from it.
  const bool labelOnly = fieldView(b, f).inputLength() <= 0;
  if (labelOnly) {
    // Only FIELD NO, COLOR and INTENSITY mean anything without an input area.
    if (k >= panel::Format && k <= panel::Key) k = panel::Colour;
    if (k > panel::Intensity) return Step::NextField;
  }
  // The SPECS line is not offered below that feature level, however the
  // item is reached.
  if (k == panel::Specs && b.FeatureLevels(10) <= 2) return Step::EndField;
  AttributeItem = k;

  const int row = itemRow(k);
  const int column = ItemColumns(k);
  // The item shows what the editor starts from, also when it is edited again
  // after a refused answer or reached by going back.
  const Text& text = showItem(k);

  con.locate(row, column);
  editing_ = k;
  DialogEntry entry = editDialogField(v_, column, column + ItemWidths(k) - 1, text);
  editing_ = 0;
  // The panel's items take F4 for help with any HelpEnabled but 0.
  if (entry.result.exit == EditExit::F4 && b.HelpEnabled < 0) entry.end = EntryEnd::Help;
  if (entry.end == EntryEnd::Finish || entry.end == EntryEnd::Help) v_.paint(Colour::Normal);
  const EntryRoutes<Step> routes{.restart = Step::ShowPanel,
                                 .finish = Step::Finish,
                                 .abort = Step::Abort,
                                 .help = Step::Start,
                                 .helpPage = helpPageOfItem(k),
                                 .notes = Step::ShowPanel};
  if (const std::optional<Step> step = routeEntryEnd(v_, entry, routes)) return *step;
  if (entry.end == EntryEnd::Previous) {
    AttributeItem = previousItem(k);
    return Step::EditItem;
  }
  const Step next = applyItem(entry.result.text);
  // What was typed over the item's text is replaced by what it stored
  // ("R" over WRITE stores READ, not RRITE).
  if (k >= panel::Access && k <= panel::AutoDuplicate) showItem(k);
  return next;
}

int AttributeEditor::previousItem(int k) const {
  const SharedBlock& b = v_.b;
  const ConstFieldView field = fieldView(b, CurrentField);
  // Without an input area the items between FIELD NO and COLOR are skipped.
  if (k == panel::FieldNumber || (k == panel::Colour && field.inputLength() <= 0)) return panel::FieldNumber;
  if (k - 1 == panel::Key && (b.KeyLocked == 1 || field.labelLength() == 0)) return panel::Access;
  return k - 1;
}

const Text& AttributeEditor::showItem(int k) {
  Console& con = v_.con;
  const Text& text = itemText(k);
  const Attr inForce = con.screen().color();
  setDialogColors();
  con.locate(itemRow(k), ItemColumns(k));
  con.print(text);
  con.setColor(inForce.foreground() + (inForce.blink() ? 16 : 0), inForce.background());
  return text;
}

AttributeEditor::Step AttributeEditor::applyItem(const Text& t) {
  SharedBlock& b = v_.b;
  const int f = CurrentField;
  const FieldView field = fieldView(b, f);
  const char first = t.empty() ? ' ' : t[0];
  switch (AttributeItem) {
    case panel::FieldNumber: {
      long n = roundNumber(leadingNumber(t));
      if (n == f) return nextItem();
      if (n >= 1 && n <= b.FieldCount) CurrentField = static_cast<int>(n);
      return Step::ShowField;
    }
    case panel::Format:
      if (t == "Y") return formatFromPanel();
      return nextItem();
    case panel::Access:
      if (first == 'W')
        field.set(Access::Write);
      else if (first == 'R')
        field.set(Access::Read);
      else
        return Step::EditItem;
      if (field.labelLength() == 0) {
        // Without a label the field cannot be a key.
        field.key() = 0;
        return nextItem(panel::Colour);
      }
      if (b.KeyLocked == 1) return nextItem(panel::Colour);
      return nextItem();
    case panel::Key:
      field.key() = t == "Y" ? 1 : 0;
      return nextItem();
    case panel::Colour: {
      int p = instr(b.ColorNames, left(t, 3));
      if (p == 0) return Step::EditItem;
      int colour = static_cast<int>(roundNumber((p - 1) / 5.0 + 1));
      field.colourNumber() = colour;
      // A colour name beyond the backgrounds the block lists (such as the
      // MONO marker) takes the default background.
      field.backgroundNumber() = colour <= b.ColorBackground.size() ? b.ColorBackground(colour) : 1;
      return nextItem();
    }
    case panel::Intensity:
      if (first == 'B')
        field.set(Intensity::Bright);
      else if (first == 'H')
        field.set(Intensity::Hidden);
      else if (first == 'N')
        field.set(Intensity::Normal);
      else
        return Step::EditItem;
      if (field.key() > 0 && field.is(Intensity::Hidden)) field.set(Intensity::Normal);
      return nextItem();
    case panel::Full:
      field.full() = t == "Y" ? 1 : 0;
      if (b.FieldFormat(f).empty()) {
        spec_.clearFieldSpecs(f);
        return nextItem(panel::Specs);
      }
      return nextItem();
    case panel::AutoDuplicate:
      field.autoDuplicate() = first == 'Y' ? 1 : 0;
      if (b.FeatureLevels(10) <= 2) return Step::EndField;
      return nextItem();
    default:
      return enterSpecs(t);
  }
}

AttributeEditor::Step AttributeEditor::nextItem(int skipTo) {
  int k = skipTo > 0 ? skipTo : AttributeItem + 1;
  if (k > panel::Specs) return Step::EndField;
  AttributeItem = k;
  return Step::EditItem;
}

// Item 2 answered "Y" (also reached from a date calculation that needs a
// date picture): the format entry, then the panel again.
AttributeEditor::Step AttributeEditor::formatFromPanel() {
  const FormatEnd end = enterFormat();
  switch (end) {
    case FormatEnd::Finish:
      return Step::Finish;
    case FormatEnd::Abort:
      return Step::Abort;
    case FormatEnd::Panel:
      return Step::ShowPanel;
    case FormatEnd::Restart:
      return Step::Start;
    case FormatEnd::Done:
    case FormatEnd::Back:
      break;
  }
  blankPromptRow();
  showAttributePanel();
  v_.paint(Colour::Normal);
  if (end == FormatEnd::Back) return Step::ShowPanel;
  AttributeItem = panel::Format;
  return nextItem();
}

// Step D: the specification typed at SPECS., stored and checked.
AttributeEditor::Step AttributeEditor::enterSpecs(const Text& t) {
  SharedBlock& b = v_.b;
  const int f = CurrentField;
  SpecState& st = spec_.state;

  st.CalcCountStep = 1;
  if (isCalculation(b.FieldSpecs(f))) {
    // A calculation replaced by a calculation keeps its statement number.
    if (contains(t, "COMPUTE ") || contains(t, "TALLY ")) {
      st.CalcCountStep = 0;
      fieldView(b, f).autoDuplicate() = 0;
    } else {
      st.CalcCountStep = -1;
    }
  }

  // The text as typed: what stands before the first underscore, at most the
  // item's width, without trailing blanks and underscores.
  const int u = instr(t, "_");
  int n = std::min(u == 0 ? static_cast<int>(t.size()) : u - 1, kSpecsWidth);
  Text typed = left(t, n);
  while (!typed.empty() && (typed.back() == ' ' || typed.back() == '_')) typed.pop_back();

  if (contains(t, "COMPUTE-DATE ")) {
    // A date calculation needs a date picture first.
    if (b.FieldFormat(f).size() != 10) {
      AttributeItem = panel::Format;
      return formatFromPanel();
    }
    FormatText = expandFormat(b, f);
    if (FormatText != "NNLNNLNNNN" && FormatText != "NNLNNLNN") {
      // Kept unchecked until the picture is a date's; kept empty, it takes
      // the compiled form of an empty specification with it.
      if (typed.empty())
        spec_.clearFieldSpecs(f);
      else
        b.FieldSpecs(f) = typed;
      AttributeItem = panel::Format;
      return formatFromPanel();
    }
  }

  if (u == 1 || typed.empty()) {
    spec_.clearFieldSpecs(f);
    return nextItem();
  }
  b.FieldSpecs(f) = typed;

  v_.con.locate(b.PromptRow, b.WorkLeft);
  const SpecResult checked = spec_.checkField(f);
  if (!checked.accepted()) {
    showSpecMessages(v_, f, checked.diagnostics);
    v_.con.emptyKeyboard();
    v_.con.waitKey();
    // The list presentation cleared the screen for its messages: the design
    // comes back before the specification is edited again.
    if (editModeOf(b) == EditMode::Fields) showNumberedScreen();
    return Step::ShowField;
  }
  return nextItem();
}

// Step E: a field's format and specifications must fit together.
AttributeEditor::Step AttributeEditor::endField() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  const int f = CurrentField;
  if (static_cast<int>(b.FieldFormat(f).size() + b.FieldSpecs(f).size()) > kMaxFormatAndSpecs) {
    v_.frame.clearMessageArea();
    con.print(kTooManySpecs);
    con.printInt(f);
    con.print(kSimplify);
    con.locate(b.PromptRow + 1, b.WorkLeft + 3);
    v_.prompts.pressAnyKey();
    return Step::ShowField;
  }
  return Step::NextField;
}

}  // namespace varnok
