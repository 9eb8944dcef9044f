// Whole designer screens as golden files. Each folder below tests/golden is
// one case: keys.txt (a key script) and screen.txt (the screen the keys
// leave, in the grid notation of support/screen_grid.hpp); demo-block.txt
// may name the demo's block file to run (ORDERS.json when there is none),
// and block-patch.json may change it (a JSON merge patch). The run is the
// one varnok-replay makes, on a working copy of the demo.
//
// VARNOK_UPDATE_GOLDEN=1 rewrites every screen.txt from the actual screen
// (and skips the comparison): review the difference before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/keys.hpp"
#include "program/block_run.hpp"
#include "support/screen_grid.hpp"
#include "support/temp_files.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kCases = fs::path(VARNOK_SOURCE_DIR) / "tests" / "golden";
const fs::path kDemo = fs::path(VARNOK_BINARY_DIR) / "demo";
constexpr const char* kDefaultBlock = "ORDERS.json";

std::string demoBlockOf(const fs::path& folder) {
  const fs::path named = folder / "demo-block.txt";
  if (!fs::exists(named)) return kDefaultBlock;
  std::string name = readFile(named);
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' ')) name.pop_back();
  return name;
}

std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(kCases))
    if (e.is_directory()) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, Screen) {
  const fs::path folder = kCases / GetParam();
  const std::string demoBlock = demoBlockOf(folder);
  ASSERT_TRUE(fs::exists(kDemo / demoBlock)) << "demo not built, or no " << demoBlock << " in it";
  TempDir work;
  fs::copy(kDemo, work.path(), fs::copy_options::recursive);
  const fs::path block = work.path() / demoBlock;

  if (fs::exists(folder / "block-patch.json")) {
    Json j = Json::parse(readFile(block));
    j.merge_patch(Json::parse(readFile(folder / "block-patch.json")));
    writeFile(block, j.dump(1) + "\n");
  }

  BlockRun run(block);
  NullDisplay display;
  ScriptedKeys keys(parseKeyScript(readFile(folder / "keys.txt")));
  run.run(display, keys);

  const char* update = std::getenv("VARNOK_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    writeFile(folder / "screen.txt", screenGrid(run.screen()));
    GTEST_SKIP() << (folder / "screen.txt").string() << " rewritten";
  }
  ASSERT_TRUE(fs::exists(folder / "screen.txt")) << "no screen.txt in " << folder;
  EXPECT_TRUE(screenIs(run.screen(), readFile(folder / "screen.txt")));
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace varnok::testing
