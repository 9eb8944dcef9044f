#include "platform/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/files.hpp"

namespace varnok {

namespace fs = std::filesystem;

namespace {

std::optional<pid_t> pidIn(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return std::nullopt;
  long pid = 0;
  for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
    pid = pid * 10 + (text[i] - '0');
    if (pid > 1 << 30) return std::nullopt;
  }
  if (pid <= 0) return std::nullopt;
  return static_cast<pid_t>(pid);
}

// The lock file a holder removes on release may be opened by a second run
// just before; the lock that run then gets is on a file no longer in the
// folder. True when `fd` is still the file the name stands for.
bool stillNamed(int fd, const fs::path& lockFile) {
  struct stat held {
  }, named{};
  return ::fstat(fd, &held) == 0 && ::stat(lockFile.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

fs::path FileLock::lockFileFor(const fs::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".lock");
}

fs::path FileLock::resolved(const fs::path& file) {
  std::error_code ec;
  fs::path absolute = fs::absolute(file, ec);
  if (ec) return file;
  fs::path real = fs::weakly_canonical(absolute, ec);
  return ec ? absolute : real;
}

FileLock::FileLock(const fs::path& file) : file_(resolved(file)) {
  lockFile_ = lockFileFor(file_);
  for (;;) {
    bool writable = true;
    int fd = ::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno == EACCES) {
      // Someone else's lock file in a shared folder still locks.
      writable = false;
      fd = ::open(lockFile_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) return;  // Unprotected: nobody can make a lock file here either
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EINTR) {
        ::close(fd);
        continue;
      }
      if (error == EWOULDBLOCK) {
        state_ = State::Busy;
        holder_ = pidIn(fd);
      }
      ::close(fd);
      return;
    }
    if (!stillNamed(fd, lockFile_)) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    state_ = State::Held;
    if (writable) {
      const std::string pid = std::to_string(::getpid()) + "\n";
      if (::ftruncate(fd, 0) == 0) (void)::pwrite(fd, pid.data(), pid.size(), 0);
    }
    // Only a killed run of this file can have left these.
    removeLeftoverTemporaries(file_);
    return;
  }
}

void FileLock::release() {
  if (state_ != State::Held) return;
  // Removed while still locked: a run waiting on this lock file finds it
  // gone and makes a new one.
  ::unlink(lockFile_.c_str());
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
