/*
 * Finds an assignment's values by their positions in the specification text. checkAssign cuts the
 * text at ON- and ELSE and passes each stretch to parseAssignValue; both write codes to the shared
 * block and add messages to one vector. Positions count from 1, and 0 means not found.
 */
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

  Text& specText = b.FieldSpecs(f);
  int lengthBefore = static_cast<int>(specText.size());
  int v = instr(specText, "ASSIGN ") + 7;
  int o = instr(specText, " ON-");
  int regionEnd;
  if (o == 0) {
    regionEnd = lengthBefore;
  } else {
    // The clause's word at the very end gets its blank, so that it is found
    // as "ADD " or "UPDATE " like anywhere else.
    if (endsWith(specText, "ADD") || endsWith(specText, "UPDATE")) specText += " ";
    // The stretch ends at the blank before ON-: in "ASSIGN 5 ON-ADD" v is 8 and o is 9.
    regionEnd = o;
  }
  // No room for a value: "ASSIGN ON-ADD" gives o = 7 and v = 8.
  if (regionEnd < v) {
    if (auto refused = spec_.checkValueList(f, lengthBefore)) found.push_back(std::move(*refused));
    return found;
  }
  if (!parseAssignValue(f, 1, v, regionEnd, found)) return found;
  // 3 stands for no ON- clause, 1 for ADD, 2 for UPDATE; set only once the main value is accepted.
  if (o == 0) {
    b.FieldSpecCode(3, 1, f) = 3;
    return found;
  }

  // Measured again, since a blank may have been added above.
  int specLength = static_cast<int>(specText.size());
  int p = o + 4;
  int add = instr(specText, "ADD ", p);
  int update = instr(specText, "UPDATE ", p);
  if (add == 0 && update == 0) {
    found.push_back(incorrect(f));
    return found;
  }
  // If both words occur, the earlier one decides.
  if (add > 0 && (update == 0 || add < update)) {
    b.FieldSpecCode(3, 1, f) = 1;
    p = add + 4;
  } else {
    b.FieldSpecCode(3, 1, f) = 2;
    p = update + 7;
  }
  if (specLength - 5 <= p) return found;
  int e = instr(specText, "ELSE ", p);
  if (e == 0) return found;
  if (instr(mid(specText, e + 1), " SKIP") > 0) {
    b.FieldSpecCode(1, 2, f) = -1;
    return found;
  }
  if (e + 5 > specLength) {
    found.push_back(incorrect(f));
    return found;
  }
  parseAssignValue(f, 2, e + 5, specLength, found);
  return found;
}

bool AssignChecker::parseAssignValue(int f, int k, int from, int to, std::vector<Diagnostic>& found) {
  SharedBlock& b = v_.b;
  const Text& specText = b.FieldSpecs(f);
  int fieldWidth = fieldView(b, f).inputLength();

  int first, last;
  int quote = instr(specText, "'", from);
  // Quotes keep blanks in the value, but both must lie within the stretch.
  if (quote > 0 && quote <= to) {
    int closing = instr(specText, "'", quote + 1);
    if (closing == 0 || closing > to) {
      found.push_back(incorrect(f));
      return false;
    }
    first = quote + 1;
    last = closing - 1;
  } else {
    first = 0;
    last = 0;
    // Without quotes the value runs from the first to the last character that is not blank, inner
    // blanks included.
    for (int i = from; i <= to; ++i)
      if (charAt(specText, i) != " " && !charAt(specText, i).empty()) {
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
  int valueLength = last - first + 1;
  // Seven characters in a field of five are refused as 2 too long; the positions stay recorded.
  if (valueLength > fieldWidth) {
    found.push_back(assignMessage(f,
                                  "09-STRING LENGTH EXCEEDS LENGTH OF FIELD #" + integerItem(static_cast<long>(f)) +
                                      " BY" + integerItem(static_cast<long>(valueLength - fieldWidth)),
                                  false));
    return false;
  }
  Text head = mid(specText, first, 8);
  // Only the first eight characters are compared; length 10 admits a mask such as MM/DD/YYYY.
  if ((valueLength == 8 || valueLength == 10) && (head == "MM/DD/YY" || head == "MM-DD-YY")) {
    // A date mask stands for the date of entry; it is not a value to test.
    b.FieldSpecCode(1, k, f) = -1;
    return true;
  }
  // A refusal here adds its message but still returns true, so the ON- and ELSE parts are checked
  // too.
  if (!b.FieldFormat(f).empty())
    if (auto refused = spec_.checkValueChars(f, first, last, valueLength)) found.push_back(std::move(*refused));
  return true;
}

}  // namespace varnok
