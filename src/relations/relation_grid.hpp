// The relation grid as the designer sees it. The grid itself is the shared
// block's RelationMatrix(cell, line): eight lines of eleven cells, where line
// k uses the source cells 9-k .. 8 (the cells left of them stay 0), cell 9
// is the line's target file, 10 its relation type and 11 its duplicates flag.
// File numbers index the application's files (AppFileName and friends);
// 0 is an empty cell.
#pragma once
#include "platform/shared_block.hpp"
#include "platform/tables.hpp"
#include "platform/text.hpp"

namespace varnok {

inline constexpr int kRelationLines = 8;
inline constexpr int kLastSourceCell = 8;
inline constexpr int kTargetCell = 9;
inline constexpr int kTypeCell = 10;
inline constexpr int kDupCell = 11;
inline constexpr int kRelationCells = 11;
// Types 5-7 combine unmatched records, which makes sense only with
// duplicates kept: entering one of them sets DUP.
inline constexpr int kFirstTypeWithDup = 5;
inline constexpr int kRelationTypes = 7;

// The first source cell of line k.
constexpr int firstSourceCell(int line) { return kLastSourceCell + 1 - line; }

// A cell of the grid, and the cursor's walk through it: forward past a
// duplicates flag that the line's type implies and on to the next line's
// first source cell (line 8 wraps to line 1); back within the line, then to
// the first source cell of the line above, and no further than line 1's.
struct GridPlace {
  int line = 1, cell = kLastSourceCell;
  bool operator==(const GridPlace&) const = default;
};
GridPlace nextPlace(const Table<int>& grid, GridPlace at);
GridPlace previousPlace(GridPlace at);

// What each relation type does, A being the combined file built so far and
// B the line's target file. Entry t - 1 is type t.
inline constexpr const char* kRelationTypeLegend[kRelationTypes] = {
    "  A + B.",
    "  A + MATCH from B.",
    "  MATCH from A + B.",
    " MATCH from A + MATCH from B.",
    " NO_MATCH from A + NO_MATCH from B.",
    " NO_MATCH from A.  ",
    " NO_MATCH from B.",
};

// Characters 3-10 of a file's name: files are the same file by name, not by
// number, and the drive prefix does not count.
inline Text fileKey(const Text& tenCharacterName) { return padTo(mid(tenCharacterName, 3, 8), 8); }

// The display text of a cell holding `value`: file cells "__" for empty, a
// digit and "_", or the digits; TYPE its digits; DUP "Y" or "N".
Text cellDisplay(int cell, int value);

}  // namespace varnok
