// make-help PAGES BLOCK_IN BLOCK_OUT HELPFILE
//
// Builds the help file and its index from a readable page source. In the
// source a line "@@ CODE" starts a page (CODE: digits and points, at most 8
// characters, such as 1.04.2); the lines after it, up to the next "@@" line,
// are the page's text rows, shown from the top of the screen. Before the
// first page, empty lines and lines starting with "#" are skipped. Empty
// lines at the end of a page are dropped; text in braces, {F4}, is shown
// highlighted. The source is UTF-8 and is stored as code page 437.
//
// The help file holds one record per page, in source order: the code (8
// bytes), then the 19 text rows of 76 characters each, blank-padded. The
// layout is fixed here: area 1 shows the page code at row 1, column 71;
// areas 2-20 are screen rows 2-20 from column 3, inside the frame the viewer
// draws above the message area.
//
// BLOCK_OUT is BLOCK_IN with the help items set: HelpRecordLength,
// HelpEnabled (the number of areas), HelpCodeArea, HelpLayout, HelpLastCode,
// HelpIndexInfo(2) (the number of pages), HelpPageCodes in ascending order
// with their HelpPageRecords, and the viewer's menu items 60, 61, 34 and 78
// in MenuTexts. Every other item is kept as it is.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/block_file.hpp"
#include "platform/cp437.hpp"
#include "platform/files.hpp"

namespace {

using varnok::Text;

constexpr int kCodeLength = 8;
constexpr int kRows = 19;  // text rows 2..20
constexpr int kFirstRow = 2;
constexpr int kColumn = 3;
constexpr int kRowWidth = 76;  // columns 3..78
constexpr int kCodeRow = 1, kCodeColumn = 71;
constexpr int kAreas = 1 + kRows;
constexpr int kRecordLength = kCodeLength + kRows * kRowWidth;

struct MenuItem {
  int number;
  const char* code;
  const char* caption;
};
// 78 also ends the procedure designer's menu, hence a caption that fits both.
const MenuItem kMenu[] = {
    {60, "N", "NEXT PAGE"}, {61, "P", "PREVIOUS PAGE"}, {34, "S", "SELECT PAGE"}, {78, "E", "END"}};

struct SourceError {
  int line;
  std::string message;
};

struct Page {
  Text code;
  int line;                // where the page starts in the source
  std::vector<Text> rows;  // code page 437
};

bool validCode(const std::string& code) {
  if (code.empty() || code.size() > static_cast<size_t>(kCodeLength)) return false;
  return std::all_of(code.begin(), code.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

void checkRow(const Text& row, int line) {
  for (unsigned char c : row)
    if (c < 32 || c == 127) throw SourceError{line, "control character (a tab?) in the page text"};
  if (row.size() > static_cast<size_t>(kRowWidth))
    throw SourceError{
        line, "text row of " + std::to_string(row.size()) + " characters, longer than " + std::to_string(kRowWidth)};
  // The viewer cannot show a brace: an opening one without its partner, or
  // an empty pair, would silently turn into a blank.
  for (size_t open = row.find('{'); open != std::string::npos; open = row.find('{', open + 1)) {
    size_t close = row.find('}', open);
    if (close == std::string::npos) throw SourceError{line, "\"{\" without \"}\" on the same row"};
    if (close == open + 1) throw SourceError{line, "empty \"{}\""};
    open = close;
  }
}

std::vector<Page> parsePages(std::istream& in) {
  std::vector<Page> pages;
  std::map<Text, int> seen;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("@@", 0) == 0) {
      std::string rest = varnok::trim(line.substr(2));
      if (!validCode(rest))
        throw SourceError{
            number, "page code \"" + rest + "\" is not 1 to " + std::to_string(kCodeLength) + " digits and points"};
      if (auto it = seen.find(rest); it != seen.end())
        throw SourceError{number, "page " + rest + " already defined on line " + std::to_string(it->second)};
      seen[rest] = number;
      pages.push_back(Page{rest, number, {}});
      continue;
    }
    if (pages.empty()) {
      if (varnok::trim(line).empty() || line[0] == '#') continue;
      throw SourceError{number, "text before the first \"@@ CODE\" line"};
    }
    std::optional<std::string> bytes = varnok::utf8ToCp437(line);
    if (!bytes) throw SourceError{number, "not UTF-8, or a character outside code page 437"};
    Text row = varnok::trimRight(*bytes);
    checkRow(row, number);
    pages.back().rows.push_back(row);
  }
  for (Page& p : pages) {
    while (!p.rows.empty() && p.rows.back().empty()) p.rows.pop_back();
    if (p.rows.size() > static_cast<size_t>(kRows))
      throw SourceError{p.line, "page " + p.code + " has " + std::to_string(p.rows.size()) + " text rows, more than " +
                                    std::to_string(kRows)};
  }
  if (pages.empty()) throw SourceError{number, "no pages (a page starts with a line \"@@ CODE\")"};
  return pages;
}

std::string helpFileBytes(const std::vector<Page>& pages) {
  std::string bytes;
  for (const Page& p : pages) {
    std::string record = varnok::padTo(p.code, kCodeLength);
    for (int r = 0; r < kRows; ++r)
      record += varnok::padTo(r < static_cast<int>(p.rows.size()) ? p.rows[r] : Text(), kRowWidth);
    bytes += record;
  }
  return bytes;
}

void setHelpItems(varnok::SharedBlock& b, const std::vector<Page>& pages) {
  b.HelpRecordLength = kRecordLength;
  b.HelpEnabled = kAreas;
  b.HelpCodeArea = 1;
  b.HelpLayout.resize(5, kAreas);
  const int code[5] = {kCodeRow, kCodeColumn, kCodeLength, 0, 1};
  for (int c = 1; c <= 5; ++c) b.HelpLayout(c, 1) = code[c - 1];
  for (int r = 1; r <= kRows; ++r) {
    const int area[5] = {kFirstRow + r - 1, kColumn, kRowWidth, 0, kCodeLength + (r - 1) * kRowWidth + 1};
    for (int c = 1; c <= 5; ++c) b.HelpLayout(c, 1 + r) = area[c - 1];
  }

  // The index in code order; record k is the k-th page of the source.
  std::vector<int> order(pages.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::sort(order.begin(), order.end(), [&](int x, int y) { return pages[x].code < pages[y].code; });
  const int count = static_cast<int>(pages.size());
  b.HelpIndexInfo.ensure(2);
  b.HelpIndexInfo(2) = count;
  b.HelpPageCodes.resize(count);
  b.HelpPageRecords.resize(count);
  for (int i = 1; i <= count; ++i) {
    b.HelpPageCodes(i) = pages[order[i - 1]].code;
    b.HelpPageRecords(i) = order[i - 1] + 1;
  }
  b.HelpLastCode = b.HelpPageCodes(count);

  int highest = 0;
  for (const MenuItem& m : kMenu) highest = std::max(highest, m.number);
  b.MenuTexts.ensure(3, highest);
  for (const MenuItem& m : kMenu) {
    b.MenuTexts(1, m.number) = m.code;
    b.MenuTexts(2, m.number) = m.caption;
    b.MenuTexts(3, m.number) = "Y";
  }
}

const char* const kUsage = "usage: make-help PAGES BLOCK_IN BLOCK_OUT HELPFILE\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << kUsage
              << "Builds the help file HELPFILE from the page source PAGES and writes BLOCK_IN to\n"
                 "BLOCK_OUT with the help index, the help layout and the help menu items set.\n"
                 "In PAGES a line \"@@ CODE\" starts a page; the lines after it are its text rows\n"
                 "(at most 19 of 76 characters; {KEY} is shown highlighted).\n";
    return 0;
  }
  if (argc != 5) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string pagesPath = argv[1], blockIn = argv[2], blockOut = argv[3], helpPath = argv[4];

  std::ifstream in(pagesPath, std::ios::binary);
  if (!in) {
    std::cerr << "make-help: cannot read " << pagesPath << "\n";
    return 2;
  }
  std::vector<Page> pages;
  try {
    pages = parsePages(in);
  } catch (const SourceError& e) {
    std::cerr << pagesPath << ":" << e.line << ": " << e.message << "\n";
    return 1;
  }

  varnok::SharedBlock block;
  try {
    block = varnok::parseBlock(varnok::readHostFile(blockIn));
  } catch (const varnok::FileError& e) {
    std::cerr << "make-help: " << e.what() << "\n";
    return 2;
  } catch (const varnok::BlockError& e) {
    std::cerr << "make-help: " << blockIn << ": " << e.what() << "\n";
    return 1;
  }
  // The layout is for the standard 80 x 25 screen with the message area
  // from row 22: the text rows must stay above the frame's bottom border.
  if (block.PromptRow - 2 < kFirstRow + kRows - 1 || block.ScreenWidth < kColumn + kRowWidth + 1) {
    std::cerr << "make-help: " << blockIn << ": the help layout needs PromptRow 22 or more and ScreenWidth 80"
              << " or more (the block has " << block.PromptRow << " and " << block.ScreenWidth << ")\n";
    return 1;
  }
  setHelpItems(block, pages);

  try {
    varnok::writeHostFileAtomically(helpPath, helpFileBytes(pages));
    varnok::writeHostFileAtomically(blockOut, varnok::formatBlock(block));
  } catch (const varnok::FileError& e) {
    std::cerr << "make-help: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
