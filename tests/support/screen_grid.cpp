/*
 * Turns a screen into the grid notation and compares it with an expected grid. screenGrid goes
 * down the rows, folding runs of blank ones and writing the others through gridRow; screenIs
 * compares the finished text as a whole, so glyphs, cursor and colours are checked together.
 */
#include "support/screen_grid.hpp"

#include <cstdio>

#include "platform/cp437.hpp"

namespace varnok::testing {

namespace {

constexpr std::uint8_t kPlain = 0x07;

std::string hexByte(std::uint8_t v) {
  char buf[3];
  std::snprintf(buf, sizeof buf, "%02x", v);
  return buf;
}

bool hasCursor(const Screen& s, int row) { return s.cursor().visible && s.cursor().row == row; }

// A row with the visible cursor is never blank, as folding it would lose the cursor mark. Without
// colours, attributes are ignored, so a coloured row of spaces folds too.
bool isBlankRow(const Screen& s, int row, bool colours) {
  if (hasCursor(s, row)) return false;
  for (int c = 1; c <= kScreenColumns; ++c) {
    const Cell& cell = s.cell(row, c);
    if (cp437Glyph(cell.ch) != U' ' || (colours && cell.attr.value != kPlain)) return false;
  }
  return true;
}

std::string colourRuns(const Screen& s, int row) {
  std::string out;
  for (int c = 1; c <= kScreenColumns;) {
    const std::uint8_t a = s.cell(row, c).attr.value;
    int n = 1;
    while (c + n <= kScreenColumns && s.cell(row, c + n).attr.value == a) ++n;
    c += n;
    // c is already past the run, so this holds only for a run that reaches the row's end. 70 cells
    // of 1f and 10 of 07 give " 1f*70"; a row wholly in 07 gives nothing.
    if (c > kScreenColumns && a == kPlain) break;  // the plain rest of the row
    out += " " + hexByte(a);
    if (n > 1) out += "*" + std::to_string(n);
  }
  return out;
}

std::string gridRow(const Screen& s, int row, bool colours) {
  std::string out;
  for (int c = 1; c <= kScreenColumns; ++c) out += utf8Encode(cp437Glyph(s.cell(row, c).ch));
  out += "|";
  if (hasCursor(s, row)) out += " ^" + std::to_string(s.cursor().column);
  if (colours) out += colourRuns(s, row);
  return out + "\n";
}

}  // namespace

std::string screenGrid(const Screen& s, GridView view) {
  std::string out;
  for (int r = view.first; r <= view.last;) {
    int blank = 0;
    while (r + blank <= view.last && isBlankRow(s, r + blank, view.colours)) ++blank;
    // A single blank row is written out in full; the count starts again at the next row.
    if (blank >= 2) {
      out += "(" + std::to_string(blank) + " blank rows)\n";
      r += blank;
    } else {
      out += gridRow(s, r, view.colours);
      ++r;
    }
  }
  return out;
}

::testing::AssertionResult screenIs(const Screen& s, std::string_view expected, GridView view) {
  std::string want(expected);
  // Only one leading line break is dropped, so a second one stays and counts as an empty line.
  if (!want.empty() && want.front() == '\n') want.erase(0, 1);
  if (!want.empty() && want.back() != '\n') want += '\n';
  const std::string actual = screenGrid(s, view);
  if (actual == want) return ::testing::AssertionSuccess();

  // Name the first line that differs, counted within the grid.
  size_t line = 1, i = 0;
  while (i < actual.size() && i < want.size() && actual[i] == want[i]) {
    if (actual[i] == '\n') ++line;
    ++i;
  }
  return ::testing::AssertionFailure() << "the screen (rows " << view.first << "-" << view.last
                                       << ") differs from line " << line << " of the expected grid; it is:\n"
                                       << actual;
}

}  // namespace varnok::testing
