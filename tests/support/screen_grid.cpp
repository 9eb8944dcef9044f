/*
 * Writes a screen as grid text and compares it with an expected grid. The comparison first brings
 * the expected text into the form the writer produces, with role names turned into hex bytes, and
 * then compares plain strings. Blank rows, cursor and colour runs are therefore decided in the
 * writer alone, and a change to its notation changes what every expected grid must say.
 */
#include "support/screen_grid.hpp"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "platform/cp437.hpp"
#include "platform/palette.hpp"

namespace varnok::testing {

namespace {

// Row folding and the dropped last run both test against this one value, so a row that folds is
// also one that would show no colours.
constexpr std::uint8_t kPlain = 0x07;

std::string hexByte(std::uint8_t v) {
  char buf[3];
  std::snprintf(buf, sizeof buf, "%02x", v);
  return buf;
}

// The palette's roles by the names the grids give them.
constexpr std::pair<std::string_view, Colour> kRoles[] = {
    {"Normal", Colour::Normal},
    {"Reverse", Colour::Reverse},
    {"Message", Colour::Message},
    {"Entry", Colour::Entry},
    {"FieldNumber", Colour::FieldNumber},
    {"Mark", Colour::Mark},
    {"Heading", Colour::Heading},
    {"Caption", Colour::Caption},
    {"Rejected", Colour::Rejected},
    {"Dialog", Colour::Dialog},
    {"Label", Colour::Label},
    {"Menu", Colour::Menu},
    {"Prompt", Colour::Prompt},
    {"ListRow", Colour::ListRow},
    {"Table", Colour::Table},
    {"Chosen", Colour::Chosen},
    {"HelpText", Colour::HelpText},
    {"HelpHighlight", Colour::HelpHighlight},
    {"Title", Colour::Title},
};

// The attribute byte of "{Role}" or "{Role:mono}" (the name between the
// braces); an unknown name is a fault of the test.
std::uint8_t roleByte(std::string_view name) {
  // "Dialog:mono" is cut at its colon to "Dialog" with mono set; any other suffix, even a bare
  // colon, throws.
  bool mono = false;
  if (const size_t colon = name.find(':'); colon != std::string_view::npos) {
    if (name.substr(colon) != ":mono") throw std::invalid_argument("no such display: " + std::string(name));
    mono = true;
    name = name.substr(0, colon);
  }
  for (const auto& [role, colour] : kRoles)
    if (role == name) {
      const ColourPair p = colourOf(colour, mono);
      return Attr::of(p.foreground, p.background).value;
    }
  throw std::invalid_argument("no palette role " + std::string(name));
}

// The expected grid with every role name in a row's colours (after its
// last '|') turned into its hex byte.
std::string withRoleBytes(const std::string& grid) {
  std::string out;
  size_t start = 0;
  while (start < grid.size()) {
    size_t end = grid.find('\n', start);
    if (end == std::string::npos) end = grid.size();
    std::string line = grid.substr(start, end - start);
    // The last bar is the row end, since the glyphs before it may hold bars and braces of their
    // own, which must stay as they are.
    const size_t bar = line.rfind('|');
    for (size_t open = bar == std::string::npos ? std::string::npos : line.find('{', bar); open != std::string::npos;
         open = line.find('{', open)) {
      const size_t close = line.find('}', open);
      // A brace left open stays as text, and the rest of the line with it.
      if (close == std::string::npos) break;
      // The search goes on from the same offset, where two hex digits now stand, so a replaced
      // name is not met again.
      line.replace(open, close - open + 1,
                   hexByte(roleByte(std::string_view(line).substr(open + 1, close - open - 1))));
    }
    out += line;
    if (end < grid.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

bool hasCursor(const Screen& s, int row) { return s.cursor().visible && s.cursor().row == row; }

// Blank goes by the glyph, not the byte, so any code drawn as a space counts. Without colours the
// attributes are ignored.
bool isBlankRow(const Screen& s, int row, bool colours) {
  if (hasCursor(s, row)) return false;
  for (int c = 1; c <= kScreenColumns; ++c) {
    const Cell& cell = s.cell(row, c);
    if (cp437Glyph(cell.ch) != U' ' || (colours && cell.attr.value != kPlain)) return false;
  }
  return true;
}

// Five cells of 70 followed by 75 of 07 give " 70*5"; the other way round, both runs are written,
// " 07*75 70*5".
std::string colourRuns(const Screen& s, int row) {
  std::string out;
  for (int c = 1; c <= kScreenColumns;) {
    const std::uint8_t a = s.cell(row, c).attr.value;
    int n = 1;
    while (c + n <= kScreenColumns && s.cell(row, c + n).attr.value == a) ++n;
    c += n;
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
    // A single blank row is written out in full. Rows 3 to 7 blank give "(5 blank rows)", and the
    // loop goes on at row 8.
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
  if (!want.empty() && want.front() == '\n') want.erase(0, 1);
  if (!want.empty() && want.back() != '\n') want += '\n';
  // An unknown role name throws here, before any comparison.
  want = withRoleBytes(want);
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
