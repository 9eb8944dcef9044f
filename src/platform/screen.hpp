// The 25 x 80 text screen as a value: cells of a code page 437 byte and a DOS
// attribute byte, a cursor with visibility and shape, and the colour that
// printing uses. Printing past column 80 continues on the next row; nothing
// is written past row 25, column 80, and the screen never scrolls.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace varnok {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

// DOS attribute byte: blink 0x80 + background x 16 + foreground 0-15.
struct Attr {
  std::uint8_t value = 0x07;
  // fg 0-15, 16 and up blink (fg - 16); bg 0-7 (higher values wrap).
  // Inline: every panel sets its colours several times per key.
  static Attr of(int fg, int bg) {
    const int blink = fg >= 16 ? 0x80 : 0;
    return Attr{static_cast<std::uint8_t>(blink | ((bg & 7) << 4) | (fg & 15))};
  }
  int foreground() const { return value & 0x0F; }
  int background() const { return (value >> 4) & 0x07; }
  bool blink() const { return (value & 0x80) != 0; }
  bool operator==(const Attr&) const = default;
};

struct Cell {
  std::uint8_t ch = ' ';
  Attr attr{};
  bool operator==(const Cell&) const = default;
};

struct Cursor {
  int row = 1, column = 1;  // 1-based
  bool visible = false;
  int firstLine = 0, lastLine = 7;  // scan lines of the cursor shape
  bool operator==(const Cursor&) const = default;
};

class Screen {
 public:
  Screen();
  const Cell& cell(int row, int column) const;  // 1-based
  Cell& cell(int row, int column);
  const Cursor& cursor() const { return cursor_; }
  Cursor& cursor() { return cursor_; }
  Attr color() const { return color_; }
  void setColor(int fg, int bg) { color_ = Attr::of(fg, bg); }

  // Blanks every cell in the current colour; cursor to (1, 1).
  void clear();
  // Cursor to (row, column), clamped to the screen. Inline: panels locate
  // before nearly every print.
  void locate(int row, int column) {
    cursor_.row = std::clamp(row, 1, kScreenRows);
    cursor_.column = std::clamp(column, 1, kScreenColumns);
    pastEnd_ = false;
  }
  // Writes bytes at the cursor in the current colour.
  void print(const std::string& bytes) { print(bytes.data(), bytes.size()); }
  // The same for n bytes of a text kept elsewhere, printed without a copy.
  void print(const char* bytes, size_t n);
  // Cursor to column 1 of the next row (stays on row 25).
  void newline();

  // One row's characters as bytes (80 of them).
  std::string rowBytes(int row) const;
  // One row's 80 cells, left to right: the cells are kept row by row.
  const Cell* row(int row) const { return &cell(row, 1); }
  bool operator==(const Screen&) const = default;

 private:
  std::array<Cell, kScreenRows * kScreenColumns> cells_{};
  Cursor cursor_{};
  Attr color_{};
  bool pastEnd_ = false;  // the last cell has been written: further output is dropped
};

}  // namespace varnok
