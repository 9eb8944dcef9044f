/*
 * Reads string capabilities from the terminfo entry curses has already loaded, so the session must
 * be started first.
 */
#include "terminfo.hpp"

#include <curses.h>
#include <term.h>

namespace varnok::bench {

namespace {
const char* lookUp(const char* name) {
  const char* s = tigetstr(name);
  // tigetstr gives -1 for a name that is no string capability, null for an absent one.
  return s == nullptr || s == reinterpret_cast<const char*>(-1) ? nullptr : s;
}
}  // namespace

std::string capability(const char* name) {
  const char* s = lookUp(name);
  return s ? s : "";
}
std::string capability(const char* name, int p1) {
  const char* s = lookUp(name);
  return s ? tiparm(s, p1) : "";
}
std::string capability(const char* name, int p1, int p2) {
  const char* s = lookUp(name);
  return s ? tiparm(s, p1, p2) : "";
}

}  // namespace varnok::bench
