// The command lines of the three programs, read one way: options start with
// "-" (a lone "-" is an operand), an option either stands alone or takes the
// next argument as its value, "--help" / "-h" ask for the usage text and
// "--version" for the version, each as the only argument (beside any other
// it is bad usage). The first fault in the order of the arguments decides.
#pragma once
#include <cstddef>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varnok {

struct OptionRule {
  std::string name;          // "--out", "-k"
  std::string missingValue;  // the complaint when the value is missing; empty for an option without one
};

struct CommandLineRules {
  std::vector<OptionRule> options{};
  // Options stand before the operands: everything after the first operand
  // is an operand, whatever it looks like.
  bool optionsFirst = false;
  // More operands than this are refused as soon as one too many is read.
  std::size_t maxOperands = static_cast<std::size_t>(-1);
  std::string tooManyOperands{};
};

struct CommandLine {
  bool help = false;
  bool version = false;
  std::string error;  // bad usage when not empty
  std::vector<std::string> operands;
  std::vector<std::pair<std::string, std::string>> given;  // option and value, in order

  // The value of the option's last occurrence.
  std::optional<std::string> value(const std::string& option) const;
  bool has(const std::string& option) const;
};

CommandLine parseCommandLine(int argc, const char* const* argv, const CommandLineRules& rules);

// What went wrong with `file`, naming it once: the file layer's messages
// name the file they are about, the others are given its name in front.
// No library's own wording reaches the user (see errorText).
std::string fileFault(const std::filesystem::path& file, const std::exception& e);
// What went wrong, in our words: a file system failure as the file it
// concerns and the system's reason, a failed allocation as "out of memory",
// our own errors as they are.
std::string errorText(const std::exception& e);
// The reason alone, without the file a file system failure names.
std::string reasonText(const std::exception& e);

// Runs `program` with `block` as its one argument in place of this process
// (what is buffered for stdout is written first). Should that fail, says
// "caller: cannot start PROGRAM: why" on stderr and exits with
// ExitCode::Failed.
[[noreturn]] void startProgram(const char* caller, const std::string& program, const std::filesystem::path& block);

// Whether the terminal programs ask for the mouse: not with --no-mouse, nor
// when VARNOK_MOUSE is 0 (the terminal's own selection is left alone).
bool mouseWanted(const CommandLine& line);

// "program VERSION", and in a build from a git checkout what git describes.
std::string versionText(const std::string& program);

// A program's name and usage text, for the answers to a command line that
// asks for help or the version, or misuses the program.
struct Usage {
  const char* program;
  const char* text;
  // The usage text's first form, its continued lines joined: one line.
  std::string synopsis() const;
  // "program: why", the synopsis and where to find more, on stderr;
  // returns 2, the exit code of bad usage.
  int error(const std::string& why) const;
  // The usage text and the program's exit statuses on stdout for a help
  // request, the version for a version request (exit code 0), or the
  // complaint (2); nullopt when the line asks for a run.
  std::optional<int> answer(const CommandLine& line) const;
};

}  // namespace varnok
