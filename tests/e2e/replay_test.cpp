// varnok-replay driven as a user drives it, on a working copy of the demo.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "demo_folder.hpp"
#include "run_program.hpp"
#include "support/text_lines.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Checks how varnok-replay behaves as a command: its exit codes, what it prints on each output
// stream, and when it rewrites the block file. The member original holds the block's bytes as last
// prepared; edit() changes the JSON and then reads them again, so comparisons stay valid after it,
// whereas a direct writeFile to the block leaves original out of date. Most tests set EditMode to
// -1, which makes the run open with the abort question, so a single Y ends it with a hand-over.
class Replay : public DemoFolder {
 protected:
  void SetUp() override {
    DemoFolder::SetUp();
    block = at("ORDERS.json");
    original = readFile(block);
  }
  Json json() const { return Json::parse(readFile(block)); }
  void edit(const std::function<void(Json&)>& change) {
    Json j = json();
    change(j);
    writeFile(block, j.dump(1) + "\n");
    original = readFile(block);
  }
  ProgramResult replay(const std::string& script, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = extra;
    args.insert(args.end(), {"-k", script, block.string()});
    return runProgram("varnok-replay", args);
  }
  fs::path block;
  std::string original;
};

TEST_F(Replay, AbortQuestionAtStartAnsweredYes) {
  edit([](Json& j) { j["EditMode"] = -1; });
  // Because --out sends the result to another file, the second answer starts from the same block
  // as the first.
  for (std::string answer : {"Y", "y"}) {
    SCOPED_TRACE(answer);
    fs::path out = dir.path() / "out.json";
    ProgramResult r = replay(answer, {"--out", out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.err, "handed over to C:\\GEN\\SALES\\QUINTEL\n");
    std::vector<std::string> screen = lines(r.out);
    ASSERT_EQ(screen.size(), 25u);
    // The run ends through finishScreenDesign: message area cleared, the
    // hint bar an empty reverse-video bar.
    EXPECT_EQ(screen[21], "");
    EXPECT_EQ(screen[20].substr(0, 1), " ");
    Json j = Json::parse(readFile(out));
    EXPECT_EQ(j["DesignStatus"], "E");
    EXPECT_EQ(j["DataPrefix"], "C:\\SALES\\");
    // An item only the design menu program knows comes back as it went.
    EXPECT_EQ(j["QuintelMenuState"], json()["QuintelMenuState"]);
    EXPECT_EQ(readFile(block), original) << "--out must leave the block file alone";
  }
}

TEST_F(Replay, AbortQuestionHelpPageOnF4) {
  edit([](Json& j) { j["EditMode"] = -1; });
  // F4 is only a meaningful key here if the demo's block has help enabled, so that is checked
  // before the run.
  ASSERT_GT(json()["HelpEnabled"].get<int>(), 0);
  ProgramResult r = replay("{F4}");
  EXPECT_EQ(r.exitCode, 3) << r.err;
  EXPECT_NE(r.out.find("0.03.9"), std::string::npos) << r.out;
  EXPECT_EQ(readFile(block), original) << "no block is written when the keys run out";
}

TEST_F(Replay, UnknownItemsKeptByteForByte) {
  edit([](Json& j) { j["EditMode"] = -1; });
  ProgramResult r = replay("Y");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string text = readFile(block);
  // The raw text is compared, since parsing would hide a change in spacing. The item is looked up
  // in both texts because its position may shift when other items change, and substr would throw
  // if it were not found.
  size_t a = original.find("\"QuintelMenuState\"");
  size_t b = text.find("\"QuintelMenuState\"");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  EXPECT_EQ(text.substr(b, 80), original.substr(a, 80));
}

TEST_F(Replay, AttributesAndHtml) {
  edit([](Json& j) { j["EditMode"] = -1; });
  fs::path html = dir.path() / "screen.html";
  ProgramResult r = replay("", {"--attrs", "--html", html.string()});
  EXPECT_EQ(r.exitCode, 3);
  std::vector<std::string> out = lines(r.out);
  ASSERT_EQ(out.size(), 50u);
  for (size_t i = 25; i < 50; ++i) {
    // 80 cells of two hex digits each make 160 characters.
    ASSERT_EQ(out[i].size(), 160u) << i;
    EXPECT_EQ(out[i].find_first_not_of("0123456789abcdef"), std::string::npos) << out[i];
  }
  // The question, and above it the bottom border line from WorkLeft in
  // reverse video (it overwrites the key hint).
  EXPECT_EQ(out[21], " DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)");
  // Index 20 after the 25 text rows is screen row 21, and offset 2 is its second column.
  EXPECT_EQ(out[25 + 20].substr(2, 2), "70");
  EXPECT_EQ(out[25 + 21].substr(2, 2), "0f");
  std::string page = readFile(html);
  EXPECT_NE(page.find("<pre>"), std::string::npos);
  EXPECT_NE(page.find("DO YOU WANT TO ABORT CURRENT DESIGN"), std::string::npos);
}

TEST_F(Replay, UsageAndBadBlocks) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  } cases[] = {
      {{}, 2},
      {{"-k"}, 2},
      {{"--bogus", "x.json", "keys"}, 2},
      {{"-k", "{Nope}", "B"}, 2},
      {{"-k", "", "/nonexistent/block.json"}, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args;
    // "B" stands for the block's path, which is known only at run time. With a good block in the
    // {Nope} case, the key name is what gets refused.
    for (const auto& a : c.args) args.push_back(a == "B" ? block.string() : a);
    ProgramResult r = runProgram("varnok-replay", args);
    EXPECT_EQ(r.exitCode, c.exitCode) << ::testing::PrintToString(c.args) << r.err;
    EXPECT_FALSE(r.err.empty());
  }
  // This parses as JSON, so the refusal concerns the value, and the message has to name the item.
  writeFile(block, "{\"EditMode\": 70000}");
  ProgramResult r = replay("Y");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("EditMode"), std::string::npos) << r.err;
  writeFile(block, "{not json");
  EXPECT_EQ(replay("Y").exitCode, 2);
  // A block that cannot be parsed must be left as it was, not replaced by a fresh one.
  EXPECT_EQ(readFile(block), "{not json");
}

TEST_F(Replay, KeyFileAndHelp) {
  edit([](Json& j) { j["EditMode"] = -1; });
  fs::path keys = dir.path() / "keys.txt";
  // The braced note and the line breaks around Y must not keep it from answering the question.
  writeFile(keys, "{# answer the abort question}\nY\n");
  // Without -k, the second plain argument is the file the keys are read from.
  ProgramResult r = runProgram("varnok-replay", {block.string(), keys.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(json()["DesignStatus"], "E");
  ProgramResult help = runProgram("varnok-replay", {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("usage: varnok-replay"), std::string::npos);
}

// Exit code 1: something failed while the run's results were put out. It
// wins over "keys exhausted" (3), and a block that could not be written is
// never reported as handed over (0).
TEST_F(Replay, FailuresWhileWritingExitWithOne) {
  edit([](Json& j) { j["EditMode"] = -1; });  // "Y" hands over at once
  // The folder does not exist, so any file opened for writing below it fails; the run must not
  // create the folder either.
  const std::string nowhere = (dir.path() / "no-such-folder").string();
  const struct Case {
    const char* what;
    std::string keys;
    std::vector<std::string> options;
    const char* said;
  } cases[] = {
      {"keys exhausted, picture unwritable", "", {"--svg", nowhere + "/x.svg"}, "cannot write"},
      {"handed over, picture unwritable", "Y", {"--html", nowhere + "/x.html"}, "cannot write"},
      {"handed over, block unwritable", "Y", {"--out", nowhere + "/out.json"}, "cannot write"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramResult r = replay(c.keys, c.options);
    // Had the writing worked, the first case would end with 3 and the other two with 0.
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("handed over to"), std::string::npos) << r.err;
    // In the second case the block itself could be written, so this also shows that a failed
    // picture holds back the block. It leaves the next case the same starting point.
    EXPECT_EQ(readFile(block), original);
    EXPECT_FALSE(fs::exists(nowhere));
  }
}

}  // namespace
}  // namespace varnok::testing
