#include <gtest/gtest.h>

#include "platform/field_view.hpp"
#include "support/harness.hpp"
#include "support/screen_grid.hpp"

namespace varnok {
namespace {

using testing::addField;
using testing::Headless;
using testing::rowAttrs;
using testing::screenIs;
using testing::snapshot;
using testing::standardBlock;

// Runs start-up to its hand-over; returns the program handed over to.
Text runStartUp(Headless& h) {
  try {
    h.v.exits.startUp();
  } catch (const HandOver& over) {
    return over.program;
  }
  ADD_FAILURE() << "startUp returned";
  return {};
}

Text handedOverBy(const std::function<void()>& f) {
  try {
    f();
  } catch (const HandOver& over) {
    return over.program;
  }
  return "(returned)";
}

// Counts the designers and pages the frame reaches through its hooks.
struct Calls {
  int attributes = 0, form = 0, relations = 0, procedures = 0, help = 0, window = 0, fieldList = 0;
  std::vector<Text> helpPages;
};

void install(Headless& h, Calls& calls) {
  Hooks& k = h.v.hooks;
  k.editFieldAttributes = [&] { ++calls.attributes; };
  k.runFormDesigner = [&] { ++calls.form; };
  k.runRelationsDesigner = [&] { ++calls.relations; };
  k.runProcedureDesigner = [&] { ++calls.procedures; };
  k.showHelp = [&] {
    ++calls.help;
    calls.helpPages.push_back(h.v.HelpPageCode);
  };
}

// What the form designer hands its abort question to redraw after help.
std::function<void()> formRedraw(Calls& calls) {
  return [&calls] {
    ++calls.window;
    ++calls.fieldList;
  };
}

TEST(StartUp, PrefixExtension) {
  struct Case {
    Text dataPrefix, programPrefix, appDirectory;
    Text data, program;
  };
  const Case cases[] = {
      {"C:\\GEN\\", "D:\\BIN\\", "SALES\\", "C:\\GEN\\SALES\\", "D:\\BIN\\SALES\\"},
      {"C:\\GEN\\SALES\\", "D:\\BIN\\", "SALES\\", "C:\\GEN\\SALES\\", "D:\\BIN\\"},
      {"C:\\SALES\\GEN\\", "D:\\BIN\\", "SALES\\", "C:\\SALES\\GEN\\", "D:\\BIN\\"},  // anywhere counts
      {"C:", "C:", "SALES\\", "C:SALES\\", "C:SALES\\"},
      {"C:\\GEN\\", "D:\\BIN\\", "", "C:\\GEN\\", "D:\\BIN\\"},
  };
  for (const Case& c : cases) {
    Headless h;
    Calls calls;
    install(h, calls);
    h.b.DataPrefix = c.dataPrefix;
    h.b.ProgramPrefix = c.programPrefix;
    h.b.AppDirectory = c.appDirectory;
    Text program = runStartUp(h);
    EXPECT_EQ(h.b.DataPrefix, c.data) << c.dataPrefix;
    EXPECT_EQ(h.b.ProgramPrefix, c.program) << c.dataPrefix;
    EXPECT_EQ(h.v.ScreenAdmPath, c.data + "SCREEN.ADM");
    EXPECT_EQ(h.v.FormAdmPath, c.data + "FORM.ADM");
    EXPECT_EQ(program, c.program + "QUINTEL");
  }
}

// 44 and 45, what the form designer hands back, are no design function of
// their own: they run the screen attribute editor.
TEST(StartUp, Dispatch) {
  struct Case {
    int designFunction, keyLocked;
    Text status;   // DesignStatus handed over
    int function;  // DesignFunction handed over
    int attributes, form, relations, procedures;
  };
  const Case cases[] = {
      {1, 0, "4", 1, 1, 0, 0, 0}, {1, 1, "3", 1, 1, 0, 0, 0},   {0, 0, "4", 0, 1, 0, 0, 0},
      {9, 1, "3", 9, 1, 0, 0, 0}, {4, 0, "-", 45, 0, 1, 0, 0},  {6, 0, "E", 6, 0, 0, 1, 0},
      {7, 0, "-", 7, 0, 0, 0, 1}, {44, 0, "4", 44, 1, 0, 0, 0}, {45, 1, "3", 45, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Headless h;
    Calls calls;
    install(h, calls);
    h.b.DesignStatus = "-";
    h.b.DesignFunction = c.designFunction;
    h.b.KeyLocked = c.keyLocked;
    EXPECT_EQ(runStartUp(h), "C:\\GEN\\SALES\\QUINTEL");
    EXPECT_EQ(h.b.DesignStatus, c.status) << c.designFunction;
    EXPECT_EQ(h.b.DesignFunction, c.function) << c.designFunction;
    EXPECT_EQ(calls.attributes, c.attributes) << c.designFunction;
    EXPECT_EQ(calls.form, c.form) << c.designFunction;
    EXPECT_EQ(calls.relations, c.relations) << c.designFunction;
    EXPECT_EQ(calls.procedures, c.procedures) << c.designFunction;
  }
}

TEST(StartUp, AfterTheFormDesignerTheColourIsFifteenOnBlack) {
  Headless h;
  Calls calls;
  install(h, calls);
  h.b.DesignFunction = 4;
  runStartUp(h);
  EXPECT_EQ(h.con.screen().color().value, 0x0F);
}

TEST(StartUp, ScreenDesignEndTidiesTheMessageAreaAndHintBar) {
  Headless h;
  h.v.hooks.editFieldAttributes = [&] {
    h.con.setColor(15, 1);
    h.con.locate(22, 1);
    h.con.print(std::string(80 * 4, 'x'));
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

TEST(StartUp, AMissingDesignerIsAFaultNotAHandOver) {
  for (int function : {1, 4, 6, 7}) {
    Headless h;
    h.b.DesignFunction = function;
    EXPECT_THROW(h.v.exits.startUp(), std::logic_error) << function;
  }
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
  h.v.exits.abortScreenDesign();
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
  h.v.hooks.showHelp = [&] { h.con.clearScreen(); };
  EXPECT_EQ(handedOverBy([&] { h.v.exits.abortScreenDesign(); }), "C:\\GEN\\QUINTEL");
  EXPECT_EQ(h.con.screen().rowBytes(5).substr(9, 7), "QTY:___");
  EXPECT_EQ(h.b.DesignStatus, "E");
  // An empty help hook still redraws and asks again.
  Headless g(b, "{F4}n");
  g.v.exits.abortScreenDesign();
  EXPECT_EQ(g.con.screen().rowBytes(5).substr(9, 7), "QTY:___");
}

TEST(AbortFormDesign, Answers) {
  struct Case {
    const char* keys;
    int helpEnabled;
    bool handsOver;
    int help;
  };
  const Case cases[] = {
      {"y", 0, true, 0},
      {"n", 0, false, 0},
      {"{F4}", 0, false, 0},
      {"{F4}{F4}Y", 3, true, 2},
  };
  for (const Case& c : cases) {
    Headless h(standardBlock(), c.keys);
    Calls calls;
    install(h, calls);
    h.b.DesignFunction = 4;
    h.b.DesignStatus = "-";
    h.b.HelpEnabled = c.helpEnabled;
    Text program = handedOverBy([&] { h.v.exits.abortFormDesign(formRedraw(calls)); });
    EXPECT_EQ(program, c.handsOver ? "C:\\GEN\\QUINTEL" : "(returned)") << c.keys;
    EXPECT_EQ(h.b.DesignStatus, c.handsOver ? "E" : "-") << c.keys;
    EXPECT_EQ(h.b.DesignFunction, 4) << c.keys;
    EXPECT_EQ(calls.help, c.help) << c.keys;
    EXPECT_EQ(calls.window, c.help) << c.keys;
    EXPECT_EQ(calls.fieldList, c.help) << c.keys;
    Text question = "DO YOU WANT TO ABORT CURRENT FORM DESIGN ? (Y/N)";
    EXPECT_EQ(h.con.screen().rowBytes(22).substr(1, question.size()), question) << c.keys;
  }
}

TEST(AbortFormDesign, NoLeadsBackIntoTheFormDesignerAndItsNormalEnd) {
  Headless h(standardBlock(), "n");
  h.b.DesignFunction = 4;
  h.b.DesignStatus = "-";
  h.v.hooks.runFormDesigner = [&] { h.v.exits.abortFormDesign({}); };
  EXPECT_EQ(runStartUp(h), "C:\\GEN\\SALES\\QUINTEL");
  EXPECT_EQ(h.b.DesignFunction, 45);
  EXPECT_EQ(h.b.DesignStatus, "-");
}

TEST(FormDesignEarlyExit, HandsOverWithFortyFour) {
  Headless h;
  h.b.DesignFunction = 4;
  EXPECT_EQ(handedOverBy([&] { h.v.exits.formDesignEarlyExit(); }), "C:\\GEN\\QUINTEL");
  EXPECT_EQ(h.b.DesignFunction, 44);
}

}  // namespace
}  // namespace varnok
