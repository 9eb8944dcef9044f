/*
 * Records a stop signal in one process-wide variable while a NotedStopSignals object exists, and
 * ends the program only when stopIfNoted is called.
 */
#include "platform/stop_signals.hpp"

#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace varnok {

namespace {

volatile std::sig_atomic_t gNoted = 0;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
// The actions found at construction, in the order of kStopSignals, for the destructor to put back.
struct sigaction gSaved[std::size(kStopSignals)];

extern "C" void noteSignal(int signal) { gNoted = signal; }

}  // namespace

NotedStopSignals::NotedStopSignals() {
  // Cleared before the handlers go in, so a signal noted by them is not wiped.
  gNoted = 0;
  struct sigaction sa {};
  sa.sa_handler = noteSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &sa, &gSaved[i]);
}

NotedStopSignals::~NotedStopSignals() {
  for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &gSaved[i], nullptr);
}

int NotedStopSignals::noted() { return gNoted; }

void NotedStopSignals::stopIfNoted(const char* program, const char* consequence) {
  // Read once, so the message and the exit status name the same signal; SIGINT, 2, exits with 130.
  const int signal = gNoted;
  if (signal == 0) return;
  std::fprintf(stderr, "%s: stopped by %s; %s\n", program, stopSignalName(signal), consequence);
  std::exit(128 + signal);
}

const char* stopSignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
  }
  return "a signal";
}

}  // namespace varnok
