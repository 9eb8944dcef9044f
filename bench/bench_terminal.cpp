// The terminal front end: how long varnok takes from its start to its first
// full screen (beside a bare curses program as the floor), and how many
// bytes a typed character costs on the wire.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/screen.hpp"
#include "terminal/pseudo_terminal.hpp"
#include "terminal/terminal.hpp"
#include "terminal/terminal_display.hpp"

namespace fs = std::filesystem;

namespace {

// The question is the last text of the first screen (the block opens at the
// abort question); once it has arrived the frame is complete.
const std::string kLastText = "(Y/N)";

// A copy of the terminal test's block in a folder of its own (a hand-over
// would rewrite it).
const fs::path& benchBlock() {
  static const fs::path block = [] {
    fs::path dir = fs::temp_directory_path() / ("varnok-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path b = dir / "block.json";
    fs::copy_file(fs::path(VARNOK_SOURCE_DIR) / "tests/data/terminal-block.json", b,
                  fs::copy_options::overwrite_existing);
    std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("varnok-bench-" + std::to_string(getpid()))); });
    return b;
  }();
  return block;
}

// Starts the program on a fresh 80 x 25 pseudo-terminal and returns the
// seconds until its output holds the last text of its first screen.
double secondsToFirstScreen(const std::string& program, const std::string& argument) {
  struct winsize size {};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) throw std::runtime_error("forkpty failed");
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (argument.empty()) {
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    } else {
      execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  std::string seen;
  double seconds = -1;
  for (;;) {
    struct pollfd p {master, POLLIN, 0};
    if (poll(&p, 1, 5000) <= 0) break;
    char buf[8192];
    ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<size_t>(n));
    if (seen.find(kLastText) != std::string::npos) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(master);
  if (seconds < 0) throw std::runtime_error(program + " never drew its first screen");
  return seconds;
}

void startUp(benchmark::State& state, const std::string& program, const std::string& argument) {
  for (auto _ : state) {
    try {
      state.SetIterationTime(secondsToFirstScreen(program, argument));
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      break;
    }
  }
}

void BM_StartToFirstScreen_Varnok(benchmark::State& state) {
  startUp(state, std::string(VARNOK_BINARY_DIR) + "/varnok", benchBlock().string());
}
void BM_StartToFirstScreen_BareCurses(benchmark::State& state) {
  startUp(state, std::string(VARNOK_BINARY_DIR) + "/bench/bare_ncurses", "");
}
BENCHMARK(BM_StartToFirstScreen_BareCurses)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstScreen_Varnok)->UseManualTime()->Unit(benchmark::kMillisecond);

// A design screen: the frame, a few labelled fields, the hint bar.
varnok::Screen designScreen(int fieldFg, int fieldBg) {
  varnok::Screen s;
  s.setColor(0, 7);
  s.locate(1, 1);
  s.print("\xDA" + std::string(78, '\xC4') + "\xBF");
  for (int r = 2; r <= 23; ++r) {
    s.locate(r, 1);
    s.print("\xB3");
    s.locate(r, 80);
    s.print("\xB3");
  }
  s.locate(24, 1);
  s.print("\xC0" + std::string(78, '\xC4') + "\xD9");
  s.locate(25, 1);
  s.print(" F1-START  F2-FINISH  F3-ABORT  F4-HELP  End-FINISH" + std::string(28, ' '));
  const char* labels[] = {"ORDER NO:", "CUSTOMER:", "ADDRESS:", "QTY:", "PRICE:"};
  for (int f = 0; f < 5; ++f) {
    s.setColor(15, 0);
    s.locate(3 + f, 5);
    s.print(labels[f]);
    s.setColor(fieldFg, fieldBg);
    s.locate(3 + f, 16);
    s.print(std::string(30, '_'));
  }
  return s;
}

// Bytes sent for one character typed into a field: the cell changes and the
// cursor moves on. Argument 0: a field in the normal colour; 1: a coloured one.
void BM_BytesPerTypedCharacter(benchmark::State& state) {
  setenv("LC_ALL", "C.UTF-8", 1);
  const bool coloured = state.range(0) == 1;
  varnok::PseudoTerminal pty(25, 80);
  varnok::Terminal terminal("xterm-256color", pty.out(), pty.in());
  varnok::TerminalDisplay display(terminal);
  varnok::Screen s = designScreen(coloured ? 15 : 7, coloured ? 1 : 0);
  s.locate(4, 16);
  s.cursor().visible = true;
  display.show(s);
  pty.drain();
  size_t bytes = 0, keys = 0;
  int column = 16;
  char typed = 'A';
  for (auto _ : state) {
    s.cell(4, column).ch = static_cast<std::uint8_t>(typed);
    column = column == 45 ? 16 : column + 1;
    typed = typed == 'Z' ? 'A' : static_cast<char>(typed + 1);
    s.locate(4, column);
    display.show(s);
    bytes += pty.drain().size();
    ++keys;
  }
  state.counters["bytes_per_key"] = keys ? static_cast<double>(bytes) / static_cast<double>(keys) : 0;
  state.SetLabel(coloured ? "15 on 1 field" : "7 on 0 field");
}
BENCHMARK(BM_BytesPerTypedCharacter)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
