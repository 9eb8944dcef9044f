// The terminal session on a pseudo-terminal: which terminals it refuses, and
// that a refusal leaves the terminal untouched.
#include "terminal/terminal.hpp"

#include <gtest/gtest.h>
#include <termios.h>

#include "terminal/pseudo_terminal.hpp"

namespace varnok {
namespace {

TEST(TerminalSession, RefusesTerminalsThatCannotShowAScreenWithoutTouchingThem) {
  for (const char* type : {"dumb", "no-such-terminal-type"}) {
    PseudoTerminal pty(25, 80);
    struct termios before {};
    ASSERT_EQ(tcgetattr(fileno(pty.out()), &before), 0);
    try {
      Terminal terminal(type, pty.out(), pty.in());
      ADD_FAILURE() << type << " was taken";
    } catch (const TerminalError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("cannot use the terminal (TERM=") + type + ")");
    }
    EXPECT_EQ(pty.drain(), "") << type;
    // Nor are its modes changed: echo and line editing are as they were.
    struct termios after {};
    ASSERT_EQ(tcgetattr(fileno(pty.out()), &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag) << type;
    EXPECT_EQ(after.c_iflag, before.c_iflag) << type;
    EXPECT_EQ(after.c_oflag, before.c_oflag) << type;
  }
  // A refusal leaves no session behind: the next terminal opens.
  PseudoTerminal pty(25, 80);
  EXPECT_NO_THROW(Terminal("vt220", pty.out(), pty.in()));
}

}  // namespace
}  // namespace varnok
