/*
 * Builds the key lists that clicks feed into an entry, and registers areas for the press-any-key
 * prompt and for letter pairs read off the screen.
 */
#include "frame/prompt_hot_areas.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace varnok {

namespace {
bool isUpperLetter(std::uint8_t ch) { return ch >= 'A' && ch <= 'Z'; }
}  // namespace

std::vector<Key> typedKeys(const Text& text) {
  std::vector<Key> keys;
  keys.reserve(text.size());
  for (const char ch : text) keys.push_back(Key(1, ch));
  return keys;
}

std::vector<Key> keysAlong(int from, int to) {
  // From column 5 to 8 gives three Rights; equal columns give no keys.
  return std::vector<Key>(static_cast<size_t>(std::abs(to - from)), extendedKey(to < from ? scan::Left : scan::Right));
}

std::vector<Key> keysBackOut(int cursor, int start) {
  // One more than the distance: from column 12 back to 10 takes two, and the third leaves the
  // entry.
  return std::vector<Key>(static_cast<size_t>(std::max(0, cursor - start) + 1), kBackKey);
}

void addPressAnyKeyArea(HotAreas& areas, int row, int left, int right) {
  if (left < 1) left = 1;
  areas.addKeys(row, left, right, {Key(1, '\r')});
}

void addShownLetterChoices(HotAreas& areas, const Screen& screen, int row) {
  if (row < 1 || row > kScreenRows) return;
  auto at = [&](int column) { return screen.cell(row, column).ch; };
  // "(" letter "/" letter ")": five cells.
  for (int c = 1; c + 4 <= kScreenColumns; ++c) {
    // "(Y/N)" starting at column 10 makes column 11 type Y and column 13 type N.
    if (at(c) != '(' || at(c + 2) != '/' || at(c + 4) != ')') continue;
    if (!isUpperLetter(at(c + 1)) || !isUpperLetter(at(c + 3))) continue;
    areas.addKeys(row, c + 1, c + 1, {Key(1, static_cast<char>(at(c + 1)))});
    areas.addKeys(row, c + 3, c + 3, {Key(1, static_cast<char>(at(c + 3)))});
  }
}

}  // namespace varnok
