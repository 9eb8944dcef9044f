// `make run` in a real terminal (tmux at 80 x 25 on a private server): the
// README's tour through the demo menu and every designer, each finished and
// aborted once, the menu's report after each run checked against the
// working copy's files, and the end, with the terminal's modes as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "platform/files.hpp"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string output(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

class TourInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    char templ[] = "/tmp/varnok-tour-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    dir = templ;
    server = "varnok-tour-" + std::to_string(::getpid());
  }
  void TearDown() override {
    if (!server.empty()) tmux("kill-server");
    if (!dir.empty()) fs::remove_all(dir);
  }
  std::string tmux(const std::string& args) {
    return output("tmux -u -L " + server + " -f /dev/null " + args + " 2>/dev/null");
  }
  // Waits until the pane shows the text; the pane as last seen.
  std::string waitFor(const std::string& text, std::chrono::seconds patience = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::string seen;
    while (std::chrono::steady_clock::now() < deadline) {
      seen = tmux("capture-pane -p -t " + pane);
      if (seen.find(text) != std::string::npos) return seen;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "the pane never showed \"" << text << "\"; it shows:\n" << seen;
    return seen;
  }
  void send(const std::string& key) { tmux("send-keys -t " + pane + " " + key); }
  // Types text into the entry that waits (an entry empties the keyboard
  // when it starts, so text goes only to an entry already waiting).
  void type(const std::string& text) { tmux("send-keys -t " + pane + " -l " + quoted(text)); }
  // The cursor, 1-based (row, column).
  std::pair<int, int> cursor() {
    int row = 0, column = 0;
    std::istringstream(tmux("display-message -p -t " + pane + " '#{cursor_y} #{cursor_x}'")) >> row >> column;
    return {row + 1, column + 1};
  }
  // Waits until the cursor stands at (row, column): the entry there waits.
  void waitForCursor(int row, int column) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      if (cursor() == std::make_pair(row, column)) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "the cursor never reached " << row << "," << column << "; it is at " << cursor().first << ","
                  << cursor().second << " on\n"
                  << tmux("capture-pane -p -t " + pane);
  }
  // Sends a key that ends an entry and waits for the next entry to wait.
  void step(const std::string& key) {
    const std::pair<int, int> was = cursor();
    send(key);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline && cursor() == was)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(cursor(), was) << "the cursor stayed after " << key << " on\n" << tmux("capture-pane -p -t " + pane);
  }
  // Enter from entry to entry until the one at (row, column) waits.
  void enterUntil(int row, int column) {
    for (int i = 0; i < 12 && cursor() != std::make_pair(row, column); ++i) step("Enter");
    waitForCursor(row, column);
  }
  // The menu after a run: its report, once it says `text`.
  std::string menuSaying(const std::string& text) {
    std::string menu = waitFor(text);
    waitFor("CHOICE (1-4, E TO END)");
    return tmux("capture-pane -p -t " + pane);
  }
  // `make run` in the pane; the shell says how it ended and whether the
  // terminal's modes came back.
  void startMakeRun() {
    const std::string script = "cd " + quoted(VARNOK_SOURCE_DIR) +
                               " && s=$(stty -g) && make -s run BUILD=" + quoted(VARNOK_BINARY_DIR) +
                               " JOBS=2; r=$?; [ \"$(stty -g)\" = \"$s\" ] && t=same || " +
                               "t=changed; echo TOUR-EXIT-$r-TTY-$t; exec sleep 300";
    tmux("new-session -d -s t -x 80 -y 25 env LANG=C.UTF-8 LC_ALL=C.UTF-8 XDG_DATA_HOME=" + quoted(dir.string()) +
         " sh -c " + quoted(script));
    waitFor("CHOICE (1-4, E TO END)", std::chrono::seconds(120));
    EXPECT_NE(waitFor("NONE YET").find("not part of"), std::string::npos);
  }
  Json block(const std::string& name) { return Json::parse(varnok::readHostFile(work() / name)); }
  std::string file(const std::string& name) { return varnok::readHostFile(work() / name); }
  fs::path work() const { return dir / "varnok" / "demo"; }

  // A program of the build in a new window `name` (the first makes the
  // session), on the working copy under `dir`; later calls to the helpers
  // talk to it.
  void startInWindow(const std::string& name, const std::string& program,
                     const std::string& locale = "LANG=C.UTF-8 LC_ALL=C.UTF-8") {
    const std::string command = "env " + locale + " XDG_DATA_HOME=" + quoted(dir.string()) + " " +
                                quoted((fs::path(VARNOK_BINARY_DIR) / program).string());
    if (pane == "t")
      tmux("new-session -d -s t -n " + name + " -x 80 -y 25 " + command);
    else
      tmux("new-window -d -t t -n " + name + " " + command);
    pane = "t:" + name;
  }
  // 3 at the menu: an entry added at position 4 (C:ORDERS with the table
  // C:OLDORD, output D), then E.
  void addEntryFourAndEnd() {
    send("3");
    waitFor("PROCEDURE=C:MONTHLY");
    waitFor("E-END");
    step("A");
    step("4");
    waitForCursor(20, 11);
    type("C:ORDERS");
    step("Enter");
    type("C:OLDORD");
    step("Enter");
    type("D");
    send("Enter");
    waitFor("C:OLDORD       D");
    waitFor("E-END");
    send("E");
  }
  fs::path menuCopy(const std::string& block) const { return work() / ".quintel" / block; }

  fs::path dir;
  std::string server;
  std::string pane = "t";
};

TEST_F(TourInTmux, MakeRunGoesThroughTheMenuToTwoDesignersAndEnds) {
  startMakeRun();

  send("1");
  waitFor("FIELD NO: 1");
  send("End");
  std::string menu = waitFor("COMPLETION CODE: \"4\" FINISHED");
  EXPECT_NE(menu.find("EDIT THE SCREEN'S ATTRIBUTES)"), std::string::npos) << menu;

  send("2");
  waitFor("LIST OF FILES IN THIS APPLICATION");
  send("End");
  menu = waitFor("DESIGN FUNCTION: 6");
  EXPECT_NE(menu.find("FILES WRITTEN:   NONE"), std::string::npos) << "an unchanged grid is not saved:\n" << menu;

  send("E");
  const std::string end = waitFor("TOUR-EXIT-");
  EXPECT_NE(end.find("TOUR-EXIT-0-TTY-same"), std::string::npos) << end;
  // The runs worked on the working copy, never on the shipped demo.
  const fs::path work = dir / "varnok" / "demo";
  EXPECT_NE(varnok::readHostFile(work / "ORDERS.json").find("\"DesignStatus\": \"4\""), std::string::npos);
  EXPECT_NE(varnok::readHostFile(work / "RELATIONS.json").find("\"DesignFunction\": 6"), std::string::npos);
  EXPECT_TRUE(fs::exists(work / "GEN" / "SALES" / "QUINTEL"));
}

// Each line of the menu's report is expected to stand in it.
void expectLines(const std::string& menu, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) EXPECT_NE(menu.find(line), std::string::npos) << line << " not in\n" << menu;
}

TEST_F(TourInTmux, TheReadmeTourThroughEveryDesigner) {
  startMakeRun();

  // 1: message 12 at field 1, the design back after its two keys, field
  // 12's calculation changed, End.
  send("1");
  waitFor("FIELD NO: 1");
  waitForCursor(22, 11);
  enterUntil(24, 9);
  type("COMPUTE #0 + 1");
  send("Enter");
  waitFor("12-FORMAT ERROR IN FIELD= 1 ,ORDER NO:");
  send("x");
  waitFor("EXAMPLE:");
  send("x");
  waitFor("ORDER DATE:");
  waitForCursor(22, 11);
  type("12");
  waitFor("FIELD NO:12");
  waitForCursor(22, 11);
  enterUntil(24, 9);
  type("COMPUTE #10 * #11 + 5");
  step("Enter");
  send("End");
  std::string menu = menuSaying("COMPLETION CODE: \"4\" FINISHED");
  expectLines(menu, {"DESIGN FUNCTION: 1 (EDIT THE SCREEN'S ATTRIBUTES)", "FILES WRITTEN:   NONE",
                     "SPECS CHANGED:   FIELDS 1 12", "SPECS COMPILED:  FIELD 12", "SPECS WITH ERRORS: FIELD 1"});
  EXPECT_FALSE(fs::exists(menuCopy("ORDERS.json"))) << "the menu's copy goes once the run is back";
  Json orders = block("ORDERS.json");
  EXPECT_EQ(orders["FieldSpecs"][0], "COMPUTE #0 + 1");
  EXPECT_EQ(orders["FieldSpecs"][11], "COMPUTE #10 * #11 + 5");
  EXPECT_EQ(orders["DesignStatus"], "4");
  const Json fieldsBefore = orders["FieldTable"];

  // 1 again: READ over WRITE at field 1, then the abort. Nothing is kept.
  send("1");
  waitFor("FIELD NO: 1");
  waitForCursor(22, 11);
  enterUntil(22, 43);
  type("R");
  step("Enter");
  send("F3");
  waitFor("DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)");
  send("Y");
  menu = menuSaying("COMPLETION CODE: \"E\" ABORTED, NOTHING KEPT");
  expectLines(menu, {"FILES WRITTEN:   NONE"});
  EXPECT_EQ(menu.find("SPECS"), std::string::npos) << menu;
  orders = block("ORDERS.json");
  EXPECT_EQ(orders["FieldTable"], fieldsBefore) << "field 1 is still WRITE";
  EXPECT_EQ(orders["FieldSpecs"][11], "COMPUTE #10 * #11 + 5") << "the finished run's edits stay";

  // 2: line 1's type made 3 and saved, then a change aborted.
  const std::string shippedRelations = varnok::readHostFile(fs::path(VARNOK_BINARY_DIR) / "demo/SALES/ORDERS.CTR");
  send("2");
  waitFor("LIST OF FILES IN THIS APPLICATION");
  step("Enter");
  step("Enter");
  step("3");
  send("End");
  waitFor("RELATIONSHIPS SAVED IN C:ORDERS");
  send("x");
  menu = menuSaying("COMPLETION CODE: \"E\" FINISHED, THE RELATIONS ARE SAVED");
  expectLines(menu, {"DESIGN FUNCTION: 6 (DESIGN THE RELATIONS)", "FILES WRITTEN:   SALES/ORDERS.CTR"});
  const std::string savedRelations = file("SALES/ORDERS.CTR");
  EXPECT_NE(savedRelations, shippedRelations);

  send("2");
  waitFor("LIST OF FILES IN THIS APPLICATION");
  step("Enter");
  step("Enter");
  step("5");
  send("F3");
  waitFor("DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)");
  send("Y");
  menu = menuSaying("COMPLETION CODE: \"E\" NOTHING SAVED (NO CHANGE, OR ABORTED)");
  expectLines(menu, {"FILES WRITTEN:   NONE"});
  EXPECT_EQ(menu.find("SAVED WHEN IT CHANGED"), std::string::npos) << menu;
  EXPECT_EQ(file("SALES/ORDERS.CTR"), savedRelations);

  // 3: an entry added at position 4 with OLDORD, E; then one aborted.
  addEntryFourAndEnd();
  menu = menuSaying("COMPLETION CODE: \"E\" FINISHED, THE PROCEDURE IS SAVED");
  expectLines(menu, {"DESIGN FUNCTION: 7 (DESIGN THE PROCEDURE)", "FILES WRITTEN:   SALES/MONTHLY.PRC"});
  EXPECT_FALSE(fs::exists(menuCopy("MONTHLY.json")));
  const std::string procedure = file("SALES/MONTHLY.PRC");
  EXPECT_NE(procedure.find("\"C:ORDERS  \",\"C:OLDORD  \",\"D     \",\"M\"\r\n"), std::string::npos) << procedure;

  send("3");
  waitFor("PROCEDURE=C:MONTHLY");
  waitFor("E-END");
  step("A");
  step("5");
  waitForCursor(20, 11);
  type("C:ORDVIEW");
  step("Enter");
  send("F3");
  waitFor("DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)");
  send("Y");
  menu = menuSaying("COMPLETION CODE: \"E\" NOTHING NEW TO RECORD, OR ABORTED");
  expectLines(menu, {"FILES WRITTEN:   NONE"});
  EXPECT_EQ(file("SALES/MONTHLY.PRC"), procedure);

  // 4: the order number made a TOTAL field: rule 85; then an abort.
  send("4");
  waitFor("FIELD NO: 1:");
  for (int i = 0; i < 5; ++i) step("Enter");
  waitFor("SECTION (HEAD/COL/TOT):HEADER");
  type("TOTAL");
  step("Enter");
  send("End");
  waitFor("85-HEADER FIELDS MUST BE LOCATED ABOVE 'TOTAL' FIELDS");
  send("x");
  menu = menuSaying("LAYOUT REJECTED: A RULE IS BROKEN");
  expectLines(menu,
              {"DESIGN FUNCTION: 44 (DESIGN THE FORM)",
               "BROKEN RULE:     85-HEADER FIELDS MUST BE LOCATED ABOVE 'TOTAL' FIELDS", "FILES WRITTEN:   NONE"});
  const Json formBefore = block("INVOICE.json")["FieldTable"];
  EXPECT_EQ(formBefore[1][6], 3) << "the order number is a TOTAL field";

  send("4");
  waitFor("FIELD NO: 1:");
  for (int i = 0; i < 5; ++i) step("Enter");
  waitFor("SECTION (HEAD/COL/TOT):TOTAL");
  type("HEADER");
  step("Enter");
  send("F3");
  waitFor("DO YOU WANT TO ABORT CURRENT FORM DESIGN ? (Y/N)");
  send("Y");
  menu = menuSaying("COMPLETION CODE: \"E\" ABORTED, NOTHING KEPT");
  expectLines(menu, {"DESIGN FUNCTION: 4 (DESIGN THE FORM)", "FILES WRITTEN:   NONE"});
  EXPECT_EQ(block("INVOICE.json")["FieldTable"], formBefore);

  send("E");
  const std::string end = waitFor("TOUR-EXIT-");
  EXPECT_NE(end.find("TOUR-EXIT-0-TTY-same"), std::string::npos) << end;
  // `make run` on a built tree said nothing of the build before the menu.
  for (const char* noise : {"Built target", "directory", "%]"})
    EXPECT_EQ(end.find(noise), std::string::npos) << noise << " in\n" << end;
  EXPECT_TRUE(fs::exists(work() / "GEN" / "SALES" / "QUINTEL"));
}

// VARNOK run by hand on the working copy hands over to the demo's menu,
// which has no copy of that block: an abort of the screen design leaves
// the run's changes (a value list at field 7, STATE) in the block, and the
// menu says so.
TEST_F(TourInTmux, AnAbortNotStartedFromTheMenuKeepsItsChanges) {
  startInWindow("v", "varnok");
  waitFor("FIELD NO: 1");
  waitForCursor(22, 11);
  type("07");
  waitFor("FIELD NO: 7");
  waitForCursor(22, 11);
  enterUntil(24, 9);
  type("TX/NM");
  step("Enter");
  send("F3");
  waitFor("DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)");
  send("Y");
  const std::string menu = menuSaying("COMPLETION CODE: \"E\" ABORTED, THE BLOCK KEEPS THIS RUN'S CHANGES");
  expectLines(menu, {"FILES WRITTEN:   NOT KNOWN (NOT STARTED FROM THIS MENU)"});
  EXPECT_EQ(menu.find("NOTHING KEPT"), std::string::npos) << menu;
  EXPECT_EQ(block("ORDERS.json")["FieldSpecs"][6], "TX/NM/OR/WA") << "typed over CA/NV/OR/WA";
}

// Two menus on one working copy: each lists the files its own run wrote.
TEST_F(TourInTmux, TwoMenusOnOneWorkingCopyReportTheirOwnRuns) {
  startInWindow("a", "quintel-demo");
  waitFor("CHOICE (1-4, E TO END)");
  send("2");
  waitFor("LIST OF FILES IN THIS APPLICATION");

  startInWindow("b", "quintel-demo");
  waitFor("CHOICE (1-4, E TO END)");
  addEntryFourAndEnd();
  std::string menu = menuSaying("COMPLETION CODE: \"E\" FINISHED, THE PROCEDURE IS SAVED");
  expectLines(menu, {"FILES WRITTEN:   SALES/MONTHLY.PRC"});

  pane = "t:a";
  send("End");
  menu = menuSaying("COMPLETION CODE: \"E\" NOTHING SAVED (NO CHANGE, OR ABORTED)");
  expectLines(menu, {"FILES WRITTEN:   NONE"});
  EXPECT_EQ(menu.find("SALES/MONTHLY"), std::string::npos) << "the other menu's run wrote it:\n" << menu;
}

// Characters of the code page typed in a real terminal enter the field as
// their code page bytes, under a UTF-8 locale and a Latin-1 one alike, and
// reach the block; one the code page lacks rings the bell and is not typed.
TEST_F(TourInTmux, CodePageCharactersAreTypedAsThemselves) {
  // A Latin-1 locale of our own, where the system has the sources for one.
  const fs::path locales = dir / "locales";
  fs::create_directories(locales);
  const bool latin1 = std::system(("localedef -i en_US -f ISO-8859-1 " +
                                   quoted((locales / "en_US.ISO-8859-1").string()) + " >/dev/null 2>&1")
                                      .c_str()) == 0;
  struct Case {
    const char* name;
    std::string locale;
    std::string keys;     // as send-keys takes them
    std::string refused;  // a character the code page lacks, the same way
  };
  std::vector<Case> cases = {{"utf8", "LANG=C.UTF-8 LC_ALL=C.UTF-8", "-l " + quoted("Ä£"), "-l " + quoted("€")}};
  if (latin1)
    cases.push_back({"latin1", "LOCPATH=" + quoted(locales.string()) + " LANG=en_US.ISO-8859-1 LC_ALL=en_US.ISO-8859-1",
                     "-H c4 a3", "-H ae"});  // Ä£, then ®
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startInWindow(c.name, "varnok", c.locale);
    waitFor("FIELD NO: 1");
    waitForCursor(22, 11);
    send("C-n");  // the note pad, whose lines take any text
    waitFor("TAKE NOTES!");
    waitForCursor(22, 3);
    send(c.keys);
    waitForCursor(22, 5);
    if (std::string(c.name) == "utf8") waitFor("\n  Ä£\n");
    EXPECT_EQ(tmux("display-message -p -t " + pane + " '#{window_bell_flag}'"), "0\n");
    send(c.refused);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline &&
           tmux("display-message -p -t " + pane + " '#{window_bell_flag}'") != "1\n")
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(tmux("display-message -p -t " + pane + " '#{window_bell_flag}'"), "1\n") << "no bell";
    EXPECT_EQ(cursor(), std::make_pair(22, 5)) << "the refused character was typed";
    step("End");
    send("End");
    menuSaying("COMPLETION CODE: \"4\" FINISHED");
    EXPECT_EQ(block("ORDERS.json")["NoteLines"][0].get<std::string>().substr(0, 5), "Ä£ ");
    // The menu stays in its window, which keeps the session for the next case.
  }
  if (!latin1) GTEST_SKIP() << "no Latin-1 locale could be made (localedef and the locale sources)";
}

}  // namespace
