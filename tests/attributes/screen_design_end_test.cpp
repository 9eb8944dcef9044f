// The ends of a screen attribute editor run: the normal end and the abort
// question, also as start-up asks it for a negative EditMode.
#include "attributes/screen_design_end.hpp"

#include <gtest/gtest.h>

#include "platform/field_view.hpp"
#include "support/harness.hpp"
#include "support/screen_grid.hpp"
#include "support/start_up.hpp"

namespace varnok {
namespace {

using testing::addField;
using testing::Calls;
using testing::handedOverBy;
using testing::Headless;
using testing::install;
using testing::runStartUp;
using testing::screenIs;
using testing::standardBlock;

TEST(StartUp, ScreenDesignEndTidiesTheMessageAreaAndHintBar) {
  Headless h;
  h.v.hooks.runScreenDesign = [&] {
    h.con.setColor(15, 1);
    h.con.locate(22, 1);
    h.con.print(std::string(80 * 4, 'x'));
    finishScreenDesign(h.v);
  };
  runStartUp(h);
  const Screen& s = h.con.screen();
  // The message rows cleared from WorkLeft in the colour the designer left;
  // the hint bar an empty reverse-video bar.
  EXPECT_TRUE(screenIs(s, R"(
x                                                                              x| 1f*80
x                                                                              x| 1f*80
x                                                                              x| 1f*80
x                                                                              x| 1f 70*78 1f
)",
                       {.first = 22}));
  EXPECT_EQ(s.color().value, 0x07);
}

TEST(StartUp, NegativeEditModeAsksTheAbortQuestion) {
  struct Case {
    const char* keys;
    int helpEnabled;
    Text charMapFrom;
    Text status;
    int attributes, help;
  };
  const Case cases[] = {
      {"N", 0, "abcdefghijklmnopqrstuvwxyz", "-", 1, 0},
      {"Y", 0, "abcdefghijklmnopqrstuvwxyz", "E", 0, 0},
      {"y", 0, "abcdefghijklmnopqrstuvwxyz", "E", 0, 0},
      {"y", 0, "", "-", 1, 0},           // untranslated "y" is not "Y"
      {"{F4}", 0, "", "-", 1, 0},        // no help: F4 is just another key
      {"{F4}{F4}y", 1, "y", "E", 0, 2},  // help, then the question again
      {"{F4}n", 1, "", "-", 1, 1},
      {"{F3}", 0, "", "-", 1, 0},
  };
  for (const Case& c : cases) {
    Headless h(standardBlock(), c.keys);
    Calls calls;
    install(h, calls);
    h.v.hooks.abortScreenDesign = [&] { abortScreenDesign(h.v); };
    h.b.EditMode = -1;
    h.b.DesignFunction = 7;
    h.b.DesignStatus = "-";
    h.b.HelpEnabled = c.helpEnabled;
    h.b.CharMapFrom = c.charMapFrom;
    h.b.CharMapTo = Text(c.charMapFrom.size(), 'Y');
    EXPECT_EQ(runStartUp(h), "C:\\GEN\\SALES\\QUINTEL") << c.keys;
    EXPECT_EQ(h.b.DesignStatus, c.status) << c.keys;
    EXPECT_EQ(calls.attributes, c.attributes) << c.keys;
    EXPECT_EQ(calls.procedures, 0) << c.keys;
    EXPECT_EQ(calls.help, c.help) << c.keys;
    for (const Text& page : calls.helpPages) EXPECT_EQ(page, "0.03.9");
    EXPECT_EQ(h.keys.remaining(), 0u) << c.keys;
  }
}

TEST(AbortScreenDesign, QuestionOnTheFrameLineAndEcho) {
  Headless h(standardBlock(), "n");
  h.v.frame.drawFrame();
  h.con.locate(21, 5);
  h.con.print("F1-BACK F3-ABORT");
  abortScreenDesign(h.v);
  const Screen& s = h.con.screen();
  // The bottom border redrawn over the key hint, the question in 15 on 0
  // with the answer echoed after it.
  EXPECT_TRUE(screenIs(s, R"(
└──────────────────────────────────────────────────────────────────────────────┘| 70*80
 DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)N                                   | 70 0f*78 70
)",
                       {.first = 21, .last = 22}));
}

TEST(AbortScreenDesign, HelpRedrawsTheDesignScreen) {
  SharedBlock b = standardBlock();
  addField(b, 1, 5, 10, 3, "QTY:");
  fieldView(b, 1).colourNumber() = 8;
  fieldView(b, 1).backgroundNumber() = 1;
  b.HelpEnabled = 1;
  Headless h(b, "{F4}Y");
  h.v.hooks.showHelp = [&](const Text&) { h.con.clearScreen(); };
  EXPECT_EQ(handedOverBy([&] { abortScreenDesign(h.v); }), "C:\\GEN\\QUINTEL");
  EXPECT_EQ(h.con.screen().rowBytes(5).substr(9, 7), "QTY:___");
  EXPECT_EQ(h.b.DesignStatus, "E");
  // An empty help hook still redraws and asks again.
  Headless g(b, "{F4}n");
  abortScreenDesign(g.v);
  EXPECT_EQ(g.con.screen().rowBytes(5).substr(9, 7), "QTY:___");
}

}  // namespace
}  // namespace varnok
