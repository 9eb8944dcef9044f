// The screen as text for people and scripts: rows as UTF-8 with the
// text-mode glyphs, the attribute bytes as hex, a coloured HTML page and an
// SVG picture.
#pragma once
#include <string>

#include "platform/screen.hpp"

namespace varnok {

// One row in UTF-8, trailing blanks removed.
std::string screenRowText(const Screen& s, int row);
// 25 lines, each ended by "\n".
std::string screenText(const Screen& s);
// 25 lines of 160 hex digits: the DOS attribute byte of every cell.
std::string screenAttrText(const Screen& s);
// A self-contained HTML page showing the screen in its colours.
std::string screenHtml(const Screen& s, const std::string& title);
// The screen as an SVG picture of 80 x 25 cells of kSvgCellWidth x
// kSvgCellHeight pixels in the DOS palette. Box-drawing and block characters
// are drawn as lines and rectangles, so frames join whatever font renders the
// text; a blinking cell shows its bright background, as DOS does with blink
// switched off.
inline constexpr int kSvgCellWidth = 9;
inline constexpr int kSvgCellHeight = 16;
std::string screenSvg(const Screen& s, const std::string& title);

}  // namespace varnok
