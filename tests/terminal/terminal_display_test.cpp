// The display on a pseudo-terminal: what bytes a screen change costs and
// what reaches the terminal.
#include "terminal/terminal_display.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <regex>

#include "platform/cp437.hpp"
#include "terminal/cell_style.hpp"
#include "terminal/pseudo_terminal.hpp"
#include "terminal/terminal.hpp"

namespace varnok {
namespace {

// Checks the screen display by drawing onto a pseudo-terminal and reading back either the bytes
// sent or the cells curses holds. Each test calls open() first, since it creates the
// pseudo-terminal, the terminal session on its streams and the display on that session, each
// needing the one before. Tests then pass a Screen to shown(), which returns only the bytes sent
// since the last drain, so a second call measures the cost of a change alone. TearDown() takes
// display and session down in reverse, while the pseudo-terminal still exists.
class DisplayOnPty : public ::testing::Test {
 protected:
  void open(int rows, int columns, const char* locale = "C.UTF-8") {
    // The environment has to be settled before the Terminal is built; an inherited ESCDELAY would
    // otherwise reach curses.
    setenv("LC_ALL", locale, 1);
    unsetenv("ESCDELAY");
    pty = std::make_unique<PseudoTerminal>(rows, columns);
    terminal = std::make_unique<Terminal>("xterm-256color", pty->out(), pty->in());
    display = std::make_unique<TerminalDisplay>(*terminal);
  }
  void TearDown() override {
    display.reset();
    terminal.reset();
  }
  std::string shown(const Screen& s) {
    display->show(s);
    return pty->drain();
  }

  std::unique_ptr<PseudoTerminal> pty;
  std::unique_ptr<Terminal> terminal;
  std::unique_ptr<TerminalDisplay> display;
};

Screen designScreen() {
  Screen s;
  s.setColor(0, 7);
  s.locate(1, 1);
  // One corner, 78 line bytes and one corner make exactly 80 columns, in CP437 codes.
  s.print("\xDA" + std::string(78, '\xC4') + "\xBF");
  s.setColor(7, 0);
  s.locate(5, 5);
  s.print("CUSTOMER:");
  s.locate(5, 15);
  s.print(std::string(20, '_'));
  s.locate(25, 80);
  s.print("\x04");  // the bottom right cell too
  return s;
}

TEST_F(DisplayOnPty, ATypedCharacterCostsAFewBytesNotTheScreen) {
  open(25, 80);
  Screen s = designScreen();
  std::string first = shown(s);
  EXPECT_NE(first.find("CUSTOMER:"), std::string::npos);
  EXPECT_NE(first.find("┌─"), std::string::npos);
  EXPECT_NE(first.find("♦"), std::string::npos) << "bottom right cell";

  // Column 15 holds the first underscore of the entry field, so exactly one cell differs from the
  // screen already sent.
  s.cell(5, 15).ch = 'X';
  std::string typed = shown(s);
  EXPECT_NE(typed.find('X'), std::string::npos);
  EXPECT_EQ(typed.find("CUSTOMER"), std::string::npos);
  EXPECT_LT(typed.size(), 40u) << typed;

  EXPECT_EQ(shown(s), "") << "an unchanged screen sends nothing";
}

TEST_F(DisplayOnPty, ControlBytesAreShownAsGlyphsNeverSentRaw) {
  open(25, 80);
  Screen s;
  s.locate(3, 1);
  std::string all;
  // Starts at 1, leaving out the zero byte; with 0x7F added, 32 glyphs stand side by side in one
  // colour and can be searched for as one run.
  for (int b = 1; b < 32; ++b) all += static_cast<char>(b);
  all += '\x7F';
  s.print(all);
  std::string out = shown(s);
  EXPECT_NE(out.find(cp437ToUtf8(all, true)), std::string::npos);
  for (char c : out) {
    // Only the escape of control sequences and cursor motions may appear.
    unsigned char u = static_cast<unsigned char>(c);
    // The unsigned value matters: where char is signed, UTF-8 bytes from 0x80 up would be negative
    // and count as control bytes.
    if (u < 32 || u == 127) {
      EXPECT_TRUE(u == 27 || u == '\r' || u == '\n' || u == '\b') << int(u);
    }
  }
}

TEST_F(DisplayOnPty, WithoutUtf8LinesAreDrawnWithTheLineDrawingSet) {
  open(25, 80, "C");
  std::string out = shown(designScreen());
  // xterm's line-drawing set is switched in with ESC ( 0; there ┌ is l and
  // ─ is q.
  EXPECT_TRUE(std::regex_search(out, std::regex("\x1b\\(0(\x1b\\[[0-9;]*m)*lq"))) << out;
  EXPECT_NE(out.find("CUSTOMER:"), std::string::npos);
  for (char c : out) EXPECT_LT(static_cast<unsigned char>(c), 128) << "no UTF-8 for a non-UTF-8 locale";
}

TEST_F(DisplayOnPty, DosColoursReachTheTerminal) {
  open(25, 80);
  Screen s;
  // DOS has blue in bit 0 and red in bit 2, the terminal the reverse, so 1 becomes 4 while 15
  // stays 15.
  s.setColor(15, 1);  // bright white on blue: a menu
  s.locate(10, 10);
  s.print("MENU");
  std::string out = shown(s);
  EXPECT_NE(out.find("\x1b[97m"), std::string::npos) << "bright white is colour 15";
  EXPECT_NE(out.find("\x1b[44m"), std::string::npos) << "DOS blue is the terminal's colour 4";
}

// Every byte in eight colours, shifted by `shift`: 2,000 different cells,
// more than the display keeps made at once, so they displace one another.
Screen everyCell(int shift) {
  Screen s;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenColumns; ++c) {
      // Cells count on from `shift`; at shift 0, row 4, column 17 gives 3 * 80 + 16 = 256, which
      // is character 0 in the second colour, 0x18. Characters and colours repeat only after 2,048
      // steps, so no two of the 2,000 cells match.
      const int i = (r - 1) * kScreenColumns + (c - 1) + shift;
      s.cell(r, c) =
          Cell{static_cast<std::uint8_t>(i % 256), Attr{static_cast<std::uint8_t>(0x07 + (i / 256 % 8) * 0x11)}};
    }
  return s;
}

TEST_F(DisplayOnPty, EveryCellReachesCursesAsItsOwnGlyphAndColour) {
  open(25, 80);
  // Each shift gives every position a different cell from the pass before, so nothing left over
  // from an earlier screen can satisfy the checks.
  for (int shift : {0, 1, 300}) {
    const Screen s = everyCell(shift);
    shown(s);
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenColumns; ++c) {
        const Cell& cell = s.cell(r, c);
        cchar_t got;
        // Reads curses' own window, which counts from 0 where Screen counts from 1.
        ASSERT_NE(mvin_wch(r - 1, c - 1, &got), ERR);
        wchar_t text[CCHARW_MAX + 1] = {};
        attr_t attrs = 0;
        short pair = 0;
        ASSERT_NE(getcchar(&got, text, &attrs, &pair, nullptr), ERR);
        const auto glyph = static_cast<wchar_t>(cp437Glyph(cell.ch));
        const CellStyle style = cellStyle(cell.attr, terminal->colorMode());
        SCOPED_TRACE("shift " + std::to_string(shift) + ", row " + std::to_string(r) + ", column " + std::to_string(c));
        // A glyph that does not take exactly one column in this locale would upset the grid, so
        // its ASCII fallback is expected instead.
        EXPECT_EQ(text[0], wcwidth(glyph) == 1 ? glyph : static_cast<wchar_t>(glyphFallback(cell.ch).ascii));
        EXPECT_EQ(pair, style.pair);
        EXPECT_EQ((attrs & A_BOLD) != 0, style.bold);
        EXPECT_EQ((attrs & A_BLINK) != 0, style.blink);
      }
  }
}

TEST_F(DisplayOnPty, WorkForAfterTheFirstScreenIsDoneOnceItHasGone) {
  open(25, 80);
  int done = 0;
  std::string sentBefore = "none";
  display->afterFirstScreen([&] {
    ++done;
    // Draining inside the callback captures what had been sent by that moment; draining after
    // show() could not prove the order.
    sentBefore = pty->drain();
  });
  shown(designScreen());
  EXPECT_EQ(done, 1);
  EXPECT_NE(sentBefore.find("CUSTOMER:"), std::string::npos) << "the screen went first";
  Screen s = designScreen();
  // The changed cell makes the second show() send something, so the count staying at 1 is not due
  // to an idle call.
  s.cell(5, 15).ch = 'X';
  shown(s);
  EXPECT_EQ(done, 1);
}

TEST_F(DisplayOnPty, TooSmallATerminalGetsTheNotice) {
  // One row short of the 25 needed, with the width sufficient.
  open(24, 80);
  EXPECT_TRUE(display->tooSmall());
  std::string out = shown(designScreen());
  EXPECT_NE(out.find("VARNOK needs a terminal of 80 x 25; this one is 80 x 24. Please enlarge it."), std::string::npos)
      << out;
  EXPECT_EQ(out.find("CUSTOMER"), std::string::npos);
}

}  // namespace
}  // namespace varnok
