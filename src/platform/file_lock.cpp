#include "platform/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.hpp"

namespace varnok {

namespace fs = std::filesystem;

namespace {

// The process holding a flock on the file open as `fd`, from the kernel's
// table of locks: a line such as "1: FLOCK  ADVISORY  WRITE 4711 fe:01:1234
// 0 EOF" names the holder's pid and the file's device and inode. Lines of
// runs still waiting ("1: -> FLOCK ...") are not holders.
std::optional<pid_t> flockHolder(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::nullopt;
  char where[64];
  std::snprintf(where, sizeof where, "%02x:%02x:%llu", ::major(st.st_dev), ::minor(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  // Read with stdio: the C++ streams would bring their locale machinery
  // into the program's start for a path taken only when the lock is busy.
  std::FILE* locks = std::fopen("/proc/locks", "re");
  if (!locks) return std::nullopt;
  std::optional<pid_t> holder;
  char line[256];
  while (!holder && std::fgets(line, sizeof line, locks)) {
    char kind[16] = {}, pidText[24] = {}, found[64] = {};
    if (std::sscanf(line, "%*s %15s %*s %*s %23s %63s", kind, pidText, found) != 3) continue;
    if (std::strcmp(kind, "FLOCK") != 0 || std::strcmp(found, where) != 0) continue;
    char* end = nullptr;
    const long pid = std::strtol(pidText, &end, 10);
    if (end != pidText && *end == '\0' && pid > 0 && pid < (1L << 30)) holder = static_cast<pid_t>(pid);
  }
  std::fclose(locks);
  return holder;
}

// The lock file a holder removes on release may be opened by a second run
// just before; the lock that run then gets is on a file no longer in the
// folder. True when the file open as `held` (what fstat said of it) is
// still the file the name stands for.
bool stillNamed(const struct stat& held, const fs::path& lockFile) {
  struct stat named {};
  return ::stat(lockFile.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The lock files this process holds. An exit through std::exit (a stop
// signal ends the program from its key wait) unwinds no FileLock; it still
// runs this list's remover.
std::vector<fs::path>& heldLockFiles() {
  static std::vector<fs::path> files;
  return files;
}

extern "C" void removeHeldLockFiles() {
  for (const fs::path& f : heldLockFiles()) ::unlink(f.c_str());
  heldLockFiles().clear();
}

void noteHeld(const fs::path& lockFile) {
  std::vector<fs::path>& files = heldLockFiles();
  // Registered after the list is made, so that it runs before the list is
  // destroyed.
  static const bool kRegistered = std::atexit(removeHeldLockFiles) == 0;
  (void)kRegistered;
  files.push_back(lockFile);
}

void noteReleased(const fs::path& lockFile) {
  std::vector<fs::path>& files = heldLockFiles();
  files.erase(std::remove(files.begin(), files.end(), lockFile), files.end());
}

}  // namespace

fs::path FileLock::lockFileFor(const fs::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".lock");
}

fs::path FileLock::resolved(const fs::path& file) {
  std::error_code ec;
  fs::path absolute = fs::absolute(file, ec);
  if (ec) return file;
  // A file that is there (the block file always is) is resolved by
  // realpath: one system call fewer than weakly_canonical, which asks
  // first whether the whole path exists.
  if (char* real = ::realpath(absolute.c_str(), nullptr)) {
    fs::path path(real);
    std::free(real);  // NOLINT(cppcoreguidelines-no-malloc): realpath's own allocation
    return path;
  }
  fs::path real = fs::weakly_canonical(absolute, ec);
  return ec ? absolute : real;
}

void FileLock::fail(const std::string& reason) {
  state_ = State::Failed;
  failureReason_.clear();
  for (char c : reason) failureReason_ += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  failure_ = "cannot lock " + file_.string() + " (lock file " + lockFile_.string() + "): " + reason;
}

FileLock::FileLock(const fs::path& file) : FileLock(resolved(file), Resolved{}) { removeLeftovers(); }

FileLock::FileLock(fs::path resolvedFile, Resolved) : file_(std::move(resolvedFile)) {
  lockFile_ = lockFileFor(file_);
  // Without blocking: a FIFO put in the lock file's place must not hold the
  // open for ever.
  const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  for (;;) {
    int fd = ::open(lockFile_.c_str(), O_RDWR | O_CREAT | flags, 0666);
    if (fd < 0 && errno == EACCES) {
      // Someone else's lock file in a shared folder still locks.
      fd = ::open(lockFile_.c_str(), O_RDONLY | flags);
    }
    if (fd < 0) {
      const int error = errno;
      // A folder this run cannot write in, or one still to be made: nobody
      // holds a lock there, and this run's save there fails or makes it.
      // Someone else's lock file this run may not even read, in a folder it
      // can write in, is no such case.
      const bool folderWritable = ::access(lockFile_.parent_path().c_str(), W_OK) == 0;
      if ((error == EACCES && !folderWritable) || error == EROFS || error == ENOENT) return;
      // ELOOP: O_NOFOLLOW met a link in the lock file's place.
      fail(error == ELOOP ? "a symbolic link is in the lock file's place" : std::strerror(error));
      return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      fail("the lock file is not a regular file");
      return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EWOULDBLOCK) {
        state_ = State::Busy;
        holder_ = flockHolder(fd);
      } else if (error != EINTR) {
        fail(std::strerror(error));
      }
      ::close(fd);
      if (error == EINTR) continue;
      return;
    }
    if (!stillNamed(st, lockFile_)) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    state_ = State::Held;
    noteHeld(lockFile_);
    return;
  }
}

void FileLock::release() {
  if (state_ != State::Held) return;
  // Removed while still locked: a run waiting on this lock file finds it
  // gone and makes a new one.
  ::unlink(lockFile_.c_str());
  noteReleased(lockFile_);
  ::close(fd_);
  fd_ = -1;
  state_ = State::Unprotected;
}

FileLock::~FileLock() { release(); }

FileLock::FileLock(FileLock&& other) noexcept
    : file_(std::move(other.file_)),
      lockFile_(std::move(other.lockFile_)),
      state_(other.state_),
      holder_(other.holder_),
      fd_(other.fd_) {
  other.fd_ = -1;
  other.state_ = State::Unprotected;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
    file_ = std::move(other.file_);
    lockFile_ = std::move(other.lockFile_);
    state_ = other.state_;
    holder_ = other.holder_;
    fd_ = other.fd_;
    other.fd_ = -1;
    other.state_ = State::Unprotected;
  }
  return *this;
}

}  // namespace varnok
