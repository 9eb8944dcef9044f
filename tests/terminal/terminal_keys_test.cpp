// Keys from a pseudo-terminal: what is typed while the size notice stands,
// and input that has reached its end.
#include "terminal/terminal_keys.hpp"

#include <curses.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>

#include "terminal/key_decoder.hpp"
#include "terminal/pseudo_terminal.hpp"
#include "terminal/terminal.hpp"
#include "terminal/terminal_display.hpp"

namespace varnok {
namespace {

// Each key code curses hands over, as the DOS key it becomes: the keypad's
// corners are Home, PgUp, End and PgDn as their legends say (7 9 1 3).
TEST(KeyCodes, CursesKeyCodesBecomeTheirDosKeys) {
  const struct {
    int code;
    const char* name;
    const char* expected;  // key script
  } rows[] = {
      {KEY_UP, "KEY_UP", "{Up}"},
      {KEY_DOWN, "KEY_DOWN", "{Down}"},
      {KEY_LEFT, "KEY_LEFT", "{Left}"},
      {KEY_RIGHT, "KEY_RIGHT", "{Right}"},
      {KEY_HOME, "KEY_HOME", "{Home}"},
      {KEY_END, "KEY_END", "{End}"},
      {KEY_PPAGE, "KEY_PPAGE", "{PgUp}"},
      {KEY_NPAGE, "KEY_NPAGE", "{PgDn}"},
      {KEY_A1, "keypad 7", "{Home}"},
      {KEY_A3, "keypad 9", "{PgUp}"},
      {KEY_C1, "keypad 1", "{End}"},
      {KEY_C3, "keypad 3", "{PgDn}"},
      {KEY_FIND, "KEY_FIND", "{Home}"},
      {KEY_SELECT, "KEY_SELECT", "{End}"},
      {KEY_IC, "KEY_IC", "{Ins}"},
      {KEY_DC, "KEY_DC", "{Del}"},
      {KEY_ENTER, "KEY_ENTER", "{Enter}"},
      {KEY_BACKSPACE, "KEY_BACKSPACE", "{Bksp}"},
      {KEY_F(1), "F1", "{F1}"},
      {KEY_F(10), "F10", "{F10}"},
      {KEY_F(13), "F13", "{Scan 84}"},
      {KEY_F(52), "F52", "{Alt+F4}"},
      {KEY_MOUSE, "KEY_MOUSE", ""},
      {KEY_F(64), "F64", ""},
  };
  for (const auto& r : rows) {
    KeyDecoder d;
    if (std::optional<TermInput> input = fromKeyCode(r.code)) d.feed(*input);
    std::vector<Key> keys;
    while (d.hasKey()) keys.push_back(d.take());
    EXPECT_EQ(formatKeys(keys), formatKeys(parseKeyScript(r.expected))) << r.name;
  }
}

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
