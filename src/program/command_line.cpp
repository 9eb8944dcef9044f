/*
 * Reads an argument vector against a table of options and words the replies to it. Parsing prints
 * nothing and stops at the first fault, which it leaves in the CommandLine; Usage then turns a
 * help request, a version request or a fault into output and an exit code, or lets the run go on.
 * The same code puts exceptions into words for the user and replaces the process with another
 * program.
 */
#include "program/command_line.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/exit_code.hpp"
#include "platform/files.hpp"
#include "program/exit_statuses.hpp"
#include "varnok_version.hpp"

namespace varnok {

void startProgram(const char* caller, const std::string& program, const std::filesystem::path& block) {
  const std::string arg = block.string();
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(arg.c_str()), nullptr};
  // A successful execv discards this process's stdio buffers, so pending output has to go out
  // first.
  std::fflush(stdout);
  ::execv(program.c_str(), argv);
  // execv returns only on failure, so reaching this line means the start failed, with the reason
  // in errno.
  std::fprintf(stderr, "%s: cannot start %s: %s\n", caller, program.c_str(), std::strerror(errno));
  std::exit(exitValue(ExitCode::Failed));
}

std::optional<std::string> CommandLine::value(const std::string& option) const {
  std::optional<std::string> v;
  // No early exit: a later occurrence overwrites an earlier one, so "--out a --out b" gives "b".
  // An option without a value gives an empty string, not nullopt.
  for (const auto& [name, text] : given)
    if (name == option) v = text;
  return v;
}

bool CommandLine::has(const std::string& option) const {
  for (const auto& g : given)
    if (g.first == option) return true;
  return false;
}

bool mouseWanted(const CommandLine& line) {
  if (line.has("--no-mouse")) return false;
  const char* setting = std::getenv("VARNOK_MOUSE");
  // Only the exact text "0" turns the mouse off; an empty setting or "00" leaves it on.
  return setting == nullptr || std::strcmp(setting, "0") != 0;
}

CommandLine parseCommandLine(int argc, const char* const* argv, const CommandLineRules& rules) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool looksLikeOption = a.size() > 1 && a[0] == '-';
    // This test stands before the one for help: with optionsFirst, "--help" after an operand is
    // itself an operand.
    if (!looksLikeOption || (rules.optionsFirst && !line.operands.empty())) {
      // Tested before the push, so with a maximum of 1 the second operand is refused and the first
      // stays in the list.
      if (line.operands.size() >= rules.maxOperands) {
        line.error = rules.tooManyOperands;
        return line;
      }
      line.operands.push_back(a);
      continue;
    }
    if (a == "--help" || a == "-h" || a == "--version") {
      // Asked alone: anything beside it is a slip the user should hear of,
      // not something to drop unseen.
      if (argc != 2) {
        line.error = a + " takes no other arguments";
        return line;
      }
      (a == "--version" ? line.version : line.help) = true;
      return line;
    }
    const OptionRule* rule = nullptr;
    for (const OptionRule& r : rules.options)
      if (r.name == a) rule = &r;
    if (!rule) {
      line.error = "unknown option: " + a;
      return line;
    }
    if (rule->missingValue.empty()) {
      line.given.emplace_back(a, "");
    } else if (i + 1 < argc) {
      // The next argument is taken whatever it looks like: "--out --help" gives --out the value
      // "--help". The increment keeps the loop from reading it again.
      line.given.emplace_back(a, argv[++i]);
    } else {
      line.error = rule->missingValue;
      return line;
    }
  }
  return line;
}

std::string reasonText(const std::exception& e) {
  // what() of a file system failure mixes in the library's wording and the paths; the code's
  // message is the system's reason alone.
  if (const auto* failure = dynamic_cast<const std::filesystem::filesystem_error*>(&e))
    return failure->code().message();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "out of memory";
  return e.what();
}

std::string errorText(const std::exception& e) {
  const auto* failure = dynamic_cast<const std::filesystem::filesystem_error*>(&e);
  if (failure && !failure->path1().empty()) return failure->path1().string() + ": " + reasonText(e);
  return reasonText(e);
}

std::string fileFault(const std::filesystem::path& file, const std::exception& e) {
  if (dynamic_cast<const FileError*>(&e)) return e.what();
  const auto* failure = dynamic_cast<const std::filesystem::filesystem_error*>(&e);
  // The failure's own path goes before `file`, as the two may differ.
  if (failure && !failure->path1().empty()) return errorText(e);
  return file.string() + ": " + reasonText(e);
}

std::string versionText(const std::string& program) {
  std::string text = program + " " + VARNOK_VERSION;
  if (const std::string describe = VARNOK_GIT_DESCRIBE; !describe.empty()) text += " (git " + describe + ")";
  return text;
}

// For program "tool", the lines "tool A", "     [B]" and "  tool C" give "tool A [B]": the third
// line starts with the program's name and ends the joining. A blank line or an unindented one
// after the first ends it too.
std::string Usage::synopsis() const {
  const std::string all = text;
  std::string line;
  for (size_t at = 0; at < all.size();) {
    size_t end = all.find('\n', at);
    if (end == std::string::npos) end = all.size();
    std::string part = all.substr(at, end - at);
    const size_t indent = part.find_first_not_of(' ');
    // The first line, and after it only the lines that continue it: an
    // indented line that is not the program's next form.
    if (indent == std::string::npos ||
        (!line.empty() && (indent == 0 || part.compare(indent, std::strlen(program), program) == 0)))
      break;
    line += (line.empty() ? "" : " ") + part.substr(indent);
    at = end + 1;
  }
  return line;
}

int Usage::error(const std::string& why) const {
  std::fprintf(stderr, "%s: %s\n%s\ntry '%s --help' for more information\n", program, why.c_str(), synopsis().c_str(),
               program);
  return exitValue(ExitCode::BadInput);
}

// The parser returns as soon as it sets help, version or error, so at most one of them is set in a
// line it made.
std::optional<int> Usage::answer(const CommandLine& line) const {
  if (line.help) {
    std::printf("%s\n%s", text, exitStatusText(program).c_str());
    return exitValue(ExitCode::Done);
  }
  if (line.version) {
    std::printf("%s\n", versionText(program).c_str());
    return exitValue(ExitCode::Done);
  }
  if (!line.error.empty()) return error(line.error);
  return std::nullopt;
}

}  // namespace varnok
