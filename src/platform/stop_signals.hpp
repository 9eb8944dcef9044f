// SIGINT, SIGTERM and SIGHUP for a program that chooses the moment it
// stops: each is only noted, and the program looks at the note where
// stopping loses nothing (before a key is read, before its output is
// written), so that a save under way always completes. The std::exit that
// follows runs the exit handlers, which remove the lock files the program
// holds.
#pragma once

namespace varnok {

class NotedStopSignals {
 public:
  // The handlers stay in for the life of the object; a system call they
  // interrupt is restarted.
  NotedStopSignals();
  ~NotedStopSignals();
  NotedStopSignals(const NotedStopSignals&) = delete;
  NotedStopSignals& operator=(const NotedStopSignals&) = delete;

  // The last stop signal that came, 0 when none has.
  static int noted();
  // When one has come: says "PROGRAM: stopped by SIGNAL; CONSEQUENCE" on
  // stderr and ends the program with 128 + the signal.
  static void stopIfNoted(const char* program, const char* consequence);
};

// "SIGINT", "SIGTERM" or "SIGHUP"; "a signal" for any other.
const char* stopSignalName(int signal);

}  // namespace varnok
