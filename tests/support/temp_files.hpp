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

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& text);

}  // namespace varnok::testing
