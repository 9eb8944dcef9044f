// One whole run of the program on a block, in-memory files and a key script,
// as the session harnesses make it. A run ends with a hand-over or with the
// keys used up; anything else escapes to libFuzzer as a finding.
// VARNOK_FUZZ_SHOW=1 prints the run's last screen and how it ended, for
// reproducing a finding.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz_input.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/screen_text.hpp"
#include "program/program.hpp"

namespace varnok::fuzzing {

// A key of the designers' dialogs from one input byte: the letters and
// digits their prompts take, the editing and function keys, Enter and
// Backspace.
inline Key designerKey(int b) {
  static const int extended[] = {scan::Left, scan::Right, scan::Del, scan::Ins,  scan::End,  scan::F1,
                                 scan::F2,   scan::F3,    scan::F4,  scan::PgUp, scan::PgDn, scan::AltF4};
  return keyOfByte(b, "ADCENY0123456789 _;FPW#+-()'", extended);
}

inline void runSession(SharedBlock& b, MemoryFiles& files, const std::vector<Key>& script) {
  NullDisplay display;
  ScriptedKeys keys(script);
  Console con(display, keys);
  Program program(b, con, files);
  Text outcome;
  try {
    outcome = "handed over to " + program.run();
  } catch (const KeysExhausted&) {
    outcome = "keys exhausted";
  }
  if (std::getenv("VARNOK_FUZZ_SHOW"))
    std::fprintf(stderr, "%s%s, %zu keys left\n", screenText(con.screen()).c_str(), outcome.c_str(), keys.remaining());
}

}  // namespace varnok::fuzzing
