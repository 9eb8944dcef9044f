// The terminal session on a pseudo-terminal: which terminals it refuses, and
// that a refusal leaves the terminal untouched.
#include "terminal/terminal.hpp"

#include <gtest/gtest.h>

#include "terminal/pseudo_terminal.hpp"

namespace varnok {
namespace {

TEST(TerminalSession, RefusesTerminalsThatCannotShowAScreenWithoutTouchingThem) {
  for (const char* type : {"dumb", "no-such-terminal-type"}) {
    PseudoTerminal pty(25, 80);
    try {
      Terminal terminal(type, pty.out(), pty.in());
      ADD_FAILURE() << type << " was taken";
    } catch (const TerminalError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("cannot use the terminal (TERM=") + type + ")");
    }
    EXPECT_EQ(pty.drain(), "") << type;
  }
  // A refusal leaves no session behind: the next terminal opens.
  PseudoTerminal pty(25, 80);
  EXPECT_NO_THROW(Terminal("vt220", pty.out(), pty.in()));
}

}  // namespace
}  // namespace varnok
