// Keys from a pseudo-terminal: what is typed while the size notice stands,
// and input that has reached its end.
#include "terminal/terminal_keys.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>

#include "terminal/pseudo_terminal.hpp"
#include "terminal/terminal.hpp"
#include "terminal/terminal_display.hpp"

namespace varnok {
namespace {

TEST(KeysOnPty, KeysTypedWhileTheTerminalIsTooSmallAreDropped) {
  setenv("LC_ALL", "C.UTF-8", 1);
  unsetenv("ESCDELAY");
  PseudoTerminal pty(24, 80);
  auto terminal = std::make_unique<Terminal>("xterm-256color", pty.out(), pty.in());
  TerminalDisplay display(*terminal);
  TerminalKeys keys(*terminal, display);
  display.show(Screen());
  ASSERT_TRUE(display.tooSmall());

  // A choice typed at the notice, as at the first `make run` in a terminal
  // of 24 rows.
  pty.type("1");
  EXPECT_EQ(keys.next(false), "");
  pty.type("2");
  EXPECT_EQ(keys.next(false), "");

  // Large enough: the next key is the first one typed at the screen.
  pty.resize(25, 80);
  std::raise(SIGWINCH);
  EXPECT_EQ(keys.next(false), "");
  ASSERT_FALSE(display.tooSmall());
  pty.type("3");
  EXPECT_EQ(keys.next(true), "3");
  terminal.reset();
}

// Input that is always readable and never holds a key (the end of a file,
// here /dev/null) is a terminal gone away: the wait ends the run as a
// hang-up does, instead of waking for ever.
TEST(KeysOnPty, InputAtItsEndEndsTheRunAsAHangUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_EXIT(
      {
        alarm(5);  // a wait that spins instead is ended by SIGALRM, and fails
        PseudoTerminal pty(25, 80);
        std::FILE* nothing = std::fopen("/dev/null", "r");
        Terminal terminal("xterm-256color", pty.out(), nothing);
        TerminalDisplay display(terminal);
        TerminalKeys keys(terminal, display);
        keys.next(true);
      },
      ::testing::ExitedWithCode(129), "");
}

}  // namespace
}  // namespace varnok
