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
// the design. Every exit of the program removes the lock files it holds,
// also one through std::exit (a stop signal), which unwinds nothing.
//
// Only a folder this run cannot write in (or one not yet made) leaves a
// file Unprotected: nothing of this run can be saved there either. A lock
// file that is in the way (a link, a directory, a name too long for the
// host) or a lock the system refuses Failed: the run must write nothing.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files.hpp"

namespace varnok {

class FileLock {
 public:
  enum class State {
    Held,         // this run may write the file
    Busy,         // another run holds it
    Unprotected,  // no lock file can be made beside it (a read-only or missing folder)
    Failed,       // the lock file is there but cannot be locked: the file must not be written
  };

  // Tries once, without waiting. Links and relative names are resolved
  // first, so every name of one file shares one lock. Once it is held, the
  // temporaries a killed run's save left beside the file are removed (only
  // a run holding the lock may).
  explicit FileLock(const std::filesystem::path& file);
  // The same for a name that resolved() gave: it is not resolved again, and
  // the leftover temporaries stay until the holder asks (removeLeftovers),
  // so that a program can keep the directory scan for after its first
  // screen.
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
  // Why the lock could not be taken, when it Failed (the host's lock file
  // and the reason, one line).
  const std::string& failure() const { return failure_; }
  // The reason alone, as the message area shows it.
  const std::string& failureReason() const { return failureReason_; }
  // The file the lock is for, as resolved.
  const std::filesystem::path& file() const { return file_; }
  // Gives the lock up and removes the lock file; nothing when not Held.
  void release();
  // Removes the leftover temporaries (only a killed run of this file can
  // have left them); nothing when not Held.
  void removeLeftovers() const {
    if (state_ == State::Held) removeLeftoverTemporaries(file_);
  }

  static std::filesystem::path lockFileFor(const std::filesystem::path& file);
  // The one name of a file that its lock goes by.
  static std::filesystem::path resolved(const std::filesystem::path& file);

 private:
  void fail(const std::string& reason);
  std::filesystem::path file_;
  std::filesystem::path lockFile_;
  State state_ = State::Unprotected;
  std::optional<pid_t> holder_;
  std::string failure_;
  std::string failureReason_;
  int fd_ = -1;
};

}  // namespace varnok
