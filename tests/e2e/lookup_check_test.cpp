// varnok-check on a working copy of the demo: the lookup of field 4 (CUSTNO)
// is checked against the demo's SCREEN.ADM and control files on disk.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "demo_folder.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A working copy of the demo application.
struct DemoCopy {
  DemoCopy() { copyDemo(dir.path()); }
  void setSpecOfCustNo(const std::string& spec) {
    Json j = Json::parse(readFile(block));
    ASSERT_EQ(j["FieldLabel"][3], "CUSTNO:");
    j["FieldSpecs"][3] = spec;
    writeFile(block, j.dump(1) + "\n");
  }
  ProgramResult check() { return runProgram("varnok-check", {"--out", out.string(), block.string()}); }
  Json result() const { return Json::parse(readFile(out)); }

  TempDir dir;
  fs::path block = dir.path() / "ORDERS.json";
  fs::path out = dir.path() / "out.json";
};

// The index order of the block file: LookupTable[c-1][k-1],
// LookupNames[c-1][k-1], LookupCopyFields[j-1][m-1][k-1].
TEST(LookupCheck, DemoLookupIsRecorded) {
  DemoCopy demo;
  ASSERT_EQ(Json::parse(readFile(demo.block))["FieldSpecs"][3], "LOOKUP CUSTNO IN FILE CUSTOMER COPY NAME, CITY");
  ProgramResult r = demo.check();
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  EXPECT_EQ(r.out, "") << "no message, no screen";

  const Json j = demo.result();
  EXPECT_EQ(j["LookupCount"], 1);
  EXPECT_EQ(j["LookupTable"][0][0], 4);  // field 4, own control file CUSTOMER.CTL
  EXPECT_EQ(j["LookupTable"][1][0], 5);  // ExtraCode 3 + 2
  EXPECT_EQ(j["LookupTable"][3][0], 2);  // two copy fields
  EXPECT_EQ(j["LookupNames"][0][0], "CUSTNO");
  EXPECT_EQ(j["LookupNames"][1][0], "C:CUSTOMER");
  EXPECT_EQ(j["LookupNames"][2][0], "NAME");
  EXPECT_EQ(j["LookupNames"][3][0], "CITY");
  EXPECT_EQ(j["LookupCopyFields"][0][0][0], 5);   // NAME: is field 5
  EXPECT_EQ(j["LookupCopyFields"][0][1][0], 6);   // CITY: is field 6
  EXPECT_EQ(j["LookupCopyFields"][1][0][0], 30);  // their input lengths
  EXPECT_EQ(j["LookupCopyFields"][1][1][0], 20);
}

// The statements of field 4 against the files on disk: the keyword variant,
// a master reached through another file's control file (.CTS, negated), a
// master not in SCREEN.ADM and a missing control file.
TEST(LookupCheck, MasterFilesOnDisk) {
  const std::string notFound = " 19-EITHER CUSTNO OR C:SUPPLIER IS NOT FOUND (LOOKUP SPECS.)";
  struct Case {
    const char* spec;
    const char* removed;  // file of SALES/ taken away first ("" = none)
    int exitCode;
    const char* message;  // row PromptRow of the one screen shown ("" = none)
    int table1, table2;   // LookupTable(1, 1), (1, 2)
    const char* master;   // LookupNames(1, 2)
  } cases[] = {
      {"LOOKUP CUSTNO IN-FILE CUSTOMER", "", 0, "", 4, 5, "C:CUSTOMER"},
      {"LOOKUP ITEMNO IN FILE ITEMS COPY QTY", "", 0, "", -4, 7, "C:ITEMS   "},
      {"LOOKUP CUSTNO IN FILE SUPPLIER", "", 1, notFound.c_str(), 4, 0, "C:SUPPLIER"},
      {"LOOKUP CUSTNO IN FILE CUSTOMER", "CUSTOMER.CTL", 1,
       " 19-EITHER CUSTNO OR C:CUSTOMER IS NOT FOUND (LOOKUP SPECS.)", 4, 5, "C:CUSTOMER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    DemoCopy demo;
    if (*c.removed) {
      ASSERT_TRUE(fs::remove(demo.dir.path() / "SALES" / c.removed));
    }
    demo.setSpecOfCustNo(c.spec);
    ProgramResult r = demo.check();
    ASSERT_EQ(r.exitCode, c.exitCode) << r.err << r.out;
    if (*c.message) {
      // One screen: cleared, the message at PromptRow, the prompt on the
      // next row (the message reaches past WorkWidth - 28).
      std::string expected(21, '\n');
      expected += std::string(c.message) + "\n , PRESS ANY KEY TO PROCEED\n\n\n" + std::string(80, '=') + "\n";
      EXPECT_EQ(r.out, expected);
    } else {
      EXPECT_EQ(r.out, "");
    }
    const Json j = demo.result();
    EXPECT_EQ(j["LookupCount"], 1);
    EXPECT_EQ(j["LookupTable"][0][0], c.table1);
    EXPECT_EQ(j["LookupTable"][1][0], c.table2);
    EXPECT_EQ(j["LookupNames"][1][0], c.master);
  }
}

}  // namespace
}  // namespace varnok::testing
