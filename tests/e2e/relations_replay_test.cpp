// The relations designer on the demo through varnok-replay, as a user runs
// it: the screen it opens with, a key walk that adds a line, and the
// relation file the finish writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "demo_folder.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The demo copied into a fresh folder; its relation block and file.
struct DemoCopy {
  DemoCopy() { copyDemo(dir.path()); }
  fs::path block() const { return dir.path() / "RELATIONS.json"; }
  fs::path relationFile() const { return dir.path() / "SALES" / "ORDERS.CTR"; }
  TempDir dir;
};

// The 25 text rows and 25 attribute rows that --attrs prints.
std::vector<std::string> printedRows(const std::string& out) {
  std::vector<std::string> rows;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}

TEST(RelationsReplay, DemoOpensOnItsThreeLines) {
  DemoCopy demo;
  ProgramResult r = runProgram("varnok-replay", {"--attrs", "-k", "", demo.block().string()});
  EXPECT_EQ(r.exitCode, 3) << r.err;
  const std::vector<std::string> rows = printedRows(r.out);
  ASSERT_EQ(rows.size(), 50u) << r.out;
  EXPECT_EQ(rows[0], "┌────────LIST OF FILES IN THIS APPLICATION.  RELATION FILE=C:ORDERS────────────┐");
  EXPECT_EQ(rows[2], "│                        1. CUSTOMER  by  CUSTOMER NO                          │");
  EXPECT_EQ(rows[10], "│ RELATIONAL FILE WITH COMBINED DATA ======> A       B <====== ORIGINAL FILE   │");
  EXPECT_EQ(rows[11], "│                                    RELATE 1_,  TO  2_   TYPE=2  DUP? Y/N=N   │");
  EXPECT_EQ(rows[12], "│                               RELATE __,  2_,  TO  3_   TYPE=1  DUP? Y/N=N   │");
  EXPECT_EQ(rows[13], "│                          RELATE __,  2_,  3_,  TO  4_   TYPE=2  DUP? Y/N=Y   │");
  EXPECT_EQ(rows[18], "│ RELATE __,  __,  __,  __,  __,  __,  __,  __,  TO  __   TYPE=0  DUP? Y/N=N   │");
  EXPECT_EQ(rows[20], "└─PRESS  F3  Key TO ABORT,   PRESS  End Key  WHEN DONE─────────────────────────┘");
  EXPECT_EQ(rows[23], " 5. NO_MATCH from A + NO_MATCH from B. 6. NO_MATCH from A.  7. NO_MATCH from B.");
  // Attribute bytes, two hex digits a cell: labels and the file list 15 on
  // 2, bars 0 on 7, cells 15 on 0, legend texts 7 on 0.
  auto attr = [&](int row, int column) {
    return rows[static_cast<size_t>(24 + row)].substr(static_cast<size_t>(2 * (column - 1)), 2);
  };
  EXPECT_EQ(attr(3, 25), "2f");
  EXPECT_EQ(attr(12, 38), "2f");
  EXPECT_EQ(attr(12, 45), "0f");
  EXPECT_EQ(attr(9, 8), "70");
  EXPECT_EQ(attr(21, 3), "70");
  EXPECT_EQ(attr(22, 2), "2f");
  EXPECT_EQ(attr(22, 5), "07");
}

// The list window is 32 columns wide and a page blanks only those columns:
// every file of the demo fits, so neither page leaves text beside it.
TEST(RelationsReplay, DemoFileListFitsItsWindow) {
  DemoCopy demo;
  for (const char* keys : {"", "{PgDn}", "{PgDn}{PgUp}"}) {
    ProgramResult r = runProgram("varnok-replay", {"-k", keys, demo.block().string()});
    ASSERT_EQ(r.exitCode, 3) << r.err;
    const std::vector<std::string> rows = printedRows(r.out);
    ASSERT_GE(rows.size(), 7u) << r.out;
    // Columns 56-79 of rows 3-7: after the window's last column (the frame's
    // vertical bar is three bytes of UTF-8).
    for (size_t row = 2; row < 7; ++row) {
      const std::string beside = rows[row].substr(0, rows[row].size() - 3).substr(55 + 2);
      EXPECT_EQ(beside.find_first_not_of(' '), std::string::npos) << keys << ", row " << row + 1 << ": " << rows[row];
    }
  }
}

// Line 4 added with the keys the grid takes (a refused number, the
// previous-cell key, scrolling the list, two digits, a type that keeps
// duplicates), then End: the file gets a fourth record in the layout.
TEST(RelationsReplay, KeyWalkAddsALineAndEndSavesIt) {
  DemoCopy demo;
  const std::string before = readFile(demo.relationFile());
  ASSERT_EQ(before.size(), 600u);
  const std::string keys =
      "{Enter*4}{Enter*5}{Enter*6}"  // to line 4's first source cell
      "9{Enter}"                     // file 9 is not in the application
      "{Enter}{Left}{Enter}{Enter}"  // back one cell and on again, to cell 7
      "3{Enter}{PgDn}4{Enter}"       // files 3 and 4 (the list scrolled between)
      "05"
      "6"        // target 5, type 6: DUP set, on to line 5
      "{End} ";  // finish; a key for the message
  ProgramResult r = runProgram("varnok-replay", {"-k", keys, demo.block().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "handed over to C:\\GEN\\SALES\\QUINTEL\n");

  const Json out = Json::parse(readFile(demo.block()));
  EXPECT_EQ(out["DesignStatus"], "E");
  EXPECT_EQ(out["RelationCount"], 4);
  EXPECT_EQ(out["RelationFileName"], "C:ORDERS.CTR");
  EXPECT_EQ(out["RelationMatrix"][3], Json::parse("[0,0,0,0,0,0,3,4,5,6,1]"));

  const std::string after = readFile(demo.relationFile());
  ASSERT_EQ(after.size(), 800u);
  EXPECT_EQ(after.substr(0, 10), std::string(10, '\0'));
  EXPECT_EQ(after.substr(10, 2), std::string("\x04\0", 2));
  EXPECT_EQ(after.substr(12, 588), before.substr(12, 588));
  const std::string record4 = after.substr(600);
  EXPECT_EQ(record4.substr(0, 132), std::string(132, ' '));
  EXPECT_EQ(record4.substr(132, 60), "C:ITEMS   C:ITEMORD C:STOCK   C:STOCKNO C:SUPPLIERC:SUPPNO  ");
  EXPECT_EQ(record4.substr(192, 6), "DUP  6");
  EXPECT_EQ(record4.substr(198), "  ");
}

TEST(RelationsReplay, AbortLeavesTheFile) {
  DemoCopy demo;
  const std::string before = readFile(demo.relationFile());
  ProgramResult r = runProgram("varnok-replay", {"-k", "4{Enter}{F3}Y", demo.block().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(readFile(demo.relationFile()), before);
  EXPECT_EQ(Json::parse(readFile(demo.block()))["DesignStatus"], "E");
}

}  // namespace
}  // namespace varnok::testing
