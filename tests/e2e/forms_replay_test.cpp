// The form designer driven through varnok-replay on the demo's invoice
// form: the first screen, a walk through every item that hands back 45,
// one that breaks a layout rule (44) and the abort question.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "demo_folder.hpp"
#include "run_program.hpp"
#include "support/text_lines.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct Demo {
  Demo() { copyDemo(dir.path()); }
  ProgramResult replay(const std::string& script) const {
    return runProgram("varnok-replay", {"--attrs", "-k", script, block().string()});
  }
  fs::path block() const { return dir.path() / "INVOICE.json"; }
  Json handedBack() const { return Json::parse(readFile(block())); }
  TempDir dir;
};

// Columns 5-7 of FieldTable(c, f).
std::vector<int> formColumns(const Json& j, int f) {
  const Json& row = j["FieldTable"][static_cast<size_t>(f - 1)];
  return {row[4].get<int>(), row[5].get<int>(), row[6].get<int>()};
}

TEST(FormsReplay, FirstScreen) {
  Demo demo;
  ProgramResult r = demo.replay("");
  EXPECT_EQ(r.exitCode, 3) << r.err;
  const std::vector<std::string> shown = lines(r.out);
  ASSERT_EQ(shown.size(), 50u) << r.out;
  const std::vector<std::string> screen = {
      "1──────────────────────────────────────────────────────────────────────────────┐",
      "2                           1ORDER CONFIRMATION                                │",
      "3                                                                              │",
      "4   ORDER NO:______                                                  DATE OF OR│",
      "5                                                                              │",
      "6   CUSTOMER:______                                                            │",
      "7                                                                              │",
      "8                                                                              │",
      "9   ITEM NO   QTY      PRICE     AMOUNT                                        │",
      "0   _____     ____     ________  __________                     ┌──────────────│",
      "1   SKIP                                                        │ #.   NAME    │",
      "2                                                               │ --  ------   │",
      "3                                                               │ 1. ORDER NO: │",
      "4                                                               │ 2. ORDER DATE│",
      "5                                                               │ 4. CUSTNO:   │",
      "6                                                               │ 5. NAME:     │",
      "7                                                               │              │",
      "8                                                               └──────────────│",
      "9                                                                              │",
      "0                                                                              │",
      "└─────────────────────────PRESS End Key WHEN DONE──────────────────────────────┘",
      " ♦23 FIELD NO: 1:         * SIZE (N/D/H/L):NORML",
      " 456",
      " 789",
      "     USE PgUp/PgDn KEYS TO SCROLL; PRESS  F5 Key  TO CLEAR LIST",
  };
  for (size_t i = 0; i < screen.size(); ++i) EXPECT_EQ(shown[i], screen[i]) << "row " << i + 1;
  // Colours: the ruler and frame reverse video, the item's number 9 on 0,
  // the list box and dialog 15 on 2, the hint bar reverse video.
  EXPECT_EQ(shown[25].substr(0, 2), "70");
  EXPECT_EQ(shown[26].substr(2 * 27, 4), "0909");
  EXPECT_EQ(shown[34].substr(2 * 64, 30), repeated("2f", 15));
  EXPECT_EQ(shown[46].substr(2, 156), repeated("2f", 78));
  EXPECT_EQ(shown[49].substr(10, 4), "7070");
}

// Every item walked: links by number and by name, a name that is no data
// field, sizes (DOUBL and LARGE on COLUMN fields end NORML), the COLUMN row
// with its SKIP line, TOTAL fields on page 2; End on item 14, the window on
// page 2 at the right.
const std::string kWalk =
    "{Enter}D{Enter}"                     // 1 the title: DOUBL
    "{Enter*4}"                           // 2 ORDER NO: relinked by its name
    "{Enter}2{Enter}{Enter*2}"            // 3 ORDER DATE: by number
    "{Enter}CUST{Del*6}{Enter}{Enter*2}"  // 4 CUSTNO: by a prefix
    "{Enter}5{Enter}{Enter*2}"            // 5 NAME:, right of the middle
    "{Enter}CITY{Del*6}{Enter}{Enter*2}"  // 6
    "{Enter*2}"                           // 7 the column headings
    "{Enter}9{Enter}{Enter}C{Enter}"      // 8-11 the COLUMN row
    "{Enter}QTY{Del*7}{Enter}D{Enter}C{Enter}"
    "{Enter}11{Enter}{Enter}C{Enter}"
    "{Enter}12{Enter}L{Enter}C{Enter}"
    "{Enter*2}"                                   // 12 SKIP
    "{Enter}TOTAL{Del*5}{Enter}Y{Enter}T{Enter}"  // 13 a name of its own, page 2
    "{Enter}13{Enter}{Enter}T{Enter}"             // 14 STATUS:, page 2 at the right
    "14";                                         // from 15 back to 14

TEST(FormsReplay, WalkThroughEveryItemHandsBack45) {
  Demo demo;
  ProgramResult r = demo.replay(kWalk + "{End}");
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "handed over to C:\\GEN\\SALES\\QUINTEL\n");
  const Json out = demo.handedBack();
  EXPECT_EQ(out["DesignFunction"], 45);
  EXPECT_EQ(out["DesignStatus"], " ");
  EXPECT_EQ(out["FormTop"], 21);
  EXPECT_EQ(out["FormLeft"], 81);
  const std::vector<std::vector<int>> columns = {
      {0, 2, 0},  {1, 1, 1},  {2, 1, 1},  {4, 1, 1}, {5, 1, 1}, {6, 1, 1},  {0, 1, 0}, {9, 1, 2},
      {10, 1, 2}, {11, 1, 2}, {12, 1, 2}, {0, 1, 2}, {0, 1, 3}, {13, 1, 3}, {0, 1, 0},
  };
  for (int f = 1; f <= 15; ++f) EXPECT_EQ(formColumns(out, f), columns[static_cast<size_t>(f - 1)]) << "item " << f;
  const std::vector<std::string> formats = {
      "",     "ORDER NO:", "ORDER DATE:", "CUSTNO:", "NAME:", "CITY:",   "", "ITEM NO:",
      "QTY:", "PRICE:",    "AMOUNT:",     "",        "TOTAL", "STATUS:", ""};
  for (int f = 1; f <= 15; ++f) EXPECT_EQ(out["FieldFormat"][f - 1], formats[static_cast<size_t>(f - 1)]) << f;
  // The data screen's labels are the form's working list.
  EXPECT_EQ(out["FieldSpecs"][8], "ITEM NO:");
  EXPECT_EQ(out["QuintelMenuState"],
            Json::parse(readFile(fs::path(VARNOK_BINARY_DIR) / "demo/INVOICE.json"))["QuintelMenuState"]);
}

TEST(FormsReplay, WindowFollowsTheItems) {
  Demo demo;
  // Item 14, STATUS: at row 26, column 110: page 2, the right position.
  const std::vector<std::string> shown = lines(demo.replay(kWalk).out);
  ASSERT_EQ(shown.size(), 50u);
  EXPECT_EQ(shown[0].substr(0, 2), "81");
  EXPECT_EQ(shown[5], "6" + std::string(26, ' ') + "14STATUS:_" + std::string(42, ' ') + "│");
  EXPECT_EQ(shown[21], " 123 FIELD NO:14:* NAME/#:STATUS:___* SIZE:NORML* SECTION (HEAD/COL/TOT):TOTAL");
  EXPECT_EQ(shown[22], " 45♦");
}

// Leaving item 14 unset: visited, it becomes a HEADER field below the
// COLUMN row, so the check shows rule 83 and hands back 44.
TEST(FormsReplay, BrokenRuleHandsBack44) {
  Demo demo;
  const std::string walk = kWalk.substr(0, kWalk.find("{Enter}13{Enter}"));
  ProgramResult shown = demo.replay(walk + "{End}");
  EXPECT_EQ(shown.exitCode, 3) << shown.err;
  const std::vector<std::string> rows = lines(shown.out);
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows[21].substr(5), "83-FIELD ( 14 )-STATUS:");
  EXPECT_EQ(rows[22], " 45♦  MUST BE LOCATED ABOVE 'COLUMN' FIELDS");  // beside the page map
  EXPECT_EQ(rows[23], " 789    , PRESS ANY KEY TO PROCEED");

  ProgramResult r = demo.replay(walk + "{End} ");
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  const Json out = demo.handedBack();
  EXPECT_EQ(out["DesignFunction"], 44);
  EXPECT_EQ(formColumns(out, 14), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(formColumns(out, 12), (std::vector<int>{0, 1, 2}));  // the SKIP line joined the block
}

TEST(FormsReplay, Abort) {
  Demo demo;
  // "N" starts afresh at item 1; "Y" ends with nothing to record and
  // DesignFunction as it came.
  ProgramResult again = demo.replay("{Enter}D{Enter}{F3}N");
  const std::vector<std::string> rows = lines(again.out);
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows[21].substr(0, 19), " ♦23 FIELD NO: 1:");
  ProgramResult r = demo.replay("{Enter}D{Enter}{F3}y");
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  const Json out = demo.handedBack();
  EXPECT_EQ(out["DesignStatus"], "E");
  EXPECT_EQ(out["DesignFunction"], 4);
  EXPECT_EQ(formColumns(out, 1), (std::vector<int>{0, 2, 0}));  // what was set stays
}

}  // namespace
}  // namespace varnok::testing
