/*
 * Turns a cell's number into display text, padding one-digit file numbers to two characters: 7
 * becomes "7_".
 */
#include "relations/relation_grid.hpp"

namespace varnok {

Text cellDisplay(int cell, int value) {
  if (cell == kDupCell) return value == 1 ? "Y" : "N";
  Text digits = trim(numberText(static_cast<long>(value)));
  if (cell == kTypeCell) return digits;
  if (value == 0) return "__";
  return digits.size() == 1 ? digits + "_" : digits;
}

}  // namespace varnok
