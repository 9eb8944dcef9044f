// The statement numbering of calculations, kept across the checks of one
// run: the number the next statement gets, and how far a successful check
// moves it (the attribute editor sets the step before each check).
#pragma once

namespace varnok {

struct SpecState {
  int CalcCounter = 1;    // number the next calculation statement gets
  int CalcCountStep = 1;  // added to CalcCounter after a successful check
  // The EditMode the check runs in: the attribute editor's own, or 0 for
  // the list presentation of a whole screen. The block's EditMode is not
  // touched for it.
  int CheckMode = 0;
};

}  // namespace varnok
