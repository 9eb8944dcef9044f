// Keys from a pseudo-terminal: what is typed while the size notice stands.
#include "terminal/terminal_keys.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace varnok
