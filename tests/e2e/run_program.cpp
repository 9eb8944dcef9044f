/*
 * Runs a program in a forked child and turns its end into a ProgramResult. The constructor sends
 * the child's output to two files in the object's own temporary folder; wait() reaps the child and
 * only then reads them, so the child never blocks on a full pipe. pid_ ties the methods together:
 * above zero it is a child not yet reaped, and wait() sets it to -1.
 */
#include "run_program.hpp"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace varnok::testing {

namespace {

// LSAN_OPTIONS with its suppressions file copied where anyone may read it:
// the file lies in the source folder, which the unprivileged user may not
// reach (a clone in a folder of mode 0700), and a sanitized program that
// cannot read it fails. Empty when no suppressions file is named.
std::string leakOptionsForAnyone() {
  const char* options = std::getenv("LSAN_OPTIONS");
  if (options == nullptr) return "";
  std::string text = options;
  const std::string key = "suppressions=";
  const size_t at = text.find(key);
  if (at == std::string::npos) return "";
  const size_t start = at + key.size();
  const size_t end = text.find_first_of(": ", start);
  // npos stands for the rest of the text in both substr and replace, so a file named last needs no
  // separator after it.
  const size_t length = end == std::string::npos ? std::string::npos : end - start;
  const std::string file = text.substr(start, length);
  if (file.empty() || !std::filesystem::exists(file)) return "";
  text.replace(start, length, runnableByAnyone(file).string());
  return "LSAN_OPTIONS=" + text;
}

}  // namespace

StartedProgram::StartedProgram(const std::string& program, const std::vector<std::string>& args,
                               const RunOptions& options) {
  const std::string outPath = (io_.path() / "out").string(), errPath = (io_.path() / "err").string();
  std::string path = program.starts_with('/') ? program : std::string(VARNOK_BINARY_DIR) + "/" + program;
  // The unprivileged user may not reach the build folder.
  std::string leakOptions;
  // Both copies are made before the fork, while this process still has root's rights.
  if (options.unprivileged && geteuid() == 0) {
    path = runnableByAnyone(path).string();
    leakOptions = leakOptionsForAnyone();
  }
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // Opened before the ids are dropped: the files are mode 0600 and owned by the starting user,
    // but descriptors already open stay usable.
    int in = open("/dev/null", O_RDONLY);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // putenv keeps the pointer, not a copy; the strings live until execv. leakOptions comes last,
    // so it replaces an LSAN_OPTIONS from the caller.
    for (const std::string& setting : options.environment) putenv(const_cast<char*>(setting.c_str()));
    if (!leakOptions.empty()) putenv(leakOptions.data());
    // The user id goes last, since without root the groups could no longer be changed. Exit code
    // 126 marks a failure here, 127 a failed execv.
    if (options.unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
}

StartedProgram::~StartedProgram() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void StartedProgram::kill(int signal) {
  // A pid of -1 would signal every process the user may reach, hence the guard.
  if (pid_ > 0) ::kill(pid_, signal);
}

ProgramResult StartedProgram::wait() {
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  ProgramResult r;
  // A child ended by SIGKILL (9) gives 137.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = readFile(io_.path() / "out");
  r.err = readFile(io_.path() / "err");
  return r;
}

std::string findOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string d; std::getline(dirs, d, ':');) {
    const std::filesystem::path p = std::filesystem::path(d) / program;
    // Empty PATH entries are skipped, and a relative one is made absolute.
    if (!d.empty() && access(p.c_str(), X_OK) == 0) return std::filesystem::absolute(p).string();
  }
  return "";
}

std::string printedRow(const std::string& out, int r) {
  std::istringstream in(out);
  std::string line;
  // Too few lines give an empty string, the same as a blank row.
  for (int i = 1; i <= r; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args, const RunOptions& options) {
  return StartedProgram(program, args, options).wait();
}

}  // namespace varnok::testing
