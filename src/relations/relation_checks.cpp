/*
 * Brings the relation grid into its canonical shape and checks it for gaps, duplicates and broken
 * chains. normaliseGrid changes the grid it is given; the checks only read theirs and return
 * messages. designerRelationFindings runs the whole sequence on a copy. Duplicates are compared by
 * file number, the chain by file name.
 */
#include "relations/relation_checks.hpp"

#include <algorithm>

#include "relations/relation_grid.hpp"

namespace varnok {

namespace {

constexpr char kMissingLine[] = "130-BASIC RELATIONSHIP IN LINE";
constexpr char kIsMissing[] = " IS MISSING";
constexpr char kDuplicate[] = "129-DUPLICATE ENTRY IN LINE ";
constexpr char kPosition[] = " POSITION ";
constexpr char kRelate[] = " 103- RELATE ";
constexpr char kTo[] = "  TO  ";
constexpr char kIncorrect[] = "  IS INCORRECT";
constexpr char kChainBroken[] = " FILE CHAINING WAS BROKEN";
constexpr char kMissingData[] = "104- MISSING DATA IN LINE ";

// No source and no target file.
bool lineEmpty(const Table<int>& g, int k) {
  for (int j = firstSourceCell(k); j <= kTargetCell; ++j)
    if (g(j, k) != 0) return false;
  return true;
}

void rightAlign(Table<int>& g, int k) {
  int boundary = firstSourceCell(k);
  bool moved = true;
  while (moved) {
    moved = false;
    for (int c = kLastSourceCell; c > boundary; --c) {
      if (g(c, k) != 0) continue;
      for (int m = c; m > boundary; --m) g(m, k) = g(m - 1, k);
      g(boundary, k) = 0;
      ++boundary;
      moved = true;
      break;
    }
  }
}

// Line r is empty and every line below it has nothing in cell 8 - r, so
// each of them fits into the line above it.
bool removable(const Table<int>& g, int r, int last) {
  if (r == last || !lineEmpty(g, r)) return false;
  // One cell per line is enough because the sources are already right-aligned: for r = 2 an empty
  // cell 6 means at most two sources, in cells 7 and 8.
  for (int q = r + 1; q <= kRelationLines; ++q)
    if (g(kLastSourceCell - r, q) != 0) return false;
  return true;
}

void removeLine(Table<int>& g, int r, int last) {
  for (int q = r + 1; q <= last; ++q)
    for (int j = firstSourceCell(r); j <= kRelationCells; ++j) g(j, q - 1) = g(j, q);
  for (int j = 1; j <= kRelationCells; ++j) g(j, last) = 0;
}

// A message of the relation grid: its first row, and the row below it when
// it has two.
Diagnostic relationMessage(std::vector<Text> lines) { return designMessage(std::move(lines), "relations"); }

Diagnostic brokenChain(int f, int target) {
  return relationMessage(
      {kRelate + integerItem(static_cast<long>(f)) + kTo + integerItem(static_cast<long>(target)) + kIncorrect,
       kChainBroken});
}

}  // namespace

void normaliseGrid(Table<int>& g) {
  for (int k = 2; k <= kRelationLines; ++k) rightAlign(g, k);
  int last = kRelationLines;
  for (int r = 1; r <= last; ++r) {
    if (!removable(g, r, last)) continue;
    removeLine(g, r, last);
    --last;
    r = 0;  // the pass starts again from line 1
  }
}

std::vector<Diagnostic> gapFindings(const Table<int>& g) {
  for (int k = 2; k <= kRelationLines; ++k)
    if (lineEmpty(g, k - 1) && !lineEmpty(g, k))
      return {relationMessage({kMissingLine + integerItem(static_cast<long>(k - 1)) + kIsMissing})};
  return {};
}

std::vector<Diagnostic> duplicateFindings(const Table<int>& g) {
  std::vector<Diagnostic> found;
  for (int k = 2; k <= kRelationLines; ++k) {
    for (int j = firstSourceCell(k); j < kLastSourceCell; ++j) {
      if (g(j, k) == 0) continue;
      for (int c = j + 1; c <= kLastSourceCell; ++c) {
        if (g(c, k) != g(j, k)) continue;
        const int position = c - (kLastSourceCell - k);
        found.push_back(relationMessage(
            {kDuplicate + integerItem(static_cast<long>(k)) + kPosition + integerItem(static_cast<long>(position))}));
        // Stopping at the next occurrence gives one message per repeat: three equal files report
        // positions 2 and 3, not 3 twice.
        break;
      }
    }
  }
  return found;
}

ChainCheck chainFindings(const Table<int>& g, const SharedBlock& b) {
  auto key = [&](int f) { return fileKey(b.AppFileName(f)); };
  std::vector<Diagnostic> found;
  for (int i = 1; i <= kRelationLines; ++i) {
    const int target = g(kTargetCell, i);
    bool anySource = false;
    for (int j = firstSourceCell(i); j <= kLastSourceCell; ++j) {
      const int f = g(j, i);
      if (f == 0) continue;
      anySource = true;
      if (target == 0) {
        found.push_back(brokenChain(f, 0));
        continue;
      }
      if (i == 1) continue;
      bool inChain = key(f) == key(g(kLastSourceCell, 1)) && g(kLastSourceCell, 1) != 0;
      for (int line = 1; line < i && !inChain; ++line)
        inChain = g(kTargetCell, line) != 0 && key(f) == key(g(kTargetCell, line));
      if (!inChain) found.push_back(brokenChain(f, target));
    }
    if (!anySource || target == 0) {
      if (i == 1) found.push_back(relationMessage({kMissingData + integerItem(1L)}));
      return {found, i - 1};
    }
  }
  return {found, kRelationLines};
}

std::vector<Diagnostic> designerRelationFindings(const Table<int>& loaded, const SharedBlock& b) {
  // Normalising can remove an empty line, so the gap has to be looked for in the grid as loaded
  // too.
  std::vector<Diagnostic> found = gapFindings(loaded);
  auto add = [&](const std::vector<Diagnostic>& more) {
    for (const Diagnostic& d : more)
      if (std::find(found.begin(), found.end(), d) == found.end()) found.push_back(d);
  };
  Table<int> grid = loaded;
  normaliseGrid(grid);
  add(gapFindings(grid));
  add(duplicateFindings(grid));
  add(chainFindings(grid, b).findings);
  return found;
}

}  // namespace varnok
