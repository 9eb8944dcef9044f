// One run on a block file, as both front ends do it: read and check the
// block, map its drives onto the host, run the program on a console, and at
// the hand-over write the block (atomically) where it is to go.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/shared_block.hpp"
#include "program/design_lock.hpp"

namespace varnok {

class Program;

struct RunOutcome {
  bool handedOver = false;  // false: the key script ran out first
  Text program;             // the program handed over to (DOS path)
  // The designer chose to leave at the start, told that the block could
  // not be written: nothing was written.
  bool leftUnkept = false;
  // The design was open in another run: this one said so and handed back
  // "E" without writing any file, the block file included.
  std::optional<OpenElsewhere> openElsewhere;
  // A file to be written could not be locked: the run said so and handed
  // back "E" without writing any file.
  std::optional<LockFailed> lockFailed;
  // Nothing may be written after this run.
  bool refused() const { return openElsewhere || lockFailed || leftUnkept; }
};

// A hand-back write that failed: the line for stderr, the reason for the
// message area and the recovery file the block was kept in (none when that
// failed too).
struct HandBackFailure {
  std::string line;
  Text reason;
  std::optional<std::filesystem::path> recovery;
};

// Where the block of a failed hand-back of `blockFile` is kept: in the
// user's state folder ($XDG_STATE_HOME/varnok/recovery, or
// ~/.local/state/varnok/recovery), else in the temporary folder; the name
// is the block file's with the process id and the time.
std::filesystem::path recoveryFileFor(const std::filesystem::path& blockFile);

class BlockRun {
 public:
  // Reads the block file; throws BlockError (malformed, or lacking an item
  // the design function it chooses reads) or FileError (unreadable) with a
  // message fit for the user.
  explicit BlockRun(std::filesystem::path blockFile);
  // Locks what the run will write: `blockOut` and, with `designFiles`, the
  // design file its design function writes. Held until releaseLocks or the
  // end of this object. When another run holds one, run() only says so.
  // The temporaries a killed run left beside them are removed at once,
  // or after leaveLeftoversUntilAsked only by removeLeftovers.
  std::optional<OpenElsewhere> lockForWriting(const std::filesystem::path& blockOut, bool designFiles);
  void leaveLeftoversUntilAsked() { leftoversLater_ = true; }
  void removeLeftovers() const {
    if (locks_) locks_->removeLeftovers();
  }
  void releaseLocks();
  // The lock that could not be taken for another reason than a holder.
  std::optional<LockFailed> lockFailed() const { return locks_ ? locks_->failed() : std::nullopt; }
  // Runs start-up to the hand-over on this display and keyboard. Keys
  // exhausted (scripted keyboards) end the run without a hand-over.
  // With `unkept`, the reason the block cannot be written at the end, the
  // designer is told before the first screen and may leave.
  RunOutcome run(Display& display, KeySource& keys, const std::optional<Text>& unkept = std::nullopt);
  // Runs `body` on the whole program instead of start-up (batch tools).
  void runWith(Display& display, KeySource& keys, const std::function<void(Program&)>& body);
  // Writes the block as it now stands.
  void writeBlock(const std::filesystem::path& out) const;
  // The hand-back: writes the block to `out`; when that fails, keeps it in
  // a recovery file instead (see recoveryFileFor) and says what happened.
  std::optional<HandBackFailure> handBack(const std::filesystem::path& out) const;
  // Before the run: why the block could not be written to `out`, when the
  // design kept only in the block (the attribute and form editors) would
  // be lost at the end.
  std::optional<Text> unkeptReason(const std::filesystem::path& out) const;
  // After a failed hand-back, the message area says why and where the block
  // is kept, on the screen the run left, until a key.
  void tellHandBackFailed(Display& display, KeySource& keys, const HandBackFailure& failure);
  // The host file a DOS program path maps to, when it exists and is
  // executable (the sibling program to start at the hand-over).
  std::optional<std::filesystem::path> executableFor(const Text& dosProgram) const;

  const std::filesystem::path& blockFile() const { return blockFile_; }
  // The design files whose save failed, one line each (host path, reason).
  const std::vector<std::string>& failedWrites() const { return files_->failedWrites(); }
  // The block as read, or as the run left it; only run() changes it.
  const SharedBlock& block() const { return block_; }
  // The files of the block's drives.
  HostFiles& files() { return *files_; }
  // The screen as the run left it.
  const Screen& screen() const { return *screen_; }

 private:
  std::filesystem::path blockFile_;
  SharedBlock block_;
  std::unique_ptr<HostFiles> files_;
  std::unique_ptr<Screen> screen_;
  std::optional<DesignLocks> locks_;
  bool leftoversLater_ = false;
};

}  // namespace varnok
