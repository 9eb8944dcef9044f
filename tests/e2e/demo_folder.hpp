// A fresh copy of the built demo in a scratch folder for each test, the
// files of a test's runs reached by their names in it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_files.hpp"

namespace varnok::testing {

class DemoFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path demo = std::filesystem::path(VARNOK_BINARY_DIR) / "demo";
    ASSERT_TRUE(std::filesystem::exists(demo / "MONTHLY.json")) << "demo not built";
    std::filesystem::copy(demo, dir.path(), std::filesystem::copy_options::recursive);
  }
  std::filesystem::path at(const std::string& name) const { return dir.path() / name; }
  TempDir dir;
};

}  // namespace varnok::testing
