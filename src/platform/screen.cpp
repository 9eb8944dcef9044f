#include "platform/screen.hpp"

#include <algorithm>
#include <stdexcept>

namespace varnok {

Attr Attr::of(int fg, int bg) {
  int blink = fg >= 16 ? 0x80 : 0;
  return Attr{static_cast<std::uint8_t>(blink | ((bg & 7) << 4) | (fg & 15))};
}

Screen::Screen() { clear(); }

static size_t at(int row, int column) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns)
    throw std::out_of_range("screen position outside 25 x 80");
  return static_cast<size_t>(row - 1) * kScreenColumns + static_cast<size_t>(column - 1);
}

const Cell& Screen::cell(int row, int column) const { return cells_[at(row, column)]; }
Cell& Screen::cell(int row, int column) { return cells_[at(row, column)]; }

void Screen::clear() {
  cells_.fill(Cell{' ', color_});
  cursor_.row = 1;
  cursor_.column = 1;
  pastEnd_ = false;
}

void Screen::locate(int row, int column) {
  cursor_.row = std::clamp(row, 1, kScreenRows);
  cursor_.column = std::clamp(column, 1, kScreenColumns);
  pastEnd_ = false;
}

void Screen::print(const std::string& bytes) {
  for (char ch : bytes) {
    if (pastEnd_) return;
    cells_[at(cursor_.row, cursor_.column)] = Cell{static_cast<std::uint8_t>(ch), color_};
    if (cursor_.column < kScreenColumns) {
      ++cursor_.column;
    } else if (cursor_.row < kScreenRows) {
      ++cursor_.row;
      cursor_.column = 1;
    } else {
      pastEnd_ = true;  // no scrolling: the bottom-right cell is the last one
    }
  }
}

void Screen::newline() {
  if (cursor_.row < kScreenRows) ++cursor_.row;
  cursor_.column = 1;
  pastEnd_ = false;
}

std::string Screen::rowBytes(int row) const {
  std::string out;
  out.reserve(kScreenColumns);
  for (int c = 1; c <= kScreenColumns; ++c) out += static_cast<char>(cell(row, c).ch);
  return out;
}

}  // namespace varnok
