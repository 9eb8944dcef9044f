// The floor for the start-up benchmark: a curses program that starts, draws
// the same question line VARNOK's first screen ends with, and ends.
#include <curses.h>

#include <clocale>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  mvaddstr(21, 0, "DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)");
  refresh();
  endwin();
  return 0;
}
