// What a terminal type's description offers. (Kept apart from the session:
// the description's header defines macros such as `columns`.)
#pragma once

namespace varnok {

// The terminal in use has this string capability ("smcup", "cup", ...).
bool terminalHas(const char* capability);

}  // namespace varnok
