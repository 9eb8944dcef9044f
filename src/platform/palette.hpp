// The colours the screens are drawn in, named by what they show, and the one
// place that tells a monochrome display from a colour one. A role is a pair
// of foreground and background for each kind of display; the roles that look
// the same on both carry one pair twice.
#pragma once
#include <array>
#include <cstddef>

#include "platform/console.hpp"
#include "platform/text.hpp"

namespace varnok {

enum class Colour {
  Normal,         // 7 on 0: plain text; every drawing ends in it
  Reverse,        // 0 on 7: the frame, the hint bar, key hints and bars
  Message,        // 15 on 0: questions and messages in the message area
  Entry,          // 15 on 0: what is typed or shown for typing over
  FieldNumber,    // 15 on 0: the numbers beside a design's fields
  Mark,           // 9 on 0: the number of the field or item being edited
  Heading,        // 15 on 0: the heading rows over a table
  Caption,        // 9 on 0: a table's column captions, a list's title
  Rejected,       // 31 on 0 (blinking): a picture that was not accepted
  Dialog,         // 15 on 2, mono 0 on 7: a dialog panel and its entries
  Label,          // 15 on 2, mono 0 on 7: the labels of the relation grid
  Menu,           // 15 on 1, mono 15 on 0: a menu in the message area
  Prompt,         // 15 on 1, mono 15 on 0: the procedure designer's prompts
  ListRow,        // 15 on 2, mono 7 on 0: the rows of a list to choose from
  Table,          // 15 on 2, mono 15 on 0: a table's rows, the legend's numbers
  Chosen,         // 15 on 2: the echo of a menu choice
  HelpText,       // 15 on 1, mono 15 on 0: a help page's text
  HelpHighlight,  // 15 on 4, mono 0 on 7: the marked words of a help page
  Title,          // 14 on 0: the headings of the demo's design menu
};

struct ColourPair {
  int foreground;
  int background;
};

// ColorNames characters 46-49 read "MONO": the display is monochrome.
inline bool isMonochrome(const Text& colorNames) {
  return colorNames.size() >= 49 && colorNames.compare(45, 4, "MONO") == 0;
}

namespace palette_detail {
struct Entry {
  ColourPair colour;
  ColourPair mono;
};
inline constexpr std::array<Entry, 19> kPalette{{
    {{7, 0}, {7, 0}},    // Normal
    {{0, 7}, {0, 7}},    // Reverse
    {{15, 0}, {15, 0}},  // Message
    {{15, 0}, {15, 0}},  // Entry
    {{15, 0}, {15, 0}},  // FieldNumber
    {{9, 0}, {9, 0}},    // Mark
    {{15, 0}, {15, 0}},  // Heading
    {{9, 0}, {9, 0}},    // Caption
    {{31, 0}, {31, 0}},  // Rejected
    {{15, 2}, {0, 7}},   // Dialog
    {{15, 2}, {0, 7}},   // Label
    {{15, 1}, {15, 0}},  // Menu
    {{15, 1}, {15, 0}},  // Prompt
    {{15, 2}, {7, 0}},   // ListRow
    {{15, 2}, {15, 0}},  // Table
    {{15, 2}, {15, 2}},  // Chosen
    {{15, 1}, {15, 0}},  // HelpText
    {{15, 4}, {0, 7}},   // HelpHighlight
    {{14, 0}, {14, 0}},  // Title
}};
static_assert(kPalette.size() == static_cast<std::size_t>(Colour::Title) + 1, "one entry per role");
}  // namespace palette_detail

inline ColourPair colourOf(Colour role, bool mono) {
  const palette_detail::Entry& e = palette_detail::kPalette[static_cast<std::size_t>(role)];
  return mono ? e.mono : e.colour;
}

// Sets the console's colour to the role's pair on the display given.
inline void paint(Console& con, Colour role, bool mono) {
  const ColourPair p = colourOf(role, mono);
  con.setColor(p.foreground, p.background);
}

}  // namespace varnok
