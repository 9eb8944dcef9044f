// The lookup checker against a small application: SCREEN.ADM and control
// files in memory, the attribute editor's message area (EditMode 2) unless a
// case says otherwise.
#include "speclang/lookup_checker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "frame/varnok.hpp"
#include "platform/admin_file.hpp"
#include "platform/field_view.hpp"
#include "speclang/spec_presentation.hpp"
#include "support/harness.hpp"

namespace varnok {
namespace {

using testing::addField;
using testing::rowText;
using testing::standardBlock;

const Text kScreenAdm = "C:\\SALES\\SCREEN.ADM";
const std::string kMsg18 = " 18-LOOKUP DEFINITION ERROR - SYNTAX OR MORE THAN 10  FILES";
const std::string kExample = " EXAMPLE:  LOOKUP  key field  IN-FILE  file name(Master) COPY field1, ...field5";

std::string records(const std::vector<AdminRecord>& rs) {
  std::string out;
  for (const AdminRecord& r : rs) out += r.toBytes();
  return out;
}

// Records that trap the usual mistakes: a DB and a PC record that would
// match if they were not skipped, a foreign-control match before the own
// record of CUST (stored on another drive) and one after it, and ITEMS reachable only
// through the control file of STOCK.
std::vector<AdminRecord> standardAdm() {
  return {
      {"C:CUST", "C:CUST", "SALE", "DB", "CUSTNO", 90, "screen of the same name"},
      {"C:CUST", "C:CUSTIDX", "SALE", "FL", "CUSTNO", 7, "index of CUST"},
      {"D:CUST", "D:CUST", "SALE", "FL", "CUSTNO", 3, "customer master"},
      {"C:CUST", "C:CUSTOLD", "SALE", "FL", "CUSTNO", 11, "not reached: the search ends"},
      {"C:ITEMS", "C:ITEMS", "SALE", "PC", "ITEMNO", 1, "procedure"},
      {"C:ITEMS", "C:STOCK", "SALE", "FL", "ITEMNO", 5, "items, stock's control"},
  };
}

std::string rowTrimmed(const Screen& s, int row) { return trimRight(rowText(s, row)); }

// Keeps the first message row each time the program waits for a key.
struct RowRecorder : Display {
  std::vector<std::string> rows;
  std::vector<std::string> nextRows;
  void show(const Screen& s) override {
    rows.push_back(rowTrimmed(s, 22));
    nextRows.push_back(rowTrimmed(s, 23));
  }
};

struct LookupRun {
  explicit LookupRun(SharedBlock block = fixtureBlock()) : b(std::move(block)) {
    files.put(kScreenAdm, records(standardAdm()));
    files.put("C:\\SALES\\CUST.CTL", "1,0,0,0,5,0\r\n");
    files.put("C:\\SALES\\STOCK.CTS", "\"A\",2,3,4,2,6\r\n");
  }
  static SharedBlock fixtureBlock() {
    SharedBlock b = standardBlock();
    b.EditMode = 2;
    b.DataPrefix = "C:\\SALES\\";
    addField(b, 1, 3, 5, 6, "CUSTNO:");
    addField(b, 2, 4, 5, 30, "NAME:");
    addField(b, 3, 5, 5, 20, "CITY:");
    addField(b, 4, 6, 5, 2, "STATE:");
    addField(b, 5, 7, 5, 5, "ZIP:");
    addField(b, 6, 8, 5, 12, "PHONE:");
    addField(b, 7, 9, 5, 12, "FAX:");
    addField(b, 8, 10, 5, 30, "EMAIL:");
    addField(b, 9, 11, 5, 0, "NOTES");
    addField(b, 10, 12, 5, 6, "ITEMNO:");
    return b;
  }
  // Checks field f with `spec`, answering every key wait with a key.
  void check(int f, const Text& spec, int keysGiven) {
    b.FieldSpecs(f) = spec;
    keys.add(std::vector<Key>(static_cast<size_t>(keysGiven), "x"));
    const std::vector<Diagnostic> messages = lookups.checkLookup(f);
    showSpecMessages(v, f, messages);
    shown = messages.empty() ? 0 : 1;
  }
  std::string row(int r) const { return rowTrimmed(con.screen(), r); }

  SharedBlock b;
  MemoryFiles files;
  RowRecorder display;
  ScriptedKeys keys{{}};
  Console con{display, keys};
  Varnok v{b, con, files};
  LookupChecker lookups{v};
  int shown = 0;  // 1 when the last check had a message
};

// One statement on field 1 of the fixture: what is recorded and shown.
struct Case {
  const char* spec;
  int keys;                // key waits the check makes
  const char* message;     // message row ("" = none)
  const char* exampleRow;  // row PromptRow + 2
  int table1, table2;      // LookupTable(1, 1), (1, 2) when accepted
  const char* master;      // LookupNames(1, 2)
  const char* control;     // LookupControlName(1)
};

// The statement's text alone, before any slot or file is looked at.
TEST(LookupParse, Steps) {
  struct Row {
    const char* spec;
    const char* appDrive;
    int copyLimit;
    LookupFault fault;
    const char* key;
    const char* master;
    bool copies;
    std::vector<Text> copyNames;
  };
  const Row rows[] = {
      {"LOOKUP CUSTNO IN FILE CUST", " ", 5, LookupFault::None, "CUSTNO", "C:CUST    ", false, {}},
      {"LOOKUP   CUSTNO  IN-FILE D:CUST.DAT COPY NAME",
       " ",
       5,
       LookupFault::None,
       "CUSTNO",
       "D:CUST    ",
       true,
       {"NAME"}},
      {"LOOKUP CUSTNO IN FILE D:CUST", "E", 5, LookupFault::None, "CUSTNO", "E:CUST    ", false, {}},
      {"LOOKUP ABCDEFGHIJKLMNOP IN FILE X", " ", 5, LookupFault::None, "ABCDEFGHIJKL", "C:X       ", false, {}},
      // The COPY list: blank items skipped, cut at the limit, the first
      // always taken; a COPY with nothing after it names none.
      {"LOOKUP K IN FILE M COPY  A , ,B,C", " ", 2, LookupFault::None, "K", "C:M       ", true, {"A", "B"}},
      {"LOOKUP K IN FILE M COPY A,B", " ", 0, LookupFault::None, "K", "C:M       ", true, {"A"}},
      {"LOOKUP K IN FILE M COPY ", " ", 5, LookupFault::None, "K", "C:M       ", true, {}},
      // Refused before a key field is read: nothing is named.
      {"LOOKUP    ", " ", 5, LookupFault::KeyField, "", "", false, {}},
      {"LOOKUP IN FILE M", " ", 5, LookupFault::KeyField, "", "", false, {}},
      {"LOOKUP K FROM M", " ", 5, LookupFault::KeyField, "", "", false, {}},
      // Refused at the master file: the key field is named.
      {"LOOKUP K IN FILE  COPY A", " ", 5, LookupFault::MasterFile, "K", "", false, {}},
      {"LOOKUP K IN FILE CC:M", " ", 5, LookupFault::MasterFile, "K", "", false, {}},
      {"LOOKUP K IN FILE C:LONGNAME9", " ", 5, LookupFault::MasterFile, "K", "", false, {}},
      {"LOOKUP K IN FILE .X", " ", 5, LookupFault::MasterFile, "K", "", false, {}},  // no name before the dot
  };
  for (const Row& c : rows) {
    const LookupParse p = parseLookup(c.spec, "C:", c.appDrive, c.copyLimit);
    EXPECT_EQ(p.fault, c.fault) << c.spec;
    EXPECT_EQ(p.definition.keyField, c.key) << c.spec;
    EXPECT_EQ(p.definition.masterFile, c.master) << c.spec;
    EXPECT_EQ(p.definition.copies, c.copies) << c.spec;
    EXPECT_EQ(p.definition.copyNames, c.copyNames) << c.spec;
  }
}

TEST(LookupChecker, StatementsOnOneField) {
  const std::string e19cust = " 19-EITHER CUSTID OR C:CUST     IS NOT FOUND (LOOKUP SPECS.)";
  const Case cases[] = {
      // accepted: the own record of CUST (drive normalised), its .CTL
      {"LOOKUP CUSTNO IN FILE CUST", 0, "", "", 1, 5, "C:CUST    ", "C:CUST"},
      {"  LOOKUP   CUSTNO   IN-FILE   CUST   ", 0, "", "", 1, 5, "C:CUST    ", "C:CUST"},
      {"LOOKUP CUSTNO IN FILE CUST.DAT", 0, "", "", 1, 5, "C:CUST    ", "C:CUST"},
      {"LOOKUP CUSTNO IN FILE D:CUST", 0, "", "", 1, 5, "D:CUST    ", "C:CUST"},
      {"LOOKUP CUST IN FILE CUST", 0, "", "", 1, 5, "C:CUST    ", "C:CUST"},  // key name is a prefix
      // reached through another record's control file: .CTS, negated
      {"LOOKUP ITEMNO IN FILE ITEMS", 0, "", "", -1, 7, "C:ITEMS   ", "C:STOCK"},
      // syntax: message 18, one key, then the example
      {"LOOKUP CUSTNO IN FILE .DAT", 1, kMsg18.c_str(), kExample.c_str(), 0, 0, "", ""},
      {"LOOKUP CUSTNO IN FILE CUSTOMERS", 1, kMsg18.c_str(), kExample.c_str(), 0, 0, "", ""},
      {"LOOKUP CUSTNO IN FILE CUSTOM.DAT", 1, kMsg18.c_str(), kExample.c_str(), 0, 0, "", ""},
      {"LOOKUP CUSTNO IN FILE CUST:A", 1, kMsg18.c_str(), kExample.c_str(), 0, 0, "", ""},
      {"LOOKUP CUSTNO IN FILE    COPY NAME", 1, kMsg18.c_str(), kExample.c_str(), 0, 0, "", ""},
      {"LOOKUP IN FILE CUST", 1, kMsg18.c_str(), kExample.c_str(), 0, 0, "", ""},
      {"LOOKUP CUSTNO FROM CUST", 1, kMsg18.c_str(), kExample.c_str(), 0, 0, "", ""},
      {"LOOKUP    ", 1, kMsg18.c_str(), kExample.c_str(), 0, 0, "", ""},
      // not in SCREEN.ADM: message 19, no key in the attribute editor
      {"LOOKUP CUSTID IN FILE CUST", 0, e19cust.c_str(), "", 0, 0, "", ""},
      {"LOOKUP CUSTNO IN FILE SUPPLIER", 0, " 19-EITHER CUSTNO OR C:SUPPLIER IS NOT FOUND (LOOKUP SPECS.)", "", 0, 0,
       "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    LookupRun r;
    r.check(1, c.spec, c.keys);
    EXPECT_EQ(r.keys.remaining(), 0u) << "fewer key waits than expected";
    EXPECT_EQ(r.row(22), c.message);
    EXPECT_EQ(r.row(24), c.exampleRow);
    EXPECT_EQ(r.shown, *c.message ? 1 : 0);
    EXPECT_EQ(r.b.LookupCount, 1);  // the slot is taken even when the check fails
    if (*c.message) continue;
    EXPECT_EQ(r.b.LookupTable(1, 1), c.table1);
    EXPECT_EQ(r.b.LookupTable(1, 2), c.table2);
    EXPECT_EQ(r.b.LookupTable(1, 4), 0);
    EXPECT_EQ(r.b.LookupNames(1, 2), c.master);
    EXPECT_EQ(r.lookups.LookupControlName(1), c.control);
  }
}

TEST(LookupChecker, AppDriveReplacesTheDriveOfNameAndControlFile) {
  SharedBlock b = LookupRun::fixtureBlock();
  b.AppDrive = "E";
  LookupRun r(b);
  r.files.put("E:\\SALES\\CUST.CTL", "1,0,0,0,5,0\r\n");
  r.check(1, "LOOKUP CUSTNO IN FILE D:CUST", 0);
  EXPECT_EQ(r.shown, 0) << r.row(22);
  EXPECT_EQ(r.b.LookupNames(1, 2), "E:CUST    ");
  EXPECT_EQ(r.lookups.LookupControlName(1), "E:CUST");
}

TEST(LookupChecker, KeyFieldNameIsCutToTwelve) {
  LookupRun r;
  r.check(1, "LOOKUP CUSTOMERNUMBER7 IN FILE CUST", 0);
  EXPECT_EQ(r.b.LookupNames(1, 1), "CUSTOMERNUMB");
  EXPECT_EQ(r.row(22), " 19-EITHER CUSTOMERNUMB OR C:CUST     IS NOT FOUND (LOOKUP SPECS.)");
}

TEST(LookupChecker, ListPresentationWaitsAfterMessage19) {
  SharedBlock b = LookupRun::fixtureBlock();
  b.EditMode = 0;
  LookupRun r(b);
  r.check(1, "LOOKUP CUSTNO IN FILE SUPPLIER", 1);
  EXPECT_EQ(r.keys.remaining(), 0u);
  ASSERT_EQ(r.display.rows.size(), 1u);
  EXPECT_EQ(r.display.rows[0], " 19-EITHER CUSTNO OR C:SUPPLIER IS NOT FOUND (LOOKUP SPECS.)");
  EXPECT_NE(r.display.nextRows[0].find(", PRESS ANY KEY TO PROCEED"), std::string::npos) << r.display.nextRows[0];
}

// The control file decides: it must open, hold six items and a fifth above 1.
TEST(LookupChecker, ControlFileTest) {
  struct ControlCase {
    std::optional<std::string> content;
    bool accepted;
  } cases[] = {
      {"1,0,0,0,5,0\r\n", true},
      {"1,0,0,0,2,0\r\n", true},
      {"1\r\n2\r\n3\r\n4\r\n9\r\n6\r\n", true},
      {std::nullopt, false},       // missing
      {"", false},                 // empty
      {"1,0,0,0,1,0\r\n", false},  // fifth item not above 1
      {"1,0,0,0,-5,0\r\n", false},
      {"1,0,0,0,5\r\n", false},                            // only five items
      {"\"A\",\"B\",\"C\",\"D\",\"E\",\"F\"\r\n", false},  // items that are no numbers read as 0
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.content ? *c.content : "(missing)");
    LookupRun r;
    r.files.remove("C:\\SALES\\CUST.CTL");
    if (c.content) r.files.put("C:\\SALES\\CUST.CTL", *c.content);
    r.check(1, "LOOKUP CUSTNO IN FILE CUST", 0);
    EXPECT_EQ(r.shown, c.accepted ? 0 : 1);
    EXPECT_EQ(r.row(22), c.accepted ? "" : " 19-EITHER CUSTNO OR C:CUST     IS NOT FOUND (LOOKUP SPECS.)");
    // what the record gave is kept even when the control file fails
    EXPECT_EQ(r.lookups.LookupControlName(1), "C:CUST");
    EXPECT_EQ(r.b.LookupTable(1, 2), 5);
  }
}

// SCREEN.ADM as it may be found: cut short, without an end record, with an
// end mark before the master, or missing or unreachable altogether.
TEST(LookupChecker, DamagedScreenAdm) {
  const std::string own = AdminRecord{"C:CUST", "C:CUST", "SALE", "FL", "CUSTNO", 0x0203, "customers"}.toBytes();
  const std::string other = AdminRecord{"C:ORDERS", "C:ORDERS", "SALE", "DB", "", 0, ""}.toBytes();
  const Text salesPrefix = "C:\\SALES\\";
  struct AdmCase {
    const char* name;
    std::optional<std::string> adm;
    Text dataPrefix;  // where the run looks for SCREEN.ADM
    int table2;       // 0 = message 19
  } cases[] = {
      {"no end record", other + own, salesPrefix, 0x0205},
      {"last record cut after ExtraCode", other + own.substr(0, 40), salesPrefix, 0x0205},
      {"last record cut inside ExtraCode", other + own.substr(0, 39), salesPrefix, 0x0003 + 2},
      {"last record cut before ExtraCode", other + own.substr(0, 32), salesPrefix, 2},
      {"end mark before the master", other + std::string(80, '\0') + own, salesPrefix, 0},
      {"control character ends the list", other + "\x1f" + own.substr(1) + own, salesPrefix, 0},
      {"empty file", std::string(), salesPrefix, 0},
      {"missing file", std::nullopt, salesPrefix, 0},
      {"path that cannot be opened", other + own, "C:\\..\\", 0},
  };
  for (const AdmCase& c : cases) {
    SCOPED_TRACE(c.name);
    LookupRun r;
    r.files.remove(kScreenAdm);
    if (c.adm) r.files.put(kScreenAdm, *c.adm);
    r.b.DataPrefix = c.dataPrefix;
    r.check(1, "LOOKUP CUSTNO IN FILE CUST", 0);
    if (c.table2 == 0) {
      EXPECT_EQ(r.row(22), " 19-EITHER CUSTNO OR C:CUST     IS NOT FOUND (LOOKUP SPECS.)");
      continue;
    }
    EXPECT_EQ(r.shown, 0) << r.row(22);
    EXPECT_EQ(r.b.LookupTable(1, 1), 1);
    EXPECT_EQ(r.b.LookupTable(1, 2), c.table2);
  }
}

TEST(LookupChecker, LastMatchWhenThereIsNoOwnRecord) {
  LookupRun r;
  r.files.put(kScreenAdm, records({{"C:CUST", "C:CUSTA", "SALE", "FL", "CUSTNO", 1, ""},
                                   {"C:CUST", "C:CUSTB", "SALE", "FL", "CUSTNO", 2, ""},
                                   {"C:CUST", "C:CUSTC", "SALE", "FL", "NAME", 3, ""}}));
  r.files.put("C:\\SALES\\CUSTB.CTS", "1,0,0,0,5,0\r\n");
  r.check(1, "LOOKUP CUSTNO IN FILE CUST", 0);
  EXPECT_EQ(r.shown, 0) << r.row(22);
  EXPECT_EQ(r.lookups.LookupControlName(1), "C:CUSTB");
  EXPECT_EQ(r.b.LookupTable(1, 1), -1);
  EXPECT_EQ(r.b.LookupTable(1, 2), 4);
}

TEST(LookupChecker, ExtraCodeAtTheTopOfTheRangeKeepsTheBlockWritable) {
  LookupRun r;
  r.files.put(kScreenAdm, records({{"C:CUST", "C:CUST", "SALE", "FL", "CUSTNO", 32767, ""}}));
  r.check(1, "LOOKUP CUSTNO IN FILE CUST", 0);
  EXPECT_EQ(r.b.LookupTable(1, 2), -32767);
}

// A second lookup of the same key and master takes the first one's control
// file without reading anything; a field keeps its slot.
TEST(LookupChecker, SlotsAndReUse) {
  struct ReuseCase {
    const char* spec;
    int table1, table2;
    const char* control;
  } cases[] = {
      {"LOOKUP CUSTNO IN FILE CUST", 5, 5, "C:CUST"},
      {"LOOKUP ITEMNO IN FILE ITEMS", -5, 7, "C:STOCK"},
  };
  for (const ReuseCase& c : cases) {
    SCOPED_TRACE(c.spec);
    LookupRun r;
    r.check(1, c.spec, 0);
    ASSERT_EQ(r.shown, 0) << r.row(22);
    r.files.all().clear();
    r.check(5, c.spec, 0);
    EXPECT_EQ(r.shown, 0) << r.row(22);
    EXPECT_EQ(r.b.LookupCount, 2);
    EXPECT_EQ(r.b.LookupTable(2, 1), c.table1);
    EXPECT_EQ(r.b.LookupTable(2, 2), c.table2);
    EXPECT_EQ(r.lookups.LookupControlName(2), c.control);

    // checking field 5 again refills its own slot (found by the field
    // number whatever its sign), no new one
    r.check(5, c.spec, 0);
    EXPECT_EQ(r.b.LookupCount, 2);
    EXPECT_EQ(r.b.LookupTable(2, 1), c.table1);
  }
}

TEST(LookupChecker, ChangedLookupRefillsTheFieldsSlot) {
  LookupRun r;
  r.check(1, "LOOKUP ITEMNO IN FILE ITEMS", 0);
  ASSERT_EQ(r.b.LookupTable(1, 1), -1);
  r.check(1, "LOOKUP CUSTNO IN FILE CUST", 0);
  EXPECT_EQ(r.b.LookupCount, 1);
  EXPECT_EQ(r.b.LookupTable(1, 1), 1);
  EXPECT_EQ(r.b.LookupNames(1, 2), "C:CUST    ");
  EXPECT_EQ(r.lookups.LookupControlName(1), "C:CUST");
}

TEST(LookupChecker, CopyListIsCutAtHalfOfLookupMax) {
  LookupRun r;
  r.check(1, "LOOKUP CUSTNO IN FILE CUST COPY NAME, CITY ,STATE,ZIP, PHONE,FAX,EMAIL", 0);
  EXPECT_EQ(r.shown, 0) << r.row(22);
  EXPECT_EQ(r.b.LookupTable(1, 4), 5);
  const char* names[] = {"NAME", "CITY", "STATE", "ZIP", "PHONE"};
  const int fields[] = {2, 3, 4, 5, 6};
  for (int m = 1; m <= 5; ++m) {
    EXPECT_EQ(r.b.LookupNames(1, m + 2), names[m - 1]);
    EXPECT_EQ(r.b.LookupCopyFields(1, m, 1), fields[m - 1]);
    EXPECT_EQ(r.b.LookupCopyFields(1, m, 2), fieldView(r.b, fields[m - 1]).inputLength());
  }
}

TEST(LookupChecker, CopyLimitFollowsLookupMax) {
  struct LimitCase {
    int lookupMax;
    int taken;
  } cases[] = {{3, 1}, {1, 1}, {5, 2}};
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.lookupMax);
    SharedBlock b = LookupRun::fixtureBlock();
    b.LookupMax = c.lookupMax;
    b.padToMinimumSizes();
    LookupRun r(b);
    r.check(1, "LOOKUP CUSTNO IN FILE CUST COPY NAME,CITY,STATE", 0);
    EXPECT_EQ(r.shown, 0) << r.row(22);
    EXPECT_EQ(r.b.LookupTable(1, 4), c.taken);
  }
}

TEST(LookupChecker, BlankCopyItemsDoNotCount) {
  LookupRun r;
  r.check(1, "LOOKUP CUSTNO IN FILE CUST COPY NAME, ,,   , CITY,", 0);
  EXPECT_EQ(r.shown, 0) << r.row(22);
  EXPECT_EQ(r.b.LookupTable(1, 4), 2);
  EXPECT_EQ(r.b.LookupNames(1, 4), "CITY");
  EXPECT_EQ(r.b.LookupCopyFields(1, 2, 1), 3);
}

// An unknown copy field (no such label, or a label without input area):
// "19- name IS NOT FOUND" and a key for each, the list walked on, then 18.
TEST(LookupChecker, UnknownCopyFieldsThenMessage18) {
  LookupRun r;
  r.check(1, "LOOKUP CUSTNO IN FILE CUST COPY NAME, BOGUS, NOTES, CITY", 3);
  EXPECT_EQ(r.keys.remaining(), 0u);
  ASSERT_EQ(r.display.rows.size(), 3u);
  EXPECT_EQ(r.display.rows[0], " 19- BOGUS IS NOT FOUND, PRESS ANY KEY TO PROCEED");
  EXPECT_EQ(r.display.rows[1], " 19- NOTES IS NOT FOUND, PRESS ANY KEY TO PROCEED");
  EXPECT_EQ(r.display.rows[2], kMsg18);
  EXPECT_EQ(r.row(22), kMsg18);
  EXPECT_EQ(r.row(24), kExample);
  EXPECT_EQ(r.shown, 1);
  EXPECT_EQ(r.b.LookupTable(1, 4), 4);  // found or not, every name counts
  EXPECT_EQ(r.b.LookupNames(1, 4), "BOGUS");
  EXPECT_EQ(r.b.LookupCopyFields(1, 4, 1), 3);
}

TEST(LookupChecker, MasterNotFoundEndsTheCheckAfterCopyErrors) {
  LookupRun r;
  r.check(1, "LOOKUP CUSTID IN FILE CUST COPY BOGUS", 1);
  EXPECT_EQ(r.keys.remaining(), 0u);
  EXPECT_EQ(r.row(22), " 19-EITHER CUSTID OR C:CUST     IS NOT FOUND (LOOKUP SPECS.)");
  EXPECT_EQ(r.row(24), "");
}

TEST(LookupChecker, FeatureLevelSkipsLookups) {
  for (const char* spec : {"LOOKUP CUSTNO IN FILE CUST", "LOOKUP nonsense"}) {
    SCOPED_TRACE(spec);
    SharedBlock b = LookupRun::fixtureBlock();
    b.FeatureLevels(1) = 1;
    LookupRun r(b);
    r.check(1, spec, 0);
    EXPECT_EQ(r.shown, 0);
    EXPECT_EQ(r.b.LookupCount, 0);
    EXPECT_EQ(r.b.LookupTable(1, 1), 0);
    EXPECT_EQ(r.b.LookupNames(1, 1), "");
  }
}

TEST(LookupChecker, FullTableGivesMessage18) {
  struct FullCase {
    int lookupMax;
    const char* message;
  } cases[] = {
      {2, " 18-LOOKUP DEFINITION ERROR - SYNTAX OR MORE THAN 2  FILES"},
      // more than the ten control names the program keeps: refused at ten
      {12, " 18-LOOKUP DEFINITION ERROR - SYNTAX OR MORE THAN 12  FILES"},
  };
  for (const FullCase& c : cases) {
    SCOPED_TRACE(c.lookupMax);
    SharedBlock b = LookupRun::fixtureBlock();
    b.LookupMax = c.lookupMax;
    b.padToMinimumSizes();
    const int taken = std::min(c.lookupMax, 10);
    for (int k = 1; k <= taken; ++k) b.LookupTable(k, 1) = 100 + k;
    b.LookupCount = taken;
    LookupRun r(b);
    r.check(1, "LOOKUP CUSTNO IN FILE CUST", 1);
    EXPECT_EQ(r.keys.remaining(), 0u);
    EXPECT_EQ(r.row(22), c.message);
    EXPECT_EQ(r.row(24), kExample);
    EXPECT_EQ(r.b.LookupCount, taken);

    // a field that already holds a slot is still checked
    b.LookupTable(taken, 1) = -1;
    LookupRun again(b);
    again.check(1, "LOOKUP CUSTNO IN FILE CUST", 0);
    EXPECT_EQ(again.shown, 0) << again.row(22);
    EXPECT_EQ(again.b.LookupTable(taken, 1), 1);
  }
}

// A block whose count went below zero must not put the lookup before the
// first slot.
TEST(LookupChecker, NegativeCountTakesTheFirstSlot) {
  SharedBlock b = LookupRun::fixtureBlock();
  b.LookupCount = -1;
  LookupRun r(b);
  r.check(1, "LOOKUP CUSTNO IN FILE CUST", 0);
  EXPECT_EQ(r.shown, 0) << r.row(22);
  EXPECT_EQ(r.b.LookupCount, 1);
  EXPECT_EQ(r.b.LookupTable(1, 1), 1);
  EXPECT_EQ(r.b.LookupNames(1, 2), "C:CUST    ");
}

}  // namespace
}  // namespace varnok
