// Runs one of the built programs as a user would and collects what it says.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace varnok::testing {

struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs `program` (a file in the build folder) with arguments, no shell.
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args);

// A fresh temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& text);

}  // namespace varnok::testing
