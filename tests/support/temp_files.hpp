// Host files for tests that run on real folders: a temporary folder that
// cleans up after itself, and whole files read and written as bytes.
#pragma once
#include <filesystem>
#include <string>

namespace varnok::testing {

// A fresh temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A copy of `program` that any user may run, in a scratch folder every
// user can enter (made once per test process, removed at its end): a run
// as another user must not depend on reaching the build folder, which may
// lie in a private one (a clone under `mktemp -d`, mode 0700).
std::filesystem::path runnableByAnyone(const std::filesystem::path& program);

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& text);

}  // namespace varnok::testing
