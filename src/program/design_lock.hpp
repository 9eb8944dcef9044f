// One writer per design: the files a run will write, locked for the whole
// run (platform/file_lock.hpp), so that a second run on a design being
// edited stays out instead of saving over the first.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_lock.hpp"
#include "platform/shared_block.hpp"
#include "platform/text.hpp"

namespace varnok {

// A file that another run holds.
struct OpenElsewhere {
  std::filesystem::path file;
  std::optional<pid_t> pid;
};

// The design files the block's design function writes besides the block
// (DOS paths): the relation file, the procedure file and its backup. The
// attribute editor and the form designer keep their design in the block.
std::vector<Text> designFilesWritten(const SharedBlock& b);
// The design's name as its designer shows it ("C:ORDERS").
Text designName(const SharedBlock& b);

// What the message area says to a second run, and the line a front end
// prints for it once the screen is gone.
Text openElsewhereMessage(const Text& design, const OpenElsewhere& busy);
std::string openElsewhereLine(const OpenElsewhere& busy);

// A file whose lock could not be taken for another reason than a holder.
struct LockFailed {
  std::string line;  // for stderr: the file, its lock file and why
  Text reason;       // for the message area
};

// What the message area says when a lock failed (two rows).
Text lockFailedMessage(const Text& design);

class DesignLocks {
 public:
  // Takes a lock on each file in turn and stops at the first that another
  // run holds or that cannot be locked; the ones taken before it are given
  // up again.
  // The temporaries a killed run left beside them stay until
  // removeLeftovers.
  explicit DesignLocks(const std::vector<std::filesystem::path>& files);
  const std::optional<OpenElsewhere>& refused() const { return refused_; }
  const std::optional<LockFailed>& failed() const { return failed_; }
  void release();
  // The leftover temporaries beside each file held (see FileLock).
  void removeLeftovers() const {
    for (const FileLock& lock : held_) lock.removeLeftovers();
  }

 private:
  std::vector<FileLock> held_;
  std::optional<OpenElsewhere> refused_;
  std::optional<LockFailed> failed_;
};

}  // namespace varnok
