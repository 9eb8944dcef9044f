// What a click does in the screen attribute editor. While an item of the
// panel waits for its answer, a click on a field of the design screen (its
// number, label or input area) goes to that field as the keys do: back to
// the FIELD NO item and the field's number typed there; a click on an item
// of the panel steps to it within the field, forward by Enter (each answer
// kept as shown) and back by the back key, and within the item moves the
// cursor to the column clicked. Elsewhere, and while the picture format is
// entered, a click does nothing.
#include <algorithm>

#include "attributes/attribute_editor.hpp"
#include "frame/prompt_hot_areas.hpp"
#include "frame/varnok.hpp"
#include "platform/field_view.hpp"

namespace varnok {

void AttributeEditor::addHotAreas() {
  const SharedBlock& b = v_.b;
  HotAreas& areas = v_.con.hotAreas();
  areas.clearTop();
  for (int f = 1; f <= b.FieldCount; ++f) {
    const ConstFieldView field = fieldView(b, f);
    const int last = field.column() + static_cast<int>(b.FieldLabel(f).size()) + std::max(0, field.inputLength()) - 1;
    areas.add(HotArea{field.row(), std::max(1, field.column() - 2), field.row(), last,
                      [this, f](const MouseEvent&) { return keysToField(f); }});
  }
  for (int k = panel::FieldNumber; k <= panel::Specs; ++k)
    areas.add(HotArea{itemRow(k), ItemColumns(k), itemRow(k), ItemColumns(k) + ItemWidths(k) - 1,
                      [this, k](const MouseEvent& click) { return keysToItem(k, click.column); }});
}

int AttributeEditor::itemAfter(int k) const {
  const SharedBlock& b = v_.b;
  const ConstFieldView field = fieldView(b, CurrentField);
  int next = k + 1;
  if (field.inputLength() <= 0) {
    if (next >= panel::Format && next <= panel::Key) next = panel::Colour;
    if (next > panel::Intensity) return 0;
  }
  if (k == panel::Access && (field.labelLength() == 0 || b.KeyLocked == 1)) next = panel::Colour;
  if (k == panel::Full && b.FieldFormat(CurrentField).empty()) next = panel::Specs;
  if (next > panel::Specs || (next == panel::Specs && b.FeatureLevels(10) <= 2)) return 0;
  return next;
}

std::vector<Key> AttributeEditor::keysToItem(int item, int column) const {
  std::vector<Key> keys;
  int at = editing_;
  if (at == 0) return keys;
  const int cursor = v_.con.cursorColumn();
  if (item == at) {
    // Right past the item's last position would leave it.
    return keysAlong(cursor, std::min(column, ItemColumns(at) + ItemWidths(at) - 1));
  }
  if (item < at) {
    // The first step back leaves from wherever in its item the cursor is.
    keys = keysBackOut(cursor, ItemColumns(at));
    at = previousItem(at);
    while (at > item) {
      const int before = previousItem(at);
      if (before == at) break;
      keys.push_back(kBackKey);
      at = before;
    }
  }
  while (at < item) {
    const int next = itemAfter(at);
    if (next == 0 || next > item) break;
    keys.push_back(kEnterKey);
    at = next;
  }
  return keys;
}

std::vector<Key> AttributeEditor::keysToField(int f) const {
  std::vector<Key> keys;
  if (editing_ == 0) return keys;
  keys = keysToItem(panel::FieldNumber, ItemColumns(panel::FieldNumber));
  if (f == CurrentField) return keys;
  // The whole item typed over: its last position taken ends the entry.
  const std::vector<Key> number = typedKeys(
      right(spaces(ItemWidths(panel::FieldNumber)) + numberText(static_cast<long>(f)), ItemWidths(panel::FieldNumber)));
  keys.insert(keys.end(), number.begin(), number.end());
  return keys;
}

}  // namespace varnok
