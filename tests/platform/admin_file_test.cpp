// The administration record layout, the scan rule and the drive shown for a
// record.
#include "platform/admin_file.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/harness.hpp"

namespace varnok {
namespace {

// Records are built in memory, turned into their 80-byte form and read back, so the layout is
// checked in both directions. The scan tests join such records into one file held in a
// MemoryFiles, and a visitor collects the names the scan passes on until an end mark, the end of
// the file or its own refusal stops it. The drive tests start from a record that has been through
// bytes, so its fields already have their stored widths.
const Text kPath = "C:\\SALES\\SCREEN.ADM";

// The second name is nine characters in a field of ten, so its padding shows up in the tests.
AdminRecord sample() { return {"C:CUSTOMER", "C:CUSTCTL", "SALE", "FL", "CUSTNO", 0x1234, "customer master"}; }

TEST(AdminRecord, ByteLayout) {
  const std::string bytes = sample().toBytes();
  ASSERT_EQ(bytes.size(), 80u);
  EXPECT_EQ(bytes.substr(0, 38), "C:CUSTOMERC:CUSTCTL SALEFLCUSTNO      ");
  EXPECT_EQ(static_cast<unsigned char>(bytes[38]), 0x34);  // low byte first
  EXPECT_EQ(static_cast<unsigned char>(bytes[39]), 0x12);
  EXPECT_EQ(bytes.substr(40), padTo("customer master", 40));

  AdminRecord negative = sample();
  // -2 is 0xFFFE in sixteen bits, stored as FE FF; reading it back must restore the sign, or it
  // would come out as 65534.
  negative.ExtraCode = -2;
  const std::string n = negative.toBytes();
  EXPECT_EQ(static_cast<unsigned char>(n[38]), 0xFE);
  EXPECT_EQ(static_cast<unsigned char>(n[39]), 0xFF);
  EXPECT_EQ(AdminRecord::fromBytes(n).ExtraCode, -2);
}

TEST(AdminRecord, ReadsBackFieldsAtTheirWidths) {
  AdminRecord r = AdminRecord::fromBytes(sample().toBytes());
  EXPECT_EQ(r.EntryName, "C:CUSTOMER");
  EXPECT_EQ(r.SecondName, "C:CUSTCTL ");
  EXPECT_EQ(r.OwnerCode, "SALE");
  EXPECT_EQ(r.EntryType, "FL");
  EXPECT_EQ(r.KeyFieldName, "CUSTNO      ");
  EXPECT_EQ(r.ExtraCode, 0x1234);
  EXPECT_EQ(r.Description, padTo("customer master", 40));
}

TEST(AdminRecord, ShortRecordReadsAsZeroPadded) {
  const std::string full = sample().toBytes();
  // The cut falls between the two bytes of the code: 0x34 is present and the high byte counts as
  // zero, giving 0x0034.
  EXPECT_EQ(AdminRecord::fromBytes(full.substr(0, 39)).ExtraCode, 0x34);
  // Twelve bytes hold the first name and two characters of the second; the rest reads as NULs, not
  // as the blanks that pad a written field.
  AdminRecord cut = AdminRecord::fromBytes(full.substr(0, 12));
  EXPECT_EQ(cut.EntryName, "C:CUSTOMER");
  EXPECT_EQ(cut.SecondName, std::string("C:") + std::string(8, '\0'));
  EXPECT_EQ(cut.KeyFieldName, std::string(12, '\0'));
  EXPECT_EQ(cut.ExtraCode, 0);
  EXPECT_EQ(AdminRecord::fromBytes("").EntryName, std::string(10, '\0'));
}

// The visitor returns true to go on. A stopAfter of 0 sets no limit; otherwise the record that
// reaches the limit is still collected.
std::vector<Text> scanNames(MemoryFiles& files, int stopAfter = 0) {
  std::vector<Text> names;
  scanAdminFile(files, kPath, [&](AdminRecord& r) {
    names.push_back(trimRight(r.EntryName));
    return stopAfter == 0 || static_cast<int>(names.size()) < stopAfter;
  });
  return names;
}

TEST(ScanAdminFile, StopsAtTheEndMark) {
  const std::string a = AdminRecord{"C:A", "C:A", "SALE", "DB", "", 0, ""}.toBytes();
  const std::string b = AdminRecord{"C:B", "C:B", "SALE", "XX", "", 0, ""}.toBytes();
  const std::string c = AdminRecord{"C:C", "C:C", "SALE", "FL", "", 0, ""}.toBytes();
  // The first byte of a record decides: 0x00 and 0x1F end the scan, a blank (0x20) does not. 0xC9
  // must count as 201, since as a signed char it would be negative and look like a control
  // character.
  struct Case {
    const char* name;
    // nullopt leaves the file absent, while an empty string creates one of no bytes.
    std::optional<std::string> file;
    std::vector<Text> expected;
  } cases[] = {
      {"missing file", std::nullopt, {}},
      {"empty file", std::string(), {}},
      {"no end record", a + b + c, {"C:A", "C:B", "C:C"}},
      {"zero end record", a + std::string(80, '\0') + b, {"C:A"}},
      {"a blank does not end", a + " " + b.substr(1), {"C:A", " :B"}},
      {"control character ends", a + "\x1f" + b.substr(1) + c, {"C:A"}},
      {"short last record", a + b.substr(0, 20), {"C:A", "C:B"}},
      {"first record is the end", std::string(80, '\0') + a, {}},
      {"high bytes are names", a + "\xC9" + b.substr(1), {"C:A", "\xC9:B"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    MemoryFiles files;
    if (k.file) files.put(kPath, *k.file);
    EXPECT_EQ(scanNames(files), k.expected);
    EXPECT_EQ(files.exists(kPath), k.file.has_value()) << "a look must leave nothing behind";
  }
}

TEST(ScanAdminFile, VisitorStopsEarly) {
  MemoryFiles files;
  std::string all;
  for (const char* n : {"C:A", "C:B", "C:C"}) all += AdminRecord{n, n, "SALE", "DB", "", 0, ""}.toBytes();
  files.put(kPath, all);
  EXPECT_EQ(scanNames(files, 2), (std::vector<Text>{"C:A", "C:B"}));
}

// A non-blank AppDrive wins, then the design file's letter; only the letter before the colon
// changes.
TEST(NormaliseDrive, LetterFromAppDriveOrDesignFile) {
  struct Case {
    const char* appDrive;
    const char* designFile;
    const char* entry;
    const char* second;
  } cases[] = {
      {"E", "C:ORDERS.SCR", "E:CUSTOMER", "E:CUSTCTL "},
      {" ", "D:ORDERS.SCR", "D:CUSTOMER", "D:CUSTCTL "},
      {"", "D:ORDERS.SCR", "D:CUSTOMER", "D:CUSTCTL "},
      {" ", "", "C:CUSTOMER", "C:CUSTCTL "},  // nothing known: stored drive kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("AppDrive '") + c.appDrive + "' DesignFileName " + c.designFile);
    SharedBlock b = testing::standardBlock();
    b.AppDrive = c.appDrive;
    b.DesignFileName = c.designFile;
    AdminRecord r = AdminRecord::fromBytes(sample().toBytes());
    normaliseDrive(b, r);
    EXPECT_EQ(r.EntryName, c.entry);
    EXPECT_EQ(r.SecondName, c.second);
    EXPECT_EQ(r.KeyFieldName, "CUSTNO      ");
  }
}

}  // namespace
}  // namespace varnok
