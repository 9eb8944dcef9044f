// What a terminal type's description offers. (Kept apart from the session:
// the description's header defines macros such as `columns`.)
#pragma once

namespace varnok {

// Curses knows the type (nullptr: $TERM) and the terminal can place its
// cursor; a dumb terminal or a printing one cannot show a screen. Looked up
// before curses takes the terminal, so a refusal leaves it untouched.
bool terminalCanShowScreens(const char* type, int fd);

// The terminal in use has this string capability ("smcup", "cup", ...).
bool terminalHas(const char* capability);

}  // namespace varnok
