// The README's pictures are what varnok-replay makes of the kept key
// scripts: each one made again on a fresh demo equals the checked-in SVG.
#include <gtest/gtest.h>

#include <filesystem>

#include "demo_folder.hpp"
#include "run_program.hpp"

namespace fs = std::filesystem;
using namespace varnok::testing;

namespace {

TEST(Screenshots, CheckedInPicturesAreWhatTheirScriptsMake) {
  const fs::path shots = fs::path(VARNOK_SOURCE_DIR) / "docs" / "screenshots";
  int seen = 0;
  for (const auto& entry : fs::directory_iterator(shots)) {
    if (entry.path().extension() != ".keys") continue;
    ++seen;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    TempDir tmp;
    copyDemo(tmp.path() / "demo");
    const fs::path svg = tmp.path() / "shot.svg";
    ProgramResult r =
        runProgram("varnok-replay",
                   {"--svg", svg.string(), (tmp.path() / "demo" / (name + ".json")).string(), entry.path().string()});
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 3) << r.err;
    EXPECT_EQ(readFile(svg), readFile(shots / (name + ".svg"))) << "run 'make screenshots' and check the pictures";
  }
  EXPECT_EQ(seen, 4) << "one picture of each designer";
}

}  // namespace
