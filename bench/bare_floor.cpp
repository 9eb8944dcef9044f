// The floor for the start-up and memory figures: the least a curses program
// must do to show VARNOK's first screen of the demo. It sets curses up as
// VARNOK needs it (the terminal's character set from the locale, raw keys
// without echo, keypad decoding, colours with the pairs the screen uses),
// draws the screen a row at a time from data compiled into it (made from the
// demo at build time, see first_screen_source.cpp), places the cursor, and
// ends. It reads no file of its own.
#include <curses.h>

#include <clocale>

namespace {

constexpr int kFloorRows = 25;
constexpr int kFloorColumns = 80;

struct FloorPair {
  short pair, foreground, background;
};
struct FloorCell {
  wchar_t glyph;
  unsigned char look;  // 1 bold, 2 blink, 4 reverse
  short pair;
};
struct FloorCursor {
  int row, column, visibility;
};

#include "first_screen.inc"

}  // namespace

int main() {
  std::setlocale(LC_CTYPE, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (!screen) return 1;
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(25);
  if (has_colors() && start_color() == OK)
    for (const FloorPair& p : kFloorPairs) init_pair(p.pair, p.foreground, p.background);
  curs_set(0);
  for (int row = 0; row < kFloorRows; ++row) {
    cchar_t line[kFloorColumns];
    for (int column = 0; column < kFloorColumns; ++column) {
      const FloorCell& cell = kFloorCells[row][column];
      attr_t attrs = A_NORMAL;
      if (cell.look & 1) attrs |= A_BOLD;
      if (cell.look & 2) attrs |= A_BLINK;
      if (cell.look & 4) attrs |= A_REVERSE;
      const wchar_t text[2] = {cell.glyph, L'\0'};
      setcchar(&line[column], text, attrs, cell.pair, nullptr);
    }
    mvadd_wchnstr(row, 0, line, kFloorColumns);
  }
  move(kFloorCursor.row, kFloorCursor.column);
  refresh();
  if (kFloorCursor.visibility != 0) curs_set(kFloorCursor.visibility);
  endwin();
  delscreen(screen);
  return 0;
}
