// The note pad through varnok-replay: the lines the design menu program
// gets back in the block are the lines as the field editor left them, the
// full width of the note line, whatever was typed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

TEST(NotesReplay, LinesGoBackAtTheirFullWidth) {
  // Columns WorkLeft + 1 to WorkWidth of the test screen: 3 to 78.
  const std::string blanks(76, ' ');
  struct Case {
    std::string keys;  // typed into the note pad, opened at FIELD NO
    std::string line1, line2;
  };
  const Case cases[] = {
      {"MEMO{End}", "MEMO" + blanks.substr(4), ""},
      {"MEMO{Enter}{End}", "MEMO" + blanks.substr(4), blanks},
      // Del leaves "_" in the last position
      {"MEMO{Left}{Del}{End}", "MEM" + blanks.substr(4) + "_", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    const fs::path block = dir.path() / "SCREEN.json";
    fs::copy_file(fs::path(VARNOK_TEST_DATA) / "screen-block.json", block);
    ProgramResult r = runProgram("varnok-replay", {"-k", "{Alt+F4}" + c.keys + "{End}", block.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const Json out = Json::parse(readFile(block));
    EXPECT_EQ(out["NoteLines"][0], c.line1);
    EXPECT_EQ(out["NoteLines"][1], c.line2);
    EXPECT_EQ(out["NoteLines"][2], "");
  }
}

}  // namespace
}  // namespace varnok::testing
