#include "terminal/cell_style.hpp"

#include <array>

namespace varnok {

ColorMode chooseColorMode(bool hasColors, int colors, int pairs) {
  if (!hasColors) return ColorMode::Mono;
  if (colors >= 16 && pairs >= 129) return ColorMode::Sixteen;
  if (colors >= 8 && pairs >= 64) return ColorMode::Eight;
  return ColorMode::Mono;
}

int terminalColor(int dosColor) {
  static constexpr int kMap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kMap[dosColor & 7];
}

int pairCount(ColorMode mode) {
  switch (mode) {
    case ColorMode::Sixteen:
      return 128;
    case ColorMode::Eight:
      return 64;
    case ColorMode::Mono:
      break;
  }
  return 0;
}

// Pair fg * 8 + bg, except that light grey on black (the normal colour)
// takes pair 0, which curses starts as white on black and returns to after
// every update, so text in the normal colour needs no colour changes; black
// on black takes the pair number light grey on black leaves free.
static int pairFor(int fg, int bg) {
  if (fg == 7 && bg == 0) return 0;
  if (fg == 0 && bg == 0) return 7 * 8;
  return fg * 8 + bg;
}

CellStyle cellStyle(Attr attr, ColorMode mode) {
  CellStyle s;
  const int fg = attr.foreground(), bg = attr.background();
  const bool bright = fg >= 8;
  s.blink = attr.blink();
  switch (mode) {
    case ColorMode::Sixteen:
      s.pair = pairFor(fg, bg);
      s.foreground = terminalColor(fg) + (bright ? 8 : 0);
      s.background = terminalColor(bg);
      break;
    case ColorMode::Eight:
      s.pair = pairFor(fg & 7, bg);
      s.foreground = terminalColor(fg);
      s.background = terminalColor(bg);
      s.bold = bright;
      break;
    case ColorMode::Mono:
      // A monochrome adapter knows only light-on-dark, reverse and bright.
      s.reverse = bg != 0;
      s.bold = bright;
      break;
  }
  return s;
}

namespace {

// VT100 line-drawing keys: q horizontal, x vertical, l k m j corners (top
// left, top right, bottom left, bottom right), t u w v tees (pointing right,
// left, down, up), n cross, 0 solid block, a and h shades, ` diamond, f
// degree, g plus-minus, ~ bullet, y z less/greater-or-equal, { pi, } pound,
// + , - . arrows right, left, up, down.
struct Stand {
  std::uint8_t byte;
  char acs;
  char ascii;
};

constexpr Stand kStands[] = {
    // The text-mode glyphs of the control codes.
    {0, 0, ' '},
    {1, 0, '@'},
    {2, 0, '@'},
    {3, 0, '*'},
    {4, '`', '*'},
    {5, 0, '*'},
    {6, 0, '*'},
    {7, '~', '*'},
    {8, '0', '#'},
    {9, 0, 'o'},
    {10, 0, 'o'},
    {11, 0, 'o'},
    {12, 0, '+'},
    {13, 0, 'd'},
    {14, 0, 'd'},
    {15, 0, '*'},
    {16, '+', '>'},
    {17, ',', '<'},
    {18, 0, '|'},
    {19, 0, '!'},
    {20, 0, 'P'},
    {21, 0, 'S'},
    {22, 0, '_'},
    {23, 0, '|'},
    {24, '-', '^'},
    {25, '.', 'v'},
    {26, '+', '>'},
    {27, ',', '<'},
    {28, 0, 'L'},
    {29, 0, '-'},
    {30, '-', '^'},
    {31, '.', 'v'},
    {127, 0, '^'},
    // Accented letters and signs: the bare letter or the nearest sign.
    {128, 0, 'C'},
    {129, 0, 'u'},
    {130, 0, 'e'},
    {131, 0, 'a'},
    {132, 0, 'a'},
    {133, 0, 'a'},
    {134, 0, 'a'},
    {135, 0, 'c'},
    {136, 0, 'e'},
    {137, 0, 'e'},
    {138, 0, 'e'},
    {139, 0, 'i'},
    {140, 0, 'i'},
    {141, 0, 'i'},
    {142, 0, 'A'},
    {143, 0, 'A'},
    {144, 0, 'E'},
    {145, 0, 'a'},
    {146, 0, 'A'},
    {147, 0, 'o'},
    {148, 0, 'o'},
    {149, 0, 'o'},
    {150, 0, 'u'},
    {151, 0, 'u'},
    {152, 0, 'y'},
    {153, 0, 'O'},
    {154, 0, 'U'},
    {155, 0, 'c'},
    {156, '}', 'L'},
    {157, 0, 'Y'},
    {158, 0, 'P'},
    {159, 0, 'f'},
    {160, 0, 'a'},
    {161, 0, 'i'},
    {162, 0, 'o'},
    {163, 0, 'u'},
    {164, 0, 'n'},
    {165, 0, 'N'},
    {166, 0, 'a'},
    {167, 0, 'o'},
    {168, 0, '?'},
    {169, 0, '-'},
    {170, 0, '-'},
    {171, 0, '%'},
    {172, 0, '%'},
    {173, 0, '!'},
    {174, 0, '<'},
    {175, 0, '>'},
    // Shades, lines and blocks; double lines fall back to single ones.
    {176, 'h', '#'},
    {177, 'a', '#'},
    {178, 'a', '#'},
    {179, 'x', '|'},
    {180, 'u', '+'},
    {181, 'u', '+'},
    {182, 'u', '+'},
    {183, 'k', '+'},
    {184, 'k', '+'},
    {185, 'u', '+'},
    {186, 'x', '|'},
    {187, 'k', '+'},
    {188, 'j', '+'},
    {189, 'j', '+'},
    {190, 'j', '+'},
    {191, 'k', '+'},
    {192, 'm', '+'},
    {193, 'v', '+'},
    {194, 'w', '+'},
    {195, 't', '+'},
    {196, 'q', '-'},
    {197, 'n', '+'},
    {198, 't', '+'},
    {199, 't', '+'},
    {200, 'm', '+'},
    {201, 'l', '+'},
    {202, 'v', '+'},
    {203, 'w', '+'},
    {204, 't', '+'},
    {205, 'q', '='},
    {206, 'n', '+'},
    {207, 'v', '+'},
    {208, 'v', '+'},
    {209, 'w', '+'},
    {210, 'w', '+'},
    {211, 'm', '+'},
    {212, 'm', '+'},
    {213, 'l', '+'},
    {214, 'l', '+'},
    {215, 'n', '+'},
    {216, 'n', '+'},
    {217, 'j', '+'},
    {218, 'l', '+'},
    {219, '0', '#'},
    {220, '0', '#'},
    {221, '0', '#'},
    {222, '0', '#'},
    {223, '0', '#'},
    // Greek letters and mathematical signs.
    {224, 0, 'a'},
    {225, 0, 'B'},
    {226, 0, 'G'},
    {227, '{', 'p'},
    {228, 0, 'S'},
    {229, 0, 's'},
    {230, 0, 'u'},
    {231, 0, 't'},
    {232, 0, 'F'},
    {233, 0, 'O'},
    {234, 0, 'O'},
    {235, 0, 'd'},
    {236, 0, '8'},
    {237, 0, 'f'},
    {238, 0, 'e'},
    {239, 0, 'n'},
    {240, 0, '='},
    {241, 'g', '+'},
    {242, 'z', '>'},
    {243, 'y', '<'},
    {244, 0, '('},
    {245, 0, ')'},
    {246, 0, '/'},
    {247, 0, '~'},
    {248, 'f', 'o'},
    {249, '~', '.'},
    {250, 0, '.'},
    {251, 0, 'v'},
    {252, 0, 'n'},
    {253, 0, '2'},
    {254, '0', '#'},
    {255, 0, ' '},
};

const std::array<GlyphFallback, 256>& fallbackTable() {
  static const std::array<GlyphFallback, 256> kTable = [] {
    std::array<GlyphFallback, 256> t{};
    for (int b = 32; b < 127; ++b) t[b] = GlyphFallback{0, static_cast<char>(b)};
    for (const Stand& s : kStands) t[s.byte] = GlyphFallback{s.acs, s.ascii};
    return t;
  }();
  return kTable;
}

}  // namespace

GlyphFallback glyphFallback(std::uint8_t byte) { return fallbackTable()[byte]; }

}  // namespace varnok
