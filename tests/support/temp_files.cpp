/*
 * Gives tests real folders and files on the host, with removal tied to the lifetime of the folder
 * object.
 */
#include "support/temp_files.hpp"

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

namespace varnok::testing {

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("varnok-test-" + std::to_string(rd()) + std::to_string(getpid()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path runnableByAnyone(const std::filesystem::path& program) {
  namespace fs = std::filesystem;
  // Made on the first call and kept until the process exits, so later calls find the earlier
  // copies.
  static const TempDir shared;
  const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                         fs::perms::others_exec;
  // Mode 0755 is set outright, since the umask may have narrowed the folder when it was created.
  fs::permissions(shared.path(), open);
  const fs::path copy = shared.path() / program.filename();
  if (!fs::exists(copy)) {
    fs::copy_file(program, copy);
    fs::permissions(copy, open);
  }
  return copy;
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

}  // namespace varnok::testing
