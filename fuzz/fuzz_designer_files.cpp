// fuzz-libraries: varnok_core varnok_testsupport
// The files the designers read, each replaced by the input inside the
// demo and read through its designer's own load path: a whole run from
// start-up with a short key script. The relation file under the relations
// designer; the procedure file, the administration files and a selection
// table's record 1 under the procedure designer; the data screen's
// definition under the form designer; the screen administration file under
// the attribute editor's lookup check. A run ends at its hand-over or when
// the keys are used up; any other exception, a crash or a hang is a finding.
//
// Input: which file (one byte), a key count and one byte per key, then the
// file's bytes. The seeds are the demo's own files behind a few Enters.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_guard.hpp"
#include "fuzz_input.hpp"
#include "fuzz_run.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/screen_text.hpp"
#include "program/program.hpp"
#include "support/demo_files.hpp"

#ifndef VARNOK_DEMO_DIR
#error "the harness reads the built demo (VARNOK_DEMO_DIR)"
#endif

namespace {

using namespace varnok;

struct Target {
  const char* block;
  const char* file;  // DOS path on the demo's drive
};

const Target kTargets[] = {
    {"RELATIONS.json", "C:\\SALES\\ORDERS.CTR"}, {"MONTHLY.json", "C:\\SALES\\MONTHLY.PRC"},
    {"MONTHLY.json", "C:\\SALES\\SCREEN.ADM"},   {"MONTHLY.json", "C:\\SALES\\FORM.ADM"},
    {"MONTHLY.json", "C:\\SALES\\OPENORD.SEL"},  {"INVOICE.json", "C:\\SALES\\ORDERS.SCR"},
    {"ORDERS.json", "C:\\SALES\\SCREEN.ADM"},
};
constexpr int kTargetCount = sizeof kTargets / sizeof kTargets[0];

// The demo read once.
const testing::DemoFiles& demo() {
  static const testing::DemoFiles d = testing::readDemo(VARNOK_DEMO_DIR);
  return d;
}

}  // namespace

VARNOK_FUZZ_TARGET(data, size) {
  fuzzing::FuzzBytes in{data, size};
  const Target& target = kTargets[in.next() % kTargetCount];
  std::vector<Key> script;
  for (int n = in.next() % 120; n > 0; --n) script.push_back(fuzzing::designerKey(in.next()));
  const std::string bytes(reinterpret_cast<const char*>(data) + in.at, size - in.at);

  SharedBlock b = demo().blocks.at(target.block);
  MemoryFiles files = demo().files;
  files.put(target.file, bytes);

  fuzzing::runSession(b, files, script);
  return 0;
}
