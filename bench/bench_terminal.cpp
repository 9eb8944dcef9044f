// The terminal front end beside the floor: a bare curses program that draws
// the same 80 x 25 screen (bare_floor, with VARNOK's first screen of the demo
// compiled in): the time from start to that first full screen and the peak
// memory, each as a median of per-round ratios in one run; and the bytes one
// typed character costs on the wire in each designer's main entry field,
// beside what plain curses sends for the same change (the fewest bytes that
// could show the cell are given for information).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "curses_floor.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "platform/screen.hpp"
#include "program/block_run.hpp"
#include "program/program.hpp"
#include "support/demo_files.hpp"
#include "terminal/cell_style.hpp"
#include "terminal/pseudo_terminal.hpp"
#include "terminal/terminal.hpp"
#include "terminal/terminal_display.hpp"
#include "terminfo.hpp"

namespace fs = std::filesystem;
using namespace varnok;

namespace {

const char* const kTerm = "xterm-256color";
const char* const kDemoBlock = "ORDERS.json";
// The last text of the demo's first screen that no earlier row holds; curses
// writes rows top to bottom in one update, so once it has arrived the frame
// is (to a few bytes) complete.
const std::string kLastText = "AUTO-DUPLICATE ?(Y/N)";

// A working copy of the demo (a run never writes it unless it hands over,
// but it stays apart from the build's), whose first screen the floor was
// made from at build time.
struct Stage {
  fs::path dir, block;
};

const Stage& stage() {
  static const Stage st = [] {
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
    Stage s;
    s.dir = fs::temp_directory_path() / ("varnok-bench-" + std::to_string(getpid()));
    fs::create_directories(s.dir);
    fs::copy(fs::path(VARNOK_BINARY_DIR) / "demo", s.dir / "demo", fs::copy_options::recursive);
    std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("varnok-bench-" + std::to_string(getpid()))); });
    s.block = s.dir / "demo" / kDemoBlock;
    // Headless up to the first wait: the screen it waits on is the first
    // full screen the terminal gets.
    BlockRun run(s.block);
    NullDisplay nothing;
    ScriptedKeys none({});
    run.run(nothing, none);
    if (run.screen().rowBytes(23).find(kLastText) == std::string::npos)
      throw std::runtime_error("the demo's first screen no longer ends with " + kLastText);
    return s;
  }();
  return st;
}

struct ChildFigures {
  double seconds = -1;  // start to first full screen
  long peakKb = 0;      // VmHWM at the end of the program
};

long peakOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// Starts the program on a fresh 80 x 25 pseudo-terminal, times it to its
// first full screen and asks it to end (SIGTERM) if it has not; traced so
// that its peak memory can be read as it ends, before the kernel frees it.
// The trace begins at the exec: the forked copy of this process never counts.
// An empty argument runs the program without one.
ChildFigures runOnTerminal(const std::string& program, const std::string& argument) {
  struct winsize size {};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) throw std::runtime_error("forkpty failed");
  if (pid == 0) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    setenv("TERM", kTerm, 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (argument.empty())
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    else
      execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);  // the stop at the exec
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
  ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  ChildFigures fig;
  std::string seen;
  bool asked = false, ended = false;
  std::optional<std::chrono::steady_clock::time_point> exiting;
  const auto deadline = start + std::chrono::seconds(10);
  while (!ended && std::chrono::steady_clock::now() < deadline) {
    struct pollfd p {
      master, POLLIN, 0
    };
    if (poll(&p, 1, 5) > 0) {
      char buf[8192];
      const ssize_t n = read(master, buf, sizeof buf);
      if (n > 0) seen.append(buf, static_cast<size_t>(n));
      if (fig.seconds < 0 && seen.find(kLastText) != std::string::npos)
        fig.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (fig.seconds >= 0 && !asked) {
      kill(pid, SIGTERM);
      asked = true;
    }
    for (;;) {
      const pid_t w = waitpid(pid, &status, WNOHANG);
      if (w != pid) break;
      if (WIFEXITED(status) || WIFSIGNALED(status)) {
        ended = true;
        break;
      }
      if (WIFSTOPPED(status)) {
        int deliver = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
          fig.peakKb = peakOf(pid);
          exiting = std::chrono::steady_clock::now();
        } else if (WSTOPSIG(status) != SIGTRAP)
          deliver = WSTOPSIG(status);
        ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
      }
    }
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  // A program that draws and ends at once (the bare floor, linked in whole)
  // can be gone before its last bytes were read: they are still in the
  // terminal, and were all written by the moment it began to exit.
  for (struct pollfd p{master, POLLIN, 0}; fig.seconds < 0 && poll(&p, 1, 0) > 0;) {
    char buf[8192];
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<size_t>(n));
    if (exiting && seen.find(kLastText) != std::string::npos)
      fig.seconds = std::chrono::duration<double>(*exiting - start).count();
  }
  close(master);
  if (fig.seconds < 0) throw std::runtime_error(program + " never drew its first screen");
  if (fig.peakKb <= 0) throw std::runtime_error("no peak memory read for " + program);
  return fig;
}

ChildFigures runVarnok() { return runOnTerminal(VARNOK_BINARY_DIR "/varnok", stage().block.string()); }
ChildFigures runBare() { return runOnTerminal(VARNOK_BINARY_DIR "/bench/bare_floor", ""); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One round is both programs, one after the other, the first of them taking
// turns from round to round; the figures are medians of the rounds' own
// ratios, so that load on the machine falls on both alike and a disturbed
// round does not move them.
void BM_FirstScreen(benchmark::State& state) {
  std::vector<double> varnokMs, bareMs, startRatios, varnokPeak, barePeak, memoryRatios;
  try {
    stage();
    bool bareFirst = true;
    for (auto _ : state) {
      ChildFigures b, v;
      if (bareFirst) {
        b = runBare();
        v = runVarnok();
      } else {
        v = runVarnok();
        b = runBare();
      }
      bareFirst = !bareFirst;
      varnokMs.push_back(1000 * v.seconds);
      bareMs.push_back(1000 * b.seconds);
      startRatios.push_back(v.seconds / b.seconds);
      varnokPeak.push_back(static_cast<double>(v.peakKb));
      barePeak.push_back(static_cast<double>(b.peakKb));
      memoryRatios.push_back(static_cast<double>(v.peakKb) / static_cast<double>(b.peakKb));
      state.SetIterationTime(v.seconds);
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  state.counters["varnok_ms"] = median(varnokMs);
  state.counters["bare_ms"] = median(bareMs);
  state.counters["start_ratio"] = median(startRatios);
  state.counters["varnok_peak_kB"] = median(varnokPeak);
  state.counters["bare_peak_kB"] = median(barePeak);
  state.counters["memory_ratio"] = median(memoryRatios);
  state.SetLabel("medians of rotated rounds");
}
BENCHMARK(BM_FirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// --- Wake-ups while idle ----------------------------------------------------

long voluntarySwitches(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::atol(line.c_str() + 24);
  return -1;
}

// The program waiting for a key on its first screen, left alone for five
// seconds: every time it woke up in that time is a voluntary context switch
// of its own (a wait that ended without a key). VARNOK_IDLE_PROGRAM names
// another build's varnok to measure instead.
void BM_IdleWakeUps(benchmark::State& state) {
  const char* other = std::getenv("VARNOK_IDLE_PROGRAM");
  const std::string program = other ? other : VARNOK_BINARY_DIR "/varnok";
  long wakeUps = -1;
  try {
    stage();
    for (auto _ : state) {
      struct winsize size {};
      size.ws_row = 25;
      size.ws_col = 80;
      int master = -1;
      const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
      if (pid < 0) throw std::runtime_error("forkpty failed");
      if (pid == 0) {
        setenv("TERM", kTerm, 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        execl(program.c_str(), program.c_str(), stage().block.c_str(), static_cast<char*>(nullptr));
        _exit(127);
      }
      std::string seen;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (seen.find(kLastText) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        struct pollfd p {
          master, POLLIN, 0
        };
        char buf[8192];
        if (poll(&p, 1, 50) > 0) {
          const ssize_t n = read(master, buf, sizeof buf);
          if (n <= 0) break;
          seen.append(buf, static_cast<size_t>(n));
        }
      }
      // A moment for the last bytes and the step into the wait.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const long before = voluntarySwitches(pid);
      std::this_thread::sleep_for(std::chrono::seconds(5));
      const long after = voluntarySwitches(pid);
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
      close(master);
      if (seen.find(kLastText) == std::string::npos) throw std::runtime_error(program + " never drew its first screen");
      if (before < 0 || after < 0) throw std::runtime_error("no context switches read for " + program);
      wakeUps = after - before;
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  state.counters["idle_wakeups"] = static_cast<double>(wakeUps);
  state.SetLabel("wake-ups in 5 idle seconds (target: idle_wakeups <= 0)");
}
BENCHMARK(BM_IdleWakeUps)->Iterations(1)->Unit(benchmark::kSecond);

// --- Bytes per typed character ---------------------------------------------

// Passes each screen to the terminal and keeps what the last one cost.
class CountingDisplay : public Display {
 public:
  CountingDisplay(TerminalDisplay& display, PseudoTerminal& pty) : display_(display), pty_(pty) {}
  void show(const Screen& s) override {
    previous_ = last_;
    last_ = s;
    display_.show(s);
    lastBytes_ = pty_.drain();
  }
  const Screen& before() const { return previous_; }
  const Screen& after() const { return last_; }
  const std::string& lastBytes() const { return lastBytes_; }

 private:
  TerminalDisplay& display_;
  PseudoTerminal& pty_;
  Screen previous_, last_;
  std::string lastBytes_;
};

struct Typing {
  const char* block;
  const char* toField;  // the keys that reach the main entry field
  const char* typed;    // the one character typed there
  const char* field;
};

// Each designer from its first screen to the field it is mostly typed into.
const Typing kTypings[] = {
    {"ORDERS.json", "{Enter*8}", "A", "attribute editor: SPECS."},
    {"RELATIONS.json", "", "3", "relations designer: a relation cell"},
    {"MONTHLY.json", "C1{Enter}", "X", "procedure designer: the entry's selection table"},
    {"INVOICE.json", "{Enter}", "A", "form designer: the item dialog"},
};

const testing::DemoFiles& demo() {
  static const testing::DemoFiles d = testing::readDemo(VARNOK_BINARY_DIR "/demo");
  return d;
}

using bench::capability;

// The fewest bytes that show `cell` where the cursor stands (shown for
// information beside what curses sends): with the terminal left in the
// cell's colours no more than the glyph (`inPlace`); with the terminal left
// in its normal colours, the cell's look, the glyph and the normal look
// again. Either way the cursor is moved on if it does not simply follow the
// glyph.
struct Fewest {
  size_t inPlace = 0, normalAfter = 0;
};

Fewest fewestBytes(const Cell& cell, const Cursor& from, const Cursor& to, int row, int column) {
  const CellStyle st = cellStyle(cell.attr, ColorMode::Sixteen);
  const std::string glyph = cp437ToUtf8(std::string(1, static_cast<char>(cell.ch)), true);
  std::string moves;
  if (!(from.row == row && from.column == column)) moves += capability("cup", row - 1, column - 1);
  const bool follows = to.row == row && to.column == column + 1;
  if (!follows) moves += capability("cup", to.row - 1, to.column - 1);
  std::string look;
  if (st.pair != 0 || st.bold || st.blink || st.reverse) {
    std::string on;
    if (st.pair != 0) on += capability("setaf", st.foreground) + capability("setab", st.background);
    if (st.bold) on += capability("bold");
    if (st.blink) on += capability("blink");
    if (st.reverse) on += capability("rev");
    const std::string off = st.bold || st.blink || st.reverse ? capability("sgr0") : capability("op");
    look = on + off;
  }
  return {glyph.size() + moves.size(), glyph.size() + moves.size() + look.size()};
}

void BM_BytesPerTypedCharacter(benchmark::State& state) {
  setenv("LC_ALL", "C.UTF-8", 1);
  const Typing& t = kTypings[state.range(0)];
  const std::vector<Key> keys = parseKeyScript(std::string(t.toField) + t.typed);
  size_t bytes = 0, floor = 0;
  Fewest fewest;
  try {
    for (auto _ : state) {
      PseudoTerminal pty(25, 80);
      Terminal terminal(kTerm, pty.out(), pty.in());
      TerminalDisplay display(terminal);
      CountingDisplay counting(display, pty);
      SharedBlock b = demo().blocks.at(t.block);
      MemoryFiles files = demo().files;
      ScriptedKeys scripted(keys);
      Console con(counting, scripted);
      Program program(b, con, files);
      try {
        program.run();
      } catch (const KeysExhausted&) {
        // The screen after the typed character has been shown.
      }
      // Honest only when the key changed one cell: that is the typed one.
      int changed = 0, row = 0, column = 0;
      for (int r = 1; r <= kScreenRows; ++r)
        for (int c = 1; c <= kScreenColumns; ++c)
          if (!(counting.before().cell(r, c) == counting.after().cell(r, c))) {
            ++changed;
            row = r;
            column = c;
          }
      if (changed != 1)
        throw std::runtime_error(std::string(t.field) + ": the key changed " + std::to_string(changed) +
                                 " cells, not one");
      bytes = counting.lastBytes().size();
      // The fewest bytes from this session's terminfo, before curses starts another.
      fewest = fewestBytes(counting.after().cell(row, column), counting.before().cursor(), counting.after().cursor(),
                           row, column);
      floor = bench::cursesTypingBytes(kTerm, counting.before(), counting.after());
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["curses_bytes"] = static_cast<double>(floor);
  state.counters["bytes_ratio"] = static_cast<double>(bytes) / static_cast<double>(floor);
  state.counters["fewest_in_place"] = static_cast<double>(fewest.inPlace);
  state.counters["fewest_normal_after"] = static_cast<double>(fewest.normalAfter);
  state.SetLabel(t.field);
}
BENCHMARK(BM_BytesPerTypedCharacter)->DenseRange(0, 3)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
