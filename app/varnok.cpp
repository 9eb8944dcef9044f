// varnok: VARNOK in the terminal. Runs the design on a block file and, at the
// hand-over, writes the block back in place and starts the sibling program
// (or says whom it would have started).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/block_file.hpp"
#include "platform/cp437.hpp"
#include "platform/exit_code.hpp"
#include "platform/files.hpp"
#include "program/block_run.hpp"
#include "program/command_line.hpp"
#include "program/demo_copy.hpp"
#include "terminal/terminal.hpp"
#include "terminal/terminal_display.hpp"
#include "terminal/terminal_keys.hpp"

using varnok::ExitCode;
using varnok::exitValue;

namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "usage: varnok [--no-mouse] [BLOCK.json]\n"
    "\n"
    "Runs VARNOK in this terminal (80 x 25 or larger) on the block file. At the\n"
    "hand-over the block file is rewritten in place and the program it hands\n"
    "over to is started with the block file's path, when that program exists\n"
    "beside the application; otherwise one line names it and the completion\n"
    "code. Without a block file VARNOK runs the bundled demo application from a\n"
    "working copy in $XDG_DATA_HOME/varnok/demo (or ~/.local/share/varnok/demo),\n"
    "made on first use; the shipped demo stays untouched.\n"
    "\n"
    "Keys a terminal or window manager may keep for itself have alternates:\n"
    "  Ctrl+N            Alt+F4 (the note pad)\n"
    "  Ctrl+F            F1\n"
    "  Ctrl+T            F10\n"
    "  Esc, then F1-F10  Alt+F1 - Alt+F10 (within a second)\n"
    "  Esc, then 1-8     Alt+1 - Alt+8 (within a second)\n"
    "To leave from the keyboard: F3, then Y (Ctrl+C is an ordinary key here).\n"
    "\n"
    "Where the terminal offers a mouse, a click does what the keys for it do (a\n"
    "shown choice, a field, a cell, a line) and the wheel pages; Shift+drag\n"
    "still selects text in most terminals.\n"
    "\n"
    "  --no-mouse  leave the mouse to the terminal (so does VARNOK_MOUSE=0)\n"
    "  -h, --help  this text\n"
    "  --version   the version\n";

constexpr const char* kDemoBlock = "ORDERS.json";

}  // namespace

int main(int argc, char** argv) {
  const varnok::CommandLine line = varnok::parseCommandLine(
      argc, argv,
      {.options = {{"--no-mouse", ""}}, .maxOperands = 1, .tooManyOperands = "more than one block file given"});
  const varnok::Usage usage{"varnok", kUsage};
  if (std::optional<int> done = usage.answer(line)) return *done;
  std::optional<fs::path> blockPath;
  if (!line.operands.empty()) blockPath = line.operands[0];

  try {
    if (!blockPath)
      blockPath =
          varnok::prepareDemoCopy(varnok::shippedDemo(VARNOK_INSTALLED_DEMO, VARNOK_DEMO_DIR, kDemoBlock), kDemoBlock);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "varnok: %s\n", varnok::errorText(e).c_str());
    return exitValue(ExitCode::BadInput);
  }

  std::unique_ptr<varnok::BlockRun> run;
  try {
    run = std::make_unique<varnok::BlockRun>(*blockPath);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "varnok: %s\n", varnok::fileFault(*blockPath, e).c_str());
    return exitValue(ExitCode::BadInput);
  }
  // The lock is taken (or refused) before anything is shown; the scan for
  // what a killed run left beside the files waits for the first screen.
  run->leaveLeftoversUntilAsked();
  run->lockForWriting(run->blockFile(), true);
  const std::optional<varnok::Text> unkept = run->unkeptReason(run->blockFile());
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::fputs("varnok: needs a terminal (use varnok-replay for runs without one)\n", stderr);
    return exitValue(ExitCode::Failed);
  }

  varnok::RunOutcome outcome;
  std::optional<varnok::HandBackFailure> handBackFailed;
  try {
    // The session ends with this block: the terminal is restored before any
    // message below is printed, on every way out.
    varnok::Terminal terminal;
    if (varnok::mouseWanted(line)) terminal.reportMouse();
    varnok::TerminalDisplay screen(terminal, run->block().CursorBottomLine);
    screen.afterFirstScreen([&run] { run->removeLeftovers(); });
    varnok::TerminalKeys keys(terminal, screen);
    outcome = run->run(screen, keys, unkept);
    if (outcome.handedOver && !outcome.refused()) {
      handBackFailed = run->handBack(run->blockFile());
      if (handBackFailed) run->tellHandBackFailed(screen, keys, *handBackFailed);
    }
    // The program shows a screen only when it waits for a key; what it drew
    // after the last wait stays on terminals without an alternate screen.
    screen.show(run->screen());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "varnok: %s\n", varnok::errorText(e).c_str());
    return exitValue(ExitCode::Failed);
  } catch (...) {
    // Nothing of this program throws anything else; a library might.
    std::fputs("varnok: the run failed: an exception that is no std::exception\n", stderr);
    return exitValue(ExitCode::Failed);
  }
  // The screen is gone: what the message area said about a failed save is
  // repeated with the host path, every one of them.
  for (const std::string& failure : run->failedWrites()) std::fprintf(stderr, "varnok: %s\n", failure.c_str());
  if (handBackFailed) std::fprintf(stderr, "varnok: %s\n", handBackFailed->line.c_str());
  if (outcome.openElsewhere) {
    std::fprintf(stderr, "varnok: %s\n", varnok::openElsewhereLine(*outcome.openElsewhere).c_str());
    return exitValue(ExitCode::Failed);
  }
  if (outcome.lockFailed) {
    std::fprintf(stderr, "varnok: %s\n", outcome.lockFailed->line.c_str());
    return 1;
  }
  if (outcome.leftUnkept) {
    std::fprintf(stderr, "varnok: %s cannot be written (%s); the run ended at the start, nothing was written\n",
                 run->blockFile().c_str(), unkept ? unkept->c_str() : "");
    return 1;
  }
  if (!outcome.handedOver) {
    std::fputs("varnok: the run ended without a hand-over; the block file was not written\n", stderr);
    return exitValue(ExitCode::Failed);
  }
  if (handBackFailed || !run->failedWrites().empty()) return 1;

  const fs::path block = fs::absolute(run->blockFile());
  // The sibling may start a run on this design at once.
  run->releaseLocks();
  if (std::optional<fs::path> sibling = run->executableFor(outcome.program))
    varnok::startProgram("varnok", sibling->string(), block);
  std::printf("varnok: handed over to %s with completion code %s\n", varnok::cp437ToUtf8(outcome.program).c_str(),
              varnok::cp437ToUtf8(run->block().DesignStatus).c_str());
  return exitValue(ExitCode::Done);
}
