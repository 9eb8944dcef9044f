// A file that is no block, or a block the chosen designer cannot run on, is
// refused by every program that starts on one, before it draws or writes
// anything: exit code 2, one line naming the item, the file as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "demo_folder.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string demoWith(const std::function<void(Json&)>& change, const char* block = "ORDERS.json") {
  Json j = Json::parse(readFile(fs::path(VARNOK_BINARY_DIR) / "demo" / block));
  change(j);
  return j.dump(1) + "\n";
}

// The demo's block with `item` set to a value as the text gives it, which
// the tree library would not write (a number of any length).
std::string demoWithText(const char* item, const std::string& value) {
  const std::string marker = "\"@value@\"";
  std::string text = demoWith([&](Json& j) { j[item] = "@value@"; });
  return text.replace(text.find(marker), marker.size(), value);
}

std::string setTo(const char* item, int value, const char* block = "ORDERS.json") {
  return demoWith([&](Json& j) { j[item] = value; }, block);
}

const std::string kLongDecimal = "0." + std::string(348, '0') + "1";

TEST(BadBlock, EveryProgramRefusesItNamingTheItemAndLeavesTheFileAlone) {
  ASSERT_TRUE(fs::exists(fs::path(VARNOK_BINARY_DIR) / "demo" / "ORDERS.json")) << "demo not built";
  const std::string editor = "the screen attribute editor reads it";
  const struct Block {
    const char* what;
    std::string text;
    std::string message;
  } blocks[] = {
      {"empty object", "{}\n", "EditMode: missing from the block file; " + editor},
      {"another program's JSON", "{\"name\":\"my-app\"}\n", "EditMode: missing from the block file; " + editor},
      {"no FieldTable", demoWith([](Json& j) { j.erase("FieldTable"); }),
       "FieldTable: missing from the block file; " + editor},
      {"FieldTable a text", demoWith([](Json& j) { j["FieldTable"] = "5,3,20"; }),
       "FieldTable: expected an array, found string"},
      // Numbers the reader must take as they are, however long.
      {"a long decimal", demoWithText("EditMode", kLongDecimal), "EditMode: expected an integer, found number"},
      {"0e55", demoWithText("EditMode", "0e55"), "EditMode: expected an integer, found number"},
      {"a long integer", demoWithText("EditMode", std::string(400, '9')),
       "block file is not valid JSON: a number too large (line 2, column 14)"},
      {"an integer past 64 bits", demoWithText("EditMode", "-99999999999999999999"),
       "EditMode: integer -99999999999999999999 outside -32768..32767"},
      // Texts with no characters in them.
      {"a lone surrogate", "{\"$drives\": {\"C\": \"\\uDC00\"}}\n",
       "$drives: a text holds a lone surrogate escape (line 1, column 19)"},
      {"a lone high surrogate", "{\"EditMode\": 0, \"QuintelExtra\": \"\\uD800x\"}\n",
       "QuintelExtra: a text holds a lone surrogate escape (line 1, column 34)"},
      // Values the designers cannot index or draw with.
      {"FieldCount past the tables", setTo("FieldCount", 32767),
       "FieldCount: 32767 is outside its allowed range 0..2000"},
      {"no work width", setTo("WorkWidth", 0), "WorkWidth: 0 is outside its allowed range 3..79"},
      {"a negative work width", setTo("WorkWidth", -1), "WorkWidth: -1 is outside its allowed range 3..79"},
      {"the work area off the screen", setTo("WorkLeft", 32767), "WorkLeft: 32767 is outside its allowed range 1..40"},
      {"a frame narrower than the work area", setTo("ScreenWidth", -5),
       "ScreenWidth: -5 is outside its allowed range 79..80"},
      {"the prompt off the screen", setTo("PromptRow", 23), "PromptRow: 23 is outside its allowed range 1..22"},
      {"design 0", setTo("DesignIndex", 0, "MONTHLY.json"), "DesignIndex: 0 is outside its allowed range 1..10"},
      // Drive folders outside the block file's folder.
      {"a drive above the folder", demoWith([](Json& j) {
         j["$drives"] = {{"C", "../outside"}};
       }),
       "$drives.C: \"../outside\" is not a folder inside the block file's folder"},
      {"a drive elsewhere", demoWith([](Json& j) {
         j["$drives"] = {{"D", "/tmp"}};
       }),
       "$drives.D: \"/tmp\" is not a folder inside the block file's folder"},
  };
  const struct Program {
    const char* name;
    std::vector<std::string> before;  // arguments before the block file
  } programs[] = {
      {"varnok", {}},
      {"varnok-replay", {"-k", "{F2}"}},
      {"varnok-check", {}},
      {"quintel-demo", {}},
      {"varnok-report", {"--out", "/nonexistent/report"}},  // refused before anything is written
  };
  TempDir dir;
  const fs::path file = dir.path() / "x.json";
  for (const Block& b : blocks)
    for (const Program& p : programs) {
      SCOPED_TRACE(std::string(p.name) + " on " + b.what);
      writeFile(file, b.text);
      std::vector<std::string> args = p.before;
      args.push_back(file.string());
      const ProgramResult r = runProgram(p.name, args);
      EXPECT_EQ(r.exitCode, 2);
      EXPECT_EQ(r.err, std::string(p.name) + ": " + file.string() + ": " + b.message + "\n");
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(readFile(file), b.text);
    }
}

// The other side of each edge: the values the check lets through run in
// every designer, note pad and help included, without an internal error.
TEST(BadBlock, TheEdgesTheCheckAcceptsRun) {
  const struct Edge {
    const char* block;
    std::vector<std::pair<const char*, int>> values;
  } edges[] = {
      {"ORDERS.json", {{"WorkLeft", 2}, {"WorkWidth", 3}, {"ScreenWidth", 4}}},
      {"ORDERS.json", {{"WorkLeft", 40}, {"WorkWidth", 41}, {"PromptRow", 1}}},
      {"ORDERS.json", {{"FieldCount", 2000}}},
      {"RELATIONS.json", {{"WorkLeft", 2}, {"WorkWidth", 3}, {"ScreenWidth", 4}, {"PromptRow", 1}}},
      {"MONTHLY.json", {{"DesignIndex", 10}, {"MaxProcedureReports", 0}, {"WorkWidth", 3}}},
      {"INVOICE.json", {{"WorkLeft", 40}, {"WorkWidth", 41}, {"HintRow", 1}, {"BottomRow", 1}}},
  };
  const char* const scripts[] = {"{Alt+F4}{Enter}{Enter}{Enter}{F2}", "{Enter}{Enter}{Enter}{Enter}{F4}{Esc}{F3}Y",
                                 "1{Enter}{Enter}{Down}{Enter}{F1}{F2}"};
  TempDir dir;
  const fs::path file = dir.path() / "x.json", out = dir.path() / "out.json";
  for (const Edge& e : edges) {
    writeFile(file, demoWith(
                        [&](Json& j) {
                          for (const auto& [item, value] : e.values) j[item] = value;
                        },
                        e.block));
    for (const char* keys : scripts) {
      SCOPED_TRACE(std::string(e.block) + " " + e.values[0].first + " with " + keys);
      const ProgramResult r = runProgram("varnok-replay", {"--out", out.string(), "-k", keys, file.string()});
      EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 3) << r.exitCode << ": " << r.err;  // handed over or keys used up
      EXPECT_EQ(r.err.find("failed"), std::string::npos) << r.err;
    }
  }
}

// The tools that check or report a block read more of it than the designer
// it is for; each refuses a value it would index or draw with outside its
// tables or the screen with the designers' own line, or runs cleanly. Each
// range's edges, just outside (with the line) and just inside (nullptr), on
// each demo block, beside the demo's files, through every tool and mode.
TEST(BadBlock, EveryToolRefusesOrRunsOnEachRangesEdges) {
  const struct Edge {
    std::vector<std::pair<const char*, int>> values;
    const char* refusal;  // nullptr: the value is usable
  } edges[] = {
      {{{"PromptRow", 0}}, "PromptRow: 0 is outside its allowed range 1..22"},
      {{{"PromptRow", 1}}, nullptr},
      {{{"PromptRow", 22}}, nullptr},
      {{{"PromptRow", 23}}, "PromptRow: 23 is outside its allowed range 1..22"},
      {{{"HintRow", 0}}, "HintRow: 0 is outside its allowed range 1..25"},
      {{{"HintRow", 1}}, nullptr},
      {{{"HintRow", 26}}, "HintRow: 26 is outside its allowed range 1..25"},
      {{{"BottomRow", 0}}, "BottomRow: 0 is outside its allowed range 1..25"},
      {{{"BottomRow", 1}}, nullptr},
      {{{"BottomRow", 26}}, "BottomRow: 26 is outside its allowed range 1..25"},
      {{{"WorkLeft", 0}}, "WorkLeft: 0 is outside its allowed range 1..40"},
      {{{"WorkLeft", 1}}, nullptr},
      {{{"WorkLeft", 40}, {"WorkWidth", 41}}, nullptr},
      {{{"WorkLeft", 41}}, "WorkLeft: 41 is outside its allowed range 1..40"},
      {{{"WorkWidth", 2}}, "WorkWidth: 2 is outside its allowed range 3..79"},
      {{{"WorkWidth", 3}}, nullptr},
      {{{"WorkWidth", 79}}, nullptr},
      {{{"WorkWidth", 80}}, "WorkWidth: 80 is outside its allowed range 3..79"},
      {{{"ScreenWidth", 78}}, "ScreenWidth: 78 is outside its allowed range 79..80"},
      {{{"ScreenWidth", 79}}, nullptr},
      {{{"ScreenWidth", 81}}, "ScreenWidth: 81 is outside its allowed range 79..80"},
      {{{"DesignIndex", 0}}, "DesignIndex: 0 is outside its allowed range 1..10"},
      {{{"DesignIndex", 1}}, nullptr},
      {{{"DesignIndex", 10}}, nullptr},
      {{{"DesignIndex", 11}}, "DesignIndex: 11 is outside its allowed range 1..10"},
      {{{"FieldCount", -1}}, "FieldCount: -1 is outside its allowed range 0..2000"},
      {{{"FieldCount", 0}}, nullptr},
      {{{"FieldCount", 2000}}, nullptr},
      {{{"FieldCount", 2001}}, "FieldCount: 2001 is outside its allowed range 0..2000"},
      {{{"FieldCount", 32767}}, "FieldCount: 32767 is outside its allowed range 0..2000"},
  };
  TempDir dir;
  copyDemo(dir.path());
  const fs::path file = dir.path() / "x.json", out = dir.path() / "out.json";
  const std::string report = (dir.path() / "report").string();
  const std::vector<std::vector<std::string>> tools = {
      {"varnok-check"},
      {"varnok-check", "--out", out.string()},
      {"varnok-check", "--relations"},
      {"varnok-check", "--procedure"},
      {"varnok-check", "--form"},
      {"varnok-check", "--all"},
      {"varnok-check", "--json"},
      {"varnok-check", "--all", "--json"},
      {"varnok-report", "--out", report},
      {"varnok-replay", "--out", out.string(), "-k", "{Alt+F4}{Enter}{Enter}{F2}{F4}{Esc}{F2}"},
      {"quintel-demo"},  // without a terminal it gets no further than the block
      {"varnok-dump", "--block", file.string(), (dir.path() / "SALES" / "VARNOK.HLP").string()},
  };
  for (const char* block : {"ORDERS.json", "INVOICE.json", "RELATIONS.json", "MONTHLY.json"})
    for (const Edge& e : edges) {
      writeFile(file, demoWith(
                          [&](Json& j) {
                            for (const auto& [item, value] : e.values) j[item] = value;
                          },
                          block));
      for (const std::vector<std::string>& tool : tools) {
        std::vector<std::string> args(tool.begin() + 1, tool.end());
        if (tool[0] != "varnok-dump") args.push_back(file.string());
        SCOPED_TRACE(std::string(block) + " with " + e.values[0].first + " " + std::to_string(e.values[0].second) +
                     " through " + tool[0] + " " + (tool.size() > 1 ? tool[1] : ""));
        const ProgramResult r = runProgram(tool[0], args);
        const std::string refused = e.refusal ? tool[0] + ": " + file.string() + ": " + e.refusal + "\n" : "";
        if (e.refusal && r.err == refused) {
          EXPECT_EQ(r.exitCode, 2);
          continue;
        }
        EXPECT_EQ(r.err.find("outside its allowed range"), std::string::npos) << r.err;
        for (const char* internal : {"index error", "internal error", "check failed:", "run failed:"})
          EXPECT_EQ(r.err.find(internal), std::string::npos) << r.err;
        EXPECT_LT(r.exitCode, 128) << r.err;  // no signal
      }
    }
}

}  // namespace
}  // namespace varnok::testing
