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
// and ignored. These are pure functions over the file's bytes; the designer
// reads and writes the file through the file layer.
#pragma once
#include <string>
#include <vector>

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

// Fills RelationMatrix and RelationCount from a file that holds relations
// (the grid is expected cleared). Slots are matched to the application's
// files by name and access name without drive prefixes; a slot naming a file
// no longer in the application loads as 0. A damaged file leaves the grid
// cleared and RelationCount 0.
RelationLoad readRelationLines(const std::string& bytes, int recordLength, SharedBlock& b);

// A slot of the stored lines that names a file the application no longer
// holds (it loads as an empty cell).
struct UnknownSlot {
  int line = 0;
  Text name;  // file name and access name, 20 characters
};
std::vector<UnknownSlot> unknownRelationSlots(const std::string& bytes, int recordLength, const SharedBlock& b);

// The file after a save of lines 1 .. RelationCount over `old` (the bytes
// the file held, empty when it was missing): those records rewritten, the
// rest of the file as it was.
std::string writeRelationLines(std::string old, int recordLength, const SharedBlock& b);

}  // namespace varnok
