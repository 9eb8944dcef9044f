// The walk through the fields: start, showing a field, the panel, the items,
// the specification entry and the end of a field, as one loop of steps.
#include "attributes/attribute_editor.hpp"

#include <algorithm>

#include "attributes/screen_design_end.hpp"
#include "frame/dialog.hpp"
#include "frame/format_code.hpp"
#include "frame/varnok.hpp"
#include "speclang/spec_checker.hpp"

namespace varnok {

namespace {
const Text kTooManySpecs = "79-TOO MANY EDIT SPECIFICATIONS FOR FIELD";
const Text kSimplify = " PLEASE SIMPLIFY";
constexpr int kMaxFormatAndSpecs = 110;
constexpr int kSpecsWidth = 70;

bool contains(const Text& s, const Text& sub) { return instr(s, sub) > 0; }

bool isCalculation(const Text& s) {
  return contains(s, "COMPUTE-DATE ") || contains(s, "COMPUTE ") || contains(s, "TALLY ");
}

const Text& helpPageOfItem(int k) {
  static const Text pages[] = {"1.04", "1.04.2", "1.04.3", "1.04.4", "1.04.5"};
  if (k <= 2) return pages[k - 1];
  if (k <= 5) return pages[2];
  if (k <= 8) return pages[3];
  return pages[4];
}
}  // namespace

void AttributeEditor::editFieldAttributes() {
  Step step = Step::Start;
  for (;;) {
    switch (step) {
      case Step::Start:
        start();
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
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  spec_.state.CalcCounter = 1;
  v_.designScreen.showDesignScreen();
  con.setColor(15, 0);
  for (int i = 1; i <= b.FieldCount; ++i) {
    con.locate(b.FieldTable(1, i), std::max(1, b.FieldTable(2, i) - 2));
    con.printPictured(i, "##");
  }
  con.setColor(7, 0);
  if (v_.mono()) {
    DialogFg = 0;
    DialogBg = 7;
  } else {
    DialogFg = 15;
    DialogBg = 2;
  }
  setItemLayout();
  CurrentField = 1;
}

// Step A: the field's picture over its input area.
void AttributeEditor::showField() {
  SharedBlock& b = v_.b;
  const int f = CurrentField;
  const int length = b.FieldTable(3, f);
  v_.con.setColor(7, 0);
  if (length <= 0) return;
  Text& code = b.FieldFormat(f);
  if (code.empty()) code = formatPair(length, 'L');
  FormatText = expandFormat(b, f);
  // A decimal quantity keeps its number of places as the run length.
  if (code.size() == 2 && !b.QuantityLetters.empty() && code[1] == b.QuantityLetters[0]) {
    int places = codeAt(code, 1) - 35;
    int point = length - places;
    if (places < length && point >= 1 && point <= static_cast<int>(FormatText.size()))
      FormatText[static_cast<size_t>(point - 1)] = '.';
  }
  v_.con.locate(b.FieldTable(1, f), b.FieldTable(2, f) + b.FieldTable(4, f));
  v_.con.print(FormatText);
}

// Step B: defaults, the panel and the field's number marked.
void AttributeEditor::showPanel() {
  SharedBlock& b = v_.b;
  const int f = CurrentField;
  blankPromptRow();
  if (b.FieldTable(6, f) <= 0) b.FieldTable(6, f) = 1;
  if (b.FieldTable(7, f) <= 0) b.FieldTable(7, f) = 1;
  if (b.FieldTable(8, f) <= 0) {
    b.FieldTable(8, f) = 8;
    b.FieldTable(9, f) = 1;
  }
  showAttributePanel();
  markField(9);
  AttributeItem = 1;
}

void AttributeEditor::markField(int fg) {
  const SharedBlock& b = v_.b;
  const int f = CurrentField;
  v_.con.locate(b.FieldTable(1, f), std::max(1, b.FieldTable(2, f) - 2));
  v_.con.setColor(fg, 0);
  v_.con.printPictured(f, "##");
  v_.con.setColor(7, 0);
}

void AttributeEditor::blankPromptRow() {
  const SharedBlock& b = v_.b;
  setDialogColors();
  v_.con.locate(b.PromptRow, b.WorkLeft);
  v_.con.print(blankRow());
  v_.con.locate(b.PromptRow, b.WorkLeft);
}

void AttributeEditor::setDialogColors() { v_.con.setColor(DialogFg, DialogBg); }

// Step C: one item edited and its answer applied.
AttributeEditor::Step AttributeEditor::editItem() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  const int f = CurrentField;
  int k = AttributeItem;
  // A length below 1 (as a hand-edited block may carry) is no input area
  // either: there is no picture to enter or key to build from it.
  const bool labelOnly = b.FieldTable(3, f) <= 0;
  if (labelOnly) {
    // Only FIELD NO, COLOR and INTENSITY mean anything without an input area.
    if (k >= 2 && k <= 4) k = 5;
    if (k > 6) return Step::NextField;
  }
  // The SPECS line is not offered below that feature level, however the
  // item is reached.
  if (k == 9 && b.FeatureLevels(10) <= 2) return Step::EndField;
  AttributeItem = k;

  const int row = itemRow(k);
  const int column = ItemColumns(k);
  const Text& text = itemText(k);
  // The item shows what the editor starts from, also when it is edited again
  // after a refused answer or reached by going back.
  const Attr inForce = con.screen().color();
  setDialogColors();
  con.locate(row, column);
  con.print(text);
  con.setColor(inForce.foreground() + (inForce.blink() ? 16 : 0), inForce.background());

  con.locate(row, column);
  const DialogEntry entry = editDialogField(v_, column, column + ItemWidths(k) - 1, text, b.HelpEnabled != 0);
  switch (entry.end) {
    case EntryEnd::Finish:
      con.setColor(7, 0);
      return Step::Finish;
    case EntryEnd::Previous:
      if (k == 1) {
        AttributeItem = 1;
      } else if (k == 5 && labelOnly) {
        AttributeItem = 1;
      } else {
        AttributeItem = k - 1;
        if (AttributeItem == 4 && (b.KeyLocked == 1 || b.FieldTable(4, f) == 0)) AttributeItem = 3;
      }
      return Step::EditItem;
    case EntryEnd::Restart:
      return Step::ShowPanel;
    case EntryEnd::Abort:
      return Step::Abort;
    case EntryEnd::Notes:
      v_.takeNotes();
      return Step::ShowPanel;
    case EntryEnd::Help:
      con.setColor(7, 0);
      v_.showHelp(helpPageOfItem(k));
      return Step::Start;
    case EntryEnd::Accepted:
    case EntryEnd::PageUp:
    case EntryEnd::PageDown:
      break;
  }
  return applyItem(entry.result.text);
}

AttributeEditor::Step AttributeEditor::applyItem(const Text& t) {
  SharedBlock& b = v_.b;
  const int f = CurrentField;
  const char first = t.empty() ? ' ' : t[0];
  switch (AttributeItem) {
    case 1: {
      long n = roundNumber(leadingNumber(t));
      if (n == f) return nextItem();
      if (n >= 1 && n <= b.FieldCount) CurrentField = static_cast<int>(n);
      return Step::ShowField;
    }
    case 2:
      if (t == "Y") return formatFromPanel();
      return nextItem();
    case 3:
      if (first == 'W')
        b.FieldTable(6, f) = 2;
      else if (first == 'R')
        b.FieldTable(6, f) = 1;
      else
        return Step::EditItem;
      if (b.FieldTable(4, f) == 0) {
        // Without a label the field cannot be a key.
        b.FieldTable(11, f) = 0;
        return nextItem(5);
      }
      if (b.KeyLocked == 1) return nextItem(5);
      return nextItem();
    case 4:
      b.FieldTable(11, f) = t == "Y" ? 1 : 0;
      return nextItem();
    case 5: {
      int p = instr(b.ColorNames, left(t, 3));
      if (p == 0) return Step::EditItem;
      int colour = static_cast<int>(roundNumber((p - 1) / 5.0 + 1));
      b.FieldTable(8, f) = colour;
      // A colour name beyond the backgrounds the block lists (such as the
      // MONO marker) takes the default background.
      b.FieldTable(9, f) = colour <= b.ColorBackground.size() ? b.ColorBackground(colour) : 1;
      return nextItem();
    }
    case 6:
      if (first == 'B')
        b.FieldTable(7, f) = 2;
      else if (first == 'H')
        b.FieldTable(7, f) = 3;
      else if (first == 'N')
        b.FieldTable(7, f) = 1;
      else
        return Step::EditItem;
      if (b.FieldTable(11, f) > 0 && b.FieldTable(7, f) == 3) b.FieldTable(7, f) = 1;
      return nextItem();
    case 7:
      b.FieldTable(10, f) = t == "Y" ? 1 : 0;
      if (b.FieldFormat(f).empty()) {
        spec_.clearFieldSpecs(f);
        return nextItem(9);
      }
      return nextItem();
    case 8:
      b.FieldTable(12, f) = first == 'Y' ? 1 : 0;
      if (b.FeatureLevels(10) <= 2) return Step::EndField;
      return nextItem();
    default:
      return enterSpecs(t);
  }
}

AttributeEditor::Step AttributeEditor::nextItem(int skipTo) {
  int k = skipTo > 0 ? skipTo : AttributeItem + 1;
  if (k > 9) return Step::EndField;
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
  v_.con.setColor(7, 0);
  if (end == FormatEnd::Back) return Step::ShowPanel;
  AttributeItem = 2;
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
      b.FieldTable(12, f) = 0;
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
      AttributeItem = 2;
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
      AttributeItem = 2;
      return formatFromPanel();
    }
  }

  if (u == 1 || typed.empty()) {
    spec_.clearFieldSpecs(f);
    return nextItem();
  }
  b.FieldSpecs(f) = typed;

  v_.con.locate(b.PromptRow, b.WorkLeft);
  st.SpecErrorShown = 0;
  st.CheckedField = f;
  spec_.checkFieldSpecs();
  if (st.SpecErrorShown == 1) {
    v_.con.emptyKeyboard();
    v_.con.waitKey();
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
