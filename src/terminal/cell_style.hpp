// How a screen cell looks on a terminal: the one place where the DOS
// attribute byte becomes terminal colours and video attributes, and where a
// code page 437 byte finds a stand-in on terminals that cannot show Unicode.
// Nothing here touches curses, so the rules are plain values to test; the
// session turns them into curses calls.
#pragma once
#include <cstdint>

#include "platform/screen.hpp"

namespace varnok {

// What the terminal can do with colour, chosen once at start-up.
enum class ColorMode {
  Mono,     // no colours: reverse video for light backgrounds, bold for bright
  Eight,    // 8 colours, 64 pairs: bright foregrounds as bold
  Sixteen,  // 16 colours and at least 129 pairs: one pair per (fg, bg)
};

ColorMode chooseColorMode(bool hasColors, int colors, int pairs);

// DOS colour 0-7 to the terminal's colour number (DOS keeps blue in bit 0,
// the terminal red).
int terminalColor(int dosColor);

struct CellStyle {
  int pair = 0;        // colour pair, 0 when monochrome
  int foreground = 0;  // terminal colour numbers of the pair
  int background = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const CellStyle&) const = default;
};

// The pairs used are numbered from 0 to pairCount - 1: 128 in Sixteen mode
// (fg 0-15), 64 in Eight mode (fg 0-7). Pair 0 is light grey on black,
// which curses itself sets up; the session defines the others.
int pairCount(ColorMode mode);
CellStyle cellStyle(Attr attr, ColorMode mode);

// A byte's stand-in where the locale is not UTF-8: a VT100 line-drawing
// letter (the key of curses' alternate character set) when one fits, and
// always a printable ASCII character (used where no line drawing is there).
struct GlyphFallback {
  char acs = 0;  // 0: none
  char ascii = '?';
};
GlyphFallback glyphFallback(std::uint8_t byte);

}  // namespace varnok
