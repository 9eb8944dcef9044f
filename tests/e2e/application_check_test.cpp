// varnok-check on whole applications and varnok-dump on every design file,
// driven from outside on copies of the demo: the demo is clean, each small
// change of it gives exactly its finding (text and JSON) with its severity,
// what the procedure designer takes is no error of the check, and every
// demo file goes through varnok-dump and --load byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <vector>

#include "demo_folder.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;

class DemoCopy : public DemoFolder {};

TEST_F(DemoCopy, EveryDemoBlockIsCleanUnderAll) {
  for (const char* block : {"ORDERS.json", "RELATIONS.json", "MONTHLY.json", "INVOICE.json"}) {
    ProgramResult r = runProgram("varnok-check", {"--all", at(block).string()});
    EXPECT_EQ(r.exitCode, 0) << block << ": " << r.out << r.err;
    EXPECT_EQ(r.out, "") << block;
    ProgramResult j = runProgram("varnok-check", {"--all", "--json", at(block).string()});
    EXPECT_EQ(j.out, "[]\n") << block;
  }
}

// Errors fail the check (exit code 1); warnings alone do not.
const char* const kError = "error";
const char* const kWarning = "warning";

struct Case {
  const char* name;
  const char* block;
  // The file changed: `from` replaced by `to` in its dump; without `from`,
  // written as `to`, or removed when `to` is empty too.
  const char* file;
  const char* from;
  const char* to;
  const char* finding;  // the line: OBJECT: PLACE: SEVERITY: TEXT
  const char* severity;
  int number;  // 0: the finding has no message number
  // Items of the block set: list `item`(index) = value.
  struct BlockEdit {
    const char* item;
    int index;
    nlohmann::ordered_json value;
  };
  std::vector<BlockEdit> blockEdits = {};
};

// FeatureLevels(1) above 0: the designer's own check passes over lookups.
const char* const kSkipLookups = "FeatureLevels";

const Case kCases[] = {
    // a file many places need, missing: one finding naming it, at the first
    {"no SCREEN.ADM", "MONTHLY.json", "SALES/SCREEN.ADM", "", "",
     "procedure: entry 1: error: the administration file C:\\SALES\\SCREEN.ADM does not exist (needed by entry 1, "
     "entry 2, entry 3)",
     kError, 0},
    {"no table", "MONTHLY.json", "SALES/OPENORD.SEL", "", "",
     "procedure: entry 1: error: the selection table C:SALES\\OPENORD.SEL does not exist (needed by entry 1)", kError,
     0},
    {"no screen definition", "INVOICE.json", "SALES/ORDERS.SCR", "", "",
     "form: item 2: error: the screen definition C:SALES\\ORDERS.SCR does not exist (needed by item 2)", kError, 0},
    // the relation grid: a file named twice on a line, a chain broken
    {"duplicate", "RELATIONS.json", "SALES/ORDERS.CTR", "Slot8=\"C:ITEMS   C:ITEMORD \" Slot9=\"C:STOCK",
     "Slot8=\"C:ORDERS  C:ORDERNO \" Slot9=\"C:STOCK",
     "relations: C:ORDERS: error: 129-DUPLICATE ENTRY IN LINE  3  POSITION  3", kError, 129},
    {"chain", "RELATIONS.json", "SALES/ORDERS.CTR", "Slot8=\"C:ORDERS  C:ORDERNO \" Slot9=\"C:ITEMS",
     "Slot8=\"C:STOCK   C:STOCKNO \" Slot9=\"C:ITEMS",
     "relations: C:ORDERS: error: 103- RELATE  4   TO   3   IS INCORRECT FILE CHAINING WAS BROKEN", kError, 103},
    // a file the application no longer has: the designer takes no file
    // number beyond the application's
    {"chain file", "RELATIONS.json", "SALES/ORDERS.CTR", "Slot7=\"C:ORDERS  C:ORDERNO \" Slot8=\"C:ITEMS",
     "Slot7=\"C:ORDERX  C:ORDERNO \" Slot8=\"C:ITEMS",
     "relations: line 3: error: file C:ORDERX  C:ORDERNO of the relation chain is not an application file", kError, 0},
    // a procedure view unknown to SCREEN.ADM, a table built for another screen
    {"view", "MONTHLY.json", "SALES/SCREEN.ADM", "EntryName=\"C:ORDVIEW \" SecondName=\"C:ORDVIEW \"",
     "EntryName=\"C:ORDVUE  \" SecondName=\"C:ORDVUE  \"",
     "procedure: entry 2: error: 03- C:ORDVIEW  HAS NO REFERENCE IN THE ADMINSTRATION FILE", kError, 3},
    {"table", "MONTHLY.json", "SALES/BIGORD.SEL", "ScreenName=\"C:ORDVIEW.SCR\"", "ScreenName=\"C:ORDVIEX.SCR\"",
     "procedure: entry 2: error: 58- C:BIGORD   TABLE IS INCOMPATIBLE WITH DATA FILE", kError, 58},
    {"option", "MONTHLY.json", "SALES/MONTHLY.PRC", "OutputOption=\"D     \"", "OutputOption=\"DP    \"",
     "procedure: entry 2: error: output option \"DP    \" is not accepted", kError, 0},
    {"view name", "MONTHLY.json", "SALES/MONTHLY.PRC", "ViewName=\"C:CUSTCITY\"", "ViewName=\"CUSTCITY  \"",
     "procedure: entry 3: error: view CUSTCITY has no drive prefix and name", kError, 0},
    {"table name", "MONTHLY.json", "SALES/MONTHLY.PRC", "TableName=\"C:BIGORD  \"", "TableName=\"BIGORD    \"",
     "procedure: entry 2: error: selection table BIGORD has no drive prefix and name", kError, 0},
    // what the designer takes: a view message 03 lets pass by its access
    // name, with no screen record; an instruction the designer would have
    // set otherwise (it never refuses one)
    {"view record", "MONTHLY.json", "SALES/SCREEN.ADM", "EntryName=\"C:ORDERS  \" SecondName=\"C:ORDERS  \"",
     "EntryName=\"C:ORDERX  \" SecondName=\"C:ORDERX  \"",
     "procedure: entry 1: warning: view C:ORDERS has no screen record in SCREEN.ADM", kWarning, 0},
    {"instruction", "MONTHLY.json", "SALES/MONTHLY.PRC", "OutputOption=\"P-2;F \" Instruction=\"M\"",
     "OutputOption=\"P-2;F \" Instruction=\"B\"",
     "procedure: entry 1: warning: instruction \"B\" does not fit the view", kWarning, 0},
    // the screen's specifications: a statement the field's format refuses,
    // the lookup's master gone from SCREEN.ADM (the designer's own message),
    // and without the designer's lookup check each fault of the master's
    // record and control file. The text is the design's message and its
    // example lines, nothing the list presentation adds around them.
    {"specification",
     "ORDERS.json",
     "",
     "",
     "",
     "screen: field 2: error: 96-EDIT SPECS. OF FIELD 2  ARE INCORRECT/INCOMPATIBLE WITH FORMAT",
     kError,
     96,
     {{"FieldSpecs", 2, "ASSIGN XX"}}},
    {"assignment",
     "ORDERS.json",
     "",
     "",
     "",
     "screen: field 2: error: 10-ASSIGNMENT OF FIELD # 2  IS INCORRECT / EXAPMLE:  ASSIGN  abc  ON-ADD/UPDATE  ELSE  "
     "xyz/SKIP",
     kError,
     10,
     {{"FieldSpecs", 2, "ASSIGN 'ABC"}}},
    {"calculation",
     "ORDERS.json",
     "",
     "",
     "",
     "screen: field 12: error: 13-PARENTHESIS INEQUALITY, OR MORE THAN 10  SETS / EXAMPLE:   # field no. + costant   "
     "SUCH AS   #6 + 10",
     kError,
     13,
     {{"FieldSpecs", 12, "COMPUTE (#10 * #11"}}},
    {"lookup specification", "ORDERS.json", "SALES/SCREEN.ADM", "KeyFieldName=\"CUSTNO      \"",
     "KeyFieldName=\"CUSTID      \"",
     "screen: field 4: error: 19-EITHER CUSTNO OR C:CUSTOMER IS NOT FOUND (LOOKUP SPECS.)", kError, 19},
    {"copy field",
     "ORDERS.json",
     "",
     "",
     "",
     "screen: field 4: error: 19- BOGUS IS NOT FOUND / 18-LOOKUP DEFINITION ERROR - SYNTAX OR MORE THAN 10  FILES / "
     "EXAMPLE:  LOOKUP  key field  IN-FILE  file name(Master) COPY field1, ...field5",
     kError,
     19,
     {{"FieldSpecs", 4, "LOOKUP CUSTNO IN FILE CUSTOMER COPY NAME, BOGUS, CITY"}}},
    {"lookup statement",
     "ORDERS.json",
     "",
     "",
     "",
     "screen: field 4: warning: the lookup statement names no key field and master file",
     kWarning,
     0,
     {{"FieldSpecs", 4, "LOOKUP CUSTNO"}, {kSkipLookups, 1, 1}}},
    {"lookup master",
     "ORDERS.json",
     "SALES/SCREEN.ADM",
     "KeyFieldName=\"CUSTNO      \"",
     "KeyFieldName=\"CUSTID      \"",
     "screen: field 4: warning: master C:CUSTOMER with key CUSTNO has no record in SCREEN.ADM",
     kWarning,
     0,
     {{kSkipLookups, 1, 1}}},
    {"lookup no control name",
     "ORDERS.json",
     "SALES/SCREEN.ADM",
     "SecondName=\"C:CUSTOMER\"",
     "SecondName=\"          \"",
     "screen: field 4: warning: the SCREEN.ADM record of C:CUSTOMER names no control file",
     kWarning,
     0,
     {{kSkipLookups, 1, 1}}},
    {"lookup control missing",
     "ORDERS.json",
     "SALES/CUSTOMER.CTL",
     "",
     "",
     "screen: field 4: warning: control file C:CUSTOMER.CTL of C:CUSTOMER does not exist",
     kWarning,
     0,
     {{kSkipLookups, 1, 1}}},
    {"lookup control unusable",
     "ORDERS.json",
     "SALES/CUSTOMER.CTL",
     "",
     "1,0,0,0,1,0\r\n",
     "screen: field 4: warning: control file C:CUSTOMER.CTL of C:CUSTOMER is not usable",
     kWarning,
     0,
     {{kSkipLookups, 1, 1}}},
    {"lookup through another record",
     "ORDERS.json",
     "SALES/SCREEN.ADM",
     "EntryName=\"C:CUSTOMER\" SecondName=\"C:CUSTOMER\"",
     "EntryName=\"C:CUSTOMER\" SecondName=\"C:CUSTMAST\"",
     "screen: field 4: warning: control file C:CUSTMAST.CTS of C:CUSTOMER does not exist",
     kWarning,
     0,
     {{kSkipLookups, 1, 1}}},
};

TEST_F(DemoCopy, EachChangeGivesExactlyItsFinding) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir fresh;
    fs::copy(dir.path(), fresh.path() / "app", fs::copy_options::recursive);
    const fs::path app = fresh.path() / "app";
    const std::string file = (app / c.file).string();
    if (!*c.file) {
      // only the block changes
    } else if (*c.from) {
      ProgramResult d = runProgram("varnok-dump", {file});
      ASSERT_EQ(d.exitCode, 0) << d.err;
      const size_t p = d.out.find(c.from);
      ASSERT_NE(p, std::string::npos) << c.from;
      d.out.replace(p, std::string(c.from).size(), c.to);
      writeFile(app / "edit.txt", d.out);
      ASSERT_EQ(runProgram("varnok-dump", {"--load", (app / "edit.txt").string(), file}).exitCode, 0);
    } else if (*c.to) {
      writeFile(file, c.to);
    } else {
      ASSERT_TRUE(fs::remove(file));
    }
    if (!c.blockEdits.empty()) {
      nlohmann::ordered_json block = nlohmann::ordered_json::parse(readFile(app / c.block));
      for (const Case::BlockEdit& e : c.blockEdits) block[e.item][e.index - 1] = e.value;
      writeFile(app / c.block, block.dump());
    }

    const int exitCode = std::string(c.severity) == kError ? 1 : 0;
    ProgramResult r = runProgram("varnok-check", {"--all", (app / c.block).string()});
    EXPECT_EQ(r.exitCode, exitCode) << r.err;
    EXPECT_EQ(r.out, std::string(c.finding) + "\n");
    ProgramResult j = runProgram("varnok-check", {"--all", "--json", (app / c.block).string()});
    EXPECT_EQ(j.exitCode, exitCode);
    const nlohmann::json found = nlohmann::json::parse(j.out);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["severity"], c.severity);
    EXPECT_EQ(c.finding, found[0]["object"].get<std::string>() + ": " + found[0]["place"].get<std::string>() + ": " +
                             found[0]["severity"].get<std::string>() + ": " + found[0]["text"].get<std::string>());
    if (c.number)
      EXPECT_EQ(found[0]["number"], c.number);
    else
      EXPECT_TRUE(found[0]["number"].is_null());
  }
}

// The form: FieldTable cells of the invoice block changed (item, column,
// value).
// The message numbers the relations designer shows on the demo's relation
// grid, at its start and at a finish: each message waits for a key, which
// the next run of the same keys plus a blank answers; End once the start's
// messages are through. Runs on a copy of the block, which no run writes.
std::vector<int> designerMessages(const fs::path& block) {
  const std::regex number("(\\d{3})- ?[A-Z]");
  std::vector<int> numbers;
  std::vector<std::string> seen;
  std::string keys;
  bool ended = false;
  for (int step = 0; step < 20; ++step) {
    const ProgramResult r =
        runProgram("varnok-replay", {"--out", (block.parent_path() / "out.json").string(), "-k", keys, block.string()});
    if (r.exitCode != 3) break;  // handed over: the finish found nothing more
    std::istringstream rows(r.out);
    std::string area, row;
    for (int n = 1; std::getline(rows, row); ++n)
      if (n >= 22) area += row + "\n";
    // A message answered may stay on the screen until the next one.
    std::smatch m;
    const bool message = area.find("PRESS ANY KEY") != std::string::npos &&
                         std::find(seen.begin(), seen.end(), area) == seen.end() && std::regex_search(area, m, number);
    if (!message) {
      if (ended) break;  // back to editing: the finish is done
      keys += "{End}";
      ended = true;
      continue;
    }
    seen.push_back(area);
    numbers.push_back(std::stoi(m[1]));
    keys += " ";
  }
  return numbers;
}

TEST_F(DemoCopy, TheRelationCheckSaysWhatTheDesignerSays) {
  // Slot j of record k (200 bytes) at bytes 20j - 7 .. 20j + 12.
  auto slot = [](int record, int j) { return static_cast<size_t>(200 * (record - 1) + 20 * j - 8); };
  const std::string supplier = "C:SUPPLIERC:SUPPNO  ";
  const struct {
    const char* what;
    std::function<void(std::string&)> edit;  // the file's bytes; nothing: removed
    std::vector<int> numbers;
  } cases[] = {
      {"the demo as built", [](std::string&) {}, {}},
      {"line 2 blanked", [](std::string& b) { b.replace(200, 200, 200, ' '); }, {130, 103}},
      {"line 1 without its target", [&](std::string& b) { b.replace(slot(1, 9), 20, 20, ' '); }, {103, 104}},
      {"line 2 from a file not in the chain", [&](std::string& b) { b.replace(slot(2, 8), 20, supplier); }, {103}},
      {"a file twice in line 3", [&](std::string& b) { b.replace(slot(3, 7), 20, b.substr(slot(3, 8), 20)); }, {129}},
      {"empty", [](std::string& b) { b.clear(); }, {104}},
      {"missing", nullptr, {104}},
  };
  const std::string built = readFile(at("SALES/ORDERS.CTR"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.edit) {
      std::string bytes = built;
      c.edit(bytes);
      writeFile(at("SALES/ORDERS.CTR"), bytes);
    } else {
      fs::remove(at("SALES/ORDERS.CTR"));
    }
    const ProgramResult check = runProgram("varnok-check", {"--relations", "--json", at("RELATIONS.json").string()});
    EXPECT_EQ(check.exitCode, c.numbers.empty() ? 0 : 1) << check.err;
    std::vector<int> found;
    for (const auto& f : nlohmann::json::parse(check.out)) {
      EXPECT_EQ(f["severity"], "error");
      found.push_back(f["number"].is_number() ? f["number"].get<int>() : 0);
    }
    // The check first: the designer deletes a file that holds no relations.
    EXPECT_EQ(found, c.numbers) << check.out;
    EXPECT_EQ(designerMessages(at("RELATIONS.json")), c.numbers);
  }
}

struct FormCase {
  const char* name;
  std::vector<std::array<int, 3>> edits;
  const char* finding;
  int number;
};

TEST_F(DemoCopy, EachFormChangeGivesExactlyItsFinding) {
  const FormCase cases[] = {
      {"link to a field the screen lacks",
       {{2, 5, 99}},
       "form: item 2: error: data field 99 is not in C:ORDERS.SCR",
       0},
      {"link to a label", {{2, 5, 3}}, "form: item 2: error: data field 3 of C:ORDERS.SCR has no input area", 0},
      {"TOTAL above the COLUMN rows",
       {{2, 7, 3}, {8, 7, 2}, {9, 7, 2}, {10, 7, 2}, {11, 7, 2}},
       "form: item 2: error: 84-FIELD ( 2 )-ORDER NO: MUST BE LOCATED BELOW 'COLUMN' FIELDS",
       84},
  };
  const nlohmann::ordered_json original = nlohmann::ordered_json::parse(readFile(at("INVOICE.json")));
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::ordered_json block = original;
    for (const auto& [item, column, value] : c.edits) block["FieldTable"][item - 1][column - 1] = value;
    writeFile(at("CASE.json"), block.dump());
    ProgramResult r = runProgram("varnok-check", {"--all", at("CASE.json").string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out, std::string(c.finding) + "\n");
    ProgramResult j = runProgram("varnok-check", {"--form", "--json", at("CASE.json").string()});
    const nlohmann::json found = nlohmann::json::parse(j.out);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["place"], "item 2");
    EXPECT_EQ(found[0]["severity"], kError) << "the item dialog and the layout check refuse each of them";
    if (c.number) {
      EXPECT_EQ(found[0]["number"], c.number);
    }
  }
}

// The procedure designer's own list offers C:STOCK; STOCK is the access
// name of two of the application's files, so the designer takes it as a
// view without a screen record. The check says so as a warning and passes;
// an error beside it fails the check, and every finding names its severity.
TEST_F(DemoCopy, AFormHandedBackIsCheckedAsTheForm) {
  // End hands the form back as 45: the checks are the form's, not a screen's.
  ASSERT_EQ(runProgram("varnok-replay", {"-k", "{End}", at("INVOICE.json").string()}).exitCode, 0);
  ASSERT_NE(readFile(at("INVOICE.json")).find("\"DesignFunction\": 45"), std::string::npos);
  ProgramResult r = runProgram("varnok-check", {"--all", at("INVOICE.json").string()});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "");
  // Handed back as 44 with a rule broken: the form's finding.
  nlohmann::ordered_json block = nlohmann::ordered_json::parse(readFile(at("INVOICE.json")));
  block["DesignFunction"] = 44;
  block["FieldTable"][1][6] = 3;  // the order number a TOTAL field above the HEADER fields
  writeFile(at("INVOICE.json"), block.dump());
  r = runProgram("varnok-check", {"--all", at("INVOICE.json").string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "form: layout: error: 85-HEADER FIELDS MUST BE LOCATED ABOVE 'TOTAL' FIELDS\n");
}

TEST_F(DemoCopy, AViewTheDesignerTakesIsAWarning) {
  ProgramResult added =
      runProgram("varnok-replay", {"-k", "A4C:STOCK{Enter}{Del*2}{Enter}D{Enter}AE", at("MONTHLY.json").string()});
  ASSERT_EQ(added.exitCode, 0) << added.err << added.out;
  EXPECT_NE(added.out.find("│                      C:STOCK "), std::string::npos) << "the designer's list shows it";
  const std::string prc = readFile(at("SALES/MONTHLY.PRC"));
  ASSERT_NE(prc.find("\"C:STOCK   \",\"          \",\"D     \",\"A\"\r\n"), std::string::npos) << prc;

  const std::string warning = "procedure: entry 4: warning: view C:STOCK has no screen record in SCREEN.ADM\n";
  ProgramResult r = runProgram("varnok-check", {"--all", at("MONTHLY.json").string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, warning);
  ProgramResult j = runProgram("varnok-check", {"--all", "--json", at("MONTHLY.json").string()});
  EXPECT_EQ(j.exitCode, 0);
  EXPECT_EQ(nlohmann::ordered_json::parse(j.out), nlohmann::ordered_json::parse(R"([{"object": "procedure",
      "place": "entry 4", "number": null, "text": "view C:STOCK has no screen record in SCREEN.ADM",
      "severity": "warning"}])"));

  // An output option the designer rejects, beside it.
  std::string broken = prc;
  broken.replace(broken.find("\"D     \""), 8, "\"DP    \"");
  writeFile(at("SALES/MONTHLY.PRC"), broken);
  r = runProgram("varnok-check", {"--all", at("MONTHLY.json").string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "procedure: entry 2: error: output option \"DP    \" is not accepted\n" + warning);
  j = runProgram("varnok-check", {"--procedure", "--json", at("MONTHLY.json").string()});
  EXPECT_EQ(j.exitCode, 1);
  const nlohmann::json found = nlohmann::json::parse(j.out);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]["severity"], "error");
  EXPECT_EQ(found[1]["severity"], "warning");
}

TEST_F(DemoCopy, EveryDemoFileSurvivesDumpAndLoadByteForByte) {
  int files = 0;
  fs::create_directory(at("back"));
  for (const auto& e : fs::directory_iterator(at("SALES"))) {
    const std::string block = at("ORDERS.json").string();
    ProgramResult d = runProgram("varnok-dump", {"--block", block, e.path().string()});
    if (d.exitCode == 2 && d.err.find("not a design file") != std::string::npos) continue;
    ASSERT_EQ(d.exitCode, 0) << e.path() << d.err;
    EXPECT_EQ(d.out.find("Bytes="), std::string::npos) << e.path() << ": every record has its named fields";
    writeFile(at("dump.txt"), d.out);
    // Into a file of the same name: a dump loads only into its own kind.
    const fs::path back = at("back") / e.path().filename();
    ProgramResult l = runProgram("varnok-dump", {"--block", block, "--load", at("dump.txt").string(), back.string()});
    ASSERT_EQ(l.exitCode, 0) << l.err;
    EXPECT_EQ(readFile(back), readFile(e.path())) << e.path();
    ++files;
  }
  EXPECT_EQ(files, 9);
}

TEST_F(DemoCopy, MalformedDumpTextLeavesTheFileUntouched) {
  const std::string before = readFile(at("SALES/SCREEN.ADM"));
  const struct {
    const char* text;
    const char* error;
  } bad[] = {
      {"varnok-dump admin 80\nrecord 1 EntryName=\"C:X\"\n", ": line 2, column 1: missing field SecondName; "},
      {"varnok-dump admin 80\nrecord 2 Bytes=\"\"\n", ": line 2, column 8: expected record 1; "},
      {"varnok-dump admin 80\nrecord 1 EntryName=\"C:X\n", ": line 2, column 20: unterminated text; "},
      {"varnok-dump admin 80\nrecord 1 EntryName=7\n", ": line 2, column 10: EntryName must be a text; "},
      {"varnok-dump admin 80\nrecord 1 EntryName=\"C:\\uDC00\"\n",
       ": line 2, column 20: not a text of code page 437 characters; "},
      {"varnok-dump admin 80\nrecord 1 EntryName=\"C:\\x\"\n",
       ": line 2, column 20: not a text of code page 437 characters; "},
      {"varnok-dump admin 80\nrecord 1 EntryName=\"C:\\u4E00\"\n",
       ": line 2, column 20: not a text of code page 437 characters; "},
      {"varnok-dump procedure 0\nline 1 Foo=\"C:X\"\n", ": line 2, column 8: item 1 must be ViewName, not Foo; "},
      {"varnok-dump nonsense 80\n", ": line 1, column 1: expected \"varnok-dump KIND LENGTH\"; "},
  };
  for (const auto& b : bad) {
    writeFile(at("bad.txt"), b.text);
    ProgramResult l = runProgram("varnok-dump", {"--load", at("bad.txt").string(), at("SALES/SCREEN.ADM").string()});
    EXPECT_EQ(l.exitCode, 2) << b.text;
    EXPECT_NE(l.err.find(b.error), std::string::npos) << l.err;
    EXPECT_EQ(readFile(at("SALES/SCREEN.ADM")), before);
  }
}

TEST_F(DemoCopy, ARecordTheLayoutCannotHoldIsKeptWhole) {
  // A relation file cut mid-record and a line the text layer did not write.
  std::string ctr = readFile(at("SALES/ORDERS.CTR")) + "xy";
  writeFile(at("SALES/ORDERS.CTR"), ctr);
  std::string prc = readFile(at("SALES/MONTHLY.PRC")) + "  \"C:ODD\" ,7\r\n\x1A";
  writeFile(at("SALES/MONTHLY.PRC"), prc);
  for (const char* f : {"SALES/ORDERS.CTR", "SALES/MONTHLY.PRC"}) {
    ProgramResult d = runProgram("varnok-dump", {at(f).string()});
    ASSERT_EQ(d.exitCode, 0) << d.err;
    EXPECT_NE(d.out.find("tail 1 Bytes="), std::string::npos) << d.out;
    writeFile(at("dump.txt"), d.out);
    const fs::path same = at("back-" + fs::path(f).filename().string());
    ASSERT_EQ(runProgram("varnok-dump", {"--load", at("dump.txt").string(), same.string()}).exitCode, 0);
    EXPECT_EQ(readFile(same), readFile(at(f)));
  }
}

TEST_F(DemoCopy, ADumpLoadsOnlyIntoAFileOfItsKind) {
  // Each dump is made of a demo file; the target is left byte for byte.
  const struct {
    const char* dumpOf;  // nullptr: the text itself
    const char* text;
    const char* into;
    const char* said;
  } cases[] = {
      {"SALES/MONTHLY.PRC", "", "SALES/SCREEN.ADM",
       "a dump of kind procedure cannot be loaded into SCREEN.ADM, a file of kind admin"},
      {nullptr, "varnok-dump relations 200\n", "SALES/MONTHLY.PRC",
       "a dump of kind relations cannot be loaded into MONTHLY.PRC, a file of kind procedure"},
      {nullptr, "varnok-dump relations 198\n", "SALES/ORDERS.CTR",
       "with records of 198 bytes cannot be loaded into ORDERS.CTR, whose records are 200 bytes"},
      {"SALES/ORDERS.SCR", "", "SALES/ORDERS.TXT", "which is no design file this program knows"},
      // A header alone would leave an empty file where the kind has none.
      {nullptr, "varnok-dump procedure 0\n", "SALES/MONTHLY.PRC", "an empty file is no such file"},
      {nullptr, "varnok-dump selection 170\n", "SALES/OPENORD.SEL", "an empty file is no such file"},
  };
  writeFile(at("SALES/ORDERS.TXT"), "notes");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.into);
    const std::string text = c.dumpOf ? runProgram("varnok-dump", {at(c.dumpOf).string()}).out : c.text;
    writeFile(at("dump.txt"), text);
    const std::string before = readFile(at(c.into));
    ProgramResult l = runProgram("varnok-dump", {"--load", at("dump.txt").string(), at(c.into).string()});
    EXPECT_EQ(l.exitCode, 2);
    EXPECT_NE(l.err.find(c.said), std::string::npos) << l.err;
    EXPECT_EQ(std::count(l.err.begin(), l.err.end(), '\n'), 1) << l.err;
    EXPECT_EQ(readFile(at(c.into)), before);
  }
  // An administration file without records is a whole one.
  writeFile(at("dump.txt"), "varnok-dump admin 80\n");
  EXPECT_EQ(runProgram("varnok-dump", {"--load", at("dump.txt").string(), at("SALES/FORM.ADM").string()}).exitCode, 0);
  EXPECT_EQ(readFile(at("SALES/FORM.ADM")), "");
}

}  // namespace
}  // namespace varnok::testing
