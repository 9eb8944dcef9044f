// Runs one of the built programs as a user would and collects what it says.
#pragma once
#include <string>
#include <vector>

#include "support/temp_files.hpp"

namespace varnok::testing {

struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs `program` (a file in the build folder, or an absolute path) with
// arguments, no shell.
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args);

// The absolute path of a program on PATH; empty when there is none.
std::string findOnPath(const std::string& program);

}  // namespace varnok::testing
