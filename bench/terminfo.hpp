// Terminal capability strings of the running curses session, apart from the
// benchmark so that curses' macros stay out of VARNOK's headers.
#pragma once
#include <string>

namespace varnok::bench {

// The capability with up to two parameters filled in; "" when the terminal
// has none.
std::string capability(const char* name);
std::string capability(const char* name, int p1);
std::string capability(const char* name, int p1, int p2);

}  // namespace varnok::bench
