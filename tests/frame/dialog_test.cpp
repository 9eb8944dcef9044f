#include "frame/dialog.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/harness.hpp"

namespace varnok {
namespace {

using testing::Headless;

enum class Step { Restart, Finish, Abort, Help, Notes };

// The routes of a dialog that gives every shared key a step, the help page
// and what is drawn again after it and after the note pad.
struct RouteRun {
  explicit RouteRun(const std::string& keys, int helpEnabled = 1) : h(testing::standardBlock(), keys) {
    h.b.HelpEnabled = helpEnabled;
    h.v.hooks.showHelp = [this](const Text& page) { calls.push_back("help " + page); };
    h.v.hooks.takeNotes = [this] { calls.push_back("notes"); };
    routes.restart = Step::Restart;
    routes.finish = Step::Finish;
    routes.abort = Step::Abort;
    routes.help = Step::Help;
    routes.helpPage = "1.09";
    routes.afterHelp = [this] { calls.push_back("redraw"); };
    routes.notes = Step::Notes;
    routes.afterNotes = [this] { calls.push_back("legend"); };
  }
  std::optional<Step> route() {
    h.con.locate(22, 10);
    const DialogEntry entry = editDialogField(h.v, 10, 14, "_____");
    return routeEntryEnd(h.v, entry, routes);
  }
  Headless h;
  EntryRoutes<Step> routes;
  std::vector<std::string> calls;
};

TEST(RouteEntryEnd, EachSharedKeyLeadsToItsStep) {
  struct Case {
    const char* keys;
    std::optional<Step> step;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"{F1}", Step::Restart, {}},
      {"{F2}", Step::Finish, {}},
      {"{End}", Step::Finish, {}},
      {"{F3}", Step::Abort, {}},
      {"{F4}", Step::Help, {"help 1.09", "redraw"}},
      {"{Alt+F4}", Step::Notes, {"notes", "legend"}},
      // The caller's own keys.
      {"ab{Enter}", std::nullopt, {}},
      {"{Left}", std::nullopt, {}},
      {"{PgUp}", std::nullopt, {}},
      {"{PgDn}", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    RouteRun r(c.keys);
    EXPECT_EQ(r.route(), c.step) << c.keys;
    EXPECT_EQ(r.calls, c.calls) << c.keys;
  }
}

TEST(RouteEntryEnd, KeysWithoutAStepAreTheCallers) {
  // Without help F4 is an ordinary key; a dialog without a note pad step
  // takes Alt+F4 as the end of its entry; End may accept instead of finish.
  RouteRun noHelp("{F4}", 0);
  EXPECT_EQ(noHelp.route(), std::nullopt);
  EXPECT_TRUE(noHelp.calls.empty());

  RouteRun noNotes("{Alt+F4}");
  noNotes.routes.notes.reset();
  EXPECT_EQ(noNotes.route(), std::nullopt);
  EXPECT_TRUE(noNotes.calls.empty());

  RouteRun endAccepts("{End}");
  endAccepts.routes.endFinishes = false;
  EXPECT_EQ(endAccepts.route(), std::nullopt);
  RouteRun f2Finishes("{F2}");
  f2Finishes.routes.endFinishes = false;
  EXPECT_EQ(f2Finishes.route(), Step::Finish);
}

TEST(EditDialogField, RunsInTheMessageAreaModeAndLeavesTheOneAsked) {
  struct Case {
    ModeAfter after;
    EditMode left;
  };
  for (const Case& c : {Case{ModeAfter::Restored, EditMode::Labels}, Case{ModeAfter::Picture, EditMode::Picture}}) {
    Headless h(testing::standardBlock(), "{PgDn}");
    setEditMode(h.b, EditMode::Labels);
    h.con.locate(22, 10);
    // PgDn ends an entry only in the message area's mode.
    EXPECT_EQ(editDialogField(h.v, 10, 14, "_____", c.after).end, EntryEnd::PageDown);
    EXPECT_EQ(editModeOf(h.b), c.left);
  }
}

}  // namespace
}  // namespace varnok
