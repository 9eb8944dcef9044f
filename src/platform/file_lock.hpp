// One writer per file. A run that will write a file holds the kernel's
// advisory lock (flock) on a lock file beside it for as long as it runs:
// the kernel lets go of it however the run ends, so a killed run never
// leaves a stale lock. The lock is not taken on the file itself, because a
// save replaces the file by a rename and a lock on the old file would not
// cover the new one.
//
// The lock file of "SALES/ORDERS.CTR" is "SALES/.ORDERS.CTR.lock". It stays
// empty: a second run asks the kernel who holds the lock (/proc/locks), so
// that it can say who has the file open, and nothing is written before the
// first screen. It is removed when the lock is given up. Its name
// starts with a dot, which no DOS name does: it is never taken for a file of
// the design.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace varnok {

class FileLock {
 public:
  enum class State {
    Held,         // this run may write the file
    Busy,         // another run holds it
    Unprotected,  // no lock file can be made beside it (a read-only or missing folder)
  };

  // Tries once, without waiting. Links and relative names are resolved
  // first, so every name of one file shares one lock.
  explicit FileLock(const std::filesystem::path& file);
  // The same for a name that resolved() gave: it is not resolved again.
  struct Resolved {};
  FileLock(std::filesystem::path resolvedFile, Resolved);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }
  // The process that holds the lock, when it is Busy and the kernel says.
  std::optional<pid_t> holder() const { return holder_; }
  // The file the lock is for, as resolved.
  const std::filesystem::path& file() const { return file_; }
  // Gives the lock up and removes the lock file; nothing when not Held.
  void release();

  static std::filesystem::path lockFileFor(const std::filesystem::path& file);
  // The one name of a file that its lock goes by.
  static std::filesystem::path resolved(const std::filesystem::path& file);

 private:
  std::filesystem::path file_;
  std::filesystem::path lockFile_;
  State state_ = State::Unprotected;
  std::optional<pid_t> holder_;
  int fd_ = -1;
};

}  // namespace varnok
