/*
 * Turns a Screen into strings in four forms: trimmed UTF-8 rows, hex attribute bytes, an HTML page
 * and an SVG picture. The cells are read row by row with 1-based positions, and the screen is left
 * unchanged. The HTML page groups neighbouring cells of equal attribute into runs. The SVG picture
 * lays all backgrounds first, then draws box and block characters as shapes and other glyphs as
 * placed text. Both take their colours from one palette, indexed by the attribute's colour
 * numbers.
 */
#include "platform/screen_text.hpp"

#include <cstdint>
#include <cstdio>

#include "platform/cp437.hpp"

namespace varnok {

std::string screenRowText(const Screen& s, int row) {
  std::string out;
  // Length in bytes of out up to the last glyph that is not a space; glyphs can take several
  // bytes, so a column count would not do.
  size_t keep = 0;
  for (int c = 1; c <= kScreenColumns; ++c) {
    char32_t g = cp437Glyph(s.cell(row, c).ch);
    out += utf8Encode(g);
    if (g != U' ') keep = out.size();
  }
  // Inner spaces stay and trailing ones go; a row of spaces leaves keep at 0 and gives an empty
  // text.
  out.resize(keep);
  return out;
}

std::string screenText(const Screen& s) {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) out += screenRowText(s, r) + "\n";
  return out;
}

std::string screenAttrText(const Screen& s) {
  std::string out;
  // Two hex digits and the terminating NUL.
  char buf[3];
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      std::snprintf(buf, sizeof buf, "%02x", s.cell(r, c).attr.value);
      out += buf;
    }
    out += "\n";
  }
  return out;
}

namespace {

// The sixteen colours of the DOS text screen, in DOS order.
const char* const kPalette[16] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                                  "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff",
                                  "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

// Replaces the characters that would be read as markup, so that a cell holding one shows it as
// text in HTML and SVG.
std::string escaped(char32_t g) {
  switch (g) {
    case U'<':
      return "&lt;";
    case U'>':
      return "&gt;";
    case U'&':
      return "&amp;";
    default:
      return utf8Encode(g);
  }
}

}  // namespace

std::string screenHtml(const Screen& s, const std::string& title) {
  std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
                    // Each run is a box exactly one row high: an inline run's
                    // background is as high as the font, more than a row, and
                    // the row below would paint over the underscores of an
                    // input area.
                    "</title>\n<style>body{background:#202020}pre{font-family:monospace;line-height:1.2;"
                    "display:inline-block;border:1px solid #444}"
                    "pre span{display:inline-block;height:1.2em;vertical-align:top}"
                    ".b{animation:blink 1s steps(1) infinite}"
                    "@keyframes blink{50%{color:transparent}}</style></head><body><pre>";
  for (int r = 1; r <= kScreenRows; ++r) {
    int c = 1;
    while (c <= kScreenColumns) {
      // The run's first cell always equals its own attribute, so the inner loop takes at least one
      // cell and the outer loop ends.
      Attr a = s.cell(r, c).attr;
      std::string run;
      while (c <= kScreenColumns && s.cell(r, c).attr == a) run += escaped(cp437Glyph(s.cell(r, c++).ch));
      // Blink becomes a CSS class and does not alter the background here: attribute 0x9E gives
      // class b with #ffff55 on #0000aa.
      out += std::string("<span") + (a.blink() ? " class=\"b\"" : "") + " style=\"color:" + kPalette[a.foreground()] +
             ";background:" + kPalette[a.background()] + "\">" + run + "</span>";
    }
    out += "\n";
  }
  out += "</pre></body></html>\n";
  return out;
}

namespace {

// The arms of the box-drawing characters 179-218 of code page 437: up, down,
// left, right; 0 none, 1 a single line, 2 a double line.
const char* const kBoxArms[40] = {
    "1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200", "0220", "2020",   // 179-188
    "2010", "1020", "0110", "1001", "1011", "0111", "1101", "0011", "1111", "1102",   // 189-198
    "2201", "2002", "0202", "2022", "0222", "2202", "0022", "2222", "1022", "2011",   // 199-208
    "0122", "0211", "2001", "1002", "0102", "0201", "2211", "1122", "1010", "0101"};  // 209-218

// The %g format drops trailing zeros, so 9.0 is written as 9 and 4.5 stays 4.5.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string rect(double x, double y, double w, double h, const char* fill, const char* extra = "") {
  return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\" fill=\"" +
         fill + "\"" + extra + "/>";
}

// A cell's character drawn as shapes; empty when it is text.
std::string cellShape(std::uint8_t ch, double x, double y, const char* colour) {
  const double w = kSvgCellWidth, h = kSvgCellHeight, cx = x + w / 2, cy = y + h / 2;
  switch (ch) {
    case 176:
      return rect(x, y, w, h, colour, " fill-opacity=\"0.25\"");
    case 177:
      return rect(x, y, w, h, colour, " fill-opacity=\"0.5\"");
    case 178:
      return rect(x, y, w, h, colour, " fill-opacity=\"0.75\"");
    case 219:
      return rect(x, y, w, h, colour);
    case 220:
      return rect(x, cy, w, h / 2, colour);
    case 221:
      return rect(x, y, w / 2, h, colour);
    case 222:
      return rect(cx, y, w / 2, h, colour);
    case 223:
      return rect(x, y, w, h / 2, colour);
    default:
      break;
  }
  // Only codes 179 to 218 have an entry in kBoxArms; the empty result tells screenSvg to set the
  // character as text.
  if (ch < 179 || ch > 218) return "";
  // Each arm runs from the edge to just past the centre, so arms meet
  // without gaps; a double arm is two thinner lines either side of it.
  const double single = 2, thin = 1.5, gap = 2.5;
  const char* arms = kBoxArms[ch - 179];
  std::string out;
  for (int a = 0; a < 4; ++a) {
    if (arms[a] == '0') continue;
    const bool vertical = a < 2;
    const double stroke = arms[a] == '2' ? thin : single;
    // Both arms of a line overlap around the centre by one stroke. For code 196 in the cell at 0,
    // 0 the centre is 4.5, 8: the left arm covers x 0 to 5.5, the right arm 3.5 to 9, both 2 high
    // from y 7.
    const double from = vertical ? (a == 0 ? y : cy - stroke / 2) : (a == 2 ? x : cx - stroke / 2);
    const double to = vertical ? (a == 0 ? cy + stroke / 2 : y + h) : (a == 2 ? cx + stroke / 2 : x + w);
    const int lines = arms[a] == '2' ? 2 : 1;
    for (int i = 0; i < lines; ++i) {
      // For code 205 in the same cell the two lines start at y 4.75 and 9.75, each 1.5 high.
      const double offset = lines == 2 ? (i == 0 ? -gap : gap) : 0;
      if (vertical)
        out += rect(cx + offset - stroke / 2, from, stroke, to - from, colour);
      else
        out += rect(from, cy + offset - stroke / 2, to - from, stroke, colour);
    }
  }
  return out;
}

// The no-break space counts as blank here, while screenRowText trims plain spaces only.
bool blankGlyph(char32_t g) { return g == U' ' || g == U'\u00A0'; }

}  // namespace

std::string screenSvg(const Screen& s, const std::string& title) {
  const int width = kScreenColumns * kSvgCellWidth, height = kScreenRows * kSvgCellHeight;
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                    std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
                    std::to_string(height) + "\" shape-rendering=\"crispEdges\">\n<title>";
  // The cast keeps bytes above 127 from becoming negative, and so huge code points, where char is
  // signed.
  for (char c : title) out += escaped(static_cast<unsigned char>(c));
  out += "</title>\n";
  // Blink selects the bright half of the palette: attribute 0x9E has background 1 and blink, which
  // gives colour 9.
  auto background = [&](const Cell& cell) { return cell.attr.background() + (cell.attr.blink() ? 8 : 0); };
  // Backgrounds first, a rectangle per run of one colour.
  for (int r = 1; r <= kScreenRows; ++r) {
    const double y = (r - 1) * kSvgCellHeight;
    for (int c = 1; c <= kScreenColumns;) {
      const int bg = background(s.cell(r, c));
      // Ends one past the run, so end - c is its width in cells and end is where the next run
      // starts.
      int end = c;
      while (end <= kScreenColumns && background(s.cell(r, end)) == bg) ++end;
      out += rect((c - 1) * kSvgCellWidth, y, (end - c) * kSvgCellWidth, kSvgCellHeight, kPalette[bg]) + "\n";
      c = end;
    }
  }
  // Then the characters: shapes, and text in runs of one colour with every
  // glyph placed on its own cell.
  out +=
      "<g font-family=\"'DejaVu Sans Mono', 'Liberation Mono', Consolas, 'Courier New', monospace\" "
      "font-size=\"14\" text-rendering=\"geometricPrecision\">\n";
  for (int r = 1; r <= kScreenRows; ++r) {
    const double y = (r - 1) * kSvgCellHeight;
    // xs holds one x position for each character in text; an escape such as &lt; still counts as
    // one character, so the two stay in step.
    std::string xs, text;
    // No foreground is -1, so the first glyph starts a run; kPalette is read with runColour only
    // once text holds a glyph, and by then it is set.
    int runColour = -1;
    auto endRun = [&]() {
      if (!text.empty())
        out += "<text x=\"" + xs + "\" y=\"" + num(y + 12) + "\" fill=\"" + kPalette[runColour] + "\">" + text +
               "</text>\n";
      xs.clear();
      text.clear();
    };
    for (int c = 1; c <= kScreenColumns; ++c) {
      const Cell& cell = s.cell(r, c);
      const int fg = cell.attr.foreground();
      const double x = (c - 1) * kSvgCellWidth;
      const std::string shape = cellShape(cell.ch, x, y, kPalette[fg]);
      const char32_t g = cp437Glyph(cell.ch);
      // The pending run must be written before runColour changes, or its glyphs would take the new
      // colour.
      if (!shape.empty() || blankGlyph(g) || fg != runColour) endRun();
      if (!shape.empty()) {
        out += shape + "\n";
      } else if (!blankGlyph(g)) {
        runColour = fg;
        xs += (xs.empty() ? "" : " ") + num(x);
        text += escaped(g);
      }
    }
    // Writes the run that reaches the right edge; text belongs to this row and would otherwise be
    // lost.
    endRun();
  }
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace varnok
