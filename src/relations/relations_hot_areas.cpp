// What a click does in the relations designer: on a cell of the grid it
// walks the cursor there with the keys that walk it (Enter forward, back
// before the cell's first position backward); on the file list it scrolls,
// as the wheel does anywhere, with PgUp (its upper rows) and PgDn.
#include "frame/prompt_hot_areas.hpp"
#include "frame/varnok.hpp"
#include "relations/relations_designer.hpp"

namespace varnok {

void RelationsDesigner::addHotAreas() {
  HotAreas& areas = v_.con.hotAreas();
  const int left = v_.b.WorkLeft + kFileListLeft;
  constexpr int kUpperRows = kFileListRows / 2;
  areas.add(HotArea{kFileListFirstRow, left, kFileListFirstRow + kFileListRows - 1, left + kFileListWidth - 1,
                    [](const MouseEvent& click) {
                      const bool up = click.row < kFileListFirstRow + kUpperRows;
                      return std::vector<Key>{extendedKey(up ? scan::PgUp : scan::PgDn)};
                    }});
  areas.setWheel({extendedKey(scan::PgUp)}, {extendedKey(scan::PgDn)});
  for (int line = 1; line <= kRelationLines; ++line)
    for (int cell = firstSourceCell(line); cell <= kRelationCells; ++cell) {
      const int column = ColumnTable(cell);
      const int width = cell >= kTypeCell ? 1 : 2;
      areas.add(HotArea{rowOf(line), column, rowOf(line), column + width - 1, [this, line, cell](const MouseEvent&) {
                          return keysToCell({line, cell});
                        }});
    }
}

std::vector<Key> RelationsDesigner::keysToCell(GridPlace to) const {
  std::vector<Key> keys;
  if (!editing_) return keys;
  GridPlace at{Line, Cell};
  // Backward first, when the cell lies before the cursor: the first step
  // back leaves from wherever in its cell the cursor stands.
  const auto before = [](GridPlace a, GridPlace b) { return a.line < b.line || (a.line == b.line && a.cell < b.cell); };
  if (before(to, at)) {
    keys = keysBackOut(v_.con.cursorColumn(), ColumnTable(at.cell));
    at = previousPlace(at);
    while (before(to, at)) {
      keys.push_back(kBackKey);
      at = previousPlace(at);
    }
  }
  // Then forward; a walk that cannot reach the cell (the implied flag of
  // a type 5-7 line) stops where it would pass it.
  while (at != to) {
    const GridPlace next = nextPlace(v_.b.RelationMatrix, at);
    if (before(to, next) || before(next, at)) break;
    keys.push_back(kEnterKey);
    at = next;
  }
  return keys;
}

}  // namespace varnok
