// The screen as text for people and scripts: rows as UTF-8 with the
// text-mode glyphs, the attribute bytes as hex, and a coloured HTML page.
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

}  // namespace varnok
