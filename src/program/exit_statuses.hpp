// Which exit values each program gives and what they mean: the one table
// that --help prints and that the manual pages' EXIT STATUS repeats word for
// word (a test holds them to it).
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exit_code.hpp"

namespace varnok {

struct ExitStatus {
  std::vector<ExitCode> codes;  // one meaning can have several codes (the signals)
  const char* meaning;          // a sentence, as the manual page says it
};

// The program's statuses in the order its manual page lists them; empty for
// a name that is none of the programs.
std::span<const ExitStatus> exitStatuses(std::string_view program);

// "Exit status:" and a line per status, the end of the program's --help.
std::string exitStatusText(std::string_view program);

}  // namespace varnok
