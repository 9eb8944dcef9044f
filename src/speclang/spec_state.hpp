// The working values of the specification check that its caller sets and
// reads: which field is checked, whether a message was shown, and the
// statement numbering of calculations.
#pragma once

namespace varnok {

struct SpecState {
  int CheckedField = 0;
  int SpecErrorShown = 0;  // 1 once any message of the check has been shown
  int CalcCounter = 1;     // number the next calculation statement gets
  int CalcCountStep = 1;   // added to CalcCounter after a successful check
};

}  // namespace varnok
