// The demo's report in a real browser: headless chromium loads the page,
// says nothing on its console, keeps every SVG in the page it builds, draws
// each kind of picture in its colours, sampled in a screenshot, fits a
// 1280 px window and prints a design to a page.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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
  // What a page says of itself: `html` with `script` run at its end, which
  // puts its answer into the title, loaded in a 1280 px window; the title's
  // parts that `title` matches.
  std::smatch askPage(const fs::path& file, std::string html, const std::string& script, const std::string& title) {
    html.replace(html.rfind("</body>"), 7, "<script>" + script + "</script></body>");
    writeFile(file, html);
    const ProgramResult r = browse(file, {"--window-size=1280,900", "--dump-dom"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    dom = r.out;
    std::smatch m;
    if (!std::regex_search(dom, m, std::regex("<title>" + title + "</title>")))
      ADD_FAILURE() << "the page said nothing: " << dom.substr(0, 400);
    return m;
  }
  // The page printed by chromium (A4 landscape, as the page asks), its
  // pages' texts as pdftotext reads them; empty when the tools are missing.
  std::vector<std::string> printedPages(const fs::path& html) {
    const std::string pdfinfo = findOnPath("pdfinfo"), pdftotext = findOnPath("pdftotext");
    if (pdfinfo.empty() || pdftotext.empty()) return {};
    const fs::path pdf = dir.path() / (html.stem().string() + ".pdf");
    const ProgramResult r = browse(html, {"--no-pdf-header-footer", "--print-to-pdf=" + pdf.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const ProgramResult info = runProgram(pdfinfo, {pdf.string()});
    std::smatch m;
    const std::regex pagesLine("Pages: +([0-9]+)");
    if (!std::regex_search(info.out, m, pagesLine)) {
      ADD_FAILURE() << "pdfinfo says no page count: " << info.out << info.err;
      return {};
    }
    std::vector<std::string> texts;
    for (int n = 1; n <= std::stoi(m[1]); ++n)
      texts.push_back(runProgram(pdftotext, {"-f", std::to_string(n), "-l", std::to_string(n), pdf.string(), "-"}).out);
    return texts;
  }
  std::string chromium;
  std::string dom;  // the document askPage's page built, which its match points into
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

// varnok-replay's HTML screen: no row's runs reach into the next row, so
// the row below cannot paint over an input area's underscores. The page
// says it itself: a line of script counts the runs of different rows whose
// boxes overlap.
TEST_F(ReportInBrowser, ReplayHtmlRowsDoNotCoverEachOther) {
  fs::copy(fs::path(VARNOK_BINARY_DIR) / "demo", dir.path() / "demo", fs::copy_options::recursive);
  const fs::path html = dir.path() / "screen.html";
  const ProgramResult replay =
      runProgram("varnok-replay", {"--html", html.string(), "-k", "", (dir.path() / "demo" / "ORDERS.json").string()});
  ASSERT_EQ(replay.exitCode, 3) << replay.err;
  const std::string text = readFile(html);
  ASSERT_NE(text.find("____"), std::string::npos);
  const std::smatch m =
      askPage(html, text,
              "const s = [...document.querySelectorAll('pre span')].map(e => e.getBoundingClientRect());"
              "let n = 0; for (const a of s) for (const b of s) if (a.top < b.top && a.bottom > b.top + 0.5) ++n;"
              "document.title = 'runs ' + s.length + ' overlaps ' + n;",
              "runs ([0-9]+) overlaps ([0-9]+)");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_GT(std::stoi(m[1]), 25);
  EXPECT_EQ(m[2], "0");
}

// The page itself says how wide its content is laid out in a 1280 px
// window: a copy of it with a line of script that puts the document's
// scroll width into its title.
TEST_F(ReportInBrowser, FitsA1280PixelWindow) {
  const std::smatch m = askPage(dir.path() / "report" / "probe.html", readFile(page()),
                                "document.title = 'width ' + document.documentElement.scrollWidth + ' of ' + "
                                "document.documentElement.clientWidth;",
                                "width ([0-9]+) of ([0-9]+)");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[2], "1280");
  EXPECT_LE(std::stoi(m[1]), std::stoi(m[2])) << "the page is wider than the window";
}

// Printed, the overview is the first page and each design starts a page of
// its own, headed with its name; the demo's designs fit a page each, and a
// screen of 75 fields goes on over as many pages as its table needs, each
// headed with the design's name again.
TEST_F(ReportInBrowser, PrintsADesignToAPageHeadedWithItsName) {
  const std::vector<std::string> pages = printedPages(page());
  if (pages.empty()) GTEST_SKIP() << "pdfinfo or pdftotext is missing (make browser-deps installs poppler-utils)";
  const char* designs[] = {"Screen ORDERS", "Relations C:ORDERS.CTR", "Procedure MONTHLY", "Form INVOICE"};
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_TRUE(pages[0].starts_with("Application SALE")) << pages[0];
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(pages[i + 1].starts_with(designs[i])) << pages[i + 1];

  // A large screen: the demo's fields five times over.
  fs::copy(fs::path(VARNOK_BINARY_DIR) / "demo", dir.path() / "big", fs::copy_options::recursive);
  nlohmann::ordered_json block = nlohmann::ordered_json::parse(readFile(dir.path() / "big" / "ORDERS.json"));
  for (int copy = 1; copy < 5; ++copy)
    for (int f = 0; f < 15; ++f)
      for (const char* item : {"FieldTable", "FieldLabel", "FieldFormat", "FieldSpecs", "FieldSpecCode"})
        block[item].push_back(block[item][f]);
  block["FieldCount"] = 75;
  writeFile(dir.path() / "big" / "ORDERS.json", block.dump(1));
  const ProgramResult r = runProgram(
      "varnok-report", {"--out", (dir.path() / "big-report").string(), (dir.path() / "big" / "ORDERS.json").string()});
  ASSERT_LE(r.exitCode, 1) << r.err;
  const std::vector<std::string> big = printedPages(dir.path() / "big-report" / "SALE.html");
  ASSERT_GE(big.size(), 3u) << "the overview and a screen on two pages or more";
  for (size_t i = 1; i < big.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    EXPECT_NE(big[i].find("Screen ORDERS"), std::string::npos) << big[i];
  }
  EXPECT_NE(big.back().find("75"), std::string::npos) << "the last field is printed";
}

}  // namespace
}  // namespace varnok::testing
