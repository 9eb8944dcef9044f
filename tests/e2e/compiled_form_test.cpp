// The compiled form of a calculation stays true to the specification it was
// compiled from, through varnok-check and varnok-replay: a specification
// emptied without a check leaves no link to a calculation behind, and a
// minus sign the compiled form cannot carry is refused instead of dropped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The four-field screen of the test data; field 4 (QTY) is a quantity field
// of five positions, field 1 (ORDER NO) a numeric one.
class CompiledForm : public ::testing::Test {
 protected:
  void SetUp() override { block = dir.path() / "SCREEN.json"; }
  void write(const std::string& qtySpec, const std::function<void(Json&)>& change = {}) {
    Json j = Json::parse(readFile(fs::path(VARNOK_TEST_DATA) / "screen-block.json"));
    j["FieldSpecs"][3] = qtySpec;
    if (change) change(j);
    writeFile(block, j.dump(1) + "\n");
  }
  ProgramResult check(const fs::path& out) {
    return runProgram("varnok-check", {"--out", out.string(), block.string()});
  }
  static Json read(const fs::path& p) { return Json::parse(readFile(p)); }
  // FieldSpecCode(·, ·, 4) and field 4's self-reference mark (FieldTable column 16).
  static Json codesOfQty(const Json& j) { return j["FieldSpecCode"][3]; }
  static int markOfQty(const Json& j) { return j["FieldTable"][3][15].get<int>(); }

  TempDir dir;
  fs::path block;
};

const Json kNoCode = Json::parse("[[0,0,0],[0,0,0]]");

// A self-referencing calculation compiled by varnok-check (link 1001, mark
// 1), then emptied in the attribute editor without a check: the block that
// goes back carries what a check of an empty specification leaves.
TEST_F(CompiledForm, EmptiedSpecificationDropsItsLink) {
  write("COMPUTE #4 + #1");
  const fs::path compiled = dir.path() / "compiled.json";
  ASSERT_EQ(check(compiled).exitCode, 0);
  ASSERT_EQ(codesOfQty(read(compiled)), Json::parse("[[0,0,1001],[0,0,0]]"));
  ASSERT_EQ(markOfQty(read(compiled)), 1);

  struct Case {
    const char* path;
    std::string keys;
  };
  const Case cases[] = {
      // From field 1 to field 4's SPECS. item; "_" over the first character.
      {"underscore first at SPECS.", " 4{Enter*8}_{Enter}{End}"},
      // Item 2 answered "Y", the picture "E", then End at READ/WRITE.
      {"picture erased with E", " 4{Enter}YE{Enter}{End}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const fs::path run = dir.path() / "run.json";
    fs::copy_file(compiled, run, fs::copy_options::overwrite_existing);
    ProgramResult r = runProgram("varnok-replay", {"-k", c.keys, run.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const Json out = read(run);
    EXPECT_EQ(out["FieldSpecs"][3], "");
    EXPECT_EQ(codesOfQty(out), kNoCode);
    EXPECT_EQ(markOfQty(out), 0);
  }
}

// A date calculation on a field whose picture is not yet a date's, emptied
// by an underscore typed before it: the text is kept unchecked for the
// picture entry that follows, and kept empty it drops the link as well.
TEST_F(CompiledForm, DateCalculationEmptiedBeforeItsPictureDropsItsLink) {
  write("COMPUTE-DATE #1 + 5", [](Json& j) {
    j["FieldFormat"][3] = "%N$A%N$A%N";  // NNANNANN: ten characters, no date
    j["FieldTable"][3][2] = 8;
  });
  const fs::path run = dir.path() / "run.json";
  ASSERT_EQ(check(run).exitCode, 0);
  ASSERT_EQ(codesOfQty(read(run)), Json::parse("[[0,0,1001],[0,0,0]]"));

  // SPECS. of field 4, "_" inserted before the text, Enter; the picture
  // entry that follows left with Enter, then End.
  ProgramResult r = runProgram("varnok-replay", {"-k", " 4{Enter*8}{Ins}_{Enter}{Enter}{End}", run.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  const Json out = read(run);
  EXPECT_EQ(out["FieldSpecs"][3], "");
  EXPECT_EQ(out["FieldFormat"][3], "%N$A%N$A%N");
  EXPECT_EQ(codesOfQty(out), kNoCode);
  EXPECT_EQ(markOfQty(out), 0);
}

// The list presentation erases a statement that has no number left
// (message 11); the mark an earlier check left goes with it.
TEST_F(CompiledForm, StatementErasedForWantOfNumbersDropsItsMark) {
  write("COMPUTE #4 + #1", [](Json& j) {
    j["MaxCalcStatements"] = 0;
    j["FieldSpecCode"] = Json::array({kNoCode, kNoCode, kNoCode, Json::parse("[[0,0,1001],[0,0,0]]")});
    j["FieldTable"][3][15] = 1;
  });
  const fs::path out = dir.path() / "out.json";
  ProgramResult r = check(out);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.out.find("\n 11-MAXIMUM FIELDS ( 0 ) EXCEEDED\n"), std::string::npos) << r.out;
  const Json j = read(out);
  EXPECT_EQ(j["FieldSpecs"][3], "");
  EXPECT_EQ(codesOfQty(j), kNoCode);
  EXPECT_EQ(markOfQty(j), 0);
}

// Signs as varnok-check meets them: what the compiled form expresses
// compiles as before, a minus sign it would lose is refused.
TEST_F(CompiledForm, SignsTheCompiledFormCannotCarryAreRefused) {
  struct Case {
    std::string spec;
    std::string message;    // empty: accepted
    std::string constants;  // CalcConstants(1) when accepted
  };
  const Case cases[] = {
      {"COMPUTE #1+-5", " 15-WRONG OPERATOR/GROUPINGS", ""},
      {"COMPUTE #1*-#4", " 15-WRONG OPERATOR/GROUPINGS", ""},
      {"COMPUTE (-#1)+5", " 17-INVALID FIELD # /LENGTH/FORMAT -#1", ""},
      {"COMPUTE #1+(-5)", "", "-5"},
      {"COMPUTE #1-+5", "", "5"},
      {"COMPUTE (+#1)+5", "", "5"},
      {"COMPUTE 0-#1", "", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    write(c.spec);
    const fs::path out = dir.path() / "out.json";
    ProgramResult r = check(out);
    const Json j = read(out);
    if (!c.message.empty()) {
      EXPECT_EQ(r.exitCode, 1);
      EXPECT_NE(r.out.find("\n" + c.message + "\n"), std::string::npos) << r.out;
      EXPECT_EQ(codesOfQty(j), kNoCode);
    } else {
      EXPECT_EQ(r.exitCode, 0) << r.out;
      EXPECT_EQ(codesOfQty(j)[0][2], 1001);
      EXPECT_EQ(j["CalcConstants"][0], c.constants);
    }
  }
}

}  // namespace
}  // namespace varnok::testing
