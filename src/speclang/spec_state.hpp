// The statement numbering of calculations, kept across the checks of one
// run: the number the next statement gets, and how far a successful check
// moves it (the attribute editor sets the step before each check).
#pragma once
#include "platform/design_codes.hpp"

namespace varnok {

struct SpecState {
  int CalcCounter = 1;    // number the next calculation statement gets
  int CalcCountStep = 1;  // added to CalcCounter after a successful check
  // The EditMode the check runs in: the attribute editor's own, or Fields for
  // the list presentation of a whole screen. The block's EditMode is not
  // touched for it.
  EditMode CheckMode = EditMode::Fields;
};

}  // namespace varnok
