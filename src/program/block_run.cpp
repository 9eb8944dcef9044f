/*
 * Carries a block file through one run: the file is parsed into a block this object owns, the
 * block's drives become host folders, and a Program built on that block works on it in place until
 * it is written out. Locks, when wanted, are taken before run, which turns a refused or failed one
 * into a message instead of a start-up. Each display call builds its own console, and the screen
 * it leaves is kept so that a later message can be drawn over it.
 */
#include "program/block_run.hpp"

#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "platform/block_file.hpp"
#include "platform/block_requirements.hpp"
#include "platform/design_codes.hpp"
#include "platform/palette.hpp"
#include "program/program.hpp"

namespace varnok {

BlockRun::BlockRun(std::filesystem::path blockFile)
    : blockFile_(std::move(blockFile)), screen_(std::make_unique<Screen>()) {
  // The block comes first: the drives of the file layer are read from it.
  block_ = parseDesignBlock(readHostFile(blockFile_, kMaxBlockFileBytes));
  std::filesystem::path folder = blockFile_.parent_path();
  // A bare file name such as "a.blk" has an empty parent path; "." keeps the drive folders
  // relative to the current directory.
  if (folder.empty()) folder = ".";
  std::map<char, std::filesystem::path> drives;
  // Joined by path's own rule: for /work/a.blk a drive at "data" becomes /work/data, while an
  // absolute folder replaces /work altogether.
  for (const auto& [letter, where] : blockDrives(block_)) drives[letter] = folder / where;
  files_ = std::make_unique<HostFiles>(folder, drives);
}

std::optional<OpenElsewhere> BlockRun::lockForWriting(const std::filesystem::path& blockOut, bool designFiles) {
  std::vector<std::filesystem::path> files{blockOut};
  if (designFiles) {
    for (const Text& design : designFilesWritten(block_)) {
      try {
        files.push_back(files_->hostPath(design));
      } catch (const FileError&) {
        // A name the file layer refuses is never written: the designer's
        // own save reports it.
      }
    }
  }
  // A second call destroys the earlier set of locks before it builds the new one.
  locks_.emplace(files);
  if (!leftoversLater_) locks_->removeLeftovers();
  return locks_->refused();
}

void BlockRun::releaseLocks() {
  if (locks_) locks_->release();
}

RunOutcome BlockRun::run(Display& display, KeySource& keys, const std::optional<Text>& unkept) {
  Console console(display, keys);
  Program program(block_, console, *files_);
  RunOutcome outcome;
  // A run about to be refused writes nothing, so there is nothing to warn of and the question is
  // left out.
  if (unkept && !(locks_ && (locks_->refused() || locks_->failed()))) {
    try {
      // A value means the designer leaves: it is the program to hand over to, and leftUnkept makes
      // refused() true. Without a value the run goes on to start-up.
      if (std::optional<Text> left = program.askToGoOnUnkept(*unkept)) {
        outcome.program = *left;
        outcome.handedOver = true;
        outcome.leftUnkept = true;
        *screen_ = console.screen();
        return outcome;
      }
    } catch (const KeysExhausted&) {
      *screen_ = console.screen();
      // The keys ran out at the question: handedOver is still false and start-up is not reached.
      return outcome;
    }
  }
  // Copied before anything is shown, so refused() holds even when the keys run out during the
  // message.
  if (locks_) {
    outcome.openElsewhere = locks_->refused();
    outcome.lockFailed = locks_->failed();
  }
  try {
    if (outcome.openElsewhere)
      outcome.program = program.refuse(openElsewhereMessage(designName(block_), *outcome.openElsewhere));
    else if (outcome.lockFailed)
      outcome.program = program.refuse(lockFailedMessage(designName(block_)), outcome.lockFailed->reason);
    else
      outcome.program = program.run();
    outcome.handedOver = true;
  } catch (const KeysExhausted&) {
    // Changes made before the keys ran out stay in block_; the caller tells from this flag that
    // there was no hand-over.
    outcome.handedOver = false;
  }
  *screen_ = console.screen();
  return outcome;
}

// The locks are not looked at here, and an exception from `body` passes through, leaving screen_
// as it was.
void BlockRun::runWith(Display& display, KeySource& keys, const std::function<void(Program&)>& body) {
  Console console(display, keys);
  Program program(block_, console, *files_);
  body(program);
  *screen_ = console.screen();
}

void BlockRun::writeBlock(const std::filesystem::path& out) const { writeHostFileAtomically(out, formatBlock(block_)); }

std::filesystem::path recoveryFileFor(const std::filesystem::path& blockFile) {
  namespace fs = std::filesystem;
  fs::path folder;
  // A value that is not an absolute path counts as unset, so XDG_STATE_HOME=state falls through to
  // HOME.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
    folder = fs::path(state) / "varnok" / "recovery";
  else if (const char* home = std::getenv("HOME"); home && *home == '/')
    folder = fs::path(home) / ".local" / "state" / "varnok" / "recovery";
  std::error_code ec;
  // create_directories returns false for a folder that already exists, so the comma drops its
  // result and the error code is tested instead.
  if (folder.empty() || (fs::create_directories(folder, ec), ec) || ::access(folder.c_str(), W_OK) != 0)
    folder = fs::temp_directory_path(ec);
  // For a.blk, process 412 and time 1700000000 the name becomes a-412-1700000000.blk.
  const std::string stamp = std::to_string(::getpid()) + "-" + std::to_string(std::time(nullptr));
  return folder / (blockFile.stem().string() + "-" + stamp + blockFile.extension().string());
}

std::optional<HandBackFailure> BlockRun::handBack(const std::filesystem::path& out) const {
  try {
    writeBlock(out);
    return std::nullopt;
  } catch (const FileError& e) {
    HandBackFailure failure{e.what(), e.reason(), std::nullopt};
    const std::filesystem::path recovery = recoveryFileFor(out);
    try {
      writeBlock(recovery);
      // Set only after the second write succeeded, so a recovery path names a file that was
      // written.
      failure.recovery = recovery;
      failure.line += "; the block handed back is kept in " + recovery.string();
    } catch (const FileError& again) {
      failure.line += std::string("; nor could it be kept: ") + again.what();
    }
    return failure;
  }
}

std::optional<Text> BlockRun::unkeptReason(const std::filesystem::path& out) const {
  const Design design = designOf(block_);
  // For other designs the answer is nullopt without a look at `out`, even if it cannot be written.
  if (!startsWithAbortQuestion(block_) && design != Design::Screen && design != Design::Form) return std::nullopt;
  try {
    checkWritable(out);
    return std::nullopt;
  } catch (const FileError& e) {
    // A reason is given even when the error carries none, since the caller shows this text to the
    // designer.
    return e.reason().empty() ? Text("CANNOT BE WRITTEN") : e.reason();
  }
}

void BlockRun::tellHandBackFailed(Display& display, KeySource& keys, const HandBackFailure& failure) {
  Console console(display, keys);
  console.screen() = *screen_;
  // Built for its painting and prompts on the same block; start-up is not run again.
  Program program(block_, console, *files_);
  Varnok& v = program.v;
  v.paint(Colour::Message);
  v.frame.clearMessageArea();
  v.con.print(left("THE BLOCK FILE COULD NOT BE WRITTEN: " + failure.reason, block_.WorkWidth));
  v.con.locate(block_.PromptRow + 1, block_.WorkLeft);
  v.con.print(failure.recovery ? "IT IS KEPT IN A RECOVERY FILE, NAMED ON STDERR" : "NOR COULD IT BE KEPT ELSEWHERE");
  v.prompts.pressAnyKey();
  *screen_ = console.screen();
}

std::optional<std::filesystem::path> BlockRun::executableFor(const Text& dosProgram) const {
  try {
    std::filesystem::path host = files_->hostPath(dosProgram);
    std::error_code ec;
    // Directories usually carry the execute bit too, so access alone would let one through. With
    // `ec` a missing file is simply false, not an exception.
    if (std::filesystem::is_regular_file(host, ec) && ::access(host.c_str(), X_OK) == 0) return host;
  } catch (const FileError&) {
    // A name no host path can be made of names no program to start.
  }
  return std::nullopt;
}

}  // namespace varnok
