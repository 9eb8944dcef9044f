#include "terminal/terminal.hpp"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/stop_signals.hpp"
#include "terminal/terminal_type.hpp"

namespace varnok {

namespace {

// Signal handlers may do no more than this: the key wait reads the flag.
volatile std::sig_atomic_t gStopSignal = 0;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gSaved[3];
bool gSessionOpen = false;

extern "C" void noteStopSignal(int sig) { gStopSignal = sig; }

// Runs `body` with the descriptor `fd` writing to /dev/null, then puts the
// descriptor back as it was.
template <typename Body>
void withOutputDiscarded(int fd, Body body) {
  const int saved = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const bool redirected = saved >= 0 && null >= 0 && ::dup2(null, fd) >= 0;
  body();
  if (redirected) ::dup2(saved, fd);
  if (null >= 0) ::close(null);
  if (saved >= 0) ::close(saved);
}

void catchStopSignals() {
  gStopSignal = 0;
  struct sigaction sa {};
  sa.sa_handler = noteStopSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a wait in the kernel wakes up at once
  for (int i = 0; i < 3; ++i) sigaction(kStopSignals[i], &sa, &gSaved[i]);
}

void releaseStopSignals() {
  for (int i = 0; i < 3; ++i) sigaction(kStopSignals[i], &gSaved[i], nullptr);
}

// Button-event tracking with the SGR encoding, and off again in the
// opposite order.
constexpr const char* kMouseOn = "\033[?1002h\033[?1006h";
constexpr const char* kMouseOff = "\033[?1006l\033[?1002l";

bool hasString(const char* capability) {
  const char* value = tigetstr(capability);
  // (char*)-1 says the name is no string capability.
  return value != nullptr && reinterpret_cast<std::intptr_t>(value) != -1 && *value != '\0';
}

}  // namespace

Terminal::Terminal() { start(nullptr, stdout, stdin); }

Terminal::Terminal(const std::string& type, std::FILE* out, std::FILE* in) {
  start(type.empty() ? nullptr : type.c_str(), out, in);
}

void Terminal::start(const char* type, std::FILE* out, std::FILE* in) {
  if (gSessionOpen) throw TerminalError("a terminal session is already open");
  const char* term = type ? type : std::getenv("TERM");
  const std::string refusal = std::string("cannot use the terminal (TERM=") + (term ? term : "") + ")";
  // Our handlers go in before curses starts, so that curses leaves these
  // signals to us instead of installing its own.
  catchStopSignals();
  // The terminal's character set is all the program takes from the locale:
  // its texts and numbers are its own, and the other categories' files need
  // not be loaded before the first screen.
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  const int fd = fileno(out);
  struct termios modes {};
  const bool haveModes = ::tcgetattr(fd, &modes) == 0;
  // The terminal's description is read once, by curses as it starts.
  SCREEN* screen = newterm(type, out, in);
  if (!screen) {
    releaseStopSignals();
    throw TerminalError(refusal);
  }
  set_term(screen);
  if (!terminalHas("cup")) {
    // A dumb or printing terminal cannot show a screen. Curses has sent it
    // nothing yet: what it keeps for the terminal goes nowhere, and the
    // modes it set are put back, so the refusal leaves the terminal as it was.
    withOutputDiscarded(fd, [&] { delscreen(screen); });
    if (haveModes) ::tcsetattr(fd, TCSANOW, &modes);
    releaseStopSignals();
    throw TerminalError(refusal);
  }
  screen_ = screen;
  out_ = out;
  inFd_ = fileno(in);
  active_ = true;
  gSessionOpen = true;
  alternateScreen_ = terminalHas("smcup");

  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  // A lone Esc should not lag; a user's ESCDELAY still wins.
  if (!std::getenv("ESCDELAY")) set_escdelay(25);

  // The colour pairs are defined as the screen first uses them (usePair).
  colorMode_ = has_colors() && start_color() == OK ? chooseColorMode(true, COLORS, COLOR_PAIRS) : ColorMode::Mono;
  curs_set(0);
}

void Terminal::definePair(const CellStyle& style) {
  pairsDefined_[static_cast<size_t>(style.pair)] = true;
  init_pair(static_cast<short>(style.pair), static_cast<short>(style.foreground), static_cast<short>(style.background));
}

Terminal::~Terminal() {
  restore();
  if (screen_) delscreen(static_cast<SCREEN*>(screen_));
  screen_ = nullptr;
  gSessionOpen = false;
  releaseStopSignals();
}

bool Terminal::reportMouse() {
  if (!active_ || mouse_) return mouse_;
  const char* term = termname();
  const bool xterm = term != nullptr && std::strncmp(term, "xterm", 5) == 0;
  if (!xterm && !hasString("kmous") && !hasString("XM")) return false;
  // The reports are read by the key decoder: curses is not to take their
  // start for a key of its own.
  if (hasString("kmous")) define_key(tigetstr("kmous"), 0);
  std::fputs(kMouseOn, out_);
  std::fflush(out_);
  mouse_ = true;
  return true;
}

void Terminal::restore() {
  if (!active_) return;
  active_ = false;
  if (mouse_) {
    std::fputs(kMouseOff, out_);
    std::fflush(out_);
    mouse_ = false;
  }
  curs_set(1);
  endwin();
  // Without an alternate screen the program's last screen stays, and curses
  // leaves the cursor on its bottom row: what is printed next goes below.
  if (!alternateScreen_) {
    std::fputs("\n", out_);
    std::fflush(out_);
  }
}

int Terminal::rows() const { return LINES; }
int Terminal::columns() const { return COLS; }

int Terminal::stopSignal() { return gStopSignal; }

Terminal::HeldSignals::HeldSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (int sig : kStopSignals) sigaddset(&held, sig);
  sigaddset(&held, SIGWINCH);
  pthread_sigmask(SIG_BLOCK, &held, &before_);
}

Terminal::HeldSignals::~HeldSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

Terminal::Wait Terminal::waitForInput(int milliseconds, const HeldSignals& held) const {
  struct pollfd input {
    inFd_, POLLIN, 0
  };
  struct timespec limit {
    milliseconds / 1000, (milliseconds % 1000) * 1000000L
  };
  // The held signals are let in only while the kernel waits.
  const int ready = ppoll(&input, 1, milliseconds < 0 ? nullptr : &limit, &held.before());
  // A wait that fails for another reason than a signal cannot be waited
  // again: the terminal is as good as gone.
  if (ready < 0) return errno == EINTR ? Wait::Signal : Wait::HungUp;
  if (ready == 0) return Wait::TimedOut;
  if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) return Wait::HungUp;
  return Wait::Input;
}

void Terminal::stopForSignal(int signal) {
  restore();
  // After a hang-up nobody reads the terminal any more.
  if (signal != SIGHUP)
    std::fprintf(stderr, "varnok: stopped by %s; the block file was not written\n", stopSignalName(signal));
  std::exit(128 + signal);
}

}  // namespace varnok
