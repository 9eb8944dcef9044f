#include "terminal/terminal_type.hpp"

#include <curses.h>
#include <term.h>

namespace varnok {

namespace {

// The description's strings are read where curses keeps them: a look-up by
// name (tigetstr) searches the table of names, some 10,000 instructions
// each at start-up.
bool present(const char* value) {
  // An absent string is a null pointer; a cancelled one is (char*)-1.
  return value != nullptr && value != reinterpret_cast<const char*>(-1) &&  // NOLINT(performance-no-int-to-ptr)
         *value != '\0';
}

}  // namespace

bool terminalAddressesCursor() { return present(cursor_address); }
bool terminalHasAlternateScreen() { return present(enter_ca_mode); }

}  // namespace varnok
