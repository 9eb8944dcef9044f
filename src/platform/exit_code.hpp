// The programs' exit values. Each program gives only some of them, and 1 and
// 2 are read by what the program does: a failed run for the interactive
// programs, findings for the checks. Which program gives which, with what
// meaning, is program/exit_statuses.hpp: the one table that --help and the
// manual pages repeat.
#pragma once

namespace varnok {

enum class ExitCode : int {
  Done = 0,
  Failed = 1,    // the run failed or ended without a hand-over
  Findings = 1,  // a check found an error
  BadInput = 2,  // bad usage, or a file that cannot be read or is malformed
  KeysExhausted = 3,
  // 128 + the signal that stopped the run.
  HungUp = 129,
  Interrupted = 130,
  Terminated = 143,
};

constexpr int exitValue(ExitCode c) { return static_cast<int>(c); }

}  // namespace varnok
