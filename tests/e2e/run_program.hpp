// Runs one of the built programs as a user would and collects what it says.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "support/temp_files.hpp"

namespace varnok::testing {

struct ProgramResult {
  int exitCode = -1;  // 128 + the signal when a signal ended it
  std::string out;
  std::string err;
};

struct RunOptions {
  std::vector<std::string> environment;  // "NAME=VALUE", added to the test's own
  // As the unprivileged user "nobody" when the tests run as root, for whom
  // no permission would fail.
  bool unprivileged = false;
};

// The unprivileged user's ids, the owner a test gives the files such a run
// must write.
inline constexpr uid_t kNobody = 65534;

// A program started in the background, no shell.
class StartedProgram {
 public:
  StartedProgram(const std::string& program, const std::vector<std::string>& args, const RunOptions& options = {});
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
  pid_t pid() const { return pid_; }
  void kill(int signal);
  ProgramResult wait();

 private:
  TempDir io_;
  pid_t pid_ = -1;
};

// Row r (from 1) of the screen varnok-replay printed.
std::string printedRow(const std::string& out, int r);

// Runs `program` (a file in the build folder, or an absolute path) with
// arguments, no shell.
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const RunOptions& options = {});

// The absolute path of a program on PATH; empty when there is none.
std::string findOnPath(const std::string& program);

}  // namespace varnok::testing
