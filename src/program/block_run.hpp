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
  // The design was open in another run: this one said so and handed back
  // "E" without writing any file, the block file included.
  std::optional<OpenElsewhere> openElsewhere;
};

class BlockRun {
 public:
  // Reads the block file; throws BlockError (malformed, or lacking an item
  // the design function it chooses reads) or FileError (unreadable) with a
  // message fit for the user.
  explicit BlockRun(std::filesystem::path blockFile);
  // Locks what the run will write: `blockOut` and, with `designFiles`, the
  // design file its design function writes. Held until releaseLocks or the
  // end of this object. When another run holds one, run() only says so.
  std::optional<OpenElsewhere> lockForWriting(const std::filesystem::path& blockOut, bool designFiles);
  void releaseLocks();
  // Runs start-up to the hand-over on this display and keyboard. Keys
  // exhausted (scripted keyboards) end the run without a hand-over.
  RunOutcome run(Display& display, KeySource& keys);
  // Runs `body` on the whole program instead of start-up (batch tools).
  void runWith(Display& display, KeySource& keys, const std::function<void(Program&)>& body);
  // Writes the block as it now stands.
  void writeBlock(const std::filesystem::path& out) const;
  // The host file a DOS program path maps to, when it exists and is
  // executable (the sibling program to start at the hand-over).
  std::optional<std::filesystem::path> executableFor(const Text& dosProgram) const;

  const std::filesystem::path& blockFile() const { return blockFile_; }
  // The design files whose save failed, one line each (host path, reason).
  const std::vector<std::string>& failedWrites() const { return files_->failedWrites(); }
  SharedBlock& block() { return block_; }
  const SharedBlock& block() const { return block_; }
  // The files of the block's drives.
  FileLayer& files() { return *files_; }
  // The screen as the run left it.
  const Screen& screen() const { return *screen_; }

 private:
  std::filesystem::path blockFile_;
  SharedBlock block_;
  std::unique_ptr<HostFiles> files_;
  std::unique_ptr<Screen> screen_;
  std::optional<DesignLocks> locks_;
};

}  // namespace varnok
