// Design files in version control: with varnok-dump as the textconv driver,
// `git diff` of a scratch repository of the demo shows a changed procedure
// entry and a changed relation line as text.
#include <gtest/gtest.h>

#include "demo_folder.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;

// The README's .gitattributes lines.
const char* const kAttributes =
    "*.ADM diff=varnok\n*.CTR diff=varnok\n*.SEL diff=varnok\n*.SCR diff=varnok\n*.PRC diff=varnok\n"
    "*.HLP diff=varnok\n";

TEST(GitDiff, ShowsTheChangedEntryAndRelationLineAsText) {
  const std::string git = findOnPath("git");
  if (git.empty()) GTEST_SKIP() << "git is not installed: the textconv test is skipped";
  TempDir dir;
  const fs::path repo = dir.path() / "app";
  copyDemo(repo);
  fs::remove_all(repo / "GEN");
  writeFile(repo / ".gitattributes", kAttributes);
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"-C", repo.string(), "-c", "user.name=VARNOK", "-c", "user.email=varnok@localhost", "-c",
                               "diff.varnok.textconv=" + std::string(VARNOK_BINARY_DIR) + "/varnok-dump --textconv"});
    return runProgram(git, args);
  };
  ASSERT_EQ(run({"init", "-q"}).exitCode, 0);
  ASSERT_EQ(run({"add", "-A"}).exitCode, 0);
  ASSERT_EQ(run({"commit", "-q", "-m", "demo"}).exitCode, 0);

  // A design file changed through its dump, as a user would.
  auto edit = [&](const std::string& file, const std::string& from, const std::string& to) {
    ProgramResult d = runProgram("varnok-dump", {(repo / file).string()});
    ASSERT_EQ(d.exitCode, 0) << d.err;
    const size_t p = d.out.find(from);
    ASSERT_NE(p, std::string::npos) << from;
    d.out.replace(p, from.size(), to);
    writeFile(dir.path() / "edit.txt", d.out);
    ASSERT_EQ(
        runProgram("varnok-dump", {"--load", (dir.path() / "edit.txt").string(), (repo / file).string()}).exitCode, 0);
  };
  edit("SALES/MONTHLY.PRC", "OutputOption=\"D     \"", "OutputOption=\"W     \"");
  edit("SALES/ORDERS.CTR", "Dup=\"DUP\"", "Dup=\"   \"");

  const ProgramResult diff = run({"diff"});
  ASSERT_EQ(diff.exitCode, 0) << diff.err;
  for (const char* line :
       {"-line 2 ViewName=\"C:ORDVIEW \" TableName=\"C:BIGORD  \" OutputOption=\"D     \" Instruction=\"B\"",
        "+line 2 ViewName=\"C:ORDVIEW \" TableName=\"C:BIGORD  \" OutputOption=\"W     \" Instruction=\"B\"",
        "-record 3 Head=", "+record 3 Head="})
    EXPECT_NE(diff.out.find(std::string("\n") + line), std::string::npos) << line << "\n" << diff.out;
  EXPECT_EQ(diff.out.find("Binary files"), std::string::npos) << diff.out;
  // Only the changed entry and line differ.
  EXPECT_EQ(diff.out.find("\n-line 1"), std::string::npos) << diff.out;
  EXPECT_EQ(diff.out.find("\n-record 2"), std::string::npos) << diff.out;
}

// A help file's layout is in the block: beside it (or in the block's folder,
// the repository's top, for git's copy "XXXXXX_VARNOK.HLP"), else bytes.
TEST(GitDiff, AHelpFileFindsItsBlockOrIsShownAsBytes) {
  TempDir dir;
  copyDemo(dir.path() / "app");
  fs::create_directory(dir.path() / "alone");
  fs::copy_file(dir.path() / "app/SALES/VARNOK.HLP", dir.path() / "alone/Ab12Cd_VARNOK.HLP");
  fs::copy_file(dir.path() / "app/SALES/VARNOK.HLP", dir.path() / "app/Ab12Cd_VARNOK.HLP");
  fs::create_directory(dir.path() / "other");
  fs::copy_file(dir.path() / "app/SALES/VARNOK.HLP", dir.path() / "other/Ab12Cd_VARNOK.TXT");
  fs::copy_file(dir.path() / "app/SALES/VARNOK.HLP", dir.path() / "other/VARNOK.TXT");
  std::string block = readFile(dir.path() / "app/ORDERS.json");
  const std::string named = "\"HelpFileName\": \"C:VARNOK.HLP\"";
  ASSERT_NE(block.find(named), std::string::npos);
  block.replace(block.find(named), named.size(), "\"HelpFileName\": \"C:VARNOK.TXT\"");
  writeFile(dir.path() / "other/ORDERS.json", block);
  const struct {
    const char* file;
    const char* header;
  } cases[] = {
      {"app/SALES/VARNOK.HLP", "varnok-dump help 1452\nindex 1 Code=\"0.00.1\" Record=1\n"},
      {"app/Ab12Cd_VARNOK.HLP", "varnok-dump help 1452\n"},
      {"alone/Ab12Cd_VARNOK.HLP", "varnok-dump bytes 23232\nbytes 0 \"0.00.1 "},
      // A help file by any name: git's prefix goes whatever the block calls it.
      {"other/Ab12Cd_VARNOK.TXT", "varnok-dump help 1452\n"},
      {"other/VARNOK.TXT", "varnok-dump help 1452\n"},
  };
  for (const auto& c : cases) {
    const ProgramResult r = runProgram("varnok-dump", {"--textconv", (dir.path() / c.file).string()});
    EXPECT_EQ(r.exitCode, 0) << c.file << r.err;
    EXPECT_EQ(r.out.substr(0, std::string(c.header).size()), c.header) << c.file;
  }
}

// A record file's header names its record length; a text file has lines
// and no record length. Either loads back byte for byte.
TEST(DesignDump, TheHeaderGivesALengthOnlyToRecordFiles) {
  TempDir dir;
  copyDemo(dir.path() / "app");
  const struct {
    const char* file;
    const char* header;
  } cases[] = {
      {"SALES/MONTHLY.PRC", "varnok-dump procedure\nline 1 "},
      {"SALES/ORDERS.SCR", "varnok-dump screen\nline 1 "},
      {"SALES/SCREEN.ADM", "varnok-dump admin 80\nrecord 1 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path file = dir.path() / "app" / c.file;
    const std::string bytes = readFile(file);
    const ProgramResult dump = runProgram("varnok-dump", {file.string()});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(dump.out.substr(0, std::string(c.header).size()), c.header);
    writeFile(dir.path() / "dump.txt", dump.out);
    fs::remove(file);
    const ProgramResult load = runProgram("varnok-dump", {"--load", (dir.path() / "dump.txt").string(), file.string()});
    EXPECT_EQ(load.exitCode, 0) << load.err;
    EXPECT_EQ(readFile(file), bytes);
  }
}

}  // namespace
}  // namespace varnok::testing
