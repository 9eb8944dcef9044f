// quintel-demo: the bundled demo's stand-in for the design menu program.
// VARNOK starts it at the hand-over (the demo installs it as the program
// the block names); it shows what the run handed back, lets the user pick
// the next design function, fills that design's block and starts VARNOK on
// it again. The real design menu program lies outside this project.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "demo_menu/design_choice.hpp"
#include "demo_menu/menu_screen.hpp"
#include "demo_menu/run_report.hpp"
#include "platform/block_file.hpp"
#include "platform/block_requirements.hpp"
#include "platform/design_codes.hpp"
#include "platform/exit_code.hpp"
#include "platform/file_lock.hpp"
#include "platform/files.hpp"
#include "platform/stop_signals.hpp"
#include "program/command_line.hpp"
#include "program/demo_copy.hpp"
#include "program/design_lock.hpp"
#include "program/run_review.hpp"
#include "terminal/terminal.hpp"
#include "terminal/terminal_display.hpp"
#include "terminal/terminal_keys.hpp"

using varnok::ExitCode;
using varnok::exitValue;

namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "usage: quintel-demo [--varnok PROGRAM] [--no-mouse] [BLOCK.json]\n"
    "\n"
    "The VARNOK demo's stand-in for the design menu program. The real design\n"
    "menu program, which lays out an application's screens and keeps its\n"
    "designs, is not part of this project; this one only lets you walk\n"
    "through VARNOK's designers on the bundled demo.\n"
    "\n"
    "It shows what the block file handed back (completion code, design\n"
    "function, files written, specifications compiled) and offers:\n"
    "  1  edit the screen's attributes   (ORDERS.json)\n"
    "  2  design the relations           (RELATIONS.json)\n"
    "  3  design the procedure           (MONTHLY.json)\n"
    "  4  design the form                (INVOICE.json)\n"
    "  E  end (F3 too)\n"
    "A choice fills that design's block, which lies beside BLOCK.json, for its\n"
    "design function and starts VARNOK on it; at the hand-over VARNOK starts\n"
    "this menu again. Without BLOCK.json the menu opens on the demo's working\n"
    "copy in $XDG_DATA_HOME/varnok/demo (or ~/.local/share/varnok/demo), made\n"
    "from the shipped demo on first use; delete that folder to start afresh.\n"
    "\n"
    "  --varnok PROGRAM  the VARNOK to start (default: the varnok installed or\n"
    "                    built beside this program)\n"
    "  --no-mouse        leave the mouse to the terminal, here and in the VARNOK\n"
    "                    started (so does VARNOK_MOUSE=0)\n"
    "  -h, --help        this text\n"
    "  --version         the version\n";

constexpr const char* kDemoBlock = "ORDERS.json";

// A block file, refused unless it gives every item the designer that runs
// for `designFunction` reads (the menu itself reads only some of those).
varnok::SharedBlock readBlock(const fs::path& file, std::optional<int> designFunction = std::nullopt) {
  varnok::ReadBlock read = varnok::readBlockText(varnok::readHostFile(file, varnok::kMaxBlockFileBytes));
  const int function = designFunction.value_or(varnok::choiceForFunction(read.block.DesignFunction).designFunction);
  varnok::requireItems(read, varnok::designerFor(function, 0));
  return std::move(read.block);
}

varnok::HostFiles filesOf(const fs::path& blockFile, const varnok::SharedBlock& b) {
  fs::path folder = blockFile.parent_path();
  if (folder.empty()) folder = ".";
  std::map<char, fs::path> drives;
  for (const auto& [letter, where] : varnok::blockDrives(b)) drives[letter] = folder / where;
  return varnok::HostFiles(folder, drives);
}

// The design picked, with the lock on its block held while the menu fills
// it, so that a run on that design elsewhere is not written over.
struct Picked {
  const varnok::DesignChoice* choice = nullptr;  // null: the user ended
  std::optional<varnok::FileLock> lock;
};

// Shows the menu until the user picks a design function that can run here,
// or ends; the terminal is restored when this returns.
Picked askForChoice(const fs::path& folder, const varnok::SharedBlock& b, const std::vector<std::string>& lastRun,
                    bool mouse) {
  varnok::Terminal terminal;
  if (mouse) terminal.reportMouse();
  varnok::TerminalDisplay display(terminal, b.CursorBottomLine);
  varnok::TerminalKeys keys(terminal, display);
  varnok::Console console(display, keys);
  varnok::MenuScreen menu(console, b);
  menu.draw(lastRun);
  for (;;) {
    Picked picked;
    picked.choice = menu.readChoice();
    if (!picked.choice) return picked;
    const fs::path design = folder / picked.choice->demoBlock;
    if (!fs::is_regular_file(design)) {
      menu.say(std::string("NO ") + picked.choice->demoBlock + " BESIDE THIS BLOCK FILE: THAT DESIGN CANNOT RUN HERE");
      continue;
    }
    picked.lock.emplace(design);
    if (picked.lock->state() != varnok::FileLock::State::Busy) return picked;
    const varnok::Text name = varnok::designName(readBlock(design));
    menu.say(varnok::openElsewhereMessage(name, {picked.lock->file(), picked.lock->holder()}));
  }
}

// What the block handed back says about the run, checked by the designers'
// own checks, with the design put back when the run kept nothing of it.
// Only a run this menu started (its copy beside the block) has notes to
// compare with; the copy goes once the run is back.
std::vector<std::string> reviewRun(const fs::path& blockPath, const varnok::SharedBlock& back) {
  const fs::path folder = blockPath.parent_path();
  std::optional<varnok::SharedBlock> before = varnok::beforeRunBlock(blockPath, back);
  const std::optional<varnok::RunNotes> notes = before ? varnok::runNotes(back) : std::nullopt;
  const std::map<std::string, std::string> filesNow = varnok::folderFiles(folder, blockPath);
  varnok::RunFindings found;
  if (notes && varnok::keptNothing(back, varnok::filesWrittenBy(back, *notes, filesNow))) {
    varnok::restoreBeforeRun(blockPath, std::move(*before), back);
    found.keptNothing = true;
  }
  varnok::dropBeforeRunCopy(blockPath);
  if (varnok::designOf(back) == varnok::Design::FormRejected) found.brokenRule = varnok::brokenLayoutRule(back);
  if (varnok::designOf(varnok::choiceForFunction(back.DesignFunction).designFunction) == varnok::Design::Screen &&
      !found.keptNothing)
    found.specsWithErrors = varnok::fieldsWithSpecErrors(blockPath);
  return varnok::describeRun(back, notes, filesNow, found);
}

}  // namespace

int main(int argc, char** argv) {
  const varnok::CommandLine line =
      varnok::parseCommandLine(argc, argv,
                               {.options = {{"--varnok", "--varnok needs a program"}, {"--no-mouse", ""}},
                                .maxOperands = 1,
                                .tooManyOperands = "more than one block file given"});
  const varnok::Usage usage{"quintel-demo", kUsage};
  if (std::optional<int> done = usage.answer(line)) return *done;
  // Outside the menu's terminal session, where the terminal stops the
  // program itself, a stop signal ends it between two writes, never in one.
  const varnok::NotedStopSignals stopSignals;
  const auto stopIfSignalled = [] { varnok::NotedStopSignals::stopIfNoted("quintel-demo", "VARNOK was not started"); };
  const bool mouse = varnok::mouseWanted(line);
  // The VARNOK started from here follows the same choice.
  if (!mouse) ::setenv("VARNOK_MOUSE", "0", 1);
  std::optional<fs::path> blockPath;
  if (!line.operands.empty()) blockPath = line.operands[0];
  // The varnok installed or built beside this program, unless told.
  const std::string program =
      line.value("--varnok").value_or(varnok::siblingProgram("varnok", VARNOK_PROGRAM).string());

  // Started by hand on the demo nothing has run yet; started by VARNOK the
  // block holds what the run handed back.
  const bool handedBack = blockPath.has_value();
  varnok::SharedBlock block;
  try {
    if (!blockPath)
      blockPath =
          varnok::prepareDemoCopy(varnok::shippedDemo(VARNOK_INSTALLED_DEMO, VARNOK_DEMO_DIR, kDemoBlock), kDemoBlock);
    blockPath = fs::absolute(*blockPath);
    block = readBlock(*blockPath);
  } catch (const std::exception& e) {
    std::cerr << "quintel-demo: " << (blockPath ? varnok::fileFault(*blockPath, e) : varnok::errorText(e)) << "\n";
    return exitValue(ExitCode::BadInput);
  }
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::cerr << "quintel-demo: needs a terminal\n";
    return exitValue(ExitCode::Failed);
  }
  if (::access(program.c_str(), X_OK) != 0) {
    std::cerr << "quintel-demo: cannot start VARNOK: " << program << " is not an executable program\n";
    return exitValue(ExitCode::Failed);
  }

  const fs::path folder = blockPath->parent_path();
  try {
    std::vector<std::string> lastRun;
    if (handedBack) lastRun = reviewRun(*blockPath, block);
    stopIfSignalled();
    Picked picked = askForChoice(folder, block, lastRun, mouse);
    const varnok::DesignChoice* choice = picked.choice;
    if (!choice) return exitValue(ExitCode::Done);
    stopIfSignalled();

    // The design's block as it now stands (put back, when the run kept
    // nothing), filled for its function.
    const fs::path next = folder / choice->demoBlock;
    varnok::SharedBlock design = readBlock(next, choice->designFunction);
    varnok::HostFiles files = filesOf(next, design);
    design = varnok::fillBlockFor(*choice, block, std::move(design), files);
    varnok::storeRunNotes(design,
                          {varnok::folderFiles(folder, next), varnok::specSignatures(design), varnok::newRunId()});
    const std::string text = varnok::formatBlock(design);
    fs::create_directories(varnok::beforeRunCopy(next).parent_path());
    varnok::writeHostFileAtomically(varnok::beforeRunCopy(next), text);
    stopIfSignalled();
    varnok::writeHostFileAtomically(next, text);
    // The exit removes the lock file.
    stopIfSignalled();
    // VARNOK takes the lock itself.
    picked.lock.reset();
    varnok::startProgram("quintel-demo", program, next);
  } catch (const std::exception& e) {
    std::cerr << "quintel-demo: " << varnok::errorText(e) << "\n";
    return exitValue(ExitCode::Failed);
  }
}
