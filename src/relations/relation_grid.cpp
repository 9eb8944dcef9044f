/*
 * Gives the text shown in a grid cell and steps the cursor through the cells that a line uses.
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

GridPlace nextPlace(const Table<int>& grid, GridPlace at) {
  ++at.cell;
  if (at.cell == kDupCell && grid(kTypeCell, at.line) >= kFirstTypeWithDup) ++at.cell;
  if (at.cell > kDupCell) {
    at.line = at.line >= kRelationLines ? 1 : at.line + 1;
    at.cell = firstSourceCell(at.line);
  }
  return at;
}

GridPlace previousPlace(GridPlace at) {
  if (at.cell > firstSourceCell(at.line)) {
    --at.cell;
  } else if (at.line >= 2) {
    --at.line;
    at.cell = firstSourceCell(at.line);
  }
  return at;
}

}  // namespace varnok
