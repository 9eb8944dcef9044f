// varnok-replay: VARNOK headless. A virtual 25 x 80 screen and a scripted
// keyboard; prints the final screen and writes the block handed back.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/block_file.hpp"
#include "platform/exit_code.hpp"
#include "platform/files.hpp"
#include "platform/keys.hpp"
#include "platform/screen_text.hpp"
#include "platform/stop_signals.hpp"
#include "program/block_run.hpp"
#include "program/command_line.hpp"

using varnok::ExitCode;
using varnok::exitValue;

namespace {

// Runs one block file against a scripted keyboard and turns the outcome into printed text, picture
// files, a written block and an exit code. Control goes once through fixed stages: options, key
// script, block, output checks, lock, run, results. A fault before the run returns at once, while
// after the run the screen is printed even if the run threw, and the outcome is then tested case
// by case. One BlockRun is shared by the stages from loading to hand-back, holding the screen and
// the list of failed writes.
const char* const kUsage =
    "usage: varnok-replay [--out FILE] [--attrs] [--html FILE] [--svg FILE] BLOCK.json KEYFILE\n"
    "       varnok-replay [--out FILE] [--attrs] [--html FILE] [--svg FILE] -k SCRIPT BLOCK.json\n"
    "\n"
    "Runs VARNOK headless on the block file with a scripted keyboard and prints\n"
    "the final screen (25 lines). At the hand-over the block is written to\n"
    "--out FILE (default: the block file itself) and the program handed over\n"
    "to is named on stderr.\n"
    "\n"
    "  --out FILE   where to write the block handed back\n"
    "  --attrs      also print 25 lines of 160 hex digits, the attribute bytes\n"
    "  --html FILE  also write the final screen as a coloured HTML page\n"
    "  --svg FILE   also write the final screen as an SVG picture\n"
    "  -k SCRIPT    the key script inline instead of a KEYFILE\n"
    "  -h, --help   this text\n"
    "  --version    the version\n"
    "\n"
    "Key scripts: characters type themselves; {Enter} {Esc} {Tab} {Bksp} {F1}..{F10}\n"
    "{Up} {Down} {Left} {Right} {Home} {End} {PgUp} {PgDn} {Ins} {Del} {Alt+F4}\n"
    "{Alt+1}..{Alt+8}, {Scan N}, {Char N}, {Name*N} repeats, {{ and }} braces,\n"
    "{# comment}; line breaks are ignored.\n";

// A stop signal ends the run before the next key is read or anything of
// its results is written; a save it came in is finished first.
void stopIfSignalled() { varnok::NotedStopSignals::stopIfNoted("varnok-replay", "the block file was not written"); }

// Puts the signal check between the program and its real key source, so each request for a key is
// a point where the run can end.
class StoppableKeys : public varnok::KeySource {
 public:
  explicit StoppableKeys(varnok::KeySource& keys) : keys_(keys) {}
  varnok::Key next(bool wait) override {
    // The check comes before the read, so a signal already noted takes no key from the script.
    stopIfSignalled();
    return keys_.next(wait);
  }
  void discardTypeAhead() override { keys_.discardTypeAhead(); }

 private:
  // Held by reference, not owned: the wrapped source must outlive this object, which is why main
  // declares the scripted keys first.
  varnok::KeySource& keys_;
};

}  // namespace

int main(int argc, char** argv) {
  // Options stand before the block file; everything after it is positional.
  const varnok::CommandLine line = varnok::parseCommandLine(argc, argv,
                                                            {.options = {{"--out", "--out needs a file"},
                                                                         {"--html", "--html needs a file"},
                                                                         {"--svg", "--svg needs a file"},
                                                                         {"--attrs", ""},
                                                                         {"-k", "-k needs a script"}},
                                                             .optionsFirst = true});
  const varnok::Usage usage{"varnok-replay", kUsage};
  // An answer here is already the exit value, so no option is read and no file touched once there
  // is one.
  if (std::optional<int> done = usage.answer(line)) return *done;
  // Not used by name again, but declared before the first file is read and alive until main
  // returns, so it spans each stopIfSignalled call.
  const varnok::NotedStopSignals stopSignals;
  const std::optional<std::string> out = line.value("--out"), html = line.value("--html"), svg = line.value("--svg"),
                                   script = line.value("-k");
  const bool attrs = line.has("--attrs");
  const std::vector<std::string>& positional = line.operands;
  if (positional.empty()) return usage.error("no block file given");
  // With -k only the block file may remain; without it the key file must follow. So "-k {End}
  // A.json" leaves one operand and passes, while "A.json" alone leaves one where two are needed
  // and is refused.
  if (script ? positional.size() != 1 : positional.size() != 2)
    return usage.error(script ? "a KEYFILE cannot follow -k SCRIPT" : "no key file given");

  std::vector<varnok::Key> keys;
  try {
    std::string text = script ? *script : varnok::readHostFile(positional[1], varnok::kMaxKeyScriptBytes);
    // Parsed before the block is opened, so a bad script ends the program with the block
    // untouched.
    keys = varnok::parseKeyScript(text);
  } catch (const varnok::FileError& e) {
    std::cerr << "varnok-replay: " << e.what() << "\n";
    return exitValue(ExitCode::BadInput);
  } catch (const varnok::KeyScriptError& e) {
    std::cerr << "varnok-replay: " << (script ? "-k" : positional[1]) << ": bad key script: " << e.what() << "\n";
    return exitValue(ExitCode::BadInput);
  }

  // Optional so that construction can fail inside the try while the object itself lives on to the
  // end of main.
  std::optional<varnok::BlockRun> run;
  try {
    run.emplace(positional[0]);
  } catch (const std::exception& e) {
    std::cerr << "varnok-replay: " << varnok::fileFault(positional[0], e) << "\n";
    return exitValue(ExitCode::BadInput);
  }
  const std::filesystem::path blockOut = out ? std::filesystem::path(*out) : run->blockFile();
  // Every output is checked before the run: a run whose results cannot be
  // written must not write the design files first.
  for (const std::optional<std::string>& picture : {html, svg}) {
    if (!picture) continue;
    try {
      varnok::checkWritable(*picture);
    } catch (const std::exception& e) {
      std::cerr << "varnok-replay: " << varnok::fileFault(*picture, e) << "; nothing was run\n";
      return exitValue(ExitCode::Failed);
    }
  }
  if (out) {
    try {
      varnok::checkWritable(blockOut);
    } catch (const std::exception& e) {
      std::cerr << "varnok-replay: " << varnok::fileFault(blockOut, e) << "; nothing was run\n";
      return exitValue(ExitCode::Failed);
    }
  }
  // The lock is for the path that will be written, which with --out may not be the block that was
  // read.
  run->lockForWriting(blockOut, true);
  // The reason is kept for the whole run: run() receives it, and the leftUnkept message below
  // dereferences it, so leftUnkept may be set only when there is a reason.
  const std::optional<varnok::Text> unkept = run->unkeptReason(blockOut);

  varnok::NullDisplay display;
  varnok::ScriptedKeys scripted(std::move(keys));
  StoppableKeys stoppable(scripted);
  // Stays at its defaults if the run throws; status is then Failed, and main returns before any
  // field of it is read.
  varnok::RunOutcome outcome;
  ExitCode status = ExitCode::Done;
  try {
    outcome = run->run(display, stoppable, unkept);
  } catch (const std::exception& e) {
    std::cerr << "varnok-replay: run failed: " << varnok::errorText(e) << "\n";
    status = ExitCode::Failed;
  }
  // Catches a signal noted after the last key was read. Beyond this point no further check is
  // made, so the results are written through to the end.
  stopIfSignalled();

  const varnok::Screen& screen = run->screen();
  std::cout << varnok::screenText(screen);
  if (attrs) std::cout << varnok::screenAttrText(screen);
  // Flushed before the messages on stderr, so that the screen comes first when both streams go to
  // one terminal.
  std::cout.flush();
  // A picture that fails is reported and remembered in status, but does not stop the next one. If
  // --html fails, --svg is still tried; then the status test below returns Failed and the block is
  // not handed back.
  auto writePicture = [&](const std::optional<std::string>& file, const std::string& text) {
    if (!file) return;
    try {
      varnok::writeHostFileAtomically(*file, text);
    } catch (const std::exception& e) {
      std::cerr << "varnok-replay: " << varnok::fileFault(*file, e) << "\n";
      if (status == ExitCode::Done) status = ExitCode::Failed;
    }
  };
  if (html) writePicture(html, varnok::screenHtml(screen, "VARNOK"));
  if (svg) writePicture(svg, varnok::screenSvg(screen, "VARNOK"));
  // Listed ahead of the returns below, so unsaved design files are named however the run ended.
  for (const std::string& failure : run->failedWrites()) std::cerr << "varnok-replay: " << failure << "\n";
  if (status != ExitCode::Done) return exitValue(status);
  if (outcome.openElsewhere) {
    std::cerr << "varnok-replay: " << varnok::openElsewhereLine(*outcome.openElsewhere) << "\n";
    return exitValue(ExitCode::Failed);
  }
  if (outcome.lockFailed) {
    std::cerr << "varnok-replay: " << outcome.lockFailed->line << "\n";
    return exitValue(ExitCode::Failed);
  }
  if (outcome.leftUnkept) {
    std::cerr << "varnok-replay: " << blockOut.string() << " cannot be written (" << *unkept
              << "); the run ended at the start, nothing was written\n";
    return exitValue(ExitCode::Failed);
  }
  // Has an exit code of its own, so a caller can tell a script that was too short from a run that
  // failed.
  if (!outcome.handedOver) {
    std::cerr << "varnok-replay: keys exhausted before the hand-over; no block written\n";
    return exitValue(ExitCode::KeysExhausted);
  }
  // The block is written last, after each other outcome has been ruled out, and the hand-over line
  // appears only once this has succeeded.
  if (const std::optional<varnok::HandBackFailure> failed = run->handBack(blockOut)) {
    std::cerr << "varnok-replay: " << failed->line << "\n";
    return exitValue(ExitCode::Failed);
  }
  std::cerr << "handed over to " << outcome.program << "\n";
  // A design file not saved is a failed run, though the block went back.
  return exitValue(run->failedWrites().empty() ? ExitCode::Done : ExitCode::Failed);
}
