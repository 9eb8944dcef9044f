// What a click does in the procedure designer: a position typed by a click
// on its row of the entry table, the cursor moved within the column being
// edited, and the wheel scrolling the available list.
#include <algorithm>

#include "frame/prompt_hot_areas.hpp"
#include "frame/varnok.hpp"
#include "procedures/procedure_designer.hpp"

namespace varnok {

namespace {
// A position is typed as one digit.
constexpr int kHighestTypedPosition = 9;
}  // namespace

void ProcedureDesigner::addHotAreas() {
  const SharedBlock& b = v_.b;
  HotAreas& areas = v_.con.hotAreas();
  areas.setWheel({extendedKey(scan::PgUp)}, {extendedKey(scan::PgDn)});
  const int rows = std::min(b.MaxProcedureReports + 1, kHighestTypedPosition);
  for (int i = 1; i <= rows; ++i)
    areas.add(HotArea{kTableTop + i, b.WorkLeft + 1, kTableTop + i, b.WorkLeft + b.WorkWidth - 2,
                      [this, i](const MouseEvent&) {
                        if (!askingPosition_) return std::vector<Key>{};
                        return std::vector<Key>{plainKey('0' + i)};
                      }});
  for (int k = 1; k <= EntryColumns.size(); ++k) {
    const EntryColumn& c = EntryColumns(k);
    areas.add(
        HotArea{b.PromptRow - 2, c.column, b.PromptRow - 2, c.column + c.width - 1, [this, k](const MouseEvent& click) {
                  std::vector<Key> keys;
                  if (editingColumn_ != k) return keys;
                  const int at = v_.con.cursorColumn();
                  keys.assign(static_cast<size_t>(std::abs(click.column - at)),
                              extendedKey(click.column < at ? scan::Left : scan::Right));
                  return keys;
                }});
  }
}

}  // namespace varnok
