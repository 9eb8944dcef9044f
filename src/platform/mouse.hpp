// The mouse: a click or a turn of the wheel at a cell of the 80 x 25 screen
// (rows and columns from 1). An event travels among the keys as a key of a
// form of its own, so a terminal's reports and a key script's {Click R,C}
// take one road: the console turns it into the keys that do the same thing
// on the screen shown, from the hot areas that screen gave as it drew
// (HotAreas), and no entry ever reads one. A click therefore can do nothing
// a keyboard user could not.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/keys.hpp"

namespace varnok {

struct MouseEvent {
  enum class Kind : char { Click = 1, WheelUp = 2, WheelDown = 3 };
  Kind kind = Kind::Click;
  int row = 0;  // 1-25; 0 for a scripted wheel turn, which has no place
  int column = 0;
  bool operator==(const MouseEvent&) const = default;
};

// The event as a key, and back; nullopt for every key a keyboard gives.
Key mouseKey(const MouseEvent& event);
std::optional<MouseEvent> mouseEventOf(const Key& key);

// What a click or a wheel turn on a part of the screen stands for: the keys,
// worked out when the event comes (they may depend on where the cursor is).
// No keys: the event does nothing there.
using MouseKeys = std::function<std::vector<Key>(const MouseEvent&)>;

struct HotArea {
  int top = 0, left = 0, bottom = 0, right = 0;  // the cells it covers, inclusive
  MouseKeys keys;
  bool covers(int row, int column) const { return row >= top && row <= bottom && column >= left && column <= right; }
};

// The hot areas of the screens shown, one layer per screen: a designer's
// screen, then what stands over it (a menu, a question, the help viewer).
// A layer that stands alone hides everything under it while it lasts; a
// layer over its screen adds to it. The areas of a layer laid last win.
class HotAreas {
 public:
  enum class Layer { Alone, Over };
  // A screen's hot areas for as long as the scope lasts.
  class Scope {
   public:
    Scope(HotAreas& areas, Layer layer);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    HotAreas& areas_;
  };

  // Adds to the layer laid last. Outside every scope an area has no effect.
  void add(HotArea area);
  // The keys a click on one of `row`'s columns `left`-`right` stands for.
  void addKeys(int row, int left, int right, std::vector<Key> keys);
  // What the wheel stands for anywhere on the layer laid last; no keys
  // means the wheel does nothing there, whatever the layers under it say.
  void setWheel(std::vector<Key> up, std::vector<Key> down);
  // Forgets the areas of the layer laid last (a screen drawn anew).
  void clearTop();

  std::vector<Key> keysFor(const MouseEvent& event) const;

 private:
  struct Level {
    Layer layer = Layer::Alone;
    std::vector<HotArea> areas;
    std::vector<Key> wheelUp, wheelDown;
    bool wheelSet = false;
  };
  std::vector<Level> levels_;
};

}  // namespace varnok
