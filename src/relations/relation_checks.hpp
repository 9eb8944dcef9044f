// The canonical shape of the relation grid and its checks, as pure
// functions over the shared block's RelationMatrix. Each check hands back
// its messages (object "relations"; the caller names the file as the
// place); the designer puts them on the screen, each one a message and a
// key.
#pragma once
#include <vector>

#include "frame/diagnostic.hpp"
#include "platform/shared_block.hpp"
#include "platform/text.hpp"

namespace varnok {

// Right-aligns the source cells of every line and squeezes out an empty
// line when every line below it fits into the line above it.
void normaliseGrid(Table<int>& grid);

// A non-empty line after an empty one: message 130 naming the empty line.
std::vector<Diagnostic> gapFindings(const Table<int>& grid);

// A file named twice among one line's source cells: message 129 for each
// later occurrence.
std::vector<Diagnostic> duplicateFindings(const Table<int>& grid);

// What the chain check found and the lines it keeps.
struct ChainCheck {
  std::vector<Diagnostic> findings;
  int lineCount = 0;  // the lines before the first line without data: what a save writes
};

// The chain: every source file of a line must already be in the chain
// (messages 103), and line 1 must relate something (message 104). Files are
// told apart by the application's names (`b`'s AppFileName).
ChainCheck chainFindings(const Table<int>& grid, const SharedBlock& b);

// What the relations designer tells of a relation grid as loaded from its
// file: the gap check of its first screen, then the full check of a finish
// (normalisation, 130, 129, 103, 104), a message said twice kept once. The
// grid is not changed.
std::vector<Diagnostic> designerRelationFindings(const Table<int>& loaded, const SharedBlock& b);

}  // namespace varnok
