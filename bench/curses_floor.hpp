// What plain curses sends for a typed character: the floor the front end's
// bytes per typed character are held to. Apart from the benchmark so that
// curses' macros stay out of VARNOK's headers.
#pragma once
#include <cstddef>
#include <string>

#include "platform/screen.hpp"

namespace varnok::bench {

// A curses session of terminal type `term` on a fresh 80 x 25
// pseudo-terminal, set up as VARNOK sets curses up, shows `before` and then
// changes what differs from `after` cell by cell, as a program that knows
// which cells a key changed would: the bytes that second refresh sent.
size_t cursesTypingBytes(const std::string& term, const Screen& before, const Screen& after);

}  // namespace varnok::bench
