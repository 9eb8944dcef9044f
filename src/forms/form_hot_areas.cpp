// What a click does in the form designer. While an entry of the item line
// waits, a click on an item in the form window goes to that item as the
// keys do (back to the FIELD NO entry and the item's number typed there),
// and a click on an entry of the item line steps to it: back by the back
// key, forward by Enter where Enter on the answer shown leads there (entry
// 1 to 2, size to section); elsewhere within the entry it moves the
// cursor. The wheel is PgUp and PgDn, the list box's scroll keys.
#include <algorithm>

#include "forms/form_designer.hpp"
#include "forms/form_items.hpp"
#include "frame/prompt_hot_areas.hpp"
#include "frame/varnok.hpp"

namespace varnok {

void FormDesigner::addHotAreas() {
  const SharedBlock& b = v_.b;
  HotAreas& areas = v_.con.hotAreas();
  areas.clearTop();
  areas.setWheel({extendedKey(scan::PgUp)}, {extendedKey(scan::PgDn)});
  // The window moves: the item under a click is found when it comes.
  areas.add(HotArea{1, 1, pageRows(b), b.ScreenWidth, [this](const MouseEvent& click) {
                      const SharedBlock& block = v_.b;
                      const int row = click.row + block.FormTop - 1;
                      const int column = click.column + block.FormLeft - 1;
                      for (int f = 1; f <= block.FieldCount; ++f) {
                        const int first = itemColumn(block, f);
                        const int last = first + static_cast<int>(block.FieldLabel(f).size()) +
                                         std::max(0, fieldView(block, f).inputLength()) - 1;
                        if (itemRow(block, f) == row && column >= first && column <= last) return keysToItem(f);
                      }
                      return std::vector<Key>{};
                    }});
  for (int k = dialog_entry::Number; k <= dialog_entry::Section; ++k)
    areas.add(HotArea{b.PromptRow, ItemColumns(k), b.PromptRow, ItemColumns(k) + ItemWidths(k) - 1,
                      [this, k](const MouseEvent& click) { return keysToEntry(k, click.column); }});
}

std::vector<Key> FormDesigner::keysToEntry(int entry, int column) const {
  std::vector<Key> keys;
  int at = editing_;
  if (at == 0) return keys;
  const bool textItem = !isFormField(v_.b, CurrentItem);
  if (textItem && entry == dialog_entry::Name) return keys;  // a text item has no name
  const int cursor = v_.con.cursorColumn();
  if (entry == at) return keysAlong(cursor, std::min(column, ItemColumns(at) + ItemWidths(at) - 1));
  if (entry < at) {
    // The first step back leaves from wherever in its entry the cursor is.
    keys = keysBackOut(cursor, ItemColumns(at));
    at = textItem && at == dialog_entry::Size ? dialog_entry::Number : at - 1;
    while (at > entry) {
      keys.push_back(kBackKey);
      --at;
    }
    return keys;
  }
  // Forward only where Enter on the answer shown leads: FIELD NO to the
  // name (the size of a text item), a field's size to its section.
  const bool reachable =
      (at == dialog_entry::Number && entry == (textItem ? dialog_entry::Size : dialog_entry::Name)) ||
      (at == dialog_entry::Size && entry == dialog_entry::Section && !textItem);
  if (reachable) keys.push_back(kEnterKey);
  return keys;
}

std::vector<Key> FormDesigner::keysToItem(int f) const {
  std::vector<Key> keys = keysToEntry(dialog_entry::Number, ItemColumns(dialog_entry::Number));
  if (editing_ == 0 || f == CurrentItem) return keys;
  // The whole entry typed over: its last position taken ends it.
  const std::vector<Key> number = typedKeys(right(
      spaces(ItemWidths(dialog_entry::Number)) + numberText(static_cast<long>(f)), ItemWidths(dialog_entry::Number)));
  keys.insert(keys.end(), number.begin(), number.end());
  return keys;
}

}  // namespace varnok
