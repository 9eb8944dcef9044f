// The mouse in the platform layer: its key-script notation, the hot areas of
// the screens shown and the console turning a mouse key into their keys.
#include "platform/mouse.hpp"

#include <gtest/gtest.h>

#include "platform/console.hpp"

namespace varnok {
namespace {

Key click(int row, int column) { return mouseKey({MouseEvent::Kind::Click, row, column}); }
// A wheel turn is written without a position, so it is compared with row 0, column 0, the values
// the script reader must give it as well.
const Key kWheelUp = mouseKey({MouseEvent::Kind::WheelUp, 0, 0});
const Key kWheelDown = mouseKey({MouseEvent::Kind::WheelDown, 0, 0});

TEST(MouseScript, ClicksAndWheelTurnsAreWrittenAndReadBack) {
  struct Case {
    const char* script;
    std::vector<Key> keys;
  } cases[] = {
      {"{Click 1,1}{Click 25,80}", {click(1, 1), click(25, 80)}},
      {"{Click 3, 14}x", {click(3, 14), "x"}},
      {"{WheelUp}{WheelDown*2}", {kWheelUp, kWheelDown, kWheelDown}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseKeyScript(c.script), c.keys) << c.script;
    // The text need not come back as typed, since the blank in "{Click 3, 14}" or the count in
    // "{WheelDown*2}" may be written otherwise, so the second parse compares keys and not scripts.
    EXPECT_EQ(parseKeyScript(formatKeys(c.keys)), c.keys) << formatKeys(c.keys);
  }
  EXPECT_EQ(formatKeys({click(12, 7)}), "{Click 12,7}");
  // One step past the edges (row 0, row 26, column 81), then a missing or unreadable column and no
  // position at all.
  for (const char* bad : {"{Click 0,5}", "{Click 26,1}", "{Click 3,81}", "{Click 3}", "{Click 3,x}", "{Click}"})
    EXPECT_THROW(parseKeyScript(bad), KeyScriptError) << bad;
}

TEST(MouseScript, NoKeyboardKeyReadsAsAMouseEvent) {
  for (const Key& k : {Key("a"), Key("\r"), extendedKey(0), extendedKey(59), Key(std::string(5, '\0'))})
    EXPECT_FALSE(mouseEventOf(k).has_value()) << formatKeys({k});
  EXPECT_EQ(mouseEventOf(click(25, 80)), (MouseEvent{MouseEvent::Kind::Click, 25, 80}));
}

TEST(HotAreas, TheTopScreenDecidesAndAScreenAloneHidesTheOnesUnder) {
  HotAreas areas;
  const MouseEvent at5{MouseEvent::Kind::Click, 5, 10};
  EXPECT_TRUE(areas.keysFor(at5).empty()) << "outside every screen";
  HotAreas::Scope designer(areas, HotAreas::Layer::Alone);
  areas.addKeys(5, 1, 20, {"d"});
  // Columns are given as first and last: this area is column 10 alone, so a click there gives x,
  // while column 11 falls to the d area laid over columns 1 to 20.
  areas.addKeys(5, 10, 10, {"x"});  // laid last: wins
  // An area that yields no keys does not end the search. One lies below the "under" area and one
  // above it, and the click has to pass the upper one.
  areas.add(HotArea{6, 1, 6, 80, [](const MouseEvent&) { return std::vector<Key>{}; }});
  areas.addKeys(6, 1, 80, {"under"});
  areas.add(HotArea{6, 1, 6, 80, [](const MouseEvent&) { return std::vector<Key>{}; }});
  areas.setWheel({"u"}, {"w"});
  EXPECT_EQ(areas.keysFor(at5), std::vector<Key>{"x"});
  EXPECT_EQ(areas.keysFor({MouseEvent::Kind::Click, 5, 11}), std::vector<Key>{"d"});
  EXPECT_EQ(areas.keysFor({MouseEvent::Kind::Click, 6, 3}), std::vector<Key>{"under"}) << "no keys: the next area";
  EXPECT_TRUE(areas.keysFor({MouseEvent::Kind::Click, 7, 3}).empty());
  {
    HotAreas::Scope menu(areas, HotAreas::Layer::Over);
    areas.addKeys(9, 1, 1, {"m"});
    EXPECT_EQ(areas.keysFor(at5), std::vector<Key>{"x"}) << "a menu over its screen adds to it";
    EXPECT_EQ(areas.keysFor({MouseEvent::Kind::WheelDown, 1, 1}), std::vector<Key>{"w"});
    HotAreas::Scope question(areas, HotAreas::Layer::Over);
    // An empty wheel setting still counts as a setting. The menu makes none, so the w below it
    // shows through, while this one ends the search with nothing.
    areas.setWheel({}, {});
    EXPECT_TRUE(areas.keysFor({MouseEvent::Kind::WheelDown, 1, 1}).empty()) << "a wheel set to nothing";
  }
  {
    HotAreas::Scope help(areas, HotAreas::Layer::Alone);
    EXPECT_TRUE(areas.keysFor(at5).empty());
    EXPECT_TRUE(areas.keysFor({MouseEvent::Kind::WheelUp, 1, 1}).empty());
  }
  EXPECT_EQ(areas.keysFor({MouseEvent::Kind::WheelUp, 1, 1}), std::vector<Key>{"u"}) << "back after the scopes";
}

TEST(ConsoleMouse, AClickIsItsKeysOnePerWaitAndNothingElseReachesTheReader) {
  NullDisplay display;
  ScriptedKeys keys(parseKeyScript("{Click 2,2}{Click 9,9}{Click 3,3}z"));
  Console con(display, keys);
  HotAreas::Scope screen(con.hotAreas(), HotAreas::Layer::Alone);
  // nextKey gives a whole key but waitKey a single byte, so F1 is read below as a zero byte and
  // then its scan code, with b still waiting.
  con.hotAreas().addKeys(2, 1, 5, {"a", extendedKey(scan::F1), "b"});
  con.hotAreas().addKeys(3, 1, 5, {"c"});
  EXPECT_EQ(con.nextKey(), "a");
  // Emptying the buffer before a question keeps the rest of the click.
  con.emptyKeyboard();
  EXPECT_EQ(con.waitKey(), std::string(1, '\0'));
  EXPECT_EQ(con.waitKey(), std::string(1, char(scan::F1)));
  EXPECT_EQ(con.nextKey(), "b");
  // The click on row 9 hits nothing and is dropped whole.
  EXPECT_EQ(con.nextKey(), "c");
  EXPECT_EQ(con.waitKey(), "z");
  EXPECT_THROW(con.nextKey(), KeysExhausted);
}

}  // namespace
}  // namespace varnok
