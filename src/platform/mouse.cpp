/*
 * Packs mouse events into keys and unpacks them, and finds the keys an event stands for. Each
 * Scope pushes a level when made and pops one when it ends; the setters change only the top level.
 * keysFor searches from the top down until a level answers or one laid Alone ends the search.
 */
#include "platform/mouse.hpp"

#include <utility>

namespace varnok {

namespace {
// Two NULs lead a mouse key: no key a keyboard gives is longer than two
// characters, and none is NUL NUL.
constexpr std::size_t kMouseKeySize = 5;
}  // namespace

Key mouseKey(const MouseEvent& event) {
  return Key{'\0', '\0', static_cast<char>(event.kind), static_cast<char>(event.row), static_cast<char>(event.column)};
}

// Reading the coordinates as unsigned undoes the narrowing in mouseKey for values from 0 to 255.
std::optional<MouseEvent> mouseEventOf(const Key& key) {
  if (key.size() != kMouseKeySize || key[0] != '\0' || key[1] != '\0') return std::nullopt;
  const auto kind = static_cast<MouseEvent::Kind>(key[2]);
  if (kind != MouseEvent::Kind::Click && kind != MouseEvent::Kind::WheelUp && kind != MouseEvent::Kind::WheelDown)
    return std::nullopt;
  return MouseEvent{kind, static_cast<unsigned char>(key[3]), static_cast<unsigned char>(key[4])};
}

HotAreas::Scope::Scope(HotAreas& areas, Layer layer) : areas_(areas) {
  areas_.levels_.push_back(Level{layer, {}, {}, {}, false});
}

// Pops whichever level is last, so scopes must end in the reverse of the order they were made.
HotAreas::Scope::~Scope() { areas_.levels_.pop_back(); }

void HotAreas::add(HotArea area) {
  if (!levels_.empty()) levels_.back().areas.push_back(std::move(area));
}

void HotAreas::addKeys(int row, int left, int right, std::vector<Key> keys) {
  add(HotArea{row, left, row, right, [keys = std::move(keys)](const MouseEvent&) { return keys; }});
}

void HotAreas::setWheel(std::vector<Key> up, std::vector<Key> down) {
  if (levels_.empty()) return;
  levels_.back().wheelUp = std::move(up);
  levels_.back().wheelDown = std::move(down);
  // Lets keysFor tell a wheel set to no keys from one never set.
  levels_.back().wheelSet = true;
}

void HotAreas::clearTop() {
  // The wheel's keys stay as they were.
  if (!levels_.empty()) levels_.back().areas.clear();
}

std::vector<Key> HotAreas::keysFor(const MouseEvent& event) const {
  // Reverse iterators, not a reversed view: clang 14 cannot compile that
  // view with this standard library.
  for (auto l = levels_.rbegin(); l != levels_.rend(); ++l) {
    const Level& level = *l;
    if (event.kind == MouseEvent::Kind::WheelUp && level.wheelSet) return level.wheelUp;
    if (event.kind == MouseEvent::Kind::WheelDown && level.wheelSet) return level.wheelDown;
    if (event.kind == MouseEvent::Kind::Click) {
      for (auto a = level.areas.rbegin(); a != level.areas.rend(); ++a) {
        if (!a->covers(event.row, event.column)) continue;
        std::vector<Key> keys = a->keys(event);
        // An area that yields no keys lets the click pass to areas added earlier, then to lower
        // levels.
        if (!keys.empty()) return keys;
      }
    }
    if (level.layer == Layer::Alone) break;
  }
  return {};
}

}  // namespace varnok
