// Every exit code of every program, from the one table of exit statuses:
// the manual page's EXIT STATUS says what the table says, --help ends with
// it, and a real run of the program reaches each code the table lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "demo_folder.hpp"
#include "platform/file_lock.hpp"
#include "program/exit_statuses.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;

const char* const kPrograms[] = {"varnok",      "varnok-replay", "varnok-check",
                                 "varnok-dump", "varnok-report", "quintel-demo"};

std::string codesText(const std::vector<ExitCode>& codes) {
  std::string text;
  for (ExitCode c : codes) text += (text.empty() ? "" : ", ") + std::to_string(exitValue(c));
  return text;
}

// The EXIT STATUS of a manual page source: for each entry its codes ("130,
// 143, 129") and its text on one line, scdoc's bold marks taken out.
std::vector<std::pair<std::string, std::string>> exitStatusOfPage(const std::string& page) {
  std::vector<std::pair<std::string, std::string>> entries;
  bool inSection = false;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("# ")) inSection = line == "# EXIT STATUS";
    if (!inSection || line.empty() || line.starts_with("# ")) continue;
    std::string plain;
    for (char c : line)
      if (c != '*') plain += c;
    if (line[0] == '*') {
      entries.push_back({plain, ""});
    } else if (line[0] == '\t' && !entries.empty()) {
      std::string& text = entries.back().second;
      text += (text.empty() ? "" : " ") + plain.substr(1);
    }
  }
  return entries;
}

TEST(ExitStatus, ManualPagesAndHelpSayWhatTheTableSays) {
  for (const std::string program : kPrograms) {
    SCOPED_TRACE(program);
    std::vector<std::pair<std::string, std::string>> table;
    for (const ExitStatus& s : exitStatuses(program)) table.push_back({codesText(s.codes), s.meaning});
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(exitStatusOfPage(readFile(fs::path(VARNOK_SOURCE_DIR) / "man" / (program + ".1.scd"))), table);
    const ProgramResult help = runProgram(program, {"--help"});
    EXPECT_EQ(help.exitCode, exitValue(ExitCode::Done));
    EXPECT_TRUE(help.out.ends_with("\n" + exitStatusText(program))) << help.out;
  }
}

// The wrapped column of --help holds each meaning whole, in order.
TEST(ExitStatus, HelpLinesKeepTheMeaningWholeWithinEightyColumns) {
  const std::string text = exitStatusText("varnok-check");
  std::istringstream in(text);
  std::string line, joined;
  std::getline(in, line);
  EXPECT_EQ(line, "Exit status:");
  while (std::getline(in, line)) {
    EXPECT_LE(line.size(), 79u) << line;
    ASSERT_GE(line.size(), 16u) << line;
    joined += (joined.empty() ? "" : " ") + line.substr(16);
  }
  std::string meanings;
  for (const ExitStatus& s : exitStatuses("varnok-check"))
    meanings += (meanings.empty() ? "" : " ") + std::string(s.meaning);
  EXPECT_EQ(joined, meanings);
  EXPECT_EQ(text.substr(13, 16), "  0             ");
}

// A run that reaches one exit code. "@NAME" in an argument is the file NAME
// of the demo copy.
struct Reach {
  const char* program;
  std::vector<std::string> args;
  ExitCode code;
  const char* said;          // a part of what stderr says
  const char* held = "";     // a file of the copy whose lock another run holds
  const char* hidden = "";   // a file of the copy the run may not read
  const char* emptied = "";  // a file of the copy that is empty for the run
};

const Reach kReaches[] = {
    {"varnok", {"--bogus"}, ExitCode::BadInput, "unknown option"},
    {"varnok", {"@ORDERS.json"}, ExitCode::Failed, "needs a terminal"},
    {"varnok-replay", {"-k", "{Enter*2}7{End} ", "@RELATIONS.json"}, ExitCode::Done, "handed over to"},
    {"varnok-replay", {"-k", " ", "@RELATIONS.json"}, ExitCode::Failed, "open in another run", "SALES/ORDERS.CTR"},
    {"varnok-replay", {"-k", " ", "@missing.json"}, ExitCode::BadInput, "missing.json"},
    {"varnok-replay", {"-k", " ", "@ORDERS.json"}, ExitCode::KeysExhausted, "keys exhausted"},
    {"varnok-check", {"--all", "@RELATIONS.json"}, ExitCode::Done, ""},
    // Without the administration records no view of the procedure is known.
    {"varnok-check", {"--all", "@MONTHLY.json"}, ExitCode::Findings, "", "", "", "SALES/SCREEN.ADM"},
    {"varnok-check", {"@ORDERS.json", "@MONTHLY.json"}, ExitCode::BadInput, "one block file only"},
    {"varnok-check", {"--relations", "@RELATIONS.json"}, ExitCode::BadInput, "ORDERS.CTR", "", "SALES/ORDERS.CTR"},
    {"varnok-check", {"--procedure", "@MONTHLY.json"}, ExitCode::BadInput, "MONTHLY.PRC", "", "SALES/MONTHLY.PRC"},
    {"varnok-dump", {"--block", "@RELATIONS.json", "@SALES/ORDERS.CTR"}, ExitCode::Done, ""},
    {"varnok-dump", {"@SALES/NOSUCH.CTR"}, ExitCode::BadInput, "NOSUCH.CTR"},
    {"varnok-report", {"--out", "@report", "@RELATIONS.json"}, ExitCode::Done, ""},
    {"varnok-report", {"--out", "@report", "@RELATIONS.json", "@missing.json"}, ExitCode::BadInput, "missing.json"},
    {"varnok-report", {"--out", "@report", "@MONTHLY.json"}, ExitCode::Findings, "", "", "", "SALES/SCREEN.ADM"},
    // A plain file where the report's folder should be.
    {"varnok-report",
     {"--out", "@SALES/MONTHLY.PRC", "@RELATIONS.json"},
     ExitCode::BadInput,
     "cannot write the report"},
    {"quintel-demo", {"@ORDERS.json"}, ExitCode::Failed, "needs a terminal"},
    {"quintel-demo", {"@ORDERS.json", "@MONTHLY.json"}, ExitCode::BadInput, "more than one block file"},
};

// The codes that only a terminal or a signal reaches, and where they are
// reached: varnok's hand-over (0), SIGTERM (143) and SIGINT (130) in the
// tmux tests, the hang-up (129) in the terminal's own test of it,
// quintel-demo's end at the menu (0) in the tour and its SIGTERM (143) in
// the terminal test, varnok-replay's stop signals in the kill test.
// quintel-demo's menu stops by signal through the same terminal code as
// varnok.
const std::set<std::pair<std::string, int>> kReachedInATerminal = {
    {"varnok", 0},          {"varnok", 129},        {"varnok", 130},        {"varnok", 143},
    {"quintel-demo", 0},    {"quintel-demo", 129},  {"quintel-demo", 130},  {"quintel-demo", 143},
    {"varnok-replay", 129}, {"varnok-replay", 130}, {"varnok-replay", 143},
};

class ExitCodes : public DemoFolder {};

TEST_F(ExitCodes, EveryCodeOfTheTableIsReachedByARun) {
  // The unprivileged runs must read and write the copy but for the hidden
  // file.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
      ASSERT_EQ(::chown(e.path().c_str(), kNobody, kNobody), 0);
  }
  std::set<std::pair<std::string, int>> reached;
  for (const Reach& r : kReaches) {
    std::vector<std::string> args;
    std::string shown = r.program;
    for (const std::string& a : r.args) {
      args.push_back(a.starts_with('@') ? at(a.substr(1)).string() : a);
      shown += " " + a;
    }
    SCOPED_TRACE(shown);
    std::optional<FileLock> held;
    if (*r.held) held.emplace(at(r.held));
    const std::string hiddenBytes = *r.hidden ? readFile(at(r.hidden)) : "";
    const std::string emptiedBytes = *r.emptied ? readFile(at(r.emptied)) : "";
    if (*r.emptied) writeFile(at(r.emptied), "");
    if (*r.hidden) fs::permissions(at(r.hidden), fs::perms::none);
    const ProgramResult run = runProgram(r.program, args, {.environment = {}, .unprivileged = true});
    if (*r.hidden) fs::permissions(at(r.hidden), fs::perms::owner_read | fs::perms::owner_write);
    if (*r.emptied) writeFile(at(r.emptied), emptiedBytes);
    EXPECT_EQ(run.exitCode, exitValue(r.code)) << run.err;
    EXPECT_NE(run.err.find(r.said), std::string::npos) << run.err;
    if (*r.hidden) {
      EXPECT_EQ(readFile(at(r.hidden)), hiddenBytes);
    }
    reached.insert({r.program, exitValue(r.code)});
  }
  for (const std::string program : kPrograms)
    for (const ExitStatus& s : exitStatuses(program))
      for (ExitCode c : s.codes) {
        const std::pair<std::string, int> code = {program, exitValue(c)};
        EXPECT_TRUE(reached.count(code) || kReachedInATerminal.count(code))
            << program << " exit code " << exitValue(c) << " is reached by no run";
      }
}

}  // namespace
}  // namespace varnok::testing
