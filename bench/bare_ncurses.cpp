// The floor for the start-up and memory figures: a curses program that
// starts, draws one 80 x 25 screen given as a dump of its cells (code point,
// look and colour pair of each, written by bench_terminal from VARNOK's first
// screen of the demo), and ends. Nothing else of VARNOK is in it.
//
// The dump: "pairs N", N lines "pair fg bg", then 25 rows of 80 cells
// "codepoint,look,pair" (look: 1 bold, 2 blink, 4 reverse).
#include <curses.h>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bare_ncurses SCREEN.dump\n");
    return 2;
  }
  std::FILE* dump = std::fopen(argv[1], "r");
  if (!dump) {
    std::perror(argv[1]);
    return 2;
  }
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  curs_set(0);
  int pairs = 0;
  if (std::fscanf(dump, " pairs %d", &pairs) != 1) pairs = 0;
  if (has_colors()) start_color();
  for (int i = 0; i < pairs; ++i) {
    int pair = 0, fg = 0, bg = 0;
    if (std::fscanf(dump, " %d %d %d", &pair, &fg, &bg) != 3) break;
    init_pair(static_cast<short>(pair), static_cast<short>(fg), static_cast<short>(bg));
  }
  for (int row = 0; row < 25; ++row) {
    cchar_t line[80];
    for (int column = 0; column < 80; ++column) {
      unsigned codepoint = ' ';
      int look = 0, pair = 0;
      if (std::fscanf(dump, " %u,%d,%d", &codepoint, &look, &pair) != 3) codepoint = ' ';
      attr_t attrs = A_NORMAL;
      if (look & 1) attrs |= A_BOLD;
      if (look & 2) attrs |= A_BLINK;
      if (look & 4) attrs |= A_REVERSE;
      wchar_t text[2] = {static_cast<wchar_t>(codepoint), L'\0'};
      setcchar(&line[column], text, attrs, static_cast<short>(pair), nullptr);
    }
    mvadd_wchnstr(row, 0, line, 80);
  }
  std::fclose(dump);
  refresh();
  endwin();
  return 0;
}
