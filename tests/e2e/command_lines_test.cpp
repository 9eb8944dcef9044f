// The programs' command lines as a user meets them: each manual page lists
// the options its program's --help names, --version answers, bad usage is
// told in three lines, and a file that cannot be read is named once.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.hpp"
#include "support/temp_files.hpp"
#include "support/text_lines.hpp"
#include "varnok_version.hpp"

namespace fs = std::filesystem;

namespace varnok::testing {
namespace {

// The programs are those with a page in section 1.
std::vector<std::string> programsWithPages() {
  std::vector<std::string> programs;
  // Directory iteration has no fixed order, so callers must treat each program on its own.
  for (const auto& e : fs::directory_iterator(fs::path(VARNOK_SOURCE_DIR) / "man")) {
    const std::string name = e.path().filename().string();
    const std::string suffix = ".1.scd";
    // The strict comparison drops a file named just ".1.scd", which would give an empty program
    // name; "varnok-check.1.scd" gives "varnok-check".
    if (name.size() > suffix.size() && name.ends_with(suffix))
      programs.push_back(name.substr(0, name.size() - suffix.size()));
  }
  return programs;
}

// Every option a text names: a word of one or two dashes and a letter,
// standing alone or after a bracket, bar, comma or scdoc's bold mark.
std::set<std::string> optionsIn(const std::string& text) {
  // The character before the dashes is matched but kept out of group 1, so "[--out FILE]" yields
  // "--out". The hyphen inside "varnok-check" follows a letter and does not match, and a number
  // such as "-5" fails because a letter must come after the dashes.
  static const std::regex kOption(R"((?:^|[\s\[(|,*])(--?[A-Za-z][A-Za-z0-9-]*))");
  std::set<std::string> found;
  // The set folds repeated mentions together, so two texts compare equal whatever the order or
  // number of times they name an option.
  for (std::sregex_iterator i(text.begin(), text.end(), kOption), end; i != end; ++i) found.insert((*i)[1].str());
  return found;
}

// The sections of a manual page source that list options.
std::string synopsisAndOptions(const std::string& page) {
  std::string kept;
  bool keep = false;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) {
    // Only a top-level heading switches the state: "## " does not start with "# ", so subsections
    // stay with the section that holds them. The test runs before the append, so the heading line
    // itself is kept too.
    if (line.starts_with("# ")) keep = line == "# SYNOPSIS" || line == "# OPTIONS";
    if (keep) kept += line + "\n";
  }
  return kept;
}

size_t occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search resumes one character after each hit, so overlapping matches count: "aa" occurs
  // twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ManualPages, ListTheOptionsTheirProgramsHelpNames) {
  const std::vector<std::string> programs = programsWithPages();
  // With no pages found, the loop below would pass without checking anything.
  ASSERT_FALSE(programs.empty());
  for (const std::string& program : programs) {
    SCOPED_TRACE(program);
    const ProgramResult help = runProgram(program, {"--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    const std::string page = readFile(fs::path(VARNOK_SOURCE_DIR) / "man" / (program + ".1.scd"));
    const std::set<std::string> inHelp = optionsIn(help.out);
    // Set equality fails both ways: for an option the page leaves out and for one the help no
    // longer names.
    EXPECT_EQ(optionsIn(synopsisAndOptions(page)), inHelp);
    // The comparison above would also hold if page and help both lacked these two, so they are
    // required by name.
    EXPECT_TRUE(inHelp.count("--help") && inHelp.count("--version")) << help.out;
  }
}

TEST(ManualPages, EveryProgramAnswersVersion) {
  std::string expected = std::string(" ") + VARNOK_VERSION;
  // An empty describe string leaves the whole "(git ...)" part out of the expected line.
  if (const std::string describe = VARNOK_GIT_DESCRIBE; !describe.empty()) expected += " (git " + describe + ")";
  for (const std::string& program : programsWithPages()) {
    const ProgramResult r = runProgram(program, {"--version"});
    EXPECT_EQ(r.exitCode, 0) << program;
    EXPECT_EQ(r.out, program + expected + "\n");
  }
}

TEST(CommandLines, BadUsageIsTheComplaintTheUsageLineAndWhereToLookFurther) {
  const struct {
    std::string program;
    std::vector<std::string> args;
    std::string complaint;
    // Left empty, this skips the exact comparison; the second line must still begin with "usage: "
    // and the program's name.
    std::string usage;
  } cases[] = {
      {"varnok", {"--frobnicate"}, "unknown option: --frobnicate", "usage: varnok [--no-mouse] [BLOCK.json]"},
      {"varnok",
       {"--version", "extra"},
       "--version takes no other arguments",
       "usage: varnok [--no-mouse] [BLOCK.json]"},
      {"varnok-report", {"--help", "x.json"}, "--help takes no other arguments", ""},
      {"varnok-replay",
       {"x.json"},
       "no key file given",
       "usage: varnok-replay [--out FILE] [--attrs] [--html FILE] [--svg FILE] BLOCK.json KEYFILE"},
      {"varnok-replay", {"--out"}, "--out needs a file", ""},
      {"varnok-check",
       {},
       "no block file given",
       "usage: varnok-check [--out FILE] [--relations] [--procedure] [--form] [--all] [--json] BLOCK.json"},
      {"varnok-dump", {"a.PRC", "b.PRC"}, "one file only", "usage: varnok-dump [--block BLOCK.json] FILE"},
      {"varnok-dump", {"--load"}, "--load needs a file", ""},
      {"quintel-demo",
       {"a.json", "b.json"},
       "more than one block file given",
       "usage: quintel-demo [--varnok PROGRAM] [--no-mouse] [BLOCK.json]"},
      {"quintel-demo", {"--bogus"}, "unknown option: --bogus", ""},
  };
  for (const auto& c : cases) {
    // A case may have no arguments at all, so the first one is read only after the empty check.
    SCOPED_TRACE(c.program + " " + (c.args.empty() ? "" : c.args[0]));
    const ProgramResult r = runProgram(c.program, c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    const std::vector<std::string> said = lines(r.err);
    // This has to stop the test on a mismatch, because the lines below index said[0] to said[2].
    ASSERT_EQ(said.size(), 3u) << r.err;
    EXPECT_EQ(said[0], c.program + ": " + c.complaint);
    if (!c.usage.empty()) {
      EXPECT_EQ(said[1], c.usage);
    }
    EXPECT_TRUE(said[1].starts_with("usage: " + c.program + " ")) << said[1];
    EXPECT_EQ(said[2], "try '" + c.program + " --help' for more information");
  }
}

TEST(CommandLines, AFileThatCannotBeReadIsNamedOnceAndSaidSo) {
  TempDir dir;
  const std::string missing = (dir.path() / "missing.json").string();
  const std::string prc = (dir.path() / "GONE.PRC").string();
  const std::string keys = (dir.path() / "keys.txt").string();
  // This is the only file created here, so the replay case with a missing key file has a readable
  // block and nothing else to complain about.
  writeFile(dir.path() / "block.json", "{}");
  const std::string block = (dir.path() / "block.json").string();
  const struct {
    std::string program;
    std::vector<std::string> args;
    // The one path the message must name. Where two files are missing, as with --block and a .PRC
    // file, it is the option's file that is expected.
    std::string path;
  } cases[] = {
      {"varnok", {missing}, missing},
      {"varnok-replay", {"-k", "", missing}, missing},
      {"varnok-replay", {block, keys}, keys},
      {"varnok-check", {"--all", missing}, missing},
      {"quintel-demo", {missing}, missing},
      {"varnok-report", {"--out", (dir.path() / "report").string(), missing}, missing},
      {"varnok-dump", {prc}, prc},
      {"varnok-dump", {missing}, missing},  // no design file's name, but first of all not there
      {"varnok-dump", {"--block", missing, prc}, missing},
      {"varnok-dump", {"--load", missing, prc}, missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program + " " + c.args[0]);
    const ProgramResult r = runProgram(c.program, c.args);
    EXPECT_EQ(r.exitCode, 2);
    // Comparing the whole error text also proves that the path appears once and that no usage
    // lines follow.
    EXPECT_EQ(r.err, c.program + ": cannot read " + c.path + ": No such file or directory\n");
  }
}

// A help file's records are as long as its block says: without a block the
// block is asked for, with one that gives no usable length its value is named.
TEST(CommandLines, AHelpFileIsReadByTheRecordLengthOfItsBlock) {
  TempDir dir;
  const std::string help = (dir.path() / "VARNOK.HLP").string();
  // The help file exists and can be read, so what is refused is the record length and not the
  // file.
  writeFile(help, "abc");
  const std::string block = (dir.path() / "block.json").string();
  const struct {
    const char* blockText;  // nullptr: no --block
    std::string complaint;
  } cases[] = {
      {nullptr, "a help file's record length is in the block; give --block BLOCK.json"},
      {R"({"HelpRecordLength": 0})",
       "the block's HelpRecordLength is 0, and a help file's records are at least 1 byte long"},
      {R"({"HelpRecordLength": -5})",
       "the block's HelpRecordLength is -5, and a help file's records are at least 1 byte long"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {help};
    if (c.blockText) {
      writeFile(block, c.blockText);
      // The list is replaced, not extended, which puts the option and its block ahead of the help
      // file.
      args = {"--block", block, help};
    }
    const ProgramResult r = runProgram("varnok-dump", args);
    EXPECT_EQ(r.exitCode, 2) << c.complaint;
    // The complaint is headed by the help file's path even when the bad value stands in the block.
    EXPECT_EQ(r.err, "varnok-dump: " + help + ": " + c.complaint + "\n");
  }
}

TEST(CommandLines, AMalformedBlockIsNamedOnceWithWhatIsWrong) {
  TempDir dir;
  const std::string block = (dir.path() / "bad.json").string();
  // This is well-formed JSON with a string where a number belongs, so the error concerns a field's
  // value and can name that field.
  writeFile(block, "{\"EditMode\": \"minus one\"}");
  for (const std::string program : {"varnok", "varnok-check", "quintel-demo"}) {
    const ProgramResult r = runProgram(program, {block});
    EXPECT_EQ(r.exitCode, 2) << program;
    // Counting the path leaves the rest of the wording open while still catching a message that
    // names the block twice, for instance once per layer that reports it.
    EXPECT_EQ(occurrences(r.err, block), 1u) << r.err;
    EXPECT_NE(r.err.find("EditMode"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace varnok::testing
