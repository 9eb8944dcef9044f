// The relation file (".CTR"): one fixed-length record per relation line.
//
// Record k holds line k. Bytes, counted from 1:
//   1-10    record 1: five 16-bit zeros; other records: blanks
//   11-12   record 1: RelationCount, low byte first; other records: blanks
//   13-192  nine cell slots of 20 bytes, slot j at 20j-7 .. 20j+12: slots
//           1-8 the source cells, 9 the target; a slot is the file's
//           AppFileName followed by its AppAccessName (10 characters each),
//           20 blanks when empty; line k fills slots 9-k .. 9
//   193-195 "DUP" when duplicates are kept, else blanks
//   198     the TYPE digit
//   others  blanks
// Records after RelationCount, left by an earlier longer save, are kept
// and ignored. These are pure functions over the file's bytes, and the one
// loader every reader of the file goes through (the designer, the checks,
// the report).
#pragma once
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/shared_block.hpp"
#include "platform/text.hpp"

namespace varnok {

// The shortest record the layout fits in.
inline constexpr int kMinRelationRecordLength = 198;

// The relation file's name: ControlFileName with its extension replaced.
Text relationFileName(const Text& controlFileName);

// Record n (from 1) of a file's bytes; zero bytes where the file ends.
std::string relationRecord(const std::string& bytes, int n, int recordLength);

// Record 1 says the file holds relations: line 1's source slot is filled
// and the line count is above 0.
bool holdsRelations(const std::string& record1);

enum class RelationLoad {
  Loaded,
  Damaged,  // a line count beyond the grid, or records the count names are missing
};

// Fills `grid` (a RelationMatrix, expected cleared) from a file that holds
// relations and sets `lineCount`. Slots are matched to the application's
// files by name and access name without drive prefixes; a slot naming a file
// no longer in the application loads as 0. A damaged file leaves the grid
// cleared and the count 0.
RelationLoad readRelationLines(const std::string& bytes, int recordLength, const SharedBlock& b, Table<int>& grid,
                               int& lineCount);
// The same into the block's own grid and line count.
inline RelationLoad readRelationLines(const std::string& bytes, int recordLength, SharedBlock& b) {
  return readRelationLines(bytes, recordLength, b, b.RelationMatrix, b.RelationCount);
}

// A slot of the stored lines that names a file the application no longer
// holds (it loads as an empty cell).
struct UnknownSlot {
  int line = 0;
  Text name;  // file name and access name, 20 characters
};
std::vector<UnknownSlot> unknownRelationSlots(const std::string& bytes, int recordLength, const SharedBlock& b);

// The relation file as a run finds it.
struct RelationFile {
  enum class State {
    Missing,      // no such file
    Empty,        // a file of no bytes
    NoRelations,  // record 1 holds no relations (its line 1 or its count is empty)
    Loaded,
    Short,       // holds relations, but lacks records its count names or the count is beyond the grid
    Unreadable,  // the file layer failed on it (`reason` says why)
  };
  State state = State::Missing;
  Text name;                         // the file's name as the block derives it (".CTR")
  Table<int> grid;                   // shaped like the block's RelationMatrix; all 0 unless Loaded
  int lineCount = 0;                 // the stored line count; 0 unless Loaded
  std::string bytes;                 // what the file holds (empty unless read)
  std::string reason;                // Unreadable: the system's reason
  std::vector<UnknownSlot> unknown;  // Loaded: slots naming files the application lacks
  // The designer edits a grid of its own and deletes the file at start.
  bool holdsRelations() const { return state == State::Loaded || state == State::Short; }
};

// Reads the block's relation file (the name RelationFileName gets from
// ControlFileName, at `path` on disk) with records of `recordLength` bytes.
// Never throws for the file's sake: what went wrong is the state.
RelationFile loadRelationFile(FileLayer& files, const Text& path, int recordLength, const SharedBlock& b);

// The file after a save of lines 1 .. RelationCount over `old` (the bytes
// the file held, empty when it was missing): those records rewritten, the
// rest of the file as it was.
std::string writeRelationLines(std::string old, int recordLength, const SharedBlock& b);

}  // namespace varnok
