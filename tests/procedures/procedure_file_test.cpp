// The procedure file byte for byte, and what reading finds in good, damaged
// and missing files.
#include "procedures/procedure_file.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace varnok {
namespace {

const Text kPath = "C:SALES\\MONTHLY.PRC";

// Pads the names to 10 and the option to 6 characters, the widths they have between the quotes in
// the file. The blanks belong to an item when it is read back, so unpadded entries would not
// compare equal. The instruction is passed on as given.
ProcedureEntry entry(const Text& view, const Text& table, const Text& option, const Text& instruction) {
  return {padTo(view, 10), padTo(table, 10), padTo(option, 6), instruction};
}

const std::vector<ProcedureEntry> kEntries = {
    entry("C:ORDERS", "C:OPENORD", "P-2;F", "M"),
    entry("C:CUSTCITY", "", "W", "A"),
    entry("C:ORDVIEW", "C:BIGORD", "D", " "),
};
// Each line takes 40 bytes: items of 10, 10, 6 and 1 characters, eight quotes, three commas and CR
// LF. The cuts in ReadStates count on this.
const std::string kFileBytes =
    "\"C:ORDERS  \",\"C:OPENORD \",\"P-2;F \",\"M\"\r\n"
    "\"C:CUSTCITY\",\"          \",\"W     \",\"A\"\r\n"
    "\"C:ORDVIEW \",\"C:BIGORD  \",\"D     \",\" \"\r\n";

TEST(ProcedureFile, WrittenByteForByte) {
  MemoryFiles files;
  writeProcedureFile(files, kPath, kEntries);
  EXPECT_EQ(files.read(kPath), kFileBytes);
}

TEST(ProcedureFile, ReadsBackWhatWasWritten) {
  MemoryFiles files;
  files.put(kPath, kFileBytes);
  ProcedureRead r = readProcedureFile(files, kPath, 5);
  EXPECT_EQ(r.state, ProcedureRead::State::Clean);
  EXPECT_EQ(r.entries, kEntries);
}

TEST(ProcedureFile, ReadStates) {
  struct Case {
    const char* what;
    // Without a value no file is put, which reads as Missing, whereas an empty file is Clean.
    std::optional<std::string> bytes;
    int max;
    ProcedureRead::State state;
    // Whole entries are kept even from a damaged file: cutting 12 of the 120 bytes ends the third
    // line inside its option, so two remain.
    size_t entries;
  } cases[] = {
      {"missing", std::nullopt, 5, ProcedureRead::State::Missing, 0},
      {"empty", "", 5, ProcedureRead::State::Clean, 0},
      {"blank lines only", "\r\n\r\n", 5, ProcedureRead::State::Clean, 0},
      {"cut after MaxProcedureReports", kFileBytes, 2, ProcedureRead::State::Clean, 2},
      {"ends inside the third entry", kFileBytes.substr(0, kFileBytes.size() - 12), 5, ProcedureRead::State::Damaged,
       2},
      {"one item only", "\"C:ORDERS  \"\r\n", 5, ProcedureRead::State::Damaged, 0},
      {"without the last line end", kFileBytes.substr(0, kFileBytes.size() - 2), 5, ProcedureRead::State::Clean, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFiles files;
    if (c.bytes) files.put(kPath, *c.bytes);
    ProcedureRead r = readProcedureFile(files, kPath, c.max);
    EXPECT_EQ(r.state, c.state);
    // Fatal, because the loop below would index past the end of a shorter list.
    ASSERT_EQ(r.entries.size(), c.entries);
    for (size_t i = 0; i < c.entries; ++i) EXPECT_EQ(r.entries[i], kEntries[i]);
  }
}

TEST(ProcedureFile, Names) {
  SharedBlock b = testing::standardBlock();
  b.DesignFileName = "D:MONTHLY.PRO";
  EXPECT_EQ(procedureDesignName(b), "D:MONTHLY.PRC");
  EXPECT_EQ(backupFileName("D:SALES\\MONTHLY.PRC"), "D:SALES\\MONTHLY.BAK");
}

}  // namespace
}  // namespace varnok
