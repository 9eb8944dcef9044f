#include "platform/file_lock.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/files.hpp"

namespace varnok {
namespace {

namespace fs = std::filesystem;

class LockFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/varnok-lock-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root = tmpl;
    std::ofstream(root / "ORDERS.CTR") << "relations";
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

// A second lock on the file, from this process or any other, is refused and
// names the holder; once given up the lock file is gone and the next run
// gets the lock.
TEST_F(LockFolder, OneHolderAtATime) {
  FileLock first(root / "ORDERS.CTR");
  ASSERT_EQ(first.state(), FileLock::State::Held);
  const fs::path lockFile = root / ".ORDERS.CTR.lock";
  EXPECT_EQ(FileLock::lockFileFor(first.file()), lockFile);
  // Nothing is written into it: the kernel names the holder.
  EXPECT_EQ(readHostFile(lockFile), "");

  FileLock second(root / "ORDERS.CTR");
  EXPECT_EQ(second.state(), FileLock::State::Busy);
  EXPECT_EQ(second.holder(), ::getpid());
  second.release();  // not held: the holder's lock stays
  EXPECT_EQ(FileLock(root / "ORDERS.CTR").state(), FileLock::State::Busy);

  first.release();
  EXPECT_FALSE(fs::exists(lockFile));
  FileLock third(root / "ORDERS.CTR");
  EXPECT_EQ(third.state(), FileLock::State::Held);
}

// Every name of one file shares its lock: a relative name, a link.
TEST_F(LockFolder, NamesOfOneFileShareTheLock) {
  fs::create_symlink(root / "ORDERS.CTR", root / "LINK.CTR");
  FileLock held(root / "ORDERS.CTR");
  ASSERT_EQ(held.state(), FileLock::State::Held);
  EXPECT_EQ(FileLock(root / "LINK.CTR").state(), FileLock::State::Busy);
  EXPECT_EQ(FileLock(root / "." / "ORDERS.CTR").state(), FileLock::State::Busy);
  EXPECT_EQ(FileLock(root / "OTHER.CTR").state(), FileLock::State::Held);
}

// A lock file that a killed run left behind locks nothing: the kernel let go
// of its lock with the process. One held by another tool is busy too, and
// the kernel names that tool's process.
TEST_F(LockFolder, LeftoverLockFileIsNoLockAndForeignHoldersCount) {
  std::ofstream(root / ".ORDERS.CTR.lock") << "999999\n";
  {
    FileLock lock(root / "ORDERS.CTR");
    EXPECT_EQ(lock.state(), FileLock::State::Held);
  }
  EXPECT_FALSE(fs::exists(root / ".ORDERS.CTR.lock"));

  std::ofstream(root / ".ORDERS.CTR.lock").flush();
  const int fd = ::open((root / ".ORDERS.CTR.lock").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  FileLock lock(root / "ORDERS.CTR");
  EXPECT_EQ(lock.state(), FileLock::State::Busy);
  EXPECT_EQ(lock.holder(), ::getpid());
  ::close(fd);
}

// Where no lock file can be made nobody can hold one: the run goes on
// unprotected, and its save fails there on its own.
TEST_F(LockFolder, MissingFolderLeavesTheFileUnprotected) {
  FileLock lock(root / "NOSUCH" / "ORDERS.CTR");
  EXPECT_EQ(lock.state(), FileLock::State::Unprotected);
  EXPECT_FALSE(fs::exists(root / "NOSUCH"));
}

// A lock file that is in the way, or a name the host cannot hold, is no
// reason to write unlocked: the lock Failed, says why, and nothing of the
// obstacle is touched.
TEST_F(LockFolder, ALockThatCannotBeTakenFailsAndSaysWhy) {
  const fs::path lockFile = root / ".ORDERS.CTR.lock";
  const std::string longName(250, 'L');
  const struct Case {
    const char* what;
    std::function<void()> place;
    fs::path file;
    std::string reason;
  } cases[] = {
      {"a dangling link", [&] { fs::create_symlink(root / "nowhere", lockFile); }, root / "ORDERS.CTR",
       "A SYMBOLIC LINK IS IN THE LOCK FILE'S PLACE"},
      {"a directory", [&] { fs::create_directory(lockFile); }, root / "ORDERS.CTR", "IS A DIRECTORY"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lockFile.c_str(), 0600), 0); }, root / "ORDERS.CTR",
       "THE LOCK FILE IS NOT A REGULAR FILE"},
      {"a name too long", [] {}, root / longName, "FILE NAME TOO LONG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.place();
    const FileLock lock(c.file);
    EXPECT_EQ(lock.state(), FileLock::State::Failed);
    EXPECT_EQ(lock.failureReason(), c.reason);
    EXPECT_EQ(lock.failure().rfind("cannot lock " + c.file.string(), 0), 0u) << lock.failure();
    std::error_code ec;
    const bool placed = fs::symlink_status(lockFile, ec).type() != fs::file_type::not_found;
    EXPECT_EQ(placed, c.file == root / "ORDERS.CTR");
    fs::remove(lockFile, ec);
  }
}

// The holder clears what a killed save of the file left.
TEST_F(LockFolder, TakingTheLockRemovesLeftoverTemporaries) {
  std::ofstream(root / ".ORDERS.CTR.tmp4242-0") << "half";
  FileLock lock(root / "ORDERS.CTR");
  ASSERT_EQ(lock.state(), FileLock::State::Held);
  EXPECT_FALSE(fs::exists(root / ".ORDERS.CTR.tmp4242-0"));
  EXPECT_EQ(readHostFile(root / "ORDERS.CTR"), "relations");

  // Or later, when the holder asks; a run refused the lock removes nothing.
  lock.release();
  std::ofstream(root / ".ORDERS.CTR.tmp4242-1") << "half";
  FileLock later(FileLock::resolved(root / "ORDERS.CTR"), FileLock::Resolved{});
  ASSERT_EQ(later.state(), FileLock::State::Held);
  EXPECT_TRUE(fs::exists(root / ".ORDERS.CTR.tmp4242-1"));
  const FileLock refused(FileLock::resolved(root / "ORDERS.CTR"), FileLock::Resolved{});
  ASSERT_EQ(refused.state(), FileLock::State::Busy);
  refused.removeLeftovers();
  EXPECT_TRUE(fs::exists(root / ".ORDERS.CTR.tmp4242-1"));
  later.removeLeftovers();
  EXPECT_FALSE(fs::exists(root / ".ORDERS.CTR.tmp4242-1"));
}

}  // namespace
}  // namespace varnok
