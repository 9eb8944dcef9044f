// The built demo copied to a scratch folder, the files of a test's runs
// reached by their names in it: copyDemo for a copy where a test wants one,
// DemoFolder for a fresh copy for each test of a suite.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/temp_files.hpp"

namespace varnok::testing {

// Copies the built demo to the folder `to`, made when missing.
inline void copyDemo(const std::filesystem::path& to) {
  const std::filesystem::path demo = std::filesystem::path(VARNOK_BINARY_DIR) / "demo";
  if (!std::filesystem::exists(demo / "MONTHLY.json")) throw std::runtime_error("demo not built");
  std::filesystem::copy(demo, to, std::filesystem::copy_options::recursive);
}

class DemoFolder : public ::testing::Test {
 protected:
  void SetUp() override { copyDemo(dir.path()); }
  std::filesystem::path at(const std::string& name) const { return dir.path() / name; }
  TempDir dir;
};

}  // namespace varnok::testing
