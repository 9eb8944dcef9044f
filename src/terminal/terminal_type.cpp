#include "terminal/terminal_type.hpp"

#include <curses.h>
#include <term.h>

#include <cstring>

namespace varnok {

bool terminalHas(const char* capability) {
  // The two the start asks are read where curses keeps them: a look-up by
  // name (tigetstr) searches the table of names, some 10,000 instructions
  // each.
  const char* value = std::strcmp(capability, "cup") == 0     ? cursor_address
                      : std::strcmp(capability, "smcup") == 0 ? enter_ca_mode
                                                              : tigetstr(capability);
  // An absent string is a null pointer; tigetstr answers (char*)-1 for a
  // name that is no string capability, and a cancelled one is stored so.
  return value != nullptr && value != reinterpret_cast<const char*>(-1) &&  // NOLINT(performance-no-int-to-ptr)
         *value != '\0';
}

}  // namespace varnok
