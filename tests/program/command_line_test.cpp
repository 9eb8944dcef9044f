/*
 * Feeds literal argument lists to parseCommandLine and checks the help flag, error text, operands
 * and option values that come back. A table pairs each list with one of three rule sets: options
 * anywhere, options only before the first operand, or at most one operand. A second test looks
 * options up by name. Both go through one helper that builds argv, so the lists hold only what
 * follows the program name.
 */
#include "program/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnok {
namespace {

CommandLine parse(const std::vector<std::string>& args, const CommandLineRules& rules) {
  // The first entry fills the program name's place; no row expects it among the operands. The
  // pointers added below borrow from args, which must stay unchanged until the parser returns.
  std::vector<const char*> argv = {"program"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  return parseCommandLine(static_cast<int>(argv.size()), argv.data(), rules);
}

TEST(CommandLine, OptionsOperandsAndFaults) {
  const CommandLineRules anywhere{.options = {{"--out", "--out needs a file"}, {"--attrs", ""}}};
  const CommandLineRules first{.options = {{"-k", "-k needs a script"}}, .optionsFirst = true};
  const CommandLineRules one{.maxOperands = 1, .tooManyOperands = "one only"};
  struct Row {
    const char* name;
    std::vector<std::string> args;
    // Refers to one of the rule sets above, so these must outlive the table.
    const CommandLineRules& rules;
    bool help;
    std::string error;
    std::vector<std::string> operands;
  };
  // Operands read before a fault stay in the result: under the limit of one, "a b --bogus" stops
  // at b and keeps a.
  const Row rows[] = {
      {"options between operands", {"a", "--out", "o", "b", "--attrs"}, anywhere, false, "", {"a", "b"}},
      {"a value may look like an option", {"--out", "--attrs"}, anywhere, false, "", {}},
      {"a lone dash is an operand", {"-"}, anywhere, false, "", {"-"}},
      {"missing value", {"a", "--out"}, anywhere, false, "--out needs a file", {"a"}},
      {"unknown option", {"--bogus", "--help"}, anywhere, false, "unknown option: --bogus", {}},
      {"help alone", {"--help"}, anywhere, true, "", {}},
      {"-h alone", {"-h"}, anywhere, true, "", {}},
      // Help and the version stand alone: a stray argument is bad usage.
      {"help and more", {"--help", "--bogus"}, anywhere, false, "--help takes no other arguments", {}},
      {"-h after an operand", {"a", "-h"}, anywhere, false, "-h takes no other arguments", {"a"}},
      {"version and more", {"--version", "extra"}, anywhere, false, "--version takes no other arguments", {}},
      // Options first: after the first operand everything is an operand.
      {"after the operand", {"-k", "s", "b", "-k", "--help"}, first, false, "", {"b", "-k", "--help"}},
      // The operand limit is applied when the extra operand is read.
      {"too many before a bad option", {"a", "b", "--bogus"}, one, false, "one only", {"a"}},
      {"bad option before too many", {"a", "--bogus", "b"}, one, false, "unknown option: --bogus", {"a"}},
  };
  for (const Row& r : rows) {
    const CommandLine line = parse(r.args, r.rules);
    EXPECT_EQ(line.help, r.help) << r.name;
    EXPECT_EQ(line.error, r.error) << r.name;
    EXPECT_EQ(line.operands, r.operands) << r.name;
  }
}

TEST(CommandLine, ValuesAndFlags) {
  const CommandLineRules rules{.options = {{"--out", "--out needs a file"}, {"--attrs", ""}}};
  const CommandLine line = parse({"--out", "a", "--out", "b"}, rules);
  EXPECT_EQ(line.value("--out"), "b");  // the last one counts
  // An option that was not given has no value at all, not an empty one.
  EXPECT_FALSE(line.has("--attrs"));
  EXPECT_EQ(line.value("--attrs"), std::nullopt);
  EXPECT_TRUE(parse({"--attrs"}, rules).has("--attrs"));
}

}  // namespace
}  // namespace varnok
