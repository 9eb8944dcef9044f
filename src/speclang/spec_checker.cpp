/*
 * Decides what kind of specification a field carries and has it checked, gathering refusals in a
 * SpecResult. checkField first drops the codes of an earlier check, then looks for statement
 * keywords: a text with one goes to the assignment, calculation or lookup checker, any other is
 * read as a value list. checkValueList walks that list by item width, may pad the stored text, and
 * passes the padded length to checkValueChars, which tests the characters against the picture.
 */
#include "speclang/spec_checker.hpp"

#include "frame/format_code.hpp"
#include "frame/varnok.hpp"
#include "platform/field_view.hpp"

namespace varnok {

// Members are built in declaration order, so v_ is not yet set when the checkers receive *this;
// their constructors may keep the reference but must not reach through it to v_.
SpecChecker::SpecChecker(Varnok& v) : lookups(v), assignments(v, *this), calculations(v, *this), v_(v) {}

SpecResult SpecChecker::checkField(int f) { return checkField(f, editModeOf(v_.b)); }

SpecResult SpecChecker::checkField(int f, EditMode editMode) {
  state.CheckMode = editMode;
  SharedBlock& b = v_.b;
  SpecResult result;
  // Clearing comes before the early returns, so a field without input area or specification keeps
  // no codes either.
  clearSpecCode(f);
  // A negative input length is no input area either; taken as items of
  // that width the list would never advance.
  if (fieldView(b, f).inputLength() <= 0) return result;
  const Text& spec = b.FieldSpecs(f);
  if (spec.empty()) return result;

  int kind = 0;
  // Keywords match anywhere in the text and the first test that succeeds wins: a text holding both
  // ASSIGN and COMPUTE is an assignment.
  if (instr(spec, "ASSIGN ") > 0)
    kind = 1;
  else if (instr(spec, "COMPUTE-DATE ") > 0 || instr(spec, "COMPUTE ") > 0 || instr(spec, "TALLY ") > 0)
    kind = 2;
  else if (instr(spec, "LOOKUP ") > 0)
    kind = 3;
  if (kind == 0) {
    if (auto refused = checkValueList(f, static_cast<int>(spec.size())))
      result.diagnostics.push_back(std::move(*refused));
    return result;
  }
  // Here a statement counts as accepted without being compiled, but its codes are already cleared.
  if (b.HideHidden == 1 && state.CheckMode == EditMode::Fields) return result;
  switch (kind) {
    case 1:
      result.diagnostics = assignments.checkAssign(f);
      break;
    case 2: {
      // Only the list presentation compiles; the statement keeps the
      // number it was checked as.
      const int number = state.CalcCounter;
      if (auto refused = calculations.checkCalcStatement(f))
        result.diagnostics.push_back(std::move(*refused));
      else if (state.CheckMode == EditMode::Fields)
        result.statement = number;
      break;
    }
    default:
      result.diagnostics = lookups.checkLookup(f);
      break;
  }
  return result;
}

void SpecChecker::clearSpecCode(int f) {
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 2; ++k) v_.b.FieldSpecCode(j, k, f) = 0;
}

void SpecChecker::clearFieldSpecs(int f) {
  SharedBlock& b = v_.b;
  b.FieldSpecs(f).clear();
  clearSpecCode(f);
  fieldView(b, f).selfReference() = 0;
}

bool SpecChecker::numericField(int f) const {
  const Text& code = v_.b.FieldFormat(f);
  return code.size() >= 2 && isQuantityLetter(v_.b, code[1]);
}

// Items of exactly itemWidth characters, each followed by "/" (alternatives) or "-"
// (a range with the next item). Only a quantity field may shorten an item;
// it is right-aligned in the stored text so that it compares as a number.
std::optional<Diagnostic> SpecChecker::checkValueList(int f, int length) {
  SharedBlock& b = v_.b;
  int itemWidth = fieldView(b, f).inputLength();
  int listLength = length;
  bool numeric = numericField(f);
  auto items = [&](int p, int w) { return mid(b.FieldSpecs(f), p, w); };

  if (listLength != itemWidth) {
    for (int p = 1; p <= length;) {
      if (p + itemWidth - 1 == listLength) break;
      if (p + itemWidth > listLength) {
        // Short last item of r characters.
        int r = listLength - p + 1;
        if (!numeric) return formatMessage(f);
        Text& t = b.FieldSpecs(f);
        // With width 3, "100/20" reaches p = 5 with r = 2 and becomes "100/ 20", so listLength
        // grows from 6 to 7.
        t = left(t, p - 1) + spaces(itemWidth - r) + mid(t, p, r);
        listLength = p + itemWidth - 1;
        break;
      }
      Text s = items(p + itemWidth, 1);
      if (s != "/" && s != "-") return formatMessage(f);
      // A separator may end the list; no item has to follow it.
      if (p + itemWidth == listLength) break;
      if (s == "-") {
        if (numeric) {
          // The upper bound is padded before the comparison: "100-20" becomes "100- 20" and is
          // then refused, as 100 exceeds 20.
          if (2 * itemWidth + p > listLength) {
            int r = listLength - itemWidth - p;
            Text& t = b.FieldSpecs(f);
            t = left(t, p + itemWidth) + spaces(itemWidth - r) + mid(t, p + itemWidth + 1, r);
            listLength = 2 * itemWidth + p;
          }
          if (leadingNumber(items(p, itemWidth)) > leadingNumber(items(p + itemWidth + 1, itemWidth)))
            return formatMessage(f);
        } else if (2 * itemWidth + p <= listLength && items(p, itemWidth) > items(p + itemWidth + 1, itemWidth)) {
          return formatMessage(f);
        }
      }
      p = p + itemWidth + 1;
    }
  }
  if (b.FieldFormat(f).empty()) return std::nullopt;
  return checkValueChars(f, 1, listLength, itemWidth);
}

std::optional<Diagnostic> SpecChecker::checkValueChars(int f, int first, int last, int width) {
  const SharedBlock& b = v_.b;
  const Text& text = b.FieldSpecs(f);
  Text picture = expandFormat(b, f);
  for (int q = first; q <= last; ++q) {
    // The inner loop leaves q on the separator and the outer step skips it: with width 3,
    // positions 1 to 3 are tested, then 5 to 7.
    for (int i = 1; i <= width; ++i, ++q) {
      Text c = charAt(text, q);
      Text pictureChar = charAt(picture, i);
      char ch = c.empty() ? '\0' : c[0];
      bool ok;
      if (!pictureChar.empty() && isQuantityLetter(b, pictureChar[0])) {
        if (width > 16) return formatMessage(f);
        ok = ch == ' ' || ch == '.' || ch == '+' || ch == '-' || (ch >= '0' && ch <= '9');
      } else if (ch == '*') {
        ok = true;
      } else if (pictureChar == "L") {
        ok = true;
      } else if (pictureChar == "B") {
        ok = (ch >= 'A' && ch <= 'Z') || ch == ' ' || (ch >= '0' && ch <= '9');
      } else if (pictureChar == "N") {
        ok = ch >= '0' && ch <= '9';
      } else {
        // Any other picture character, or a picture shorter than the item, admits capitals and
        // blanks only.
        ok = (ch >= 'A' && ch <= 'Z') || ch == ' ';
      }
      if (!ok) return formatMessage(f);
    }
  }
  return std::nullopt;
}

}  // namespace varnok
