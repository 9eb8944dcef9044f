// The terminal session on a pseudo-terminal: which terminals it refuses, and
// that a refusal leaves the terminal untouched.
#include "terminal/terminal.hpp"

#include <gtest/gtest.h>
#include <termios.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/temp_files.hpp"
#include "terminal/pseudo_terminal.hpp"

namespace varnok {
namespace {

// A terminal type of our own that cannot place its cursor but has a screen
// to enter, which curses would send as it starts.
struct NoCursorTerminal {
  testing::TempDir dir;
  NoCursorTerminal() {
    const std::filesystem::path source = dir.path() / "nocup.ti";
    testing::writeFile(source,
                       "varnok-nocup|no cursor addressing,\n\tcols#80, lines#25, bel=^G, cr=\\r,\n"
                       "\tsmcup=\\E[?1049h, rmcup=\\E[?1049l, smkx=\\E[?1h,\n");
    const std::string tic = "tic -o '" + dir.path().string() + "' '" + source.string() + "' 2>/dev/null";
    if (std::system(tic.c_str()) != 0) throw std::runtime_error("tic failed");
    setenv("TERMINFO", dir.path().c_str(), 1);
  }
  ~NoCursorTerminal() { unsetenv("TERMINFO"); }
};

TEST(TerminalSession, RefusesTerminalsThatCannotShowAScreenWithoutTouchingThem) {
  const NoCursorTerminal ours;
  for (const char* type : {"dumb", "varnok-nocup", "no-such-terminal-type"}) {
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
  unsetenv("TERMINFO");
  PseudoTerminal pty(25, 80);
  EXPECT_NO_THROW(Terminal("vt220", pty.out(), pty.in()));
}

}  // namespace
}  // namespace varnok
