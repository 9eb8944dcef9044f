// The relation file at the start and the end of a run: what is deleted,
// what is never touched, and a save that fails midway.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "relations_fixture.hpp"

namespace varnok {
namespace {

namespace fs = std::filesystem;
using testing::kHandedOver;
using testing::kRelationFile;
using testing::lineCells;
using testing::relationsBlock;
using testing::RelationsRun;

const std::string kPrompt = ", PRESS ANY KEY TO PROCEED";

// A file that holds no relations is deleted and the grid starts empty.
TEST(RelationStore, FileWithoutRelationsIsDeleted) {
  struct Case {
    const char* what;
    int byte;  // 0-based; -1: no change
    char value;
  } cases[] = {
      {"line 1's source slot blank", 152, ' '}, {"a line count of 0", 10, '\0'}, {"a negative line count", 11, '\x80'}};
  for (const Case& c : cases) {
    RelationsRun r;
    r.storeRelations({{{1}, 2, 2, 0}, {{2}, 3, 1, 0}});
    std::string file = r.file();
    file[static_cast<size_t>(c.byte)] = c.value;
    r.files.write(kRelationFile, file);
    EXPECT_EQ(r.run(""), "(keys exhausted)") << c.what;
    EXPECT_FALSE(r.files.exists(kRelationFile)) << c.what;
    EXPECT_EQ(r.b.RelationCount, 0) << c.what;
    EXPECT_EQ(lineCells(r.b, 1), "0 0 0 0 0 0 0 0 0 0 0") << c.what;
    EXPECT_EQ(r.at(12, 45, 2), "__") << c.what;
  }
  // A missing file stays missing.
  RelationsRun r;
  r.run("");
  EXPECT_TRUE(r.memory.all().empty());
}

// The grid a file holds travels into the shared block; a grid handed in
// by the caller is cleared first.
TEST(RelationStore, LoadReplacesTheGridInTheBlock) {
  SharedBlock b = relationsBlock();
  b.RelationMatrix(5, 7) = 3;
  b.RelationCount = 7;
  RelationsRun r(b);
  r.storeRelations({{{1}, 2, 2, 0}, {{2}, 3, 6, 1}});
  r.run("");
  EXPECT_EQ(r.b.RelationCount, 2);
  EXPECT_EQ(lineCells(r.b, 2), "0 0 0 0 0 0 0 2 3 6 1");
  EXPECT_EQ(r.b.RelationMatrix(5, 7), 0);
  EXPECT_EQ(r.b.RelationFileName, "C:ORDERS.CTR");
}

// A file that holds relations but cannot be read whole is left exactly as
// it is, and the run ends without a grid that a finish could save over it.
TEST(RelationStore, ReadFailureLeavesTheFileUntouched) {
  struct Case {
    const char* what;
    size_t keep;  // bytes of the three-line file kept
    char lineCount;
  } cases[] = {{"two of three records", 400, 3}, {"a record cut short", 599, 3}, {"nine lines", 600, 9}};
  for (const Case& c : cases) {
    RelationsRun r;
    r.storeRelations({{{1}, 2, 2, 0}, {{2}, 3, 1, 0}, {{2, 3}, 4, 2, 1}});
    std::string file = r.file().substr(0, c.keep);
    file[10] = c.lineCount;
    r.files.write(kRelationFile, file);
    EXPECT_EQ(r.run(" "), kHandedOver) << c.what;
    EXPECT_EQ(r.display.messages,
              std::vector<std::string>{
                  "RELATION FILE C:ORDERS CANNOT BE READ WHOLE, IT IS LEFT AS IT WAS|PRESS ANY KEY TO PROCEED"})
        << c.what;
    EXPECT_EQ(r.file(), file) << c.what;
    EXPECT_EQ(r.b.DesignStatus, "E");
    EXPECT_EQ(r.b.RelationCount, 0);
  }
}

TEST(RelationStore, NoApplicationFiles) {
  RelationsRun six;
  six.storeRelations({{{1}, 2, 2, 0}});
  const std::string stored = six.file();
  RelationsRun r(relationsBlock(0));
  r.files.write(kRelationFile, stored);
  EXPECT_EQ(r.run(" "), kHandedOver);
  EXPECT_EQ(r.display.messages,
            std::vector<std::string>{" 101- NOTHING TO RELATE, USING CURRENT ACCESS NAME|" + kPrompt});
  EXPECT_EQ(r.file(), stored);
  EXPECT_EQ(r.b.DesignStatus, "E");
}

// Records shorter than the layout are refused before any file is touched
// (this file would otherwise be deleted as empty).
TEST(RelationStore, ShortRecordsAreRefused) {
  SharedBlock b = relationsBlock();
  b.RelationRecordWords = 98;
  RelationsRun r(b);
  r.files.write(kRelationFile, std::string(196, ' '));
  EXPECT_EQ(r.run(" "), kHandedOver);
  ASSERT_EQ(r.display.messages.size(), 1u);
  EXPECT_EQ(r.display.messages[0],
            "RELATION FILE RECORDS OF 196 BYTES ARE TOO SHORT, AT LEAST 198 ARE NEEDED|, PRESS ANY KEY TO PROCEED");
  EXPECT_EQ(r.file(), std::string(196, ' '));
  EXPECT_EQ(r.b.DesignStatus, "E");
}

// A folder on the host for one test.
struct HostFolder {
  HostFolder() : path(fs::temp_directory_path() / ("varnok-relations-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~HostFolder() { fs::remove_all(path); }
  fs::path path;
};

// The disk fills up while the new file is written: the old file stays whole
// (no half-written file, no temporary left beside it) and the user is told.
TEST(RelationStore, SaveThatFailsMidwayKeepsTheOldFile) {
  HostFolder folder;
  HostFiles files(folder.path);
  RelationsRun r(relationsBlock(), &files);
  r.storeRelations({{{1}, 2, 2, 0}, {{2}, 3, 1, 0}, {{2, 3}, 4, 2, 1}, {{4}, 5, 3, 0}, {{5}, 6, 4, 0}});
  const std::string stored = r.file();
  ASSERT_EQ(stored.size(), 1000u);

  // The file may grow to 600 bytes only; writes beyond fail as on a full disk.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 600;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const Text result = r.run("{Enter*2}7{End} ");
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(result, kHandedOver);
  // The system's reason stands on the second row.
  EXPECT_EQ(r.display.messages,
            std::vector<std::string>{"RELATIONSHIPS NOT SAVED IN C:ORDERS, THE FILE IS LEFT AS IT WAS|FILE TOO LARGE" +
                                     kPrompt});
  EXPECT_EQ(r.file(), stored);
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder.path))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"ORDERS.CTR"});
  EXPECT_EQ(r.b.DesignStatus, "E");

  // With room on the disk the same save goes through.
  const Text again = r.run("{Enter*2}7{End} ");
  EXPECT_EQ(again, kHandedOver);
  EXPECT_EQ(r.display.messages.back(), "RELATIONSHIPS SAVED IN C:ORDERS" + kPrompt);
  const std::string saved2 = r.file();
  ASSERT_EQ(saved2.size(), 1000u);
  EXPECT_EQ(saved2[197], '7');
  EXPECT_EQ(saved2.substr(200), stored.substr(200));
}

// A full disk: the system takes the first bytes and then refuses with
// ENOSPC. The save is reported like any failed write, with the system's
// reason, and the old file stays whole.
TEST(RelationStore, FullDiskIsReportedWithItsReason) {
  HostFolder folder;
  bool full = false;
  int writes = 0;
  HostFiles files(folder.path, {}, {.write = [&](int fd, const char* data, size_t size) -> ssize_t {
                    if (full && ++writes > 1) {
                      errno = ENOSPC;
                      return -1;
                    }
                    return ::write(fd, data, std::min<size_t>(size, 100));
                  }});
  RelationsRun r(relationsBlock(), &files);
  r.storeRelations({{{1}, 2, 2, 0}, {{2}, 3, 1, 0}});
  const std::string stored = r.file();
  full = true;
  EXPECT_EQ(r.run("{Enter*2}7{End} "), kHandedOver);
  EXPECT_GE(writes, 2);
  EXPECT_EQ(r.display.messages,
            std::vector<std::string>{
                "RELATIONSHIPS NOT SAVED IN C:ORDERS, THE FILE IS LEFT AS IT WAS|NO SPACE LEFT ON DEVICE" + kPrompt});
  EXPECT_EQ(r.file(), stored);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder.path / "SALES")) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"ORDERS.CTR"});
  ASSERT_EQ(files.failedWrites().size(), 1u);
  EXPECT_EQ(files.failedWrites()[0],
            "cannot write " + (folder.path / "SALES" / "ORDERS.CTR").string() + ": No space left on device");
}

}  // namespace
}  // namespace varnok
