// The terminal's mouse reports read into mouse events. The program asks for
// the SGR form (ESC [ < button ; column ; row, "M" for a press, "m" for a
// release) and reads the older X10 form (ESC [ M and three bytes, each a
// value plus 32) of a terminal that gives no other. A press of the left
// button and a turn of the wheel inside the 80 x 25 screen mean something;
// anything else (a release, the other buttons, motion with a button held,
// a place off the screen, a malformed report) is nothing, and the report is
// dropped whole.
#pragma once
#include <optional>
#include <string_view>

#include "platform/mouse.hpp"

namespace varnok {

// The parameters of an SGR report after the "<", and its final byte.
std::optional<MouseEvent> sgrMouseReport(std::string_view parameters, char32_t final);
// The three bytes after ESC [ M.
std::optional<MouseEvent> x10MouseReport(char32_t button, char32_t column, char32_t row);

}  // namespace varnok
