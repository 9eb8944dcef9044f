#include "speclang/spec_checker.hpp"

#include "frame/format_code.hpp"
#include "frame/varnok.hpp"
#include "platform/field_view.hpp"

namespace varnok {

SpecChecker::SpecChecker(Varnok& v)
    : messages(v, state), lookups(v, state, messages), assignments(v, *this), calculations(v, *this), v_(v) {}

void SpecChecker::checkFieldSpecs() {
  SharedBlock& b = v_.b;
  int f = state.CheckedField;
  clearSpecCode(f);
  // A negative input length is no input area either; taken as items of
  // that width the list would never advance.
  if (fieldView(b, f).inputLength() <= 0) return;
  const Text& spec = b.FieldSpecs(f);
  if (spec.empty()) return;

  int kind = 0;
  if (instr(spec, "ASSIGN ") > 0)
    kind = 1;
  else if (instr(spec, "COMPUTE-DATE ") > 0 || instr(spec, "COMPUTE ") > 0 || instr(spec, "TALLY ") > 0)
    kind = 2;
  else if (instr(spec, "LOOKUP ") > 0)
    kind = 3;
  if (kind == 0) {
    checkValueList(static_cast<int>(spec.size()));
    return;
  }
  if (b.HideHidden == 1 && b.EditMode == 0) return;
  switch (kind) {
    case 1:
      assignments.checkAssign();
      break;
    case 2:
      calculations.checkCalcStatement();
      break;
    default:
      lookups.checkLookup();
      break;
  }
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

// Items of exactly W characters, each followed by "/" (alternatives) or "-"
// (a range with the next item). Only a quantity field may shorten an item;
// it is right-aligned in the stored text so that it compares as a number.
void SpecChecker::checkValueList(int length) {
  SharedBlock& b = v_.b;
  int f = state.CheckedField;
  int W = fieldView(b, f).inputLength();
  int L = length;
  bool numeric = numericField(f);
  auto items = [&](int p, int w) { return mid(b.FieldSpecs(f), p, w); };

  if (L != W) {
    for (int p = 1; p <= length;) {
      if (p + W - 1 == L) break;
      if (p + W > L) {
        // Short last item of r characters.
        int r = L - p + 1;
        if (!numeric) {
          messages.showError96();
          return;
        }
        Text& t = b.FieldSpecs(f);
        t = left(t, p - 1) + spaces(W - r) + mid(t, p, r);
        L = p + W - 1;
        break;
      }
      Text s = items(p + W, 1);
      if (s != "/" && s != "-") {
        messages.showError96();
        return;
      }
      if (p + W == L) break;
      if (s == "-") {
        if (numeric) {
          if (2 * W + p > L) {
            int r = L - W - p;
            Text& t = b.FieldSpecs(f);
            t = left(t, p + W) + spaces(W - r) + mid(t, p + W + 1, r);
            L = 2 * W + p;
          }
          if (leadingNumber(items(p, W)) > leadingNumber(items(p + W + 1, W))) {
            messages.showError96();
            return;
          }
        } else if (2 * W + p <= L && items(p, W) > items(p + W + 1, W)) {
          messages.showError96();
          return;
        }
      }
      p = p + W + 1;
    }
  }
  if (b.FieldFormat(f).empty()) return;
  checkValueChars(1, L, W);
}

void SpecChecker::checkValueChars(int first, int last, int width) {
  const SharedBlock& b = v_.b;
  int f = state.CheckedField;
  const Text& text = b.FieldSpecs(f);
  Text picture = expandFormat(b, f);
  for (int q = first; q <= last; ++q) {
    for (int i = 1; i <= width; ++i, ++q) {
      Text c = charAt(text, q);
      Text P = charAt(picture, i);
      char ch = c.empty() ? '\0' : c[0];
      bool ok;
      if (!P.empty() && isQuantityLetter(b, P[0])) {
        if (width > 16) {
          messages.showError96();
          return;
        }
        ok = ch == ' ' || ch == '.' || ch == '+' || ch == '-' || (ch >= '0' && ch <= '9');
      } else if (ch == '*') {
        ok = true;
      } else if (P == "L") {
        ok = true;
      } else if (P == "B") {
        ok = (ch >= 'A' && ch <= 'Z') || ch == ' ' || (ch >= '0' && ch <= '9');
      } else if (P == "N") {
        ok = ch >= '0' && ch <= '9';
      } else {
        ok = (ch >= 'A' && ch <= 'Z') || ch == ' ';
      }
      if (!ok) {
        messages.showError96();
        return;
      }
    }
  }
}

}  // namespace varnok
