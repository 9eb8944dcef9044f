// The relation file's record layout, byte for byte, and how a stored file
// is read back: names matched without drive prefixes, stray TYPE bytes,
// files that hold no relations and damaged files.
#include <gtest/gtest.h>

#include "relations_fixture.hpp"

namespace varnok {
namespace {

using testing::lineCells;
using testing::relationsBlock;
using testing::setGrid;

constexpr int kLength = 200;  // RelationRecordWords 100

// A slot as the layout writes it: name and access name, 10 bytes each.
std::string slot(const std::string& name, const std::string& access) {
  return name + std::string(10 - name.size(), ' ') + access + std::string(10 - access.size(), ' ');
}
const std::string kBlankSlot(20, ' ');

// Record k of the fixture, written out by hand: bytes 1-12, slots 1-9,
// bytes 193-198 and the blanks after them.
std::string record(int count, const std::vector<std::string>& slots, const std::string& dup, char type) {
  std::string r = count > 0 ? std::string(10, '\0') + std::string(1, static_cast<char>(count)) + std::string(1, '\0')
                            : std::string(12, ' ');
  for (const std::string& s : slots) r += s;
  r += dup + "  " + std::string(1, type);
  return r + std::string(kLength - r.size(), ' ');
}

// Lines: 1 CUSTOMER -> ORDERS type 2; 2 ORDERS -> ITEMS type 5 DUP;
// 3 ORDERS, ITEMS -> STOCK unset type.
std::string threeLineFile() {
  const std::string cust = slot("C:CUSTOMER", "C:CUSTNO"), orders = slot("C:ORDERS", "C:ORDERNO"),
                    items = slot("C:ITEMS", "C:ITEMORD"), stock = slot("C:STOCK", "C:STOCKNO");
  std::vector<std::string> s1(7, kBlankSlot), s2(6, kBlankSlot), s3(5, kBlankSlot);
  s1.insert(s1.end(), {cust, orders});
  s2.insert(s2.end(), {kBlankSlot, orders, items});
  s3.insert(s3.end(), {kBlankSlot, orders, items, stock});
  return record(3, s1, "   ", '2') + record(0, s2, "DUP", '5') + record(0, s3, "   ", '0');
}

void setThreeLines(SharedBlock& b) {
  setGrid(b, {{{1}, 2, 2, 0}, {{0, 2}, 3, 5, 1}, {{0, 2, 3}, 4, 0, 0}});
  b.RelationCount = 3;
}

TEST(RelationFile, NameFromTheControlFile) {
  EXPECT_EQ(relationFileName("C:ORDERS.CTS"), "C:ORDERS.CTR");
  EXPECT_EQ(withoutExtension("C:ORDERS.CTR"), "C:ORDERS");
  EXPECT_EQ(relationFileName(""), ".CTR");
}

TEST(RelationFile, RecordLayoutByteForByte) {
  SharedBlock b = relationsBlock();
  setThreeLines(b);
  const std::string written = writeRelationLines("", kLength, b);
  const std::string expected = threeLineFile();
  ASSERT_EQ(written.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(written[i], expected[i]) << "record " << i / kLength + 1 << ", byte " << i % kLength + 1;
}

TEST(RelationFile, ReadsBackWhatWasWritten) {
  SharedBlock b = relationsBlock();
  ASSERT_TRUE(holdsRelations(relationRecord(threeLineFile(), 1, kLength)));
  ASSERT_EQ(readRelationLines(threeLineFile(), kLength, b), RelationLoad::Loaded);
  EXPECT_EQ(b.RelationCount, 3);
  EXPECT_EQ(lineCells(b, 1), "0 0 0 0 0 0 0 1 2 2 0");
  EXPECT_EQ(lineCells(b, 2), "0 0 0 0 0 0 0 2 3 5 1");
  // An unset type reads as type 2.
  EXPECT_EQ(lineCells(b, 3), "0 0 0 0 0 0 2 3 4 2 0");
}

// Drive prefixes do not count; a file that has left the application loads
// as an empty cell; the first of two files with the same names is taken.
TEST(RelationFile, SlotsMatchByNameWithoutDrive) {
  struct Case {
    const char* name;
    const char* access;
    int file;
  } cases[] = {
      {"D:ORDERS", "E:ORDERNO", 2}, {"C:ORDERS", "C:ITEMORD", 0},  // the access name must match too
      {"C:ORDER", "C:ORDERNO", 0},  {"C:GONE", "C:GONE", 0},      {"C:STOCK", "C:STOCKNO", 4},
  };
  for (const Case& c : cases) {
    SharedBlock b = relationsBlock();
    b.AppFileName(5) = "A:STOCK";  // a second STOCK under the same access name
    b.AppAccessName(5) = "C:STOCKNO";
    std::string file = threeLineFile();
    file.replace(152, 20, slot(c.name, c.access));  // line 1's source slot
    ASSERT_EQ(readRelationLines(file, kLength, b), RelationLoad::Loaded) << c.name;
    EXPECT_EQ(b.RelationMatrix(8, 1), c.file) << c.name << " " << c.access;
  }
}

TEST(RelationFile, TypeBytesOutsideOneToSevenReadAsTwo) {
  const std::pair<char, int> cases[] = {{' ', 2},  {'0', 2}, {'8', 2}, {'9', 2}, {'X', 2},
                                        {'\0', 2}, {'1', 1}, {'4', 4}, {'7', 7}};
  for (auto [byte, type] : cases) {
    SharedBlock b = relationsBlock();
    std::string file = threeLineFile();
    file[197] = byte;
    readRelationLines(file, kLength, b);
    EXPECT_EQ(b.RelationMatrix(kTypeCell, 1), type) << "byte " << static_cast<int>(byte);
  }
}

TEST(RelationFile, PresenceTestOfRecordOne) {
  std::string file = threeLineFile();
  EXPECT_TRUE(holdsRelations(relationRecord(file, 1, kLength)));
  std::string blank153 = file;
  blank153[152] = ' ';
  EXPECT_FALSE(holdsRelations(relationRecord(blank153, 1, kLength)));
  std::string noLines = file;
  noLines[10] = '\0';
  EXPECT_FALSE(holdsRelations(relationRecord(noLines, 1, kLength)));
  std::string negative = file;
  negative[11] = '\xFF';
  EXPECT_FALSE(holdsRelations(relationRecord(negative, 1, kLength)));
  EXPECT_FALSE(holdsRelations(relationRecord("", 1, kLength)));  // missing: all zero bytes
}

// A count beyond the grid or records missing behind the count are not what
// a save wrote: nothing is loaded.
TEST(RelationFile, DamagedFilesLoadNothing) {
  std::string nineLines = threeLineFile();
  nineLines[10] = 9;
  nineLines += std::string(6 * kLength, ' ');
  const std::string cases[] = {nineLines, threeLineFile().substr(0, 2 * kLength),
                               threeLineFile().substr(0, 3 * kLength - 1), threeLineFile().substr(0, 190)};
  for (const std::string& file : cases) {
    SharedBlock b = relationsBlock();
    EXPECT_EQ(readRelationLines(file, kLength, b), RelationLoad::Damaged) << file.size();
    EXPECT_EQ(b.RelationCount, 0);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(lineCells(b, k), "0 0 0 0 0 0 0 0 0 0 0");
  }
}

// Records 1-3 rewritten, record 1 says 3, records 4 and 5 stay as they were.
TEST(RelationFile, SaveOfThreeLinesOverFive) {
  SharedBlock five = relationsBlock();
  setGrid(five, {{{1}, 2, 1, 0}, {{1, 2}, 3, 1, 0}, {{2, 3}, 4, 1, 0}, {{4}, 5, 3, 0}, {{5}, 6, 4, 1}});
  five.RelationCount = 5;
  const std::string old = writeRelationLines("", kLength, five);
  SharedBlock b = relationsBlock();
  setThreeLines(b);
  const std::string saved = writeRelationLines(old, kLength, b);
  ASSERT_EQ(saved.size(), 5u * kLength);
  EXPECT_EQ(saved.substr(0, 3 * kLength), threeLineFile());
  EXPECT_EQ(saved.substr(3 * kLength), old.substr(3 * kLength));
  SharedBlock again = relationsBlock();
  ASSERT_EQ(readRelationLines(saved, kLength, again), RelationLoad::Loaded);
  EXPECT_EQ(again.RelationCount, 3);
  EXPECT_EQ(lineCells(again, 4), "0 0 0 0 0 0 0 0 0 0 0");
}

// A longer record keeps the layout and is blank after byte 198.
TEST(RelationFile, LongerRecords) {
  SharedBlock b = relationsBlock();
  setThreeLines(b);
  const std::string saved = writeRelationLines("", 256, b);
  ASSERT_EQ(saved.size(), 3u * 256);
  EXPECT_EQ(saved.substr(0, 198), threeLineFile().substr(0, 198));
  EXPECT_EQ(saved.substr(198, 58), std::string(58, ' '));
  SharedBlock again = relationsBlock();
  ASSERT_EQ(readRelationLines(saved, 256, again), RelationLoad::Loaded);
  EXPECT_EQ(lineCells(again, 2), "0 0 0 0 0 0 0 2 3 5 1");
}

}  // namespace
}  // namespace varnok
