#include "speclang/spec_checker.hpp"

#include "frame/format_code.hpp"
#include "frame/varnok.hpp"
#include "platform/field_view.hpp"

namespace varnok {

SpecChecker::SpecChecker(Varnok& v) : lookups(v), assignments(v, *this), calculations(v, *this), v_(v) {}

SpecResult SpecChecker::checkField(int f) {
  SharedBlock& b = v_.b;
  SpecResult result;
  clearSpecCode(f);
  // A negative input length is no input area either; taken as items of
  // that width the list would never advance.
  if (fieldView(b, f).inputLength() <= 0) return result;
  const Text& spec = b.FieldSpecs(f);
  if (spec.empty()) return result;

  int kind = 0;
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
  if (b.HideHidden == 1 && b.EditMode == 0) return result;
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
      else if (b.EditMode == 0)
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

// Items of exactly W characters, each followed by "/" (alternatives) or "-"
// (a range with the next item). Only a quantity field may shorten an item;
// it is right-aligned in the stored text so that it compares as a number.
std::optional<Diagnostic> SpecChecker::checkValueList(int f, int length) {
  SharedBlock& b = v_.b;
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
        if (!numeric) return formatMessage(f);
        Text& t = b.FieldSpecs(f);
        t = left(t, p - 1) + spaces(W - r) + mid(t, p, r);
        L = p + W - 1;
        break;
      }
      Text s = items(p + W, 1);
      if (s != "/" && s != "-") return formatMessage(f);
      if (p + W == L) break;
      if (s == "-") {
        if (numeric) {
          if (2 * W + p > L) {
            int r = L - W - p;
            Text& t = b.FieldSpecs(f);
            t = left(t, p + W) + spaces(W - r) + mid(t, p + W + 1, r);
            L = 2 * W + p;
          }
          if (leadingNumber(items(p, W)) > leadingNumber(items(p + W + 1, W))) return formatMessage(f);
        } else if (2 * W + p <= L && items(p, W) > items(p + W + 1, W)) {
          return formatMessage(f);
        }
      }
      p = p + W + 1;
    }
  }
  if (b.FieldFormat(f).empty()) return std::nullopt;
  return checkValueChars(f, 1, L, W);
}

std::optional<Diagnostic> SpecChecker::checkValueChars(int f, int first, int last, int width) {
  const SharedBlock& b = v_.b;
  const Text& text = b.FieldSpecs(f);
  Text picture = expandFormat(b, f);
  for (int q = first; q <= last; ++q) {
    for (int i = 1; i <= width; ++i, ++q) {
      Text c = charAt(text, q);
      Text P = charAt(picture, i);
      char ch = c.empty() ? '\0' : c[0];
      bool ok;
      if (!P.empty() && isQuantityLetter(b, P[0])) {
        if (width > 16) return formatMessage(f);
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
      if (!ok) return formatMessage(f);
    }
  }
  return std::nullopt;
}

}  // namespace varnok
