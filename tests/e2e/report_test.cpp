// varnok-report driven from outside on copies of the demo: the clean demo
// reports every design and no finding; a copy broken in each kind of design
// shows each finding in the row of its object; bad files are shown and the
// report goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "demo_folder.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

namespace fs = std::filesystem;

const char* const kBlocks[] = {"ORDERS.json", "RELATIONS.json", "MONTHLY.json", "INVOICE.json"};

class ReportOfDemo : public DemoFolder {
 protected:
  ProgramResult report(const std::vector<std::string>& blocks) {
    std::vector<std::string> args = {"--out", at("report").string()};
    for (const std::string& b : blocks) args.push_back(at(b).string());
    return runProgram("varnok-report", args);
  }
  ProgramResult reportAll() { return report({std::begin(kBlocks), std::end(kBlocks)}); }
  std::string page() { return readFile(at("report/SALE.html")); }
  void editBlock(const std::string& block, const std::function<void(nlohmann::ordered_json&)>& edit) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(readFile(at(block)));
    edit(j);
    writeFile(at(block), j.dump());
  }
};

// The table row of an object, from its opening tag to its end.
std::string row(const std::string& page, const std::string& id) {
  const size_t p = page.find("<tr id=\"" + id + "\"");
  if (p == std::string::npos) return "";
  return page.substr(p, page.find("</tr>", p) - p);
}

// A table of the report as its structure: the header cells, then each row
// (its id, and its cells as text, tags taken out).
struct HtmlTable {
  std::vector<std::string> headers;
  std::vector<std::pair<std::string, std::vector<std::string>>> rows;
  // The cell under `header` in the row with `id` (or whose first cell is
  // `id`, for rows without one); nullopt when there is no such cell.
  std::optional<std::string> cell(const std::string& id, const std::string& header) const {
    const auto column = std::find(headers.begin(), headers.end(), header);
    if (column == headers.end()) return std::nullopt;
    for (const auto& [rowId, cells] : rows)
      if ((rowId == id || (!cells.empty() && cells[0] == id)) && cells.size() == headers.size())
        return cells[static_cast<size_t>(column - headers.begin())];
    return std::nullopt;
  }
};

std::string textOf(const std::string& markup) {
  std::string text = std::regex_replace(markup, std::regex("<[^>]*>"), "");
  text = std::regex_replace(text, std::regex("&amp;"), "&");
  const size_t first = text.find_first_not_of(" \n"), last = text.find_last_not_of(" \n");
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

std::vector<HtmlTable> tablesOf(const std::string& html) {
  static const std::regex kTable("<table[^>]*>([\\s\\S]*?)</table>"), kRow("<tr([^>]*)>([\\s\\S]*?)</tr>"),
      kCell("<t([hd])[^>]*>([\\s\\S]*?)</t[hd]>"), kId("id=\"([^\"]*)\"");
  std::vector<HtmlTable> tables;
  for (std::sregex_iterator t(html.begin(), html.end(), kTable), end; t != end; ++t) {
    HtmlTable parsed;
    const std::string body = (*t)[1];
    for (std::sregex_iterator r(body.begin(), body.end(), kRow); r != end; ++r) {
      const std::string attributes = (*r)[1], cells = (*r)[2];
      std::vector<std::string> texts;
      bool header = false;
      for (std::sregex_iterator c(cells.begin(), cells.end(), kCell); c != end; ++c) {
        header = (*c)[1] == "h";
        texts.push_back(textOf((*c)[2]));
      }
      std::smatch rowId;
      if (header)
        parsed.headers = texts;
      else
        parsed.rows.push_back({std::regex_search(attributes, rowId, kId) ? rowId[1].str() : "", texts});
    }
    tables.push_back(parsed);
  }
  return tables;
}

// The table holding the row.
const HtmlTable* tableWith(const std::vector<HtmlTable>& tables, const std::string& id) {
  for (const HtmlTable& t : tables)
    for (const auto& [rowId, cells] : t.rows)
      if (rowId == id || (!cells.empty() && cells[0] == id)) return &t;
  return nullptr;
}

// Each value stands in the cell under its header, and every row has a cell
// under every header.
TEST_F(ReportOfDemo, EveryValueIsInTheCellUnderItsHeader) {
  ASSERT_EQ(reportAll().exitCode, 0);
  const std::vector<HtmlTable> tables = tablesOf(page()), index = tablesOf(readFile(at("report/index.html")));
  const struct {
    const char* row;
    const char* header;
    const char* value;
  } cases[] = {
      {"screen-ORDERS-field-1", "Label", "ORDER NO:"},
      {"screen-ORDERS-field-1", "Picture", "NNNNNN"},
      {"screen-ORDERS-field-1", "Access", "WRITE"},
      {"screen-ORDERS-field-1", "Key", "1"},
      {"screen-ORDERS-field-1", "Colour", "WHITE on BLACK"},
      {"screen-ORDERS-field-1", "Intensity", "BRIGHT"},
      {"screen-ORDERS-field-1", "FULL", "yes"},
      {"screen-ORDERS-field-2", "Intensity", "NORMAL"},
      {"screen-ORDERS-field-2", "Specification", "ASSIGN 'MM/DD/YY' ON-ADD"},
      {"screen-ORDERS-field-2", "Check", "accepted"},
      {"relations-C_ORDERS_CTR-line-1", "Files joined", "CUSTOMER"},
      {"relations-C_ORDERS_CTR-line-1", "Original file", "ORDERS"},
      {"relations-C_ORDERS_CTR-line-2", "Files joined", "ORDERS"},
      {"relations-C_ORDERS_CTR-line-3", "Files joined", "ORDERS, ITEMS"},
      {"relations-C_ORDERS_CTR-line-3", "Original file", "STOCK"},
      {"relations-C_ORDERS_CTR-line-3", "DUP", "DUP"},
      {"procedure-MONTHLY-entry-1", "Selection table", "OPENORD"},
      {"procedure-MONTHLY-entry-1", "Table built for", "C:ORDERS.SCR"},
      {"procedure-MONTHLY-entry-1", "Output option", "P-2;F"},
      {"procedure-MONTHLY-entry-1", "Instruction", "M"},
      {"form-INVOICE-item-2", "Data field", "1"},
      {"form-INVOICE-item-2", "Size", "normal"},
      {"form-INVOICE-item-2", "Section", "HEADER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " / " + c.header);
    const HtmlTable* t = tableWith(tables, c.row);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cell(c.row, c.header), std::optional<std::string>(c.value));
  }
  const HtmlTable* apps = tableWith(index, "SALE");
  ASSERT_NE(apps, nullptr);
  for (const auto& [header, value] : std::vector<std::pair<std::string, std::string>>{{"Blocks", "4"},
                                                                                      {"Screens", "1"},
                                                                                      {"Relations", "1"},
                                                                                      {"Procedures", "1"},
                                                                                      {"Forms", "1"},
                                                                                      {"Findings", "0"}})
    EXPECT_EQ(apps->cell("SALE", header), std::optional<std::string>(value)) << header;
  for (const std::vector<HtmlTable>& page : {tables, index})
    for (const HtmlTable& t : page)
      for (const auto& [id, cells] : t.rows) EXPECT_EQ(cells.size(), t.headers.size()) << id << " " << t.headers[0];
}

// Each size and section code of a form item by its name.
TEST_F(ReportOfDemo, FormItemSizesAndSectionsAreNamed) {
  const std::string original = readFile(at("INVOICE.json"));
  const struct {
    int size, section;
    const char* sizeName;
    const char* sectionName;
  } cases[] = {
      {1, 1, "normal", "HEADER"}, {2, 2, "double", "COLUMN"}, {3, 3, "half", "TOTAL"}, {4, 1, "large", "HEADER"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sizeName);
    writeFile(at("INVOICE.json"), original);
    editBlock("INVOICE.json", [&](auto& j) {
      j["FieldTable"][1][5] = c.size;
      j["FieldTable"][1][6] = c.section;
    });
    ASSERT_NE(report({"INVOICE.json"}).exitCode, 2);
    const std::vector<HtmlTable> tables = tablesOf(page());
    const HtmlTable* items = tableWith(tables, "form-INVOICE-item-2");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->cell("form-INVOICE-item-2", "Size"), std::optional<std::string>(c.sizeName));
    EXPECT_EQ(items->cell("form-INVOICE-item-2", "Section"), std::optional<std::string>(c.sectionName));
  }
}

// The chain's diagram: a node per file and per line, an edge from each file
// a line joins to the line and from the line to its original file.
TEST_F(ReportOfDemo, TheChainsDiagramHasAnEdgePerFileOfEachLine) {
  ASSERT_EQ(reportAll().exitCode, 0);
  const std::string html = page();
  static const std::regex kEdge("<g id=\"edge[0-9]+\" class=\"edge\">\\s*<title>([^<]*)</title>");
  std::set<std::string> edges;
  for (std::sregex_iterator e(html.begin(), html.end(), kEdge), end; e != end; ++e)
    edges.insert(std::regex_replace((*e)[1].str(), std::regex("&#45;&gt;"), " -> "));
  EXPECT_EQ(edges, (std::set<std::string>{"file:CUSTOMER -> line:1", "line:1 -> file:ORDERS", "file:ORDERS -> line:2",
                                          "line:2 -> file:ITEMS", "file:ORDERS -> line:3", "file:ITEMS -> line:3",
                                          "line:3 -> file:STOCK"}));
}

// Each application's chain laid out in one process: the layout library
// must not carry a freed context's state into the next (the sanitized
// build fails on that).
TEST_F(ReportOfDemo, EveryApplicationsChainIsDrawn) {
  fs::copy_file(at("RELATIONS.json"), at("OTHER.json"));
  editBlock("OTHER.json", [](auto& j) { j["AppCode"] = "OTHER"; });
  const ProgramResult r = report({"RELATIONS.json", "OTHER.json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* page : {"report/SALE.html", "report/OTHER.html"})
    EXPECT_NE(readFile(at(page)).find("<title>line:3&#45;&gt;file:STOCK</title>"), std::string::npos) << page;
}

TEST_F(ReportOfDemo, TheCleanDemoShowsEveryDesignAndNoFinding) {
  const ProgramResult r = reportAll();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string html = page();
  for (const char* id :
       {"id=\"screen-ORDERS\"", "id=\"relations-C_ORDERS_CTR\"", "id=\"procedure-MONTHLY\"", "id=\"form-INVOICE\""})
    EXPECT_NE(html.find(id), std::string::npos) << id;
  EXPECT_EQ(html.find("class=\"fault\""), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  // A compiled statement is named by its number, a checked value list accepted.
  EXPECT_NE(row(html, "screen-ORDERS-field-12").find("compiled: statement 1"), std::string::npos);
  EXPECT_NE(row(html, "screen-ORDERS-field-7").find("accepted"), std::string::npos);
  // The number on the picture links to the field's row; a view to its screen.
  EXPECT_NE(html.find("<a href=\"#screen-ORDERS-field-12\">"), std::string::npos);
  EXPECT_NE(row(html, "procedure-MONTHLY-entry-1").find("<a href=\"#screen-ORDERS\">ORDERS</a>"), std::string::npos);
  // The chain's diagram carries each line's legend and DUP.
  const std::string relations = html.substr(html.find("id=\"relations-C_ORDERS_CTR\""));
  EXPECT_NE(relations.find("A + MATCH from B."), std::string::npos);
  EXPECT_NE(relations.find(">DUP</text>"), std::string::npos);
  EXPECT_NE(readFile(at("report/index.html")).find("<a href=\"SALE.html\">SALE</a>"), std::string::npos);
}

TEST_F(ReportOfDemo, EachFindingStandsBesideItsObject) {
  editBlock("ORDERS.json", [](auto& j) { j["FieldSpecs"][3] = "LOOKUP CUSTNO IN FILE CUSTOMEX COPY NAME, CITY"; });
  // STOCK leaves the application; the relation line 3 still names it.
  editBlock("RELATIONS.json", [](auto& j) {
    for (const char* list : {"AppFileName", "AppAccessName", "AppAccessKey"})
      if (j[list].size() > 3) j[list].erase(3);
    j["AppFileCount"] = j["AppFileCount"].template get<int>() - 1;
  });
  ASSERT_TRUE(fs::remove(at("SALES/BIGORD.SEL")));
  // A TOTAL field above the COLUMN rows.
  editBlock("INVOICE.json", [](auto& j) {
    for (const auto& [item, column, value] :
         std::vector<std::array<int, 3>>{{2, 7, 3}, {8, 7, 2}, {9, 7, 2}, {10, 7, 2}, {11, 7, 2}})
      j["FieldTable"][item - 1][column - 1] = value;
  });
  const ProgramResult r = reportAll();
  EXPECT_EQ(r.exitCode, 1) << r.err;
  const std::string html = page();
  const struct {
    const char* row;
    const char* finding;
  } cases[] = {
      {"screen-ORDERS-field-4", "19-EITHER CUSTNO OR C:CUSTOMEX IS NOT FOUND"},
      {"relations-C_ORDERS_CTR-line-3", "file C:STOCK   C:STOCKNO of the relation chain is not an application file"},
      // A missing table is named once, not taken for one built for another screen (58).
      {"procedure-MONTHLY-entry-2", "the selection table C:SALES\\BIGORD.SEL does not exist (needed by entry 2)"},
      {"form-INVOICE-item-2", "84-FIELD ( 2 )-ORDER NO: MUST BE LOCATED BELOW 'COLUMN' FIELDS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const std::string found = row(html, c.row);
    EXPECT_NE(found.find("class=\"fault\""), std::string::npos) << found;
    EXPECT_NE(found.find(std::string("error: ") + c.finding), std::string::npos) << found;
  }
  EXPECT_NE(row(html, "procedure-MONTHLY-entry-2").find("(no file C:SALES\\BIGORD.SEL)"), std::string::npos);
  EXPECT_NE(html.find("Layout check: the form breaks its rules"), std::string::npos);
  EXPECT_EQ(row(html, "screen-ORDERS-field-7").find("class=\"fault\""), std::string::npos);
}

// A view the procedure designer takes (STOCK is an access name of the
// application's files) with no screen record: a warning, shown as such, and
// the report passes.
TEST_F(ReportOfDemo, AWarningAloneIsMarkedAndPasses) {
  writeFile(at("SALES/MONTHLY.PRC"),
            readFile(at("SALES/MONTHLY.PRC")) + "\"C:STOCK   \",\"          \",\"D     \",\"A\"\r\n");
  const ProgramResult r = reportAll();
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string html = page();
  const std::string found = row(html, "procedure-MONTHLY-entry-4");
  EXPECT_NE(found.find("class=\"warning\""), std::string::npos) << found;
  EXPECT_NE(found.find("warning: view C:STOCK has no screen record in SCREEN.ADM"), std::string::npos) << found;
  EXPECT_NE(html.find("<li class=\"warning\">entry 4: warning: view C:STOCK"), std::string::npos);
  EXPECT_EQ(html.find("class=\"fault\""), std::string::npos) << "no row or block fails";
}

TEST_F(ReportOfDemo, BadFilesAreShownAndTheReportGoesOn) {
  ASSERT_TRUE(fs::remove(at("SALES/MONTHLY.PRC")));
  writeFile(at("BROKEN.json"), "{ not a block");
  ProgramResult r = report({"BROKEN.json", "MONTHLY.json", "ORDERS.json", "GONE.json"});
  EXPECT_EQ(r.exitCode, 2) << "a block that cannot be read is bad input";
  EXPECT_NE(r.err.find("BROKEN.json"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("GONE.json"), std::string::npos) << r.err;
  const std::string html = page();
  EXPECT_NE(html.find("bad file: the procedure file C:SALES\\MONTHLY.PRC does not exist"), std::string::npos);
  EXPECT_NE(html.find("id=\"screen-ORDERS\""), std::string::npos) << "the blocks after a bad one are reported";
  EXPECT_NE(html.find("BROKEN.json"), std::string::npos);
  EXPECT_NE(html.find("GONE.json"), std::string::npos);
  // The design files alone: a missing one is a finding, not bad input.
  r = report({"MONTHLY.json"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
}

TEST_F(ReportOfDemo, NoPageOverwritesAnother) {
  // Codes that would name the index, or one page twice on a file system
  // that ignores case; the last is the demo's own.
  const char* const codes[] = {"index", "INDEX", "sale"};
  std::vector<std::string> blocks;
  for (const char* code : codes) {
    const std::string block = std::string(code) + "-ORDERS.json";
    editBlock("ORDERS.json", [&](auto& j) { j["AppCode"] = code; });
    fs::copy_file(at("ORDERS.json"), at(block));
    blocks.push_back(block);
  }
  editBlock("ORDERS.json", [](auto& j) { j["AppCode"] = "SALE"; });
  blocks.push_back("ORDERS.json");
  ASSERT_EQ(report(blocks).exitCode, 0);
  const std::string index = readFile(at("report/index.html"));
  EXPECT_NE(index.find("<h1>Applications</h1>"), std::string::npos) << "the index is still the index";
  const struct {
    const char* page;
    const char* code;
  } pages[] = {{"index-2.html", "index"}, {"INDEX-3.html", "INDEX"}, {"sale.html", "sale"}, {"SALE-2.html", "SALE"}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.page);
    EXPECT_NE(index.find(std::string("<a href=\"") + p.page + "\">" + p.code + "</a>"), std::string::npos) << index;
    EXPECT_TRUE(fs::exists(at("report") / p.page));
  }
}

TEST(ReportUsage, AnswersLikeTheOtherPrograms) {
  const struct {
    std::vector<std::string> args;
    int code;
    const char* says;
  } cases[] = {
      {{"--help"}, 0, "usage: varnok-report [--out DIR] BLOCK.json..."},
      {{}, 2, "no block file given"},
      {{"--out"}, 2, "--out needs a folder"},
      {{"--bogus", "x.json"}, 2, "unknown option"},
  };
  for (const auto& c : cases) {
    const ProgramResult r = runProgram("varnok-report", c.args);
    EXPECT_EQ(r.exitCode, c.code);
    EXPECT_NE((r.out + r.err).find(c.says), std::string::npos) << r.out << r.err;
  }
}

// A report folder that cannot be made is told in our words, the folder
// named once.
TEST(ReportUsage, AFolderThatCannotBeMadeIsNamedOnce) {
  TempDir dir;
  const fs::path file = dir.path() / "taken";
  writeFile(file, "a file, not a folder");
  const std::string block = (fs::path(VARNOK_BINARY_DIR) / "demo" / "ORDERS.json").string();
  for (const fs::path& out : {file, file / "report"}) {
    SCOPED_TRACE(out.string());
    const ProgramResult r = runProgram("varnok-report", {"--out", out.string(), block});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "varnok-report: cannot write the report in " + out.string() + ": Not a directory\n");
  }
}

}  // namespace
}  // namespace varnok::testing
