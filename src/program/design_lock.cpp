#include "program/design_lock.hpp"

#include "frame/varnok.hpp"
#include "platform/app_path.hpp"
#include "platform/design_codes.hpp"
#include "procedures/procedure_file.hpp"
#include "relations/relation_file.hpp"

namespace varnok {

namespace {
// A negative EditMode runs the attribute editor whatever the design function.
bool runsItsDesigner(const SharedBlock& b) { return !startsWithAbortQuestion(b); }
}  // namespace

std::vector<Text> designFilesWritten(const SharedBlock& b) {
  if (!runsItsDesigner(b)) return {};
  switch (designOf(b)) {
    case Design::Relations:
      return {appPath(b, relationFileName(b.ControlFileName))};
    case Design::Procedure: {
      // The copy of a damaged procedure is kept beside it in the same save.
      const Text procedure = appPath(b, procedureDesignName(b));
      return {procedure, backupFileName(procedure)};
    }
    default:
      return {};
  }
}

Text designName(const SharedBlock& b) {
  if (runsItsDesigner(b) && designOf(b) == Design::Relations) return withoutExtension(b.ControlFileName);
  return withoutExtension(b.DesignFileName);
}

Text openElsewhereMessage(const Text& design, const OpenElsewhere& busy) {
  Text text = design + " IS OPEN IN ANOTHER RUN";
  if (busy.pid) text += " (PROCESS " + std::to_string(*busy.pid) + ")";
  return text;
}

Text lockFailedMessage(const Text& design) { return design + " CANNOT BE LOCKED, NOTHING IS WRITTEN"; }

std::string openElsewhereLine(const OpenElsewhere& busy) {
  std::string line = busy.file.string() + " is open in another run";
  if (busy.pid) line += " (process " + std::to_string(*busy.pid) + ")";
  return line + "; no file was written";
}

DesignLocks::DesignLocks(const std::vector<std::filesystem::path>& files) {
  for (const std::filesystem::path& file : files) {
    // A file named twice is locked once: a second lock of this run's own
    // would find it busy.
    std::filesystem::path resolved = FileLock::resolved(file);
    bool again = false;
    for (const FileLock& held : held_) again = again || held.file() == resolved;
    if (again) continue;
    FileLock lock(std::move(resolved), FileLock::Resolved{});
    if (lock.state() == FileLock::State::Busy) {
      refused_ = OpenElsewhere{lock.file(), lock.holder()};
      release();
      return;
    }
    if (lock.state() == FileLock::State::Failed) {
      failed_ = LockFailed{lock.failure() + "; no file was written", lock.failureReason()};
      release();
      return;
    }
    held_.push_back(std::move(lock));
  }
}

void DesignLocks::release() {
  for (FileLock& lock : held_) lock.release();
  held_.clear();
}

}  // namespace varnok
