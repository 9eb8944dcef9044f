#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "support/start_up.hpp"

namespace varnok {
namespace {

using testing::Calls;
using testing::Headless;
using testing::install;
using testing::runStartUp;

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
    EXPECT_EQ(h.v.screenAdmPath(), c.data + "SCREEN.ADM");
    EXPECT_EQ(h.v.formAdmPath(), c.data + "FORM.ADM");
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
  // KeyLocked picks the status for the attribute editor, 4 when it is 0 and 3 when it is 1.
  // Function 4 is handed over as 45, and function 6 sets the status to E.
  const Case cases[] = {
      {1, 0, "4", 1, 1, 0, 0, 0}, {1, 1, "3", 1, 1, 0, 0, 0},   {0, 0, "4", 0, 1, 0, 0, 0},
      {9, 1, "3", 9, 1, 0, 0, 0}, {4, 0, "-", 45, 0, 1, 0, 0},  {6, 0, "E", 6, 0, 0, 1, 0},
      {7, 0, "-", 7, 0, 0, 0, 1}, {44, 0, "4", 44, 1, 0, 0, 0}, {45, 1, "3", 45, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Headless h;
    Calls calls;
    install(h, calls);
    // A mark that no hand-over writes: where a case still expects it, for functions 4 and 7, the
    // start-up must leave the status alone.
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

TEST(StartUp, AMissingDesignerIsAFaultNotAHandOver) {
  for (int function : {1, 4, 6, 7}) {
    // Nothing is installed here, and the four functions stand for the attribute, form, relation
    // and procedure designers in that order.
    Headless h;
    h.b.DesignFunction = function;
    EXPECT_THROW(h.v.exits.startUp(), std::logic_error) << function;
  }
}

}  // namespace
}  // namespace varnok
