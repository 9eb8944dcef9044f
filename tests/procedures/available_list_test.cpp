// The available list from FORM.ADM and SCREEN.ADM, its panel and its
// scrolling, and the view lookup in SCREEN.ADM.
#include "procedures/available_list.hpp"

#include <gtest/gtest.h>

#include "designer_run.hpp"

namespace varnok {
namespace {

using testing::adminFile;
using testing::DesignerRun;
using testing::kFormAdm;
using testing::kScreenAdm;

// Reads only up to AvailableCount, so whatever the two lists hold beyond it plays no part in a
// comparison.
std::vector<std::pair<Text, Text>> rows(const AvailableList& list) {
  std::vector<std::pair<Text, Text>> out;
  for (int i = 1; i <= list.AvailableCount; ++i) out.emplace_back(list.AvailableViews(i), list.AvailableTables(i));
  return out;
}

// TB records of the application come first, in file order and with SecondName as the table. DB and
// FL records follow under their SecondName with a blank table, which is why CUSTCTL appears and
// CUSTOMER does not. Records of another owner and the FM and PC types are left out, and so is a
// screen whose name is already listed.
TEST(AvailableList, TablesFirstThenScreensOnce) {
  DesignerRun r;
  // The stored names all begin with C:, so the E: in the expected rows comes from this setting.
  r.b.AppDrive = "E";
  r.files.put(kFormAdm, adminFile({{"C:ORDVIEW", "C:BIGORD", "SALE", "TB", "", 0, ""},
                                   {"C:ORDERS", "C:FORM1", "SALE", "FM", "", 0, ""},  // a form, not a table
                                   {"C:PAYROLL", "C:PAYSEL", "PAYR", "TB", "", 0, ""},
                                   {"C:ORDVIEW", "C:SMALLORD", "SALE", "TB", "", 0, ""}}));
  r.files.put(kScreenAdm, adminFile({{"C:ORDVIEW", "C:ORDVIEW", "SALE", "DB", "", 0, ""},  // has its tables
                                     {"C:ORDERS", "C:ORDERS", "SALE", "DB", "", 0, ""},
                                     {"C:ORDERS2", "C:ORDERS", "SALE", "DB", "", 0, ""},  // listed once
                                     {"C:MONTHLY", "C:MONTHLY", "SALE", "PC", "", 0, ""},
                                     {"C:CUSTOMER", "C:CUSTCTL", "SALE", "FL", "CUSTNO", 1, ""},
                                     {"C:PAYROLL", "C:PAYROLL", "PAYR", "DB", "", 0, ""}}));
  AvailableList list(r.v);
  list.buildAvailableList();
  const std::vector<std::pair<Text, Text>> expected = {{"E:ORDVIEW ", "E:BIGORD  "},
                                                       {"E:ORDVIEW ", "E:SMALLORD"},
                                                       {"E:ORDERS  ", "          "},
                                                       {"E:CUSTCTL ", "          "}};
  EXPECT_EQ(rows(list), expected);
}

// The limit covers both files together: 98 tables leave two places, which S1 and S2 take, and S3
// to S5 are dropped.
TEST(AvailableList, StopsAtOneHundredRows) {
  DesignerRun r;
  std::vector<AdminRecord> tables, screens;
  for (int i = 1; i <= 98; ++i)
    tables.push_back({"C:V" + std::to_string(i), "C:T" + std::to_string(i), "SALE", "TB", "", 0, ""});
  for (int i = 1; i <= 5; ++i)
    screens.push_back({"C:S" + std::to_string(i), "C:S" + std::to_string(i), "SALE", "DB", "", 0, ""});
  r.files.put(kFormAdm, adminFile(tables));
  r.files.put(kScreenAdm, adminFile(screens));
  AvailableList list(r.v);
  list.buildAvailableList();
  ASSERT_EQ(list.AvailableCount, 100);
  EXPECT_EQ(list.AvailableViews(99), "C:S1      ");
  EXPECT_EQ(list.AvailableViews(100), "C:S2      ");

  // A full FORM.ADM leaves SCREEN.ADM unread.
  for (int i = 99; i <= 101; ++i)
    tables.push_back({"C:V" + std::to_string(i), "C:T" + std::to_string(i), "SALE", "TB", "", 0, ""});
  r.files.put(kFormAdm, adminFile(tables));
  // The same object is built again and must start over. If it added to the old rows, row 100 would
  // still be the screen S2 with a blank table instead of T100.
  list.buildAvailableList();
  ASSERT_EQ(list.AvailableCount, 100);
  EXPECT_EQ(list.AvailableTables(100), "C:T100    ");
}

// A read error in one administration file must not escape from buildAvailableList or cost the rows
// of the other file. Both orders are tried, because the failing scan may come before or after the
// good one.
TEST(AvailableList, AFailingFileEndsOnlyItsOwnScan) {
  DesignerRun r;
  r.files.put(kFormAdm, adminFile({{"C:ORDVIEW", "C:BIGORD", "SALE", "TB", "", 0, ""}}));
  r.files.put(kScreenAdm, adminFile({{"C:ORDERS", "C:ORDERS", "SALE", "DB", "", 0, ""}}));
  AvailableList list(r.v);
  r.files.failReading(kFormAdm);
  list.buildAvailableList();
  EXPECT_EQ(rows(list), (std::vector<std::pair<Text, Text>>{{"C:ORDERS  ", "          "}}));

  DesignerRun s;
  s.files.put(kFormAdm, adminFile({{"C:ORDVIEW", "C:BIGORD", "SALE", "TB", "", 0, ""}}));
  s.files.failReading(kScreenAdm);
  AvailableList other(s.v);
  other.buildAvailableList();
  EXPECT_EQ(rows(other), (std::vector<std::pair<Text, Text>>{{"C:ORDVIEW ", "C:BIGORD  "}}));
}

// A panel holds five rows. PageDown adds 5 and returns to 1 once that passes the count: 11 + 5 =
// 16 is beyond 12. PageUp subtracts 5 but stops at 1, so 3 gives 1. From 1 it wraps to the last
// full panel, 12 - 5 + 1 = 8, and not to 11 where paging down had ended.
TEST(AvailableList, ScrollingWrapsAtBothEnds) {
  struct Case {
    int top, count;
    EntryEnd key;
    int next;
  } cases[] = {
      // Twelve rows: 1-5, 6-10, 11-12, then the start again.
      {1, 12, EntryEnd::PageDown, 6},
      {6, 12, EntryEnd::PageDown, 11},
      {11, 12, EntryEnd::PageDown, 1},
      {11, 12, EntryEnd::PageUp, 6},
      {6, 12, EntryEnd::PageUp, 1},
      {1, 12, EntryEnd::PageUp, 8},
      {3, 12, EntryEnd::PageUp, 1},  // partway into the first page
      // Nothing or one page: the panel stays at the start.
      {1, 0, EntryEnd::PageDown, 1},
      {1, 0, EntryEnd::PageUp, 1},
      {1, 5, EntryEnd::PageDown, 1},
      {1, 5, EntryEnd::PageUp, 1},
      {1, 6, EntryEnd::PageDown, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scrolledPanelTop(c.top, c.count, c.key), c.next)
        << "top " << c.top << " count " << c.count << (c.key == EntryEnd::PageDown ? " PgDn" : " PgUp");
}

TEST(AvailableList, Panel) {
  DesignerRun r;
  AvailableList list(r.v);
  // With no files the list is empty, yet the heading and all five rows must still be drawn.
  list.buildAvailableList();  // no administration files
  list.showAvailablePanel();
  EXPECT_EQ(r.at(2, 24, 30), "VIEW/SCREEN    SELECTION TABLE");
  EXPECT_EQ(r.attrs(2, 24, 1), "09");
  for (int row = 3; row <= 7; ++row) {
    EXPECT_EQ(r.at(row, 23, 32), std::string(32, ' ')) << row;
    // The row colour covers columns 23 to 54 only. The cells on either side, 22 and 55, are read
    // as well to show that it does not spill over.
    EXPECT_EQ(r.attrs(row, 22, 34), "07" + repeatText("2f", 32) + "07") << row;
  }

  // The rows are set directly instead of through files. Odd ones get a table and even ones a
  // blank, so the panel after scrolling shows one row of each kind.
  for (int i = 1; i <= 7; ++i) {
    list.AvailableViews(i) = padTo("C:V" + std::to_string(i), 10);
    list.AvailableTables(i) = padTo(i % 2 ? "C:T" + std::to_string(i) : "", 10);
  }
  list.AvailableCount = 7;
  // Scrolling moves PanelTop and redraws in one call. From 1 with seven rows it goes to 6, so rows
  // 6 and 7 fill the first two lines and the third must be blank.
  list.scrollAvailablePanel(EntryEnd::PageDown);
  EXPECT_EQ(list.PanelTop, 6);
  EXPECT_EQ(r.at(3, 23, 32), " C:V6             " + std::string(14, ' '));
  // A line is one blank, the view in 10 columns, 7 blanks, the table in 10 and 4 blanks, which
  // makes 32.
  EXPECT_EQ(r.at(4, 23, 32), " C:V7             C:T7      " + std::string(4, ' '));
  EXPECT_EQ(r.at(5, 23, 32), std::string(32, ' '));

  // padTo cuts or fills to 45 characters, so MONO lands at position 46 whatever the length was.
  // The panel then falls back to attribute 07.
  r.b.ColorNames = padTo(r.b.ColorNames, 45) + "MONO";
  list.showAvailablePanel();
  EXPECT_EQ(r.attrs(3, 23, 2), "0707");
}

// The lookup is narrower than the available list: it accepts DB records of the application but not
// FL ones, so CUSTOMER is refused here. It compares SecondName without the drive, so D:ORDSCR
// matches the stored C:ORDSCR, while ORDERS, the EntryName of that same record, does not.
TEST(FindScreenEntry, OnlyScreensOfTheApplication) {
  DesignerRun r;
  r.files.put(kScreenAdm, adminFile({{"C:ORDERS", "C:ORDSCR", "SALE", "DB", "", 0, ""},
                                     {"C:CUSTOMER", "C:CUSTOMER", "SALE", "FL", "CUSTNO", 0, ""},
                                     {"C:PAYROLL", "C:PAYROLL", "PAYR", "DB", "", 0, ""},
                                     {"C:MONTHLY", "C:MONTHLY", "SALE", "PC", "", 0, ""}}));
  struct Case {
    const char* name;
    bool found;
  } cases[] = {{"D:ORDSCR  ", true},  // by SecondName, drive ignored
               {"C:ORDERS  ", false},
               {"C:CUSTOMER", false},
               {"C:PAYROLL ", false},
               {"C:MONTHLY ", false}};
  for (const Case& c : cases) EXPECT_EQ(findScreenEntry(r.files, kScreenAdm, r.b, c.name), c.found) << c.name;
  // A missing file counts as not found, and looking for it must not create it.
  EXPECT_FALSE(findScreenEntry(r.files, "C:\\NONE\\SCREEN.ADM", r.b, "C:ORDSCR"));
  EXPECT_FALSE(r.files.exists("C:\\NONE\\SCREEN.ADM"));
}

}  // namespace
}  // namespace varnok
