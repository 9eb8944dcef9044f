#include "terminal/terminal_type.hpp"

#include <curses.h>
#include <term.h>

namespace varnok {

bool terminalHas(const char* capability) {
  const char* value = tigetstr(capability);
  // tigetstr answers (char*)-1 for a name that is no string capability.
  return value != nullptr && value != reinterpret_cast<const char*>(-1) &&  // NOLINT(performance-no-int-to-ptr)
         *value != '\0';
}

}  // namespace varnok
