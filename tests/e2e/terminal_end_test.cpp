// The ways a run in a real terminal ends without a hand-over, with varnok
// as a real process on a pseudo-terminal: a terminal that goes away without
// a hang-up signal, Ctrl+C at the size notice, a stop signal. Each writes
// nothing, removes its lock files and exits 128 + the signal it counts as.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "demo_folder.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A program of the build (varnok unless told) on the slave side of a fresh
// pseudo-terminal that is not its controlling terminal: closing the master
// is a hang-up no signal tells of.
class VarnokOnPty {
 public:
  VarnokOnPty(const fs::path& block, int rows, const fs::path& errFile, const std::vector<std::string>& command = {},
              const std::vector<std::string>& environment = {}) {
    struct winsize size {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = 80;
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(slave, 0);
      dup2(slave, 1);
      dup2(err, 2);
      // The master stays open only here, so that closing it hangs up.
      close(master_);
      close(slave);
      close(err);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
      std::vector<std::string> words = command.empty() ? std::vector<std::string>{"varnok"} : command;
      words[0] = std::string(VARNOK_BINARY_DIR) + "/" + words[0];
      words.push_back(block.string());
      std::vector<char*> argv;
      argv.reserve(words.size() + 1);
      for (std::string& w : words) argv.push_back(w.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(slave);
  }
  ~VarnokOnPty() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    hangUp();
  }
  VarnokOnPty(const VarnokOnPty&) = delete;
  VarnokOnPty& operator=(const VarnokOnPty&) = delete;

  // True once `text` has been written to the terminal, within 10 s.
  bool waitFor(const std::string& text) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (seen_.find(text) == std::string::npos && Clock::now() < end) {
      struct pollfd p {
        master_, POLLIN, 0
      };
      if (poll(&p, 1, 50) <= 0) continue;
      char buf[4096];
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) break;
      seen_.append(buf, static_cast<size_t>(n));
    }
    return seen_.find(text) != std::string::npos;
  }
  void type(const std::string& bytes) { ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void signal(int sig) { kill(pid_, sig); }
  void hangUp() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }
  // The exit code (128 + a signal that ended it), or -1 when it is still
  // running after 5 s (it is then killed).
  int exitCode() {
    const auto end = Clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() > end) return -1;
      // Keep the terminal drained: a full one would stop the program's output.
      if (master_ >= 0) waitFor("\x01never\x01");
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  std::string seen_;
};

std::vector<std::string> lockFilesIn(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.path().extension() == ".lock") found.push_back(e.path().string());
  return found;
}

class TerminalEnd : public DemoFolder {};

TEST_F(TerminalEnd, EveryWayOutWritesNothingAndRemovesItsLocks) {
  const fs::path block = at("RELATIONS.json");
  const std::string before = readFile(block), relations = readFile(at("SALES/ORDERS.CTR"));
  const std::string firstScreen = "End Key", notice = "Ctrl+C ends the run and nothing is written";
  const struct Case {
    const char* what;
    int rows;
    const std::string& waitFor;
    std::function<void(VarnokOnPty&)> end;
    int exitCode;
  } cases[] = {
      {"the terminal goes away, no SIGHUP", 25, firstScreen, [](VarnokOnPty& v) { v.hangUp(); }, 129},
      {"Ctrl+C at the size notice", 24, notice, [](VarnokOnPty& v) { v.type("\x03"); }, 130},
      {"SIGTERM", 25, firstScreen, [](VarnokOnPty& v) { v.signal(SIGTERM); }, 143},
      {"SIGHUP", 25, firstScreen, [](VarnokOnPty& v) { v.signal(SIGHUP); }, 129},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VarnokOnPty run(block, c.rows, at("err"));
    ASSERT_TRUE(run.waitFor(c.waitFor));
    EXPECT_EQ(lockFilesIn(dir.path()).size(), 2u) << "the block's and the relation file's";
    c.end(run);
    EXPECT_EQ(run.exitCode(), c.exitCode) << readFile(at("err"));
    EXPECT_EQ(lockFilesIn(dir.path()), std::vector<std::string>{});
    EXPECT_EQ(readFile(block), before);
    EXPECT_EQ(readFile(at("SALES/ORDERS.CTR")), relations);
  }
}

// The demo's menu between the choice and starting VARNOK holds the chosen
// design's lock and writes its block twice (the copy kept for the review,
// then the block): a stop signal there lets the write under way finish,
// writes nothing more, starts nothing and removes the lock.
TEST_F(TerminalEnd, TheMenuStoppedWhileItFillsADesignStartsNothing) {
  const fs::path started = at("varnok-started"), fake = at("fake-varnok");
  writeFile(fake, "#!/bin/sh\ntouch '" + started.string() + "'\n");
  fs::permissions(fake, fs::perms::owner_all);
  const std::string design = readFile(at("RELATIONS.json"));
  VarnokOnPty menu(at("ORDERS.json"), 25, at("err"), {"quintel-demo", "--varnok", fake.string()},
                   {"VARNOK_TEST_SAVE_DELAY_MS=300"});
  ASSERT_TRUE(menu.waitFor("DESIGN FUNCTIONS"));
  menu.type("2");
  const auto until = Clock::now() + std::chrono::seconds(10);
  const auto copying = [&] {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(at(".quintel"), ec))
      if (e.path().filename().string().starts_with(".RELATIONS.json.tmp")) return true;
    return false;
  };
  while (!copying() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(copying());
  menu.signal(SIGTERM);
  EXPECT_EQ(menu.exitCode(), 143) << readFile(at("err"));
  EXPECT_EQ(readFile(at("err")), "quintel-demo: stopped by SIGTERM; VARNOK was not started\n");
  EXPECT_FALSE(fs::exists(started));
  EXPECT_EQ(lockFilesIn(dir.path()), std::vector<std::string>{});
  EXPECT_EQ(readFile(at("RELATIONS.json")), design);
  // The copy is whole: a block of the design, filled for the run.
  EXPECT_NE(readFile(at(".quintel/RELATIONS.json")).find("\"QuintelMenuState\""), std::string::npos);
  for (const auto& e : fs::recursive_directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace varnok::testing
