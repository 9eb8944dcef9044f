// varnok itself on a pseudo-terminal, clicked at as a terminal reports
// clicks (SGR): the reports asked for at the start and turned off at the
// end, the reports that mean nothing ignored without a sound, and a click
// on the "Y" of the abort question answering it.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace varnok {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(10);
constexpr const char* kMouseOn = "\x1b[?1002h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1002l";

class VarnokOnPty {
 public:
  VarnokOnPty(const fs::path& block, const std::string& mouseSetting) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      if (mouseSetting.empty())
        unsetenv("VARNOK_MOUSE");
      else
        setenv("VARNOK_MOUSE", mouseSetting.c_str(), 1);
      const std::string program = (fs::path(VARNOK_BINARY_DIR) / "varnok").string();
      execl(program.c_str(), program.c_str(), block.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~VarnokOnPty() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  bool started() const { return pid_ > 0; }

  // Reads until the output holds `text` (or the program ends); whether it does.
  bool waitFor(const std::string& text) {
    const auto deadline = Clock::now() + kPatience;
    while (out.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd p{master_, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return false;
      char buf[4096];
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) return out.find(text) != std::string::npos;
      out.append(buf, static_cast<size_t>(n));
    }
    return true;
  }
  void type(const std::string& bytes) { ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  // The exit code once the program has ended, -1 when it did not in time.
  int exitCode() {
    waitFor("\x01never");  // the rest of the output, to its end
    for (auto deadline = Clock::now() + kPatience; Clock::now() < deadline;) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      usleep(10000);
    }
    return -1;
  }

  std::string out;

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  bool reaped_ = false;
};

std::string report(int button, int row, int column, char final = 'M') {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(column) + ";" + std::to_string(row) + final;
}

TEST(MouseOnPty, ReportsAskedForAnsweredByAClickAndTurnedOffAtTheEnd) {
  char templ[] = "/tmp/varnok-mouse-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  const fs::path dir = templ;
  // The block opens at the abort question: "(Y/N)" on row 22 from column 40.
  const int row = 22, yes = 41, no = 43;
  struct Case {
    const char* setting;
    bool mouse;
  } cases[] = {{"", true}, {"1", true}, {"0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("VARNOK_MOUSE=") + c.setting);
    const fs::path block = dir / "block.json";
    fs::copy_file(fs::path(VARNOK_TEST_DATA) / "terminal-block.json", block, fs::copy_options::overwrite_existing);
    VarnokOnPty run(block, c.setting);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.waitFor("(Y/N)")) << run.out;
    EXPECT_EQ(run.out.find(kMouseOn) != std::string::npos, c.mouse);
    if (c.mouse) {
      // Each of these on the "N" would answer no if it counted, and any
      // byte of them typed would be an answer too.
      std::string motion;
      for (int i = 0; i < 300; ++i) motion += report(32, row, no);
      run.type(report(2, row, no) + report(1, row, no) + report(0, row, no, 'm') + motion + report(0, 99, no) +
               report(0, row, 200) + report(65, row, no) + "\x1b[<0;43" + "\x1b[M#K6" + report(128, row, no));
      run.type(report(0, row, yes));
    } else {
      // A terminal asked for nothing sends no reports: the keyboard answers.
      run.type("Y");
    }
    EXPECT_EQ(run.exitCode(), 0) << run.out;
    EXPECT_NE(run.out.find("handed over"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(kMouseOff) != std::string::npos, c.mouse) << "turned off as it ends";
    EXPECT_EQ(run.out.find('\a'), std::string::npos) << "no bell";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace varnok
