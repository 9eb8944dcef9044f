/*
 * Opens a pseudo-terminal pair and wraps its slave side in two streams for a session, while the
 * master side plays the person at the keyboard. Session output goes through the output stream to
 * the slave and is collected from the master by drain(); typed bytes travel the other way.
 */
#include "terminal/pseudo_terminal.hpp"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace varnok {

namespace {
const std::string kMarker = "\x1b_varnok-drained\x1b\\";
}

PseudoTerminal::PseudoTerminal(int rows, int columns) {
  struct winsize size {};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
    throw std::runtime_error("cannot open a pseudo-terminal");
  // Each stream owns a duplicate descriptor, so its fclose leaves slave_ open for drain() and the
  // destructor.
  out_ = fdopen(dup(slave_), "w");
  in_ = fdopen(dup(slave_), "r");
  if (!out_ || !in_) throw std::runtime_error("cannot open the pseudo-terminal's streams");
}

PseudoTerminal::~PseudoTerminal() {
  if (out_) std::fclose(out_);
  if (in_) std::fclose(in_);
  if (slave_ >= 0) close(slave_);
  if (master_ >= 0) close(master_);
}

void PseudoTerminal::type(const std::string& bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("cannot type into the pseudo-terminal");
}

void PseudoTerminal::resize(int rows, int columns) {
  struct winsize size {};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  if (ioctl(master_, TIOCSWINSZ, &size) != 0) throw std::runtime_error("cannot resize the pseudo-terminal");
}

std::string PseudoTerminal::drain() {
  // The marker bypasses the stream's buffer, so buffered output has to go out first or it would
  // land behind the marker.
  std::fflush(out_);
  if (write(slave_, kMarker.data(), kMarker.size()) != static_cast<ssize_t>(kMarker.size()))
    throw std::runtime_error("cannot write to the pseudo-terminal");
  std::string got;
  for (;;) {
    // The whole text is searched on every pass because a marker can be split between two reads.
    size_t at = got.find(kMarker);
    if (at != std::string::npos) return got.substr(0, at);
    struct pollfd p {
      master_, POLLIN, 0
    };
    // The five seconds start afresh on each pass; a timeout (0) and an error (-1) both throw.
    if (poll(&p, 1, 5000) <= 0) throw std::runtime_error("the pseudo-terminal went quiet");
    char buf[4096];
    ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) throw std::runtime_error("cannot read the pseudo-terminal");
    got.append(buf, static_cast<size_t>(n));
  }
}

}  // namespace varnok
