// The ways a run of the form designer ends besides its normal return: the
// abort question and the early exit after a failed layout check.
#pragma once
#include <functional>

#include "platform/text.hpp"

namespace varnok {

class Varnok;

inline constexpr char kAbortFormDesignQuestion[] = "DO YOU WANT TO ABORT CURRENT FORM DESIGN ? (Y/N)";

// "Y" ends the run; any other answer returns and the caller runs the form
// designer again. `redraw` puts the form window and the data field list
// back after a help page.
void abortFormDesign(Varnok& v, const std::function<void()>& redraw);
// Hands the block over with DesignFunction 44: the layout was rejected.
[[noreturn]] void formDesignEarlyExit(Varnok& v);

}  // namespace varnok
