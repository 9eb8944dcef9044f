// A pseudo-terminal pair for driving the terminal front end without a
// person at a real terminal: a session writes to the slave side, the master
// side sees every byte it sent. Used by the front end's tests and
// benchmarks.
#pragma once
#include <cstdio>
#include <string>

namespace varnok {

class PseudoTerminal {
 public:
  PseudoTerminal(int rows, int columns);  // throws std::runtime_error
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // The slave side as streams, for a curses session.
  std::FILE* out() const { return out_; }
  std::FILE* in() const { return in_; }

  // Everything written to the terminal since the last call. A marker sent
  // behind the output tells where it ends, so nothing waits on a clock.
  std::string drain();
  // What a person types: the bytes arrive on the slave side as input.
  void type(const std::string& bytes);
  // The window changes size. Nobody's process group is told; a session
  // learns it from SIGWINCH, which the caller raises.
  void resize(int rows, int columns);

 private:
  int master_ = -1, slave_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
};

}  // namespace varnok
