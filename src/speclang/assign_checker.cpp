#include "speclang/assign_checker.hpp"

#include "frame/varnok.hpp"
#include "platform/field_view.hpp"
#include "speclang/spec_checker.hpp"

namespace varnok {

namespace {

// Message 10 with its example line.
Diagnostic incorrect(int f) {
  return assignMessage(f, "10-ASSIGNMENT OF FIELD #" + integerItem(static_cast<long>(f)) + " IS INCORRECT", true);
}

}  // namespace

std::vector<Diagnostic> AssignChecker::checkAssign(int f) {
  SharedBlock& b = v_.b;
  std::vector<Diagnostic> found;

  Text& T = b.FieldSpecs(f);
  int lengthBefore = static_cast<int>(T.size());
  int v = instr(T, "ASSIGN ") + 7;
  int o = instr(T, " ON-");
  int regionEnd;
  if (o == 0) {
    regionEnd = lengthBefore;
  } else {
    // The clause's word at the very end gets its blank, so that it is found
    // as "ADD " or "UPDATE " like anywhere else.
    if (endsWith(T, "ADD") || endsWith(T, "UPDATE")) T += " ";
    regionEnd = o;
  }
  if (regionEnd < v) {
    if (auto refused = spec_.checkValueList(f, lengthBefore)) found.push_back(std::move(*refused));
    return found;
  }
  if (!parseAssignValue(f, 1, v, regionEnd, found)) return found;
  if (o == 0) {
    b.FieldSpecCode(3, 1, f) = 3;
    return found;
  }

  int L = static_cast<int>(T.size());
  int p = o + 4;
  int add = instr(T, "ADD ", p);
  int update = instr(T, "UPDATE ", p);
  if (add == 0 && update == 0) {
    found.push_back(incorrect(f));
    return found;
  }
  if (add > 0 && (update == 0 || add < update)) {
    b.FieldSpecCode(3, 1, f) = 1;
    p = add + 4;
  } else {
    b.FieldSpecCode(3, 1, f) = 2;
    p = update + 7;
  }
  if (L - 5 <= p) return found;
  int e = instr(T, "ELSE ", p);
  if (e == 0) return found;
  if (instr(mid(T, e + 1), " SKIP") > 0) {
    b.FieldSpecCode(1, 2, f) = -1;
    return found;
  }
  if (e + 5 > L) {
    found.push_back(incorrect(f));
    return found;
  }
  parseAssignValue(f, 2, e + 5, L, found);
  return found;
}

bool AssignChecker::parseAssignValue(int f, int k, int from, int to, std::vector<Diagnostic>& found) {
  SharedBlock& b = v_.b;
  const Text& T = b.FieldSpecs(f);
  int W = fieldView(b, f).inputLength();

  int first, last;
  int quote = instr(T, "'", from);
  if (quote > 0 && quote <= to) {
    int closing = instr(T, "'", quote + 1);
    if (closing == 0 || closing > to) {
      found.push_back(incorrect(f));
      return false;
    }
    first = quote + 1;
    last = closing - 1;
  } else {
    first = 0;
    last = 0;
    for (int i = from; i <= to; ++i)
      if (charAt(T, i) != " " && !charAt(T, i).empty()) {
        if (first == 0) first = i;
        last = i;
      }
    if (first == 0) {
      found.push_back(incorrect(f));
      return false;
    }
  }

  b.FieldSpecCode(1, k, f) = first;
  b.FieldSpecCode(2, k, f) = last;
  int V = last - first + 1;
  if (V > W) {
    found.push_back(assignMessage(f,
                                  "09-STRING LENGTH EXCEEDS LENGTH OF FIELD #" + integerItem(static_cast<long>(f)) +
                                      " BY" + integerItem(static_cast<long>(V - W)),
                                  false));
    return false;
  }
  Text head = mid(T, first, 8);
  if ((V == 8 || V == 10) && (head == "MM/DD/YY" || head == "MM-DD-YY")) {
    // A date mask stands for the date of entry; it is not a value to test.
    b.FieldSpecCode(1, k, f) = -1;
    return true;
  }
  if (!b.FieldFormat(f).empty())
    if (auto refused = spec_.checkValueChars(f, first, last, V)) found.push_back(std::move(*refused));
  return true;
}

}  // namespace varnok
