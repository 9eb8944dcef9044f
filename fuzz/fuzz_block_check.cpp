// fuzz-libraries: varnok_report varnok_core varnok_testsupport
// What varnok-check (each of its modes) and varnok-report run on a demo
// block whose integer items the input sets to values at and past the edges
// of what the design knows (see fuzz_edges.hpp). The block goes through the
// block file and the check each path makes as the tools take it; a block
// refused is fine, and a path that accepts it must run: an index error, an
// internal error or a report whose check failed is a finding, as is a crash.
// The report reads the block from a file, beside a copy of the demo made
// once in the temporary folder.
//
// Input: the edge block's bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "fuzz_edges.hpp"
#include "fuzz_guard.hpp"
#include "fuzz_input.hpp"
#include "platform/block_file.hpp"
#include "platform/block_requirements.hpp"
#include "platform/console.hpp"
#include "program/application_check.hpp"
#include "program/batch_check.hpp"
#include "program/program.hpp"
#include "report/application_report.hpp"
#include "report/report_page.hpp"

namespace {

namespace fs = std::filesystem;
using namespace varnok;

// The demo's folder copied once, named after this process. libFuzzer ends
// a run without the exit handlers, so the folders of runs that have ended
// are removed here, at the next run's start.
const fs::path& demoCopy() {
  static const fs::path folder = [] {
    const std::string prefix = "fuzz_block_check.";
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::temp_directory_path(), ec)) {
      const std::string name = e.path().filename().string();
      if (name.rfind(prefix, 0) == 0 && !fs::exists("/proc/" + name.substr(prefix.size()), ec))
        fs::remove_all(e.path(), ec);
    }
    const fs::path made = fs::temp_directory_path() / (prefix + std::to_string(::getpid()));
    fs::remove_all(made);
    fs::copy(VARNOK_DEMO_DIR, made, fs::copy_options::recursive);
    return made;
  }();
  return folder;
}

// varnok-check's modes: the screen alone, each option, --all.
void checkEveryMode(const SharedBlock& b) {
  const CheckedParts modes[] = {
      {.screen = true}, {.relations = true}, {.procedure = true}, {.form = true}, ownDesignParts(b)};
  for (const CheckedParts& parts : modes) {
    try {
      requireUsableFor(b, parts);
    } catch (const BlockError&) {
      continue;
    }
    MemoryFiles files = fuzzing::demo().files;
    ReadOnceFiles once(files);
    try {
      checkApplicationParts(b, once, parts);
    } catch (const UnreadableInput&) {
      // Bad input, said as such: not a finding.
    }
    if (!parts.screen || parts.relations) continue;
    // The listing of the default mode, every wait answered with a blank.
    SharedBlock listed = b;
    NullDisplay display;
    ScriptedKeys keys({});
    keys.answerExhaustedWith(plainKey(' '));
    Console con(display, keys);
    Program program(listed, con, files);
    listAllFieldSpecs(program);
  }
}

// The report of the block, read from its file beside the demo's files.
void report(const std::string& text) {
  const fs::path file = demoCopy() / "x.json";
  writeHostFileAtomically(file, text);
  HostReads reads;
  std::vector<BlockReport> blocks = {reportBlock(file, reads)};
  for (const ReportFault& f : blocks.front().faults)
    if (f.text.find("the check failed") != std::string::npos) throw std::logic_error(f.text);
  for (const ApplicationReport& app : groupByApplication(std::move(blocks))) applicationPage(app);
}

}  // namespace

// The report's libraries keep caches for the life of the process, as
// tests/lsan.supp says for the tests: not a leak of each input.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's hook
  return "leak:libgvc.so\nleak:libcgraph.so\nleak:libgvplugin\nleak:libfontconfig.so\n";
}

VARNOK_FUZZ_TARGET(data, size) {
  fuzzing::FuzzBytes in{data, size};
  const std::string text = formatBlock(fuzzing::edgeBlock(in).block);
  SharedBlock b;
  try {
    b = parseDesignBlock(text);
  } catch (const BlockError&) {
    return 0;
  }
  checkEveryMode(b);
  report(text);
  return 0;
}
