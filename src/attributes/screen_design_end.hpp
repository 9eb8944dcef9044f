// The two ways a run of the screen attribute editor ends: its normal end,
// and its abort question (asked from the editor on F3, and at start-up when
// the design menu program passes a negative EditMode).
#pragma once

namespace varnok {

class Varnok;

// Tidies the message area and the hint bar and hands the block over.
[[noreturn]] void finishScreenDesign(Varnok& v);
// "Y" ends the run; any other answer returns, and the caller runs the
// attribute editor again from its start.
void abortScreenDesign(Varnok& v);

}  // namespace varnok
