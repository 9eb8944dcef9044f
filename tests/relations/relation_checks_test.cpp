// The canonical shape of the grid and the four checks, from tables of grid
// shapes.
#include "relations/relation_checks.hpp"

#include <gtest/gtest.h>

#include "relations_fixture.hpp"

namespace varnok {
namespace {

using testing::GridLine;
using testing::lineCells;
using testing::relationsBlock;
using testing::setGrid;

// Cells of a line given from its first source cell: line k's sources then
// the target, TYPE and DUP.
void setLine(SharedBlock& b, int k, std::vector<int> cells) {
  int j = firstSourceCell(k);
  for (int c : cells) b.RelationMatrix(j++, k) = c;
}
std::string lineFrom(const SharedBlock& b, int k) {
  std::string out;
  // Starts at the line's own first source cell, so the text lines up with the lists given to
  // setLine.
  for (int j = firstSourceCell(k); j <= kRelationCells; ++j)
    out += (out.empty() ? "" : " ") + std::to_string(b.RelationMatrix(j, k));
  return out;
}

TEST(Normalise, Shapes) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::vector<int>>> lines;  // line, cells from its first source cell
    std::vector<std::pair<int, const char*>> expected;    // line, cells from its first source cell
  } cases[] = {
      {"gap in the middle moves right",
       {{1, {1, 2, 1, 0}}, {3, {5, 0, 3, 4, 2, 0}}},
       {{1, "1 2 1 0"}, {2, "5 3 4 2 0"}, {3, "0 0 0 0 0 0"}}},
      {"trailing gap moves right",
       {{1, {1, 2, 1, 0}}, {2, {2, 0, 3, 0, 0}}, {3, {5, 3, 0, 4, 0, 0}}},
       {{2, "0 2 3 0 0"}, {3, "0 5 3 4 0 0"}}},
      {"line 3 of two sources moves up into the empty line 2",
       {{1, {1, 2, 1, 0}}, {3, {0, 2, 3, 4, 5, 1}}},
       {{1, "1 2 1 0"}, {2, "2 3 4 5 1"}, {3, "0 0 0 0 0 0"}}},
      {"line 3 of three sources keeps line 2 empty",
       {{1, {1, 2, 1, 0}}, {3, {1, 2, 3, 4, 5, 1}}},
       {{2, "0 0 0 0 0"}, {3, "1 2 3 4 5 1"}}},
      {"an empty line 1 is squeezed out",
       {{2, {0, 1, 2, 3, 0}}, {3, {0, 0, 2, 3, 1, 0}}},
       {{1, "1 2 3 0"}, {2, "0 2 3 1 0"}, {3, "0 0 0 0 0 0"}}},
      {"a line below that does not fit keeps every gap",
       {{1, {1, 2, 1, 0}}, {3, {0, 2, 3, 4, 1, 0}}, {5, {1, 2, 3, 4, 5, 6, 2, 0}}},
       {{1, "1 2 1 0"}, {2, "0 0 0 0 0"}, {3, "0 2 3 4 1 0"}, {4, "0 0 0 0 0 0 0"}, {5, "1 2 3 4 5 6 2 0"}}},
      {"the last line's gap moves right too, and the line up into the one above",
       {{1, {1, 2, 1, 0}}, {8, {1, 0, 2, 3, 4, 5, 6, 7, 8, 1, 0}}},
       {{1, "1 2 1 0"}, {7, "1 2 3 4 5 6 7 8 1 0"}, {8, "0 0 0 0 0 0 0 0 0 0 0"}}},
      {"type and DUP alone leave a line empty",
       {{1, {1, 2, 1, 0}}, {2, {0, 0, 0, 7, 1}}, {3, {0, 2, 3, 4, 5, 1}}},
       {{2, "2 3 4 5 1"}, {3, "0 0 0 0 0 0"}}},
  };
  for (const Case& c : cases) {
    // normaliseGrid works in place, so each case needs a fresh block.
    SharedBlock b = relationsBlock();
    for (const auto& [k, cells] : c.lines) setLine(b, k, cells);
    normaliseGrid(b.RelationMatrix);
    // Only the lines listed in expected are compared; a case says nothing about the others.
    for (const auto& [k, cells] : c.expected) EXPECT_EQ(lineFrom(b, k), cells) << c.what << ", line " << k;
  }
}

// An empty source cell shows as two underscores and a single digit is padded with one. TYPE shows
// its zero as a digit, and DUP turns 1 and 0 into Y and N.
TEST(CellTexts, Display) {
  EXPECT_EQ(cellDisplay(8, 0), "__");
  EXPECT_EQ(cellDisplay(1, 3), "3_");
  EXPECT_EQ(cellDisplay(kTargetCell, 12), "12");
  EXPECT_EQ(cellDisplay(kTypeCell, 0), "0");
  EXPECT_EQ(cellDisplay(kTypeCell, 6), "6");
  EXPECT_EQ(cellDisplay(kDupCell, 1), "Y");
  EXPECT_EQ(cellDisplay(kDupCell, 0), "N");
}

// A message of the grid checks as its rows: the first, and the second or "".
struct RelationFinding {
  Text text;
  Text secondRow;
  // Lets EXPECT_EQ compare whole lists of findings, order included.
  bool operator==(const RelationFinding&) const = default;
};
using Findings = std::vector<RelationFinding>;

// Keeps only the message texts, so number, object and place are not compared. A message without
// rows throws at lines.at(0), and rows after the second are dropped.
Findings rows(const std::vector<Diagnostic>& messages) {
  Findings out;
  for (const Diagnostic& d : messages) out.push_back({d.lines.at(0), d.lines.size() > 1 ? d.lines[1] : Text()});
  return out;
}

TEST(GapCheck, NamesTheEmptyLineBeforeTheFirstLineAfterIt) {
  SharedBlock b = relationsBlock();
  setGrid(b, {{{1}, 2}, {{}, 0}, {{}, 0}, {{3}, 4}});
  EXPECT_EQ(rows(gapFindings(b.RelationMatrix)), (Findings{{"130-BASIC RELATIONSHIP IN LINE 3  IS MISSING", ""}}));
  setGrid(b, {{{}, 0}, {{}, 3}});
  EXPECT_EQ(rows(gapFindings(b.RelationMatrix)), (Findings{{"130-BASIC RELATIONSHIP IN LINE 1  IS MISSING", ""}}));
  setGrid(b, {{{1}, 2}, {{2}, 3}});
  EXPECT_EQ(rows(gapFindings(b.RelationMatrix)), Findings{});
}

TEST(DuplicateCheck, EachLaterOccurrence) {
  SharedBlock b = relationsBlock();
  setGrid(b, {{{1}, 2}, {{1, 2}, 3}, {{4, 4, 4}, 5}});
  EXPECT_EQ(rows(duplicateFindings(b.RelationMatrix)),
            (Findings{{"129-DUPLICATE ENTRY IN LINE  3  POSITION  2 ", ""},
                      {"129-DUPLICATE ENTRY IN LINE  3  POSITION  3 ", ""}}));
  // The target takes no part; nor do empty cells.
  setGrid(b, {{{2}, 2}, {{0, 3}, 3}, {{5, 0, 6}, 5}});
  EXPECT_EQ(rows(duplicateFindings(b.RelationMatrix)), Findings{});
  setGrid(b, {{{1}, 2}, {{}, 0}, {{}, 0}, {{}, 0}, {{}, 0}, {{}, 0}, {{}, 0}, {{6, 1, 2, 3, 4, 5, 6, 1}, 2}});
  EXPECT_EQ(rows(duplicateFindings(b.RelationMatrix)),
            (Findings{{"129-DUPLICATE ENTRY IN LINE  8  POSITION  7 ", ""},
                      {"129-DUPLICATE ENTRY IN LINE  8  POSITION  8 ", ""}}));
}

TEST(ChainCheck, MessagesAndLineCount) {
  const Text broken = " FILE CHAINING WAS BROKEN";
  struct Case {
    const char* what;
    std::initializer_list<GridLine> grid;
    Findings expected;
    int count;
  } cases[] = {
      {"a chain of three", {{{1}, 2}, {{2}, 3}, {{1, 3}, 4}}, {}, 3},
      {"line 2 joins a file outside the chain",
       {{{2}, 3}, {{5}, 6}},
       {{" 103- RELATE  5   TO   6   IS INCORRECT", broken}},
       2},
      {"file 5 is file 2 by name", {{{2}, 3}, {{5}, 6}}, {}, 2},
      {"only line 1's source and the targets form the chain",
       {{{1}, 2}, {{2, 1}, 3}, {{4, 3}, 5}},
       {{" 103- RELATE  4   TO   5   IS INCORRECT", broken}},
       3},
      {"sources without a target end the list before that line",
       {{{1}, 2}, {{2}, 0}, {{2}, 3}},
       {{" 103- RELATE  2   TO   0   IS INCORRECT", broken}},
       1},
      {"a target without sources ends the list silently", {{{1}, 2}, {{}, 3}, {{2}, 4}}, {}, 1},
      {"an empty grid", {}, {{"104- MISSING DATA IN LINE  1 ", ""}}, 0},
      {"line 1 without a target",
       {{{1}, 0}},
       {{" 103- RELATE  1   TO   0   IS INCORRECT", broken}, {"104- MISSING DATA IN LINE  1 ", ""}},
       0},
      {"all eight lines", {{{1}, 2}, {{1}, 3}, {{2}, 4}, {{3}, 5}, {{4}, 6}, {{5}, 1}, {{6}, 2}, {{1, 2}, 3}}, {}, 8},
  };
  for (const Case& c : cases) {
    SharedBlock b = relationsBlock();
    // Chosen by the case's text, so rewording that text drops the rename. The same grid then
    // breaks the chain, as in the case before it.
    if (std::string(c.what) == "file 5 is file 2 by name") b.AppFileName(5) = "D:ORDERS";
    setGrid(b, c.grid);
    const int countBefore = b.RelationCount;
    const ChainCheck chain = chainFindings(b.RelationMatrix, b);
    EXPECT_EQ(rows(chain.findings), c.expected) << c.what;
    EXPECT_EQ(chain.lineCount, c.count) << c.what;
    // The count comes back only in lineCount; the check must leave the block's own RelationCount
    // alone.
    EXPECT_EQ(b.RelationCount, countBefore) << c.what;
  }
}

}  // namespace
}  // namespace varnok
