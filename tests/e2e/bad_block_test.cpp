// A file that is no block, or a block the chosen designer cannot run on, is
// refused by every program that starts on one, before it draws or writes
// anything: exit code 2, one line naming the item, the file as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string demoWith(const std::function<void(Json&)>& change) {
  Json j = Json::parse(readFile(fs::path(VARNOK_BINARY_DIR) / "demo" / "ORDERS.json"));
  change(j);
  return j.dump(1) + "\n";
}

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
  };
  const struct Program {
    const char* name;
    std::vector<std::string> before;  // arguments before the block file
  } programs[] = {
      {"varnok", {}},
      {"varnok-replay", {"-k", "{F2}"}},
      {"varnok-check", {}},
      {"quintel-demo", {}},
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

}  // namespace
}  // namespace varnok::testing
