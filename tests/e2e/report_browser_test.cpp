// The demo's report in a real browser: headless chromium loads the page,
// says nothing on its console, keeps every SVG in the page it builds, and
// draws each kind of picture in its colours, sampled in a screenshot.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "run_program.hpp"
#include "support/png.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// The console's lines in chromium's log: "...:INFO:CONSOLE(7)] ...".
std::string consoleLines(const std::string& log) {
  std::string lines;
  std::stringstream in(log);
  for (std::string l; std::getline(in, l);)
    if (l.find(":CONSOLE") != std::string::npos) lines += l + "\n";
  return lines;
}

class ReportInBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    chromium = findOnPath("chromium");
    if (chromium.empty())
      GTEST_SKIP() << "chromium is not installed (make browser-deps installs it): browser tests skipped";
    const fs::path demo = fs::path(VARNOK_BINARY_DIR) / "demo";
    ASSERT_TRUE(fs::exists(demo / "MONTHLY.json")) << "demo not built";
    std::vector<std::string> args = {"--out", (dir.path() / "report").string()};
    for (const char* b : {"ORDERS.json", "RELATIONS.json", "MONTHLY.json", "INVOICE.json"})
      args.push_back((demo / b).string());
    const ProgramResult r = runProgram("varnok-report", args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  // Chromium headless on a page, with a profile of its own.
  ProgramResult browse(const fs::path& page, std::vector<std::string> what) {
    std::vector<std::string> args = {"--headless",
                                     "--disable-gpu",
                                     "--no-sandbox",
                                     "--hide-scrollbars",
                                     "--enable-logging=stderr",
                                     "--v=0",
                                     "--user-data-dir=" + (dir.path() / "profile").string()};
    args.insert(args.end(), what.begin(), what.end());
    args.push_back("file://" + page.string());
    return runProgram(chromium, args);
  }
  fs::path page() const { return dir.path() / "report" / "SALE.html"; }
  std::string chromium;
  TempDir dir;
};

TEST_F(ReportInBrowser, LoadsWithoutConsoleMessagesAndKeepsEverySvg) {
  // The log shows a console message where a page has one.
  writeFile(dir.path() / "noisy.html", "<!DOCTYPE html><body><script>console.error('noisy page')</script></body>");
  EXPECT_NE(consoleLines(browse(dir.path() / "noisy.html", {"--dump-dom"}).err).find("noisy page"), std::string::npos);
  for (const fs::path& p : {page(), dir.path() / "report" / "index.html"}) {
    const ProgramResult r = browse(p, {"--dump-dom"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(consoleLines(r.err), "") << p;
    // Every picture of the file is in the document the browser built.
    const std::string file = readFile(p);
    EXPECT_EQ(count(r.out, "<svg"), count(file, "<svg")) << p;
    EXPECT_EQ(count(r.out, "</svg>"), count(file, "<svg")) << p;
  }
}

TEST_F(ReportInBrowser, EveryKindOfPictureDrawsInItsColours) {
  const fs::path shot = dir.path() / "shot.png";
  const ProgramResult r = browse(page(), {"--window-size=1280,5000", "--screenshot=" + shot.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const Png png = readPng(readFile(shot));
  ASSERT_EQ(png.width, 1280);
  std::map<std::string, long> pixels;
  for (int y = 0; y < png.height; ++y)
    for (int x = 0; x < png.width; ++x) ++pixels[png.rgb(x, y)];
  const std::string file = readFile(page());
  const long formPages = static_cast<long>(count(file, "<svg class=\"form\""));
  ASSERT_EQ(formPages, 3);
  const struct {
    const char* what;
    const char* colour;
    long least;
  } samples[] = {
      // The design screen: its black work area, its grey frame, a number
      // badge on each of its 15 fields.
      {"screen work area", "#000000", 200 * 400},
      {"screen frame", "#aaaaaa", 10000},
      {"field numbers", "#ffd400", 15 * 20},
      // The relation chain: four file boxes, three line nodes.
      {"relation file boxes", "#dce8f5", 4 * 400},
      {"relation lines", "#fff4ce", 3 * 400},
      // The form: its pages as paper, items tinted by section.
      {"form pages", "#fffdf6", formPages * 1000 * 200},
      {"HEADER items", "#cfe2ff", 200},
      {"COLUMN items", "#d4f0d4", 200},
  };
  for (const auto& s : samples) EXPECT_GE(pixels[s.colour], s.least) << s.what << " (" << s.colour << ")";
  // The clean demo has no row tinted as a finding.
  EXPECT_EQ(pixels["#fbe3e4"], 0);
}

}  // namespace
}  // namespace varnok::testing
