// What the demo's menu learns about a block handed back, from the
// designers' own checks.
#include "program/run_review.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/block_file.hpp"
#include "platform/files.hpp"
#include "support/temp_files.hpp"

namespace varnok {
namespace {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(VARNOK_BINARY_DIR) / "demo";

TEST(RunReview, SpecificationsThatFailTheirCheck) {
  testing::TempDir dir;
  fs::copy(kDemo, dir.path(), fs::copy_options::recursive);
  const fs::path block = dir.path() / "ORDERS.json";
  EXPECT_EQ(fieldsWithSpecErrors(block), std::vector<int>{}) << "the demo's specifications pass";

  SharedBlock b = parseBlock(readHostFile(block));
  b.FieldSpecs(1) = "COMPUTE #0 + 1";  // 12: the order number is no quantity
  b.FieldSpecs(5) = "ASSIGN";          // 10
  const std::string text = formatBlock(b);
  writeHostFileAtomically(block, text);
  EXPECT_EQ(fieldsWithSpecErrors(block), (std::vector<int>{1, 5}));
  EXPECT_EQ(readHostFile(block), text) << "the block file stays as it is";
}

TEST(RunReview, BrokenLayoutRule) {
  SharedBlock b = parseBlock(readHostFile(kDemo / "INVOICE.json"));
  EXPECT_EQ(brokenLayoutRule(b), std::nullopt);
  // The order number made a TOTAL field beside the HEADER field of the
  // order date, on the same row.
  b.FieldTable(7, 2) = 3;
  b.FieldTable(7, 3) = 1;
  EXPECT_EQ(brokenLayoutRule(b), Text("85-HEADER FIELDS MUST BE LOCATED ABOVE 'TOTAL' FIELDS"));
  EXPECT_EQ(b.FieldTable(7, 2), 3);
}

}  // namespace
}  // namespace varnok
