#include "program/command_line.hpp"

#include <cstdio>

namespace varnok {

std::optional<std::string> CommandLine::value(const std::string& option) const {
  std::optional<std::string> v;
  for (const auto& [name, text] : given)
    if (name == option) v = text;
  return v;
}

bool CommandLine::has(const std::string& option) const {
  for (const auto& g : given)
    if (g.first == option) return true;
  return false;
}

CommandLine parseCommandLine(int argc, const char* const* argv, const CommandLineRules& rules) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool looksLikeOption = a.size() > 1 && a[0] == '-';
    if (!looksLikeOption || (rules.optionsFirst && !line.operands.empty())) {
      if (line.operands.size() >= rules.maxOperands) {
        line.error = rules.tooManyOperands;
        return line;
      }
      line.operands.push_back(a);
      continue;
    }
    if (a == "--help" || a == "-h") {
      line.help = true;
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
      line.given.emplace_back(a, argv[++i]);
    } else {
      line.error = rule->missingValue;
      return line;
    }
  }
  return line;
}

int Usage::error(const std::string& why) const {
  std::fprintf(stderr, "%s: %s\n%s", program, why.c_str(), text);
  return 2;
}

std::optional<int> Usage::answer(const CommandLine& line) const {
  if (line.help) {
    std::fputs(text, stdout);
    return 0;
  }
  if (!line.error.empty()) return error(line.error);
  return std::nullopt;
}

}  // namespace varnok
