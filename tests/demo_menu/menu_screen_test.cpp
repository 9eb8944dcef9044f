// The demo menu's screen on a headless console.
#include "demo_menu/menu_screen.hpp"

#include <gtest/gtest.h>

#include "platform/keys.hpp"
#include "platform/screen_text.hpp"

using namespace varnok;

namespace {

struct Menu {
  explicit Menu(const std::string& script) : keys(parseKeyScript(script)) {
    b.AppCode = "SALE";
    b.FrameChars = List<Text>("FrameChars", 6);
    const char* frame[] = {"\xC4", "\xB3", "\xDA", "\xBF", "\xC0", "\xD9"};
    // FrameChars counts from 1 and the array from 0. The code page 437 bytes are the horizontal,
    // the vertical, then the corners top left, top right, bottom left and bottom right.
    for (int k = 1; k <= 6; ++k) b.FrameChars(k) = frame[k - 1];
  }
  SharedBlock b;
  NullDisplay display;
  ScriptedKeys keys;
  // Members are built in the order declared, so the display and keys must stand above the console,
  // and the console and block above the menu.
  Console console{display, keys};
  MenuScreen menu{console, b};
};

TEST(DemoMenuScreen, ShowsTheLastRunAndEveryDesignerOneKeyAway) {
  // The x is no choice: it brings up the PRESS 1, 2, 3 OR 4 line looked for below, and reading
  // goes on to the 4.
  Menu m("x4");
  m.menu.draw({"COMPLETION CODE: \"E\" ABORTED"});
  const DesignChoice* choice = m.menu.readChoice();
  // Stops the test here, since a null choice means End and is dereferenced next.
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->designFunction, 4);
  const Screen& s = m.console.screen();
  const std::string text = screenText(s);
  for (const char* shown : {"COMPLETION CODE: \"E\" ABORTED", "1-EDIT THE SCREEN'S ATTRIBUTES",
                            "2-DESIGN THE RELATIONS", "3-DESIGN THE PROCEDURE", "4-DESIGN THE FORM", "E-END",
                            "not part of", "PRESS 1, 2, 3 OR 4 FOR A DESIGNER, E TO END", "┌───", "└───"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " missing:\n" << text;
  EXPECT_EQ(s.cell(11, 6).attr, Attr::of(15, 1)) << "a menu item";
  EXPECT_EQ(s.cell(25, 1).attr, Attr::of(0, 7)) << "the hint bar";
}

TEST(DemoMenuScreen, EndsOnEOrF3) {
  for (const char* script : {"e", "E", "{F3}"}) {
    Menu m(script);
    m.menu.draw({});
    EXPECT_EQ(m.menu.readChoice(), nullptr) << script;
    // An empty report is drawn as NONE YET.
    EXPECT_NE(screenText(m.console.screen()).find("NONE YET"), std::string::npos);
  }
}

}  // namespace

namespace {

// A click on a choice is its key; on anything else, nothing (the menu
// waits on without a word).
TEST(DemoMenuScreen, AClickOnAChoiceIsItsKey) {
  struct Case {
    const char* script;
    int designFunction;  // 0: End
  } cases[] = {
      {"{Click 12,8}", 6},
      {"{Click 14,5}", 4},
      {"{Click 1,1}{Click 11,40}{Click 11,38}3", 7},
      {"{Click 15,8}", 0},
  };
  for (const Case& c : cases) {
    Menu m(c.script);
    m.menu.draw({});
    // In the third case the clicks all miss, even those on row 11, so the key 3 decides and gives
    // 7.
    const DesignChoice* choice = m.menu.readChoice();
    EXPECT_EQ(choice ? choice->designFunction : 0, c.designFunction) << c.script;
    // A wrong key would have put this line up, as x does in the first test.
    EXPECT_EQ(screenText(m.console.screen()).find("PRESS 1, 2, 3 OR 4"), std::string::npos) << c.script;
  }
}

}  // namespace
