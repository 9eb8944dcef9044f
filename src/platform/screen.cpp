#include "platform/screen.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace varnok {

namespace {
// A new screen is blank in the normal colour. Made from 8-byte words: a
// screen's cells made one by one, and then cleared again, cost 9,000
// instructions a screen, and several are made at start-up.
using BlankWords = std::array<std::uint64_t, kScreenRows * kScreenColumns * sizeof(Cell) / sizeof(std::uint64_t)>;
constexpr BlankWords kBlankWords = [] {
  BlankWords words{};
  words.fill(std::bit_cast<std::uint64_t>(std::array<Cell, sizeof(std::uint64_t) / sizeof(Cell)>{}));
  return words;
}();
}  // namespace

Screen::Screen() : cells_(std::bit_cast<decltype(cells_)>(kBlankWords)) {}

static size_t at(int row, int column) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns)
    throw std::out_of_range("screen position outside 25 x 80");
  return static_cast<size_t>(row - 1) * kScreenColumns + static_cast<size_t>(column - 1);
}

const Cell& Screen::cell(int row, int column) const { return cells_[at(row, column)]; }
Cell& Screen::cell(int row, int column) { return cells_[at(row, column)]; }

void Screen::clear() {
  // Every designer clears on each redraw. The cells are stored four at a
  // time as one 8-byte word: a loop over the two-byte cells is vectorised
  // with its pattern built through the stack, and each vector load of it
  // then waits for the stores it is made of.
  const Cell blank{' ', color_};
  Cell four[4] = {blank, blank, blank, blank};
  std::uint64_t word = 0;
  static_assert(sizeof four == sizeof word && sizeof cells_ % sizeof word == 0);
  std::memcpy(&word, four, sizeof word);
  auto* out = reinterpret_cast<unsigned char*>(cells_.data());
  for (size_t i = 0; i < sizeof cells_; i += sizeof word) std::memcpy(out + i, &word, sizeof word);
  cursor_.row = 1;
  cursor_.column = 1;
  pastEnd_ = false;
}

// The text and the cells never overlap (restrict on the parameters, where
// the compiler keeps it), and the run is written in blocks of a fixed size:
// the vectoriser of -O2 only takes loops of a known count without alias
// checks, and then writes a block with a few vector stores instead of byte
// stores. A run of 8 or more ends with one block that overlaps the one
// before it (its cells get the same values twice) rather than with up to 7
// single bytes, which cost as much as the rest of a short run.
template <size_t kBlock>
static void writeBlock(Cell* __restrict out, const std::uint8_t* __restrict in, Attr color) {
  for (size_t j = 0; j < kBlock; ++j) out[j] = Cell{in[j], color};
}

static void writeRun(Cell* __restrict out, const std::uint8_t* __restrict in, size_t n, Attr color) {
  if (n < 8) {
    for (size_t i = 0; i < n; ++i) out[i] = Cell{in[i], color};
    return;
  }
  size_t i = 0;
  for (; i + 16 <= n; i += 16) writeBlock<16>(out + i, in + i, color);
  if (i + 8 <= n) {
    writeBlock<8>(out + i, in + i, color);
    i += 8;
  }
  if (i < n) writeBlock<8>(out + n - 8, in + n - 8, color);
}

void Screen::print(const char* bytes, size_t length) {
  // Every designer redraws whole panels on each key, so this is the hottest
  // loop of a session: the run of cells is written in one pass, with the
  // position checked once, instead of checking and stepping per byte.
  if (pastEnd_ || length == 0) return;
  const size_t from = at(cursor_.row, cursor_.column);
  const size_t n = std::min(length, cells_.size() - from);
  const Attr color = color_;  // a local copy: the byte stores below could alias the member
  writeRun(cells_.data() + from, reinterpret_cast<const std::uint8_t*>(bytes), n, color);
  const size_t next = from + n;
  if (next == cells_.size()) {
    // No scrolling: the bottom-right cell is the last one.
    pastEnd_ = true;
    cursor_.row = kScreenRows;
    cursor_.column = kScreenColumns;
  } else {
    cursor_.row = static_cast<int>(next / kScreenColumns) + 1;
    cursor_.column = static_cast<int>(next % kScreenColumns) + 1;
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
