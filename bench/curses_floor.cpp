/*
 * Measures what one small screen change costs by running a real curses session against a
 * pseudo-terminal. Cells of both screens go through the same conversion, so the two paints differ
 * only where the cells do. The first paint is flushed and drained before the changes are written,
 * and the second drain gives the count. Glyph widths follow the process locale, which must be set
 * before the call.
 */
#include "curses_floor.hpp"

#include <curses.h>

#include <cwchar>
#include <set>
#include <stdexcept>

#include "platform/cp437.hpp"
#include "terminal/cell_style.hpp"
#include "terminal/pseudo_terminal.hpp"

namespace varnok::bench {

namespace {

// A cell as a UTF-8 terminal of 16 colours is given it.
cchar_t cursesCell(const Cell& cell) {
  const CellStyle st = cellStyle(cell.attr, ColorMode::Sixteen);
  auto glyph = static_cast<wchar_t>(cp437Glyph(cell.ch));
  // Each cell must fill exactly one column, or the rest of its row would shift.
  if (wcwidth(glyph) != 1) glyph = static_cast<wchar_t>(glyphFallback(cell.ch).ascii);
  attr_t attrs = A_NORMAL;
  if (st.bold) attrs |= A_BOLD;
  if (st.blink) attrs |= A_BLINK;
  if (st.reverse) attrs |= A_REVERSE;
  const wchar_t text[2] = {glyph, L'\0'};
  cchar_t out{};
  setcchar(&out, text, attrs, static_cast<short>(st.pair), nullptr);
  return out;
}

// Screen counts from 1 and curses from 0: row 25, column 80 becomes 24, 79.
void placeCursor(const Screen& s) {
  const Cursor& cur = s.cursor();
  move(cur.row - 1, cur.column - 1);
}

}  // namespace

size_t cursesTypingBytes(const std::string& term, const Screen& before, const Screen& after) {
  PseudoTerminal pty(kScreenRows, kScreenColumns);
  SCREEN* screen = newterm(term.c_str(), pty.out(), pty.in());
  if (!screen) throw std::runtime_error("curses does not know " + term);
  set_term(screen);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  if (!has_colors() || start_color() != OK) throw std::runtime_error(term + " has no colours");
  std::set<int> pairs;
  for (const Screen* s : {&before, &after})
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenColumns; ++c) {
        const CellStyle st = cellStyle(s->cell(r, c).attr, ColorMode::Sixteen);
        // The set lets each pair be defined once, and pair 0 is left as curses' own default.
        if (st.pair != 0 && pairs.insert(st.pair).second)
          init_pair(static_cast<short>(st.pair), static_cast<short>(st.foreground), static_cast<short>(st.background));
      }
  curs_set(before.cursor().visible ? 1 : 0);
  for (int r = 1; r <= kScreenRows; ++r) {
    cchar_t line[kScreenColumns];
    for (int c = 1; c <= kScreenColumns; ++c) line[c - 1] = cursesCell(before.cell(r, c));
    mvadd_wchnstr(r - 1, 0, line, kScreenColumns);
  }
  placeCursor(before);
  refresh();
  // Discards the set-up and the full first paint, which must not count.
  pty.drain();
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenColumns; ++c)
      if (!(before.cell(r, c) == after.cell(r, c))) {
        const cchar_t cell = cursesCell(after.cell(r, c));
        mvadd_wchnstr(r - 1, c - 1, &cell, 1);
      }
  placeCursor(after);
  if (after.cursor().visible != before.cursor().visible) curs_set(after.cursor().visible ? 1 : 0);
  refresh();
  // Taken before endwin, whose restoring sequences would add to the count.
  const size_t bytes = pty.drain().size();
  endwin();
  delscreen(screen);
  return bytes;
}

}  // namespace varnok::bench
