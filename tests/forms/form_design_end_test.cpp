// The form designer's abort question and its early exit.
#include "forms/form_design_end.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "support/start_up.hpp"

namespace varnok {
namespace {

using testing::Calls;
using testing::handedOverBy;
using testing::Headless;
using testing::install;
using testing::runStartUp;
using testing::standardBlock;

// What the form designer hands its abort question to redraw after help.
std::function<void()> formRedraw(Calls& calls) {
  // The returned function keeps a reference to the counters, so calls must outlive every use of
  // it.
  return [&calls] {
    ++calls.window;
    ++calls.fieldList;
  };
}

TEST(AbortFormDesign, Answers) {
  struct Case {
    const char* keys;
    int helpEnabled;
    bool handsOver;
    int help;
  };
  // With HelpEnabled 0, F4 counts as a refusal and the question returns. With 3, each F4 shows
  // help and asks again, so two of them give a count of 2 before Y hands over.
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
    // Any value but "E" would do: it shows that a refusal leaves the status alone.
    h.b.DesignStatus = "-";
    h.b.HelpEnabled = c.helpEnabled;
    Text program = handedOverBy([&] { abortFormDesign(h.v, formRedraw(calls)); });
    EXPECT_EQ(program, c.handsOver ? "C:\\GEN\\QUINTEL" : "(returned)") << c.keys;
    EXPECT_EQ(h.b.DesignStatus, c.handsOver ? "E" : "-") << c.keys;
    EXPECT_EQ(h.b.DesignFunction, 4) << c.keys;
    EXPECT_EQ(calls.help, c.help) << c.keys;
    // One redraw of window and list per help page, none without help.
    EXPECT_EQ(calls.window, c.help) << c.keys;
    EXPECT_EQ(calls.fieldList, c.help) << c.keys;
    Text question = "DO YOU WANT TO ABORT CURRENT FORM DESIGN ? (Y/N)";
    // Offset 1 is screen column 2, where the question starts.
    EXPECT_EQ(h.con.screen().rowBytes(22).substr(1, question.size()), question) << c.keys;
  }
}

TEST(AbortFormDesign, NoLeadsBackIntoTheFormDesignerAndItsNormalEnd) {
  Headless h(standardBlock(), "n");
  h.b.DesignFunction = 4;
  h.b.DesignStatus = "-";
  // The redraw may be empty because the only key is "n", so help never comes up. Returning from
  // the hook is the normal end, which turns 4 into 45.
  h.v.hooks.runFormDesigner = [&] { abortFormDesign(h.v, {}); };
  EXPECT_EQ(runStartUp(h), "C:\\GEN\\SALES\\QUINTEL");
  EXPECT_EQ(h.b.DesignFunction, 45);
  EXPECT_EQ(h.b.DesignStatus, "-");
}

TEST(FormDesignEarlyExit, HandsOverWithFortyFour) {
  Headless h;
  h.b.DesignFunction = 4;
  EXPECT_EQ(handedOverBy([&] { formDesignEarlyExit(h.v); }), "C:\\GEN\\QUINTEL");
  // Unlike the abort, which leaves 4 standing, this exit records its own code.
  EXPECT_EQ(h.b.DesignFunction, 44);
}

}  // namespace
}  // namespace varnok
