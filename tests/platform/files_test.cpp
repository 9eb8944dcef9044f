/*
 * Exercises DOS path parsing, the file stores built on it, and the text and record files that run
 * over a store. A DOS name is taken apart into drive and components, then resolved either to a
 * host path below a drive folder or to a key in memory. The host tests work on real files in a
 * temporary folder and swap single system calls for failing ones; the text and record tests mostly
 * use the in-memory store. Text and record files buffer what they are given and save it at close
 * or destruction, so checks of saved bytes come after that point.
 */
#include "platform/files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>

#include "support/temp_files.hpp"

namespace varnok {
namespace {

namespace fs = std::filesystem;

// A fresh host folder per test, removed afterwards.
class HostFolder : public ::testing::Test {
 protected:
  // The name has to be a writable array because mkdtemp replaces the X's in place. A fatal failure
  // here makes gtest skip the test body, so no test runs with an empty root.
  void SetUp() override {
    char tmpl[] = "/tmp/varnok-files-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    // Some tests take write permission away from folders and files, and without it a normal user
    // could not delete what a locked folder holds. Each folder gets its rights back before the
    // iterator steps into it. The error_code overloads keep a failed cleanup from throwing.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto& e : fs::recursive_directory_iterator(root, ec))
      fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  // Makes the folders above the file first. An existing file is cut to nothing and refilled in
  // place, which is how tests change a file behind a reader's back.
  void make(const fs::path& rel, const std::string& bytes) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << bytes;
  }
  // Sorted because a directory iterator gives no particular order. Names that begin with a dot are
  // included, so a temporary left by a save shows up in the comparison.
  std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path root;
};

// The message of the FileError that f throws, or "" when it throws nothing. Any other exception
// passes through and fails the test.
std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const FileError& e) {
    return e.what();
  }
  return "";
}

// ------------------------------------------------------------- DOS paths

TEST(DosPath, TakesDriveAndComponentsApart) {
  // The drive letter comes back in upper case, or as 0 when the path has none, while components
  // keep their spelling. A leading backslash leaves no trace and "." components drop out:
  // "D:.\SALES\.\A B.DAT" gives 'D' with "SALES" and "A B.DAT".
  struct Case {
    const char* path;
    char drive;
    std::vector<std::string> components;
  } cases[] = {
      {"C:\\SALES\\ORDERS.CTR", 'C', {"SALES", "ORDERS.CTR"}},
      {"c:Orders.cts", 'C', {"Orders.cts"}},
      {"ORDERS.PRC", 0, {"ORDERS.PRC"}},
      {"\\GEN\\X.DAT", 0, {"GEN", "X.DAT"}},
      {"D:.\\SALES\\.\\A B.DAT", 'D', {"SALES", "A B.DAT"}},
  };
  for (const Case& c : cases) {
    DosPath p = DosPath::parse(c.path);
    EXPECT_EQ(p.drive, c.drive) << c.path;
    EXPECT_EQ(p.components, c.components) << c.path;
  }
}

// Refused are paths that name no file, any "..", empty components such as a doubled or trailing
// backslash, a forward slash, a tab, a wildcard, a drive that is no letter and a second colon.
TEST(DosPath, RefusesNamesThatCannotBeFiles) {
  for (const char* bad : {"", "C:", "C:\\", "C:\\..\\X.DAT", "..", "C:SALES\\..\\X", "C:\\\\X", "C:\\X\\", "C:\\A/B",
                          "C:\\A\tB", "1:X.DAT", "C:\\A:B", "C:X?.DAT"}) {
    EXPECT_THROW(DosPath::parse(bad), FileError) << bad;
  }
  // The explicit length carries the NUL into the string. Without it the text would stop at "C:\A",
  // which is a valid name, and nothing would be thrown.
  EXPECT_THROW(DosPath::parse(std::string("C:\\A\0B", 6)), FileError);
}

// ------------------------------------------------------------- host files

TEST_F(HostFolder, MatchesExistingNamesWithoutRegardToCase) {
  make("Sales/Orders.ctr", "data");
  HostFiles files(root);
  // Both components differ in case from the request, so the folder and the file each have to be
  // matched against what is on disk.
  EXPECT_EQ(files.hostPath("C:\\SALES\\ORDERS.CTR"), root / "Sales" / "Orders.ctr");
  EXPECT_EQ(files.read("c:\\sales\\ORDERS.ctr"), "data");
  EXPECT_TRUE(files.exists("C:SALES\\ORDERS.CTR"));
  // A new file keeps the spelling it was given, in the existing folder.
  files.write("C:\\SALES\\NEW.PRC", "x");
  EXPECT_TRUE(fs::is_regular_file(root / "Sales" / "NEW.PRC"));
  // A missing file reads as no value instead of an error, so callers can tell it from a file that
  // exists but cannot be read.
  EXPECT_EQ(files.read("C:\\SALES\\MISSING.DAT"), std::nullopt);
  EXPECT_FALSE(files.exists("C:\\SALES\\MISSING.DAT"));
}

TEST_F(HostFolder, RewritingAFileKeepsItsOnDiskSpelling) {
  make("orders.prc", "old");
  HostFiles files(root);
  files.write("C:ORDERS.PRC", "new");
  // On a host that distinguishes case, saving under the requested spelling would leave ORDERS.PRC
  // beside orders.prc, and later lookups would have two candidates.
  EXPECT_EQ(namesIn(root), std::vector<std::string>{"orders.prc"});
  EXPECT_EQ(readHostFile(root / "orders.prc"), "new");
}

TEST_F(HostFolder, DriveTableMapsLettersAndTheRestShareTheDefault) {
  make("main/A.DAT", "main");
  make("other/A.DAT", "other");
  // The table's letter is given in lower case and still serves both "D:" and "d:". E has no entry
  // and a bare name has no drive, so both fall back to the default folder.
  HostFiles files(root / "main", {{'d', root / "other"}});
  EXPECT_EQ(files.read("C:A.DAT"), "main");
  EXPECT_EQ(files.read("E:\\A.DAT"), "main");
  EXPECT_EQ(files.read("A.DAT"), "main");
  EXPECT_EQ(files.read("D:A.DAT"), "other");
  EXPECT_EQ(files.read("d:\\a.dat"), "other");
}

TEST_F(HostFolder, PathsNeverLeaveTheDriveFolder) {
  make("outside.dat", "secret");
  make("drive/keep.dat", "k");
  // The link leads from inside the drive folder to its parent, so "C:\UP\OUTSIDE.DAT" contains no
  // ".." and still ends outside. Checking the DOS text alone would let it through; the resolved
  // host path has to be checked too.
  fs::create_directory_symlink(root, root / "drive" / "up");
  fs::create_symlink(root / "outside.dat", root / "drive" / "link.dat");
  HostFiles files(root / "drive");
  EXPECT_THROW(files.read("C:..\\OUTSIDE.DAT"), FileError);
  EXPECT_THROW(files.read("C:\\UP\\OUTSIDE.DAT"), FileError);
  EXPECT_THROW(files.read("C:LINK.DAT"), FileError);
  EXPECT_THROW(files.write("C:\\UP\\NEW.DAT", "x"), FileError);
  EXPECT_THROW(files.remove("C:LINK.DAT"), FileError);
  // The refused write would have landed here, since the link points at root. It must be stopped
  // before anything is created, not only reported afterwards.
  EXPECT_FALSE(fs::exists(root / "NEW.DAT"));
  EXPECT_EQ(readHostFile(root / "outside.dat"), "secret");
}

TEST_F(HostFolder, WriteMakesFoldersOnlyInsideAnExistingDriveFolder) {
  // The object is made before either drive folder exists, so a folder's presence matters when a
  // path is used, not at construction. Folders below a drive folder are made on demand, but the
  // drive folder itself is not.
  HostFiles files(root / "drive", {{'D', root / "missing"}});
  fs::create_directory(root / "drive");
  files.write("C:\\NEW\\SUB\\X.DAT", "x");
  EXPECT_EQ(readHostFile(root / "drive" / "NEW" / "SUB" / "X.DAT"), "x");
  EXPECT_THROW(files.write("D:\\X.DAT", "x"), FileError);
  EXPECT_FALSE(fs::exists(root / "missing"));
}

// A reader's files: each path read once, the blocks of one run sharing
// what they read by host path, and nothing written.
TEST_F(HostFolder, AReaderReadsEachFileOnceAndWritesNone) {
  make("APP/SCREEN.ADM", "records");
  // Two separate stores over one folder, joined only by the shared reads. Whatever one reader has
  // read is what the other gets.
  HostFiles first(root), second(root);
  HostReads shared;
  ReadOnceFiles one(first, shared), other(second, shared);
  EXPECT_EQ(one.read("C:\\APP\\SCREEN.ADM"), "records");
  // Changed on disk after the first read: every later read, through either
  // reader and by another spelling of the same file, is the first's.
  make("APP/SCREEN.ADM", "changed");
  EXPECT_EQ(one.read("C:\\APP\\SCREEN.ADM"), "records");
  EXPECT_EQ(other.read("C:APP\\screen.adm"), "records");
  // Absence is an ordinary answer for a reader as well, while a path that cannot be parsed is
  // still an error.
  EXPECT_EQ(one.read("C:\\APP\\NONE.SEL"), std::nullopt);
  EXPECT_FALSE(one.exists("C:\\APP\\NONE.SEL"));
  EXPECT_NE(errorOf([&] { one.read("C:\\..\\X"); }), "");
  EXPECT_NE(errorOf([&] { one.write("C:\\APP\\SCREEN.ADM", "x"); }), "");
  EXPECT_NE(errorOf([&] { other.remove("C:\\APP\\SCREEN.ADM"); }), "");
  // A plain store sees the disk as it is, which shows that neither the refused write nor the
  // refused removal reached the file.
  EXPECT_EQ(HostFiles(root).read("C:\\APP\\SCREEN.ADM"), "changed");
  // A reader of its own reads the file as it is now, once.
  HostFiles third(root);
  // Without shared reads to join, the reader keeps its own: it starts from the current bytes,
  // "changed", and holds on to them after the next change.
  ReadOnceFiles alone(third);
  EXPECT_EQ(alone.read("C:\\APP\\SCREEN.ADM"), "changed");
  make("APP/SCREEN.ADM", "again");
  EXPECT_EQ(alone.read("C:\\APP\\SCREEN.ADM"), "changed");
}

TEST_F(HostFolder, RemovingAMissingFileFails) {
  make("A.DAT", "a");
  HostFiles files(root);
  // Removal matches names without regard to case like reading does, but a missing file is an error
  // here and not a quiet no-op.
  files.remove("C:a.dat");
  EXPECT_FALSE(fs::exists(root / "A.DAT"));
  EXPECT_THROW(files.remove("C:A.DAT"), FileError);
}

TEST_F(HostFolder, ReadingAFolderFails) {
  fs::create_directory(root / "SUB");
  HostFiles files(root);
  EXPECT_THROW(files.read("C:SUB"), FileError);
}

// ------------------------------------------------------------- atomic writes

TEST_F(HostFolder, AtomicWriteLeavesNoTemporaryFilesAndKeepsPermissions) {
  fs::path target = root / "block.json";
  writeHostFileAtomically(target, "one");
  // Sets mode 0640. A save puts a new file in the old one's place, so the mode has to be carried
  // over or the second write would fall back to a default.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  writeHostFileAtomically(target, "two");
  EXPECT_EQ(readHostFile(target), "two");
  EXPECT_EQ(namesIn(root), std::vector<std::string>{"block.json"});
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(HostFolder, AtomicWriteThroughALinkReplacesTheLinkedFile) {
  make("real.json", "old");
  fs::create_symlink(root / "real.json", root / "link.json");
  writeHostFileAtomically(root / "link.json", "new");
  // Renaming the temporary onto the path as given would replace the link with a regular file and
  // leave real.json with its old bytes. The link has to be followed first.
  EXPECT_TRUE(fs::is_symlink(root / "link.json"));
  EXPECT_EQ(readHostFile(root / "real.json"), "new");
}

TEST_F(HostFolder, FailedAtomicWriteLeavesTheOldFileIntact) {
  // Root may write anywhere, so as root this case runs again as nobody, in a
  // folder of its own, from a copy of this program that nobody can reach.
  const bool unprivileged = std::getenv("VARNOK_UNPRIVILEGED_RUN") != nullptr;
  if (::geteuid() == 0 && !unprivileged) {
    const fs::path self = testing::runnableByAnyone(fs::read_symlink("/proc/self/exe"));
    // setpriv drops the user, the group and the extra groups, and the variable tells the child not
    // to start another child. The filter limits it to this one test, and "cd /" gives it a working
    // folder that it may enter.
    const std::string command =
        "cd / && setpriv --reuid=nobody --regid=nogroup --clear-groups env VARNOK_UNPRIVILEGED_RUN=1 '" +
        self.string() + "' --gtest_filter=HostFolder.FailedAtomicWriteLeavesTheOldFileIntact 2>&1";
    std::FILE* child = ::popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string said;
    char buf[4096];
    // The pipe is read to its end before pclose waits for the child, since a child blocked on a
    // full pipe would not finish.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, child)) > 0;) said.append(buf, n);
    EXPECT_EQ(::pclose(child), 0) << said;
    // Exit status 0 is not enough, because a run that skipped the test or matched none also ends
    // with it. Only the count of one passed test proves that the case ran.
    EXPECT_NE(said.find("[  PASSED  ] 1 test"), std::string::npos) << said;
    return;
  }
  make("locked/block.json", "good");
  // Read and execute still let the old file be listed and opened, but no temporary can be created
  // in the folder and no name in it replaced.
  fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  // Some users may write in spite of the mode, and then the case proves nothing and is skipped. In
  // the child run a skip would hide a broken setup, so there it counts as a failure.
  if (::access((root / "locked").c_str(), W_OK) == 0) {
    ASSERT_FALSE(unprivileged) << "the locked folder stays writable for the unprivileged run";
    GTEST_SKIP() << "folder stays writable (a user who may write anywhere)";
  }
  EXPECT_THROW(writeHostFileAtomically(root / "locked" / "block.json", "bad"), FileError);
  EXPECT_EQ(readHostFile(root / "locked" / "block.json"), "good");
  EXPECT_EQ(namesIn(root / "locked"), std::vector<std::string>{"block.json"});
}

TEST_F(HostFolder, WriteFailingHalfwayLeavesTheOldFileIntact) {
  make("block.json", "good");
  // A file size limit makes the write itself fail part way, even for root.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the size limit also raises SIGXFSZ, which ends the process by default. With the
  // signal ignored, write returns an error that the save can report.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be
  // restored without privileges.
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The error is kept as a string so that the limit and the signal handler are back in place
  // before any check runs or reports. Of the 5000 bytes at most 1000 fit under the limit.
  std::string error = errorOf([&] { writeHostFileAtomically(root / "block.json", std::string(5000, 'x')); });
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_NE(error, "");
  EXPECT_EQ(readHostFile(root / "block.json"), "good");
  EXPECT_EQ(namesIn(root), std::vector<std::string>{"block.json"});
}

TEST_F(HostFolder, AtomicWriteOverAFolderFailsAndCleansUp) {
  fs::create_directory(root / "dir");
  make("dir/inside", "x");
  EXPECT_THROW(writeHostFileAtomically(root / "dir", "bad"), FileError);
  // A file cannot take the place of a folder, and the refusal must not leave a temporary next to
  // it.
  EXPECT_EQ(namesIn(root), std::vector<std::string>{"dir"});
}

// The disk fills up part way: the system took some bytes, then refuses.
TEST_F(HostFolder, FullDiskFailsTheWriteWithItsReasonAndKeepsTheOldFile) {
  make("SALES/ORDERS.CTR", "good");
  int calls = 0;
  HostFiles files(root, {}, {.write = [&](int fd, const char* data, size_t size) -> ssize_t {
                    // The first two calls take 10 bytes each, so 20 of the 5000 bytes are written
                    // before the third call is refused.
                    if (++calls > 2) {
                      errno = ENOSPC;
                      return -1;
                    }
                    return ::write(fd, data, std::min<size_t>(size, 10));
                  }});
  try {
    files.write("C:\\SALES\\ORDERS.CTR", std::string(5000, 'x'));
    ADD_FAILURE() << "the write went through";
  } catch (const FileError& e) {
    EXPECT_EQ(e.systemCode(), ENOSPC);
    EXPECT_EQ(e.reason(), "NO SPACE LEFT ON DEVICE");
  }
  // Three calls mean that the save carried on after each short write and gave up at the first
  // refusal without trying again.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(readHostFile(root / "SALES" / "ORDERS.CTR"), "good");
  EXPECT_EQ(namesIn(root / "SALES"), std::vector<std::string>{"ORDERS.CTR"});
  // The failure is thrown and also kept in the store's list, with the host path and the system's
  // own wording.
  EXPECT_EQ(files.failedWrites(), std::vector<std::string>{"cannot write " + (root / "SALES" / "ORDERS.CTR").string() +
                                                           ": No space left on device"});
}

// Each step of a save that the system can refuse fails the save with the
// system's reason and leaves the old file and nothing else: without the sync
// a crash after the rename could leave an empty file in place of a good one.
TEST_F(HostFolder, EveryRefusedStepOfASaveFailsItAndKeepsTheOldFile) {
  // Each case replaces one system call with a function that sets errno and returns -1. The steps
  // before it have to work for the save to get that far. EXDEV is the error a rename gives across
  // two file systems.
  struct Case {
    const char* step;
    SystemCalls calls;
    int error;
  } cases[] = {
      {"write", {.write = [](int, const char*, size_t) -> ssize_t { return errno = EIO, -1; }}, EIO},
      {"sync", {.sync = [](int) { return errno = EIO, -1; }}, EIO},
      {"rename", {.rename = [](const char*, const char*) { return errno = EXDEV, -1; }}, EXDEV},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.step);
    make("SALES/ORDERS.CTR", "good");
    bool called = false;
    SystemCalls calls = c.calls;
    // Wrapped, so that a save that skips the step is seen.
    if (calls.write)
      calls.write = [&, step = calls.write](int fd, const char* d, size_t n) { return called = true, step(fd, d, n); };
    // The capture copies the old function before the assignment replaces it. A wrapper that called
    // calls.sync through the reference would call itself without end.
    if (calls.sync) calls.sync = [&, step = calls.sync](int fd) { return called = true, step(fd); };
    if (calls.rename)
      calls.rename = [&, step = calls.rename](const char* a, const char* b) { return called = true, step(a, b); };
    HostFiles files(root, {}, calls);
    try {
      files.write("C:\\SALES\\ORDERS.CTR", "new bytes");
      ADD_FAILURE() << "the save went through";
    } catch (const FileError& e) {
      EXPECT_EQ(e.systemCode(), c.error);
    }
    EXPECT_TRUE(called);
    EXPECT_EQ(readHostFile(root / "SALES" / "ORDERS.CTR"), "good");
    EXPECT_EQ(namesIn(root / "SALES"), std::vector<std::string>{"ORDERS.CTR"});
    EXPECT_EQ(files.failedWrites().size(), 1u);
  }
}

// A read the system breaks off part way is a failure, never the bytes read
// so far taken for the whole file.
TEST_F(HostFolder, ReadFailingPartWayIsAFailureNotAShortFile) {
  make("SALES/ORDERS.CTR", std::string(5000, 'x'));
  int reads = 0;
  HostFiles files(root, {}, {.read = [&](int fd, char* data, size_t size) -> ssize_t {
                    // The first read gives 100 of the 5000 bytes and the second breaks off with
                    // EIO. A reader that took any result below 1 for the end of the file would
                    // return those 100 bytes as the whole.
                    if (++reads > 1) return errno = EIO, -1;
                    return ::read(fd, data, std::min<size_t>(size, 100));
                  }});
  try {
    files.read("C:\\SALES\\ORDERS.CTR");
    ADD_FAILURE() << "the read went through";
  } catch (const FileError& e) {
    EXPECT_EQ(e.systemCode(), EIO);
  }
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(*HostFiles(root).read("C:\\SALES\\ORDERS.CTR"), std::string(5000, 'x'));
}

// Code 0 stands for no system error and has no text. A FileError made from a message alone has an
// empty reason too, so callers must fall back on its what().
TEST(FileErrors, ReasonIsTheSystemsDescriptionInUpperCase) {
  EXPECT_EQ(systemReason(EACCES), "PERMISSION DENIED");
  EXPECT_EQ(systemReason(ENOSPC), "NO SPACE LEFT ON DEVICE");
  EXPECT_EQ(systemReason(EISDIR), "IS A DIRECTORY");
  EXPECT_EQ(systemReason(0), "");
  EXPECT_EQ(FileError("bad name").reason(), "");
}

// A killed save leaves its temporary; the next holder of the file's lock
// removes it, and only it.
TEST_F(HostFolder, LeftoverTemporariesOfOneFileAreRemoved) {
  // Only names of the form ".ORDERS.CTR.tmp", digits, "-", digits belong to a save of this file,
  // so tmp123-0 and tmp9-17 go. The others each miss one part: the second number, digits in the
  // first, the tmp mark, the right file name or the leading dot.
  for (const char* name : {"ORDERS.CTR", ".ORDERS.CTR.tmp123-0", ".ORDERS.CTR.tmp9-17", ".ORDERS.CTR.tmp12",
                           ".ORDERS.CTR.tmpx-1", ".ORDERS.CTR.lock", ".OTHER.CTR.tmp1-2", "ORDERS.CTR.tmp1-2"})
    make(name, "x");
  removeLeftoverTemporaries(root / "ORDERS.CTR");
  EXPECT_EQ(namesIn(root), (std::vector<std::string>{".ORDERS.CTR.lock", ".ORDERS.CTR.tmp12", ".ORDERS.CTR.tmpx-1",
                                                     ".OTHER.CTR.tmp1-2", "ORDERS.CTR", "ORDERS.CTR.tmp1-2"}));
}

// Whatever the file's length says, every byte arrives: an empty file, one
// holding NULs and high bytes, one past the first guess of a file without a
// length, and a file the kernel reports as empty that is not.
TEST_F(HostFolder, ReadingGivesEveryByteWhateverTheLength) {
  // The length is spelled out because the text holds a NUL, where a plain conversion would stop
  // after "a".
  std::string odd("a\0b\xff\r\n", 6);
  std::string big(200000, 'x');
  // Marks spread through the file with values that depend on their position, such as 244 at offset
  // 997, so a block lost, repeated or put in the wrong place changes the comparison.
  for (size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>(i % 251);
  for (const std::string& bytes : {std::string(), odd, big}) {
    make("f.dat", bytes);
    EXPECT_EQ(readHostFile(root / "f.dat"), bytes) << bytes.size() << " bytes";
  }
  const std::string status = readHostFile("/proc/self/status");
  EXPECT_NE(status.find("VmRSS:"), std::string::npos);
}

// Only a regular file is read, and only one no longer than its limit:
// anything else is refused at once, in one line that names the file and
// says what it is, never waited on (a FIFO) or read whole (a device, a
// sparse file of a gigabyte).
TEST_F(HostFolder, HostileFilesAreRefusedBeforeTheyAreRead) {
  // Nobody ever opens the other end of this FIFO, so a plain open for reading would wait forever
  // and hang the test.
  ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0600), 0);
  fs::create_directory(root / "dir");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", (root / "sock").c_str());
  // bind is what creates the socket's name in the folder. Closing the socket later does not remove
  // it; the folder's cleanup does.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  make("sparse", "");
  // Extends the file to 1073741824 bytes without storing any data, so the size check is tried at a
  // gigabyte without using the disk space.
  ASSERT_EQ(::truncate((root / "sparse").c_str(), 1LL << 30), 0);
  make("ten", "0123456789");
  const struct Case {
    fs::path file;
    size_t limit;
    std::string said;
    Text reason;
  } cases[] = {
      {root / "fifo", kMaxBlockFileBytes, "a FIFO, not a regular file", "A FIFO, NOT A REGULAR FILE"},
      {root / "dir", kMaxBlockFileBytes, "a directory, not a regular file", "A DIRECTORY, NOT A REGULAR FILE"},
      {root / "sock", kMaxBlockFileBytes, "a socket, not a regular file", "A SOCKET, NOT A REGULAR FILE"},
      {"/dev/zero", kMaxKeyScriptBytes, "a character device, not a regular file",
       "A CHARACTER DEVICE, NOT A REGULAR FILE"},
      {root / "sparse", kMaxDesignFileBytes, "too large (1073741824 bytes, at most 16777216)",
       "TOO LARGE (1073741824 BYTES, AT MOST 16777216)"},
      {root / "ten", 9, "too large (10 bytes, at most 9)", "TOO LARGE (10 BYTES, AT MOST 9)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    try {
      readHostFile(c.file, c.limit);
      ADD_FAILURE() << "read";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot read " + c.file.string() + ": " + c.said);
      EXPECT_EQ(e.reason(), c.reason);
    }
  }
  ::close(sock);
  // The limit is inclusive: the same ten bytes that were refused at a limit of 9 are read at 10.
  EXPECT_EQ(readHostFile(root / "ten", 10), "0123456789");
  // No limit at all (a program copied whatever its size), through the
  // growing read of a file the kernel says is empty.
  EXPECT_NE(readHostFile("/proc/self/status", std::numeric_limits<size_t>::max()).find("VmRSS:"), std::string::npos);
}

// What is not a regular file, or is one its owner may not write (read-only,
// as on DOS), is never replaced, whoever runs the program; a file that is
// replaced keeps its mode and its owner.
TEST_F(HostFolder, SavesReplaceOnlyWritableRegularFilesAndKeepModeAndOwner) {
  ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0600), 0);
  fs::create_directory(root / "dir");
  make("readonly", "kept");
  // No write bit for anyone. For root the system would still allow the write, so the refusal has
  // to come from the file's mode and not from asking whether access is possible.
  fs::permissions(root / "readonly", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const struct Case {
    const char* name;
    Text reason;
  } cases[] = {
      {"fifo", "A FIFO, NOT A REGULAR FILE"},
      {"dir", "A DIRECTORY, NOT A REGULAR FILE"},
      {"readonly", "READ-ONLY FILE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The save and the check made ahead of it must give the same answer; otherwise a caller could
    // be told that a file is writable and then have its save refused.
    for (const auto& attempt : {std::function<void()>([&] { writeHostFileAtomically(root / c.name, "new"); }),
                                std::function<void()>([&] { checkWritable(root / c.name); })}) {
      try {
        attempt();
        ADD_FAILURE() << "written";
      } catch (const FileError& e) {
        EXPECT_EQ(e.reason(), c.reason);
        EXPECT_NE(std::string(e.what()).find((root / c.name).string()), std::string::npos) << e.what();
      }
    }
  }
  EXPECT_EQ(readHostFile(root / "readonly"), "kept");
  EXPECT_EQ(namesIn(root), (std::vector<std::string>{"dir", "fifo", "readonly"}));
  // Through a link it is the file the link names that is looked at.
  fs::create_symlink("readonly", root / "link");
  try {
    checkWritable(root / "link");
    ADD_FAILURE() << "a link to a read-only file";
  } catch (const FileError& e) {
    EXPECT_EQ(e.reason(), "READ-ONLY FILE");
  }
  fs::create_symlink("missing", root / "dangling");
  EXPECT_NO_THROW(checkWritable(root / "dangling")) << "a save through it makes the file";
  fs::remove(root / "link");
  fs::remove(root / "dangling");

  make("shared", "old");
  ASSERT_EQ(::chmod((root / "shared").c_str(), 0640), 0);
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    // Given to another user, so that ownership kept from the old file can be told from ownership
    // by the root process that writes the new one. Other users cannot give files away, and for
    // them the ids are simply their own.
    ASSERT_EQ(::chown((root / "shared").c_str(), 65534, 65534), 0);
  }
  writeHostFileAtomically(root / "shared", "new");
  struct stat st {};
  ASSERT_EQ(::stat((root / "shared").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_uid, asRoot ? 65534u : ::geteuid());
  EXPECT_EQ(st.st_gid, asRoot ? 65534u : ::getegid());
  EXPECT_EQ(readHostFile(root / "shared"), "new");
}

// This helper throws for a missing file, unlike a store's read, which gives no value.
TEST(HostHelpers, ReadingAMissingHostFileFails) { EXPECT_THROW(readHostFile("/nonexistent/varnok/x"), FileError); }

// Linux lets a folder be opened for reading, so it has to be turned away explicitly or it could
// pass for an empty file.
TEST(HostHelpers, ReadingAHostFolderFailsInsteadOfGivingNothing) {
  EXPECT_THROW(readHostFile(fs::temp_directory_path()), FileError);
}

// ------------------------------------------------------------- memory files

TEST(MemoryFiles, KeysIgnoreCaseAndDotsAndPutDrivelessNamesOnC) {
  // All spellings of a name must give the same key: upper case, no "." parts, and C when no drive
  // is given. The drive stays part of the key, so the same path on D is a different file.
  EXPECT_EQ(MemoryFiles::key("c:\\sales\\.\\orders.ctr"), "C:\\SALES\\ORDERS.CTR");
  EXPECT_EQ(MemoryFiles::key("orders.ctr"), "C:\\ORDERS.CTR");
  EXPECT_EQ(MemoryFiles::key("D:orders.ctr"), "D:\\ORDERS.CTR");
  MemoryFiles m;
  m.put("C:\\SALES\\A.DAT", "a");
  EXPECT_EQ(m.read("c:sales\\a.dat"), "a");
  EXPECT_EQ(m.read("D:\\SALES\\A.DAT"), std::nullopt);
  m.remove("C:\\SALES\\A.DAT");
  EXPECT_THROW(m.remove("C:\\SALES\\A.DAT"), FileError);
  EXPECT_THROW(m.write("C:..\\A.DAT", "x"), FileError);
}

// ------------------------------------------------------------- text files

std::vector<Text> readAll(MemoryFiles& m, const Text& path) {
  // The end has to be asked for before each item, because reading past it throws.
  TextFile f = TextFile::openForReading(m, path);
  std::vector<Text> items;
  while (!f.atEnd()) items.push_back(f.readItem());
  return items;
}

TEST(TextFile, ReadsQuotedAndUnquotedItems) {
  // Quotes keep blanks and commas, while unquoted items are trimmed. Two commas in a row hold an
  // empty item, but blank lines hold none. A quote left open ends with its line, text between a
  // closing quote and the comma is dropped, a lone CR ends a line, and the byte 0x1A ends the
  // file.
  struct Case {
    const char* bytes;
    std::vector<Text> items;
  } cases[] = {
      {"\"A  \",\"B\"\r\n", {"A  ", "B"}},
      {"  12 ,  ABC  \r\n-3\n", {"12", "ABC", "-3"}},
      {"\"X, Y\",Z\r\n", {"X, Y", "Z"}},
      {"A,,B\r\n", {"A", "", "B"}},
      {"\"\",\"\"\r\n", {"", ""}},
      {"LINE1\r\n\r\n  \r\nLINE2", {"LINE1", "LINE2"}},
      {"\"OPEN\r\nNEXT\r\n", {"OPEN", "NEXT"}},
      {"\"AB\"junk,C\r\n", {"AB", "C"}},
      {"A\rB\r\n", {"A", "B"}},
      {"END\r\n\x1A garbage", {"END"}},
      {"   \r\n\r\n", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    MemoryFiles m;
    m.put("C:T.TXT", c.bytes);
    EXPECT_EQ(readAll(m, "C:T.TXT"), c.items) << c.bytes;
  }
}

TEST(TextFile, ReadingPastTheEndOrAMissingFileFails) {
  MemoryFiles m;
  // Only a blank line follows the one item, so atEnd must look past it. Comparing the position
  // with the file's length would promise an item that is not there.
  m.put("C:T.TXT", "\"ONLY\"\r\n  \r\n");
  TextFile f = TextFile::openForReading(m, "C:T.TXT");
  EXPECT_FALSE(f.atEnd());
  EXPECT_EQ(f.readItem(), "ONLY");
  EXPECT_TRUE(f.atEnd());
  EXPECT_THROW(f.readItem(), FileError);
  EXPECT_THROW(TextFile::openForReading(m, "C:NONE.TXT"), FileError);
}

TEST(TextFile, ReadIntegerTakesTheLeadingNumber) {
  MemoryFiles m;
  m.put("C:N.TXT", " 42 ,-7,\"12AB\",X,2.5\r\n");
  TextFile f = TextFile::openForReading(m, "C:N.TXT");
  EXPECT_EQ(f.readInteger(), 42);
  EXPECT_EQ(f.readInteger(), -7);
  EXPECT_EQ(f.readInteger(), 12);
  EXPECT_EQ(f.readInteger(), 0);
  // 2.5 gives 3, so a fraction is rounded and not cut, and a half does not go to the even
  // neighbour. Text without a leading number gives 0 and no error.
  EXPECT_EQ(f.readInteger(), 3);
}

TEST(TextFile, WritesLinesOnCloseAndReadsThemBack) {
  MemoryFiles m;
  {
    TextFile f = TextFile::openForWriting(m, "C:\\OUT.PRC");
    // The type of the value decides the form: texts are quoted, which saves the blanks after NAME,
    // and numbers are written bare. Reading back gives both as text.
    f.writeLine({Text("NAME  "), 12L, -3L, Text("")});
    f.writeLine({Text("B")});
    EXPECT_FALSE(m.exists("C:\\OUT.PRC"));  // written as a whole at close
    f.close();
    EXPECT_THROW(f.writeLine({Text("late")}), FileError);
  }
  EXPECT_EQ(m.read("C:\\OUT.PRC"), "\"NAME  \",12,-3,\"\"\r\n\"B\"\r\n");
  EXPECT_EQ(readAll(m, "C:\\OUT.PRC"), (std::vector<Text>{"NAME  ", "12", "-3", "", "B"}));
}

TEST(TextFile, DestructorWritesAnUnclosedFileAndNeverThrows) {
  MemoryFiles m;
  { TextFile::openForWriting(m, "C:A.TXT").writeLine({Text("X")}); }
  EXPECT_EQ(m.read("C:A.TXT"), "\"X\"\r\n");

  // A failing write at destruction is swallowed.
  class FailingFiles : public MemoryFiles {
   public:
    void write(const Text&, const std::string&) override { throw FileError("disk full"); }
  } failing;
  // The temporary is destroyed inside the macro's statement, and its destructor does the failing
  // write. An exception leaving a destructor would normally end the whole program.
  EXPECT_NO_THROW({ TextFile::openForWriting(failing, "C:A.TXT").writeLine({Text("X")}); });
  TextFile f = TextFile::openForWriting(failing, "C:A.TXT");
  // An explicit close does report the failure, so code that must know whether its file was saved
  // has to call it and not rely on the destructor.
  EXPECT_THROW(f.close(), FileError);
}

TEST(TextFile, MovedFileIsWrittenOnce) {
  // Counts the writes that reach the store, since a file written twice with the same bytes would
  // look the same afterwards.
  struct CountingFiles : MemoryFiles {
    int writes = 0;
    void write(const Text& p, const std::string& b) override {
      ++writes;
      MemoryFiles::write(p, b);
    }
  } m;
  {
    TextFile a = TextFile::openForWriting(m, "C:A.TXT");
    a.writeLine({1L});
    TextFile b = std::move(a);
    TextFile c = TextFile::openForWriting(m, "C:C.TXT");
    c = std::move(b);  // C.TXT (empty) is written as c's old file closes
  }
  // One write is the empty C.TXT, saved when c takes over b's file, and the other is A.TXT, saved
  // when c is destroyed. The moved-from a and b write nothing.
  EXPECT_EQ(m.writes, 2);
  EXPECT_EQ(m.read("C:A.TXT"), "1\r\n");
  EXPECT_EQ(m.read("C:C.TXT"), "");
}

TEST(TextFile, DeleteOfAMissingFileFails) {
  MemoryFiles m;
  // A file with no bytes is still a file: the first removal succeeds and only the second one
  // fails.
  m.put("C:X.PRC", "");
  m.remove("C:X.PRC");
  EXPECT_NE(errorOf([&] { m.remove("C:X.PRC"); }), "");
}

// ------------------------------------------------------------- record files

TEST(RecordFile, RecordsBeyondTheEndAreZerosAndAShortLastRecordIsPadded) {
  MemoryFiles m;
  // Ten bytes in records of four: record 3 starts at offset 8, finds only "XY" and is filled up
  // with two zeros. Record numbers start at 1, so 0 and negative numbers are refused.
  m.put("C:R.DAT", std::string("ABCDEFGH") + "XY");
  RecordFile r(m, "C:R.DAT", 4);
  EXPECT_EQ(r.getRecord(1), "ABCD");
  EXPECT_EQ(r.getRecord(2), "EFGH");
  EXPECT_EQ(r.getRecord(3), std::string("XY\0\0", 4));
  EXPECT_EQ(r.getRecord(4), std::string(4, '\0'));
  EXPECT_EQ(r.getRecord(100000), std::string(4, '\0'));
  EXPECT_THROW(r.getRecord(0), FileError);
  EXPECT_THROW(r.getRecord(-1), FileError);
}

TEST(RecordFile, MissingFileIsCreatedOnlyWhenARecordIsWritten) {
  MemoryFiles m;
  {
    RecordFile r(m, "C:NEW.DAT", 3);
    EXPECT_EQ(r.getRecord(1), std::string(3, '\0'));
  }
  EXPECT_FALSE(m.exists("C:NEW.DAT"));
  {
    RecordFile r(m, "C:NEW.DAT", 3);
    // Record 3 starts at offset 6 and takes "ABC". Record 2 is never put and stays zeros between
    // them, which gives nine bytes in all.
    r.putRecord(3, "ABCDEF");  // cut to the record length
    r.putRecord(1, "Z");       // padded with zeros
    EXPECT_FALSE(m.exists("C:NEW.DAT"));
    r.close();
    EXPECT_THROW(r.getRecord(1), FileError);
  }
  EXPECT_EQ(m.read("C:NEW.DAT"), std::string("Z\0\0\0\0\0ABC", 9));
  EXPECT_THROW(RecordFile(m, "C:X.DAT", 0), FileError);
}

TEST(RecordFile, PutOverAShortLastRecordKeepsTheRest) {
  MemoryFiles m;
  m.put("C:R.DAT", "AAAABB");
  {
    RecordFile r(m, "C:R.DAT", 4);
    // Replaces the first four of six bytes. The short record "BB" is padded only when it is read,
    // so the saved file must not grow to eight bytes.
    r.putRecord(1, "CCCC");
  }
  EXPECT_EQ(m.read("C:R.DAT"), "CCCCBB");
}

TEST(RecordFile, HugeRecordNumbersFailInsteadOfExhaustingMemory) {
  MemoryFiles m;
  RecordFile r(m, "C:R.DAT", 1000);
  // Would need about two terabytes, and the byte offset does not fit in 32 bits. The refusal has
  // to come before the buffer grows, and it must not count as a change that close would save.
  EXPECT_THROW(r.putRecord(2000000000, "X"), FileError);
  r.close();
  EXPECT_FALSE(m.exists("C:R.DAT"));  // nothing was put
}

TEST(RecordFields, TextsAndSixteenBitIntegers) {
  // Field positions count from 1, so the integer at 7 lies in rec[6] and rec[7].
  std::string rec(10, '\0');
  setRecordText(rec, 1, 4, "AB");
  setRecordText(rec, 5, 2, "LONG");
  EXPECT_EQ(recordText(rec, 1, 4), "AB  ");
  EXPECT_EQ(recordText(rec, 5, 2), "LO");
  // The low byte comes first, in two's complement: 258 is 1 * 256 + 2 and is stored as 2, 1, while
  // -2 is stored as 0xFE, 0xFF.
  struct Case {
    int value;
    unsigned char lo, hi;
  } cases[] = {{0, 0, 0},        {1, 1, 0},         {258, 2, 1},     {32767, 0xFF, 0x7F},
               {-1, 0xFF, 0xFF}, {-32768, 0, 0x80}, {-2, 0xFE, 0xFF}};
  for (const Case& c : cases) {
    setRecordInt16(rec, 7, c.value);
    EXPECT_EQ(static_cast<unsigned char>(rec[6]), c.lo) << c.value;
    EXPECT_EQ(static_cast<unsigned char>(rec[7]), c.hi) << c.value;
    EXPECT_EQ(recordInt16(rec, 7), c.value);
  }
  EXPECT_EQ(recordText(rec, 1, 4), "AB  ");  // neighbours untouched
  EXPECT_THROW(setRecordInt16(rec, 7, 32768), FileError);
  EXPECT_THROW(recordInt16(rec, 10), FileError);  // would read past the record
  EXPECT_THROW(recordText(rec, 0, 2), FileError);
  EXPECT_THROW(setRecordText(rec, 9, 5, "X"), FileError);
  // The refused calls must not have lengthened the record to make their fields fit, because its
  // length decides where the next record starts.
  EXPECT_EQ(rec.size(), 10u);
}

TEST_F(HostFolder, RecordFileOnTheHostWritesAtClose) {
  HostFiles files(root);
  {
    RecordFile r(files, "C:\\HELP.DAT", 2);
    EXPECT_EQ(r.getRecord(5), std::string(2, '\0'));
  }
  // Reading a record past the end must not create the file, so the folder is still empty after the
  // first block. In the second block the put is saved by the destructor, with record 1 as two
  // zeros.
  EXPECT_TRUE(fs::is_empty(root));
  {
    RecordFile r(files, "C:\\HELP.DAT", 2);
    r.putRecord(2, "HI");
  }
  EXPECT_EQ(readHostFile(root / "HELP.DAT"), std::string("\0\0HI", 4));
}

}  // namespace
}  // namespace varnok
