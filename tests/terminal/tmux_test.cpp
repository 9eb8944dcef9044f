// varnok in a real terminal: tmux on a private server at 80 x 25, keys sent
// one at a time, each followed by a wait on what the pane shows.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_lock.hpp"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(10);

struct Result {
  int code = -1;
  std::string out;
};

// Runs a program without a shell and collects its standard output (and its
// standard error too, when asked); killed when it overruns the patience.
Result run(const std::vector<std::string>& args, bool withErrors = false) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    dup2(withErrors ? pipeFds[1] : devNull, STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  Result r;
  const auto deadline = Clock::now() + kPatience;
  for (;;) {
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    struct pollfd p {
      pipeFds[0], POLLIN, 0
    };
    if (left <= 0 || poll(&p, 1, left) <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    char buf[4096];
    ssize_t n = read(pipeFds[0], buf, sizeof buf);
    if (n <= 0) break;
    r.out.append(buf, static_cast<size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

bool haveTmux() { return run({"tmux", "-V"}).code == 0; }

const char* const kQuestion = "DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)";

class VarnokInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    binary = fs::path(VARNOK_BINARY_DIR) / "varnok";
    ASSERT_TRUE(fs::exists(binary)) << binary;
    char templ[] = "/tmp/varnok-tmux-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir = templ;
    block = dir / "block.json";
    // Two fields, the box-drawing frame, and EditMode -1: the run opens at
    // the abort question.
    fs::copy_file(fs::path(VARNOK_TEST_DATA) / "terminal-block.json", block);
    server = "varnok-test-" + std::to_string(getpid());
    // The tmux client decides from its locale whether it may show UTF-8.
    setenv("LC_ALL", "C.UTF-8", 1);
  }
  void TearDown() override {
    if (!server.empty()) run({"tmux", "-L", server, "kill-server"});
    if (!dir.empty()) fs::remove_all(dir);
  }

  // varnok on the block in a fresh pane, under the terminal type tmux sets
  // or the one given; when it ends the pane says how, and whether the
  // terminal's modes came back as they were.
  void start(int rows, const std::string& term = "") {
    const std::string script = "cd '" + dir.string() + "' && s=$(stty -g) && '" + binary.string() + "' '" +
                               block.filename().string() +
                               "'; r=$?; [ \"$(stty -g)\" = \"$s\" ] && t=same || t=changed; "
                               "echo VARNOK-EXIT-$r-TTY-$t; exec sleep 120";
    std::vector<std::string> args = {"tmux",
                                     "-u",
                                     "-L",
                                     server,
                                     "-f",
                                     "/dev/null",
                                     "new-session",
                                     "-d",
                                     "-s",
                                     "t",
                                     "-x",
                                     "80",
                                     "-y",
                                     std::to_string(rows),
                                     "env",
                                     "LANG=C.UTF-8",
                                     "LC_ALL=C.UTF-8"};
    if (!term.empty()) args.push_back("TERM=" + term);
    args.insert(args.end(), {"sh", "-c", script});
    // A server of the same name killed just before may still be going: the
    // new one then exits at once ("server exited unexpectedly"), and a
    // second start finds the name free.
    Result r = run(args);
    if (r.code != 0) r = run(args);
    ASSERT_EQ(r.code, 0) << "tmux did not start";
  }

  std::string pane(bool escapes = false) {
    std::vector<std::string> args = {"tmux", "-u", "-L", server, "capture-pane", "-p", "-t", "t"};
    if (escapes) args.push_back("-e");
    return run(args).out;
  }

  // Waits until the pane shows the text; the pane as last seen.
  std::string waitFor(const std::string& text, bool escapes = false) {
    const auto deadline = Clock::now() + kPatience;
    std::string seen;
    while (Clock::now() < deadline) {
      seen = pane(escapes);
      if (seen.find(text) != std::string::npos) return seen;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "the pane never showed \"" << text << "\"; it shows:\n" << seen;
    return seen;
  }

  void send(const std::string& key) { run({"tmux", "-L", server, "send-keys", "-t", "t", key}); }

  // The pane's button-event and SGR mouse modes, "1" each when on.
  std::string mouseModes() {
    return run({"tmux", "-L", server, "display-message", "-p", "-t", "t", "#{mouse_button_flag}#{mouse_sgr_flag}"}).out;
  }

  // The cursor as "column,row", counted from 0.
  std::string cursor() {
    return run({"tmux", "-L", server, "display-message", "-p", "-t", "t", "#{cursor_x},#{cursor_y}"}).out;
  }
  // Sends a key that moves the cursor and waits until it has; the new place.
  std::string sendAndFollow(const std::string& key) {
    const std::string from = cursor();
    send(key);
    const auto deadline = Clock::now() + kPatience;
    std::string at = from;
    while (at == from && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      at = cursor();
    }
    EXPECT_NE(at, from) << key << " did not move the cursor:\n" << pane();
    return at;
  }

  // The same two fields in the attribute editor, the SPECS line offered.
  void openInTheEditor() {
    std::string text = blockText();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"\"EditMode\": -1,", "\"EditMode\": 0,"},
          {"\"FeatureLevels\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]", "\"FeatureLevels\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 3]"}}) {
      ASSERT_NE(text.find(from), std::string::npos) << from;
      text.replace(text.find(from), from.size(), to);
    }
    std::ofstream(block) << text;
  }

  // The varnok process: the child of the pane's shell.
  pid_t varnokPid() {
    const std::string shell = run({"tmux", "-L", server, "display-message", "-p", "-t", "t", "#{pane_pid}"}).out;
    const long shellPid = std::strtol(shell.c_str(), nullptr, 10);
    for (const auto& entry : fs::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      if (!std::getline(stat, line)) continue;
      // pid (comm) state ppid ...
      const size_t close = line.rfind(')');
      if (close == std::string::npos || line.find("(varnok)") == std::string::npos) continue;
      std::istringstream rest(line.substr(close + 2));
      char state;
      long ppid;
      rest >> state >> ppid;
      if (ppid == shellPid) return static_cast<pid_t>(std::strtol(entry.path().filename().c_str(), nullptr, 10));
    }
    return 0;
  }

  std::string blockText() {
    std::ifstream in(block);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path binary, dir, block;
  std::string server;
};

TEST_F(VarnokInTmux, DrawsInColourAndARestoredTerminalFollowsSigterm) {
  // What a killed run's save left is removed once the first screen is up.
  const fs::path leftover = dir / ("." + block.filename().string() + ".tmp4242-0");
  std::ofstream(leftover) << "half";
  start(25);
  std::string screen = waitFor(kQuestion);
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_NE(screen.find("──────────"), std::string::npos) << "the frame line above the question";

  // The frame line is reverse video (0 on 7), the question bright on black.
  std::string coloured = pane(true);
  EXPECT_TRUE(std::regex_search(coloured, std::regex("\x1b\\[[0-9;]*47[;m][^\n]*─"))) << coloured;
  EXPECT_TRUE(std::regex_search(coloured, std::regex("\x1b\\[[0-9;]*(1|97)[;m][^\n]*DO YOU WANT"))) << coloured;

  // Not aborting: the design screen in its box-drawing frame.
  send("N");
  screen = waitFor("CUSTOMER:");
  for (const char* corner : {"┌", "┐", "└", "┘", "│"})
    EXPECT_NE(screen.find(corner), std::string::npos) << corner << " missing from\n" << screen;

  const std::string before = blockText();
  pid_t pid = varnokPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  screen = waitFor("VARNOK-EXIT-");
  EXPECT_NE(screen.find("VARNOK-EXIT-143-TTY-same"), std::string::npos) << screen;
  EXPECT_EQ(mouseModes(), "00\n") << "the mouse given back after the signal";
  EXPECT_EQ(screen.find("CUSTOMER:"), std::string::npos) << "the program's screen is gone:\n" << screen;
  EXPECT_EQ(blockText(), before) << "a stopped run writes no block";
}

TEST_F(VarnokInTmux, WaitsForEnoughRowsThenHandsOverOnYes) {
  // Many terminals start with 24 rows.
  start(24);
  waitFor("VARNOK needs a terminal of 80 x 25; this one is 80 x 24. Please enlarge it.");
  run({"tmux", "-L", server, "resize-window", "-t", "t", "-x", "80", "-y", "25"});
  waitFor(kQuestion);

  send("Y");
  std::string screen = waitFor("VARNOK-EXIT-");
  EXPECT_NE(screen.find("handed over to C:\\GEN\\SALES\\QUINTEL with completion code E"), std::string::npos) << screen;
  EXPECT_NE(screen.find("VARNOK-EXIT-0-TTY-same"), std::string::npos) << screen;
  EXPECT_TRUE(std::regex_search(blockText(), std::regex("\"DesignStatus\": *\"E\""))) << blockText();
}

// tmux keeps the pane's mouse modes: on while varnok runs, off once it has
// ended; a click typed as the terminal reports it answers the question.
TEST_F(VarnokInTmux, AClickOnYesHandsOverAndTheMouseModesEndWithTheRun) {
  start(25);
  waitFor(kQuestion);
  EXPECT_EQ(mouseModes(), "11\n");
  // Row 22, the "N" and then the "Y" of "(Y/N)": a release and the right
  // button on "N" do nothing.
  run({"tmux", "-L", server, "send-keys", "-t", "t", "-l", "\x1b[<0;43;22m\x1b[<2;43;22M\x1b[<0;41;22M"});
  std::string screen = waitFor("VARNOK-EXIT-");
  EXPECT_NE(screen.find("VARNOK-EXIT-0-TTY-same"), std::string::npos) << screen;
  EXPECT_EQ(mouseModes(), "00\n");
}

TEST_F(VarnokInTmux, StartsTheSiblingProgramWithTheBlockFile) {
  const fs::path sibling = dir / "GEN" / "SALES" / "QUINTEL";
  fs::create_directories(sibling.parent_path());
  std::ofstream(sibling) << "#!/bin/sh\necho SIBLING-GOT-$1\n";
  fs::permissions(sibling, fs::perms::owner_all);
  start(25);
  waitFor(kQuestion);
  send("Y");
  std::string screen = waitFor("VARNOK-EXIT-");
  EXPECT_NE(screen.find("SIBLING-GOT-" + fs::canonical(block).string()), std::string::npos) << screen;
  EXPECT_NE(screen.find("VARNOK-EXIT-0-TTY-same"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("handed over to"), std::string::npos) << screen;
}

// tmux sends keypad Enter as ESC O M once keypad mode is on, and Ctrl+Left as
// ESC [ 1 ; 5 D; the screen-256color description lists neither.
TEST_F(VarnokInTmux, KeypadEnterAndUnlistedSequencesUnderScreen256color) {
  openInTheEditor();
  start(25, "screen-256color");
  waitFor(" FIELD NO: 1");
  std::string at = sendAndFollow("KPEnter");
  EXPECT_NE(pane().find(" FIELD NO: 1  FORMAT"), std::string::npos) << "keypad Enter typed nothing";
  for (int item = 2; item <= 8; ++item) at = sendAndFollow("Enter");
  ASSERT_EQ(at, "8,23\n") << "at SPECS:\n" << pane();

  for (const char* k : {"A", "B", "C"}) send(k);
  waitFor(" SPECS.:ABC_");
  send("C-Left");
  send("D");
  waitFor(" SPECS.:ABCD_");
  // Esc, then 4 at a person's pace: Alt+4, which the entry ignores. (The
  // pause is the typing under test, not a wait for the program.)
  send("Escape");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  send("4");
  send("E");
  waitFor(" SPECS.:ABCDE_");
  send("KPEnter");
  waitFor("96-EDIT SPECS. OF FIELD 1");
}

// Whether one of the pane's lines is the text and nothing else.
bool standsAlone(const std::string& pane, const std::string& text) {
  std::istringstream lines(pane);
  for (std::string line; std::getline(lines, line);)
    if (line == text) return true;
  return false;
}

// Without an alternate screen (vt220) the program's last screen stays; what
// is printed at the end goes below it, on a line of its own, not over the
// screen's bottom row.
TEST_F(VarnokInTmux, CompletionLineStandsAloneUnderVt220) {
  start(25, "vt220");
  waitFor(kQuestion);
  send("Y");
  const std::string screen = waitFor("VARNOK-EXIT-");
  EXPECT_TRUE(standsAlone(screen, "varnok: handed over to C:\\GEN\\SALES\\QUINTEL with completion code E")) << screen;
  EXPECT_EQ(screen.find(kQuestion), std::string::npos) << "the last screen, question cleared, was shown:\n" << screen;
  EXPECT_NE(screen.find("VARNOK-EXIT-0-TTY-same"), std::string::npos) << screen;
}

TEST_F(VarnokInTmux, StopMessageStandsAloneUnderVt220) {
  openInTheEditor();
  start(25, "vt220");
  waitFor(" SPECS.:");  // the bottom row shows the carets under it
  pid_t pid = varnokPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  const std::string screen = waitFor("VARNOK-EXIT-");
  EXPECT_TRUE(standsAlone(screen, "varnok: stopped by SIGTERM; the block file was not written")) << screen;
  EXPECT_NE(screen.find("VARNOK-EXIT-143-TTY-same"), std::string::npos) << screen;
  EXPECT_EQ(mouseModes(), "00\n") << "the mouse given back after the signal";
}

// SIGINT from outside (Ctrl+C typed is an ordinary key): the terminal comes
// back, the exit code is 130 and no block is written.
TEST_F(VarnokInTmux, SigintStopsTheRunWithExitCode130) {
  start(25);
  waitFor(kQuestion);
  const std::string before = blockText();
  pid_t pid = varnokPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGINT), 0);
  const std::string screen = waitFor("VARNOK-EXIT-");
  EXPECT_NE(screen.find("varnok: stopped by SIGINT; the block file was not written"), std::string::npos) << screen;
  EXPECT_NE(screen.find("VARNOK-EXIT-130-TTY-same"), std::string::npos) << screen;
  EXPECT_EQ(blockText(), before);
}

// Every file the design writes is held for the run: a design that another
// run holds is refused on the screen, nothing is written and the exit code
// says so.
TEST_F(VarnokInTmux, ADesignOpenInAnotherRunIsRefusedWithExitCode1) {
  fs::copy(fs::path(VARNOK_BINARY_DIR) / "demo", dir, fs::copy_options::recursive);
  const struct {
    const char* held;
    const char* block;
  } cases[] = {{"SALES/ORDERS.CTR", "RELATIONS.json"},
               {"SALES/MONTHLY.PRC", "MONTHLY.json"},
               {"SALES/MONTHLY.BAK", "MONTHLY.json"}};
  const std::string firstServer = server;
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    // A server of its own for each run: the last one may still be going
    // away when the next starts.
    server = firstServer + "-" + std::to_string(++n);
    block = dir / c.block;
    const std::string before = blockText();
    varnok::FileLock held(dir / c.held);
    ASSERT_EQ(held.state(), varnok::FileLock::State::Held);
    start(25);
    waitFor("IS OPEN IN ANOTHER RUN (PROCESS " + std::to_string(getpid()) + ")");
    send("Enter");
    const std::string screen = waitFor("VARNOK-EXIT-");
    EXPECT_NE(screen.find("VARNOK-EXIT-1-TTY-same"), std::string::npos) << screen;
    EXPECT_NE(screen.find("is open in another run"), std::string::npos) << screen;
    EXPECT_EQ(blockText(), before);
    run({"tmux", "-L", server, "kill-server"});
  }
}

TEST_F(VarnokInTmux, RefusesATerminalThatCannotPlaceTheCursor) {
  start(25, "dumb");
  const std::string screen = waitFor("VARNOK-EXIT-");
  EXPECT_NE(screen.find("varnok: cannot use the terminal (TERM=dumb)"), std::string::npos) << screen;
  EXPECT_NE(screen.find("VARNOK-EXIT-1-TTY-same"), std::string::npos) << screen;
}

// Refusals come before the terminal is touched: no terminal is needed for
// them, and none is used.
TEST(VarnokCommandLine, RefusesBadUsageAndBadBlocksWithExitCode2) {
  const std::string binary = std::string(VARNOK_BINARY_DIR) + "/varnok";
  char templ[] = "/tmp/varnok-cmd-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  const fs::path dir = templ;
  std::ofstream(dir / "bad.json") << "{ \"EditMode\": \"minus one\" }";
  std::ofstream(dir / "broken.json") << "{ \"EditMode\": ";
  struct Row {
    std::vector<std::string> args;
    int code;
    std::string says;
  } rows[] = {
      {{"--help"}, 0, "usage: varnok [--no-mouse] [BLOCK.json]"},
      {{"--frobnicate"}, 2, "unknown option: --frobnicate"},
      {{"a.json", "b.json"}, 2, "more than one block file"},
      {{(dir / "missing.json").string()}, 2, "missing.json"},
      {{(dir / "bad.json").string()}, 2, "EditMode"},
      {{(dir / "broken.json").string()}, 2, "broken.json"},
      // A good block, but no terminal to run it in.
      {{std::string(VARNOK_TEST_DATA) + "/terminal-block.json"}, 1, "needs a terminal"},
  };
  for (const Row& r : rows) {
    std::vector<std::string> argv = {binary};
    argv.insert(argv.end(), r.args.begin(), r.args.end());
    Result got = run(argv, true);
    EXPECT_EQ(got.code, r.code) << r.args[0];
    EXPECT_NE(got.out.find(r.says), std::string::npos) << r.args[0] << ": " << got.out;
    EXPECT_EQ(got.out.find("\x1b["), std::string::npos) << r.args[0] << ": the terminal was touched";
  }
  fs::remove_all(dir);
}

}  // namespace
