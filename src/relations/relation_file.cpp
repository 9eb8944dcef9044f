/*
 * Translates between the bytes of a relation file and the grid. Reading goes record by record and
 * looks up each slot's names among the application's files; writing builds whole records and lays
 * them over the old bytes. loadRelationFile strings the reading steps together and reports the
 * outcome as a state. Records must be at least 198 bytes long, since fixed offsets up to the type
 * digit are indexed directly.
 */
#include "relations/relation_file.hpp"

#include <algorithm>

#include "platform/files.hpp"
#include "relations/relation_grid.hpp"

namespace varnok {

namespace {

constexpr int kZeroWordsBytes = 10;
constexpr int kCountOffset = 11;
constexpr int kSlotWidth = 20;
constexpr int kNameWidth = 10;
constexpr int kFirstSlotOffset = 13;  // slot j at 20j - 7
constexpr int kLine1SourceOffset = 153;
constexpr int kDupOffset = 193;
constexpr int kTypeOffset = 198;
constexpr char kDupMark[] = "DUP";

// Offsets count from 1: slot 8 starts at 13 + 140 = 153, which is kLine1SourceOffset, and slot 9
// at 173.
int slotOffset(int slot) { return kFirstSlotOffset + kSlotWidth * (slot - 1); }

// The application file a slot names: the first whose name and access name
// match without their drive prefixes; 0 when none does. A blank slot is an
// empty cell, whatever names the application holds.
int fileOfSlot(const SharedBlock& b, const Text& slot) {
  if (trim(slot).empty()) return 0;
  const Text name = fileKey(slot.substr(0, kNameWidth));
  const Text access = fileKey(slot.substr(kNameWidth, kNameWidth));
  for (int f = 1; f <= b.AppFileCount; ++f)
    if (fileKey(b.AppFileName(f)) == name && fileKey(b.AppAccessName(f)) == access) return f;
  return 0;
}

Text slotOfFile(const SharedBlock& b, int f) {
  if (f == 0) return spaces(kSlotWidth);
  return padTo(b.AppFileName(f), kNameWidth) + padTo(b.AppAccessName(f), kNameWidth);
}

bool recordComplete(const std::string& bytes, int n, int recordLength) {
  return bytes.size() >= static_cast<size_t>(n) * static_cast<size_t>(recordLength);
}

}  // namespace

Text relationFileName(const Text& controlFileName) { return withoutExtension(controlFileName) + ".CTR"; }

std::string relationRecord(const std::string& bytes, int n, int recordLength) {
  std::string record(static_cast<size_t>(recordLength), '\0');
  const size_t offset = static_cast<size_t>(n - 1) * static_cast<size_t>(recordLength);
  // Both counts are cut at the end of the file, so the record keeps its length and a missing tail
  // stays zero.
  if (offset < bytes.size())
    record.replace(0, std::min(record.size(), bytes.size() - offset), bytes, offset, record.size());
  return record;
}

bool holdsRelations(const std::string& record1) {
  // Blanks and zero bytes both count as an empty slot. The unsigned comparison keeps characters
  // above 127 from being taken for negative values.
  return static_cast<unsigned char>(record1[kLine1SourceOffset - 1]) > ' ' && recordInt16(record1, kCountOffset) > 0;
}

RelationLoad readRelationLines(const std::string& bytes, int recordLength, const SharedBlock& b, Table<int>& grid,
                               int& lineCount) {
  const int count = recordInt16(relationRecord(bytes, 1, recordLength), kCountOffset);
  // Lines the grid cannot hold, or lines the file does not hold, mean the
  // file is not what a save wrote: it is left to the user, not guessed at.
  if (count > kRelationLines || !recordComplete(bytes, std::max(count, 1), recordLength)) {
    lineCount = 0;
    return RelationLoad::Damaged;
  }
  lineCount = count;
  // Only the cells that line k uses are written, so old values elsewhere would survive in a grid
  // that was not cleared.
  for (int k = 1; k <= count; ++k) {
    const std::string record = relationRecord(bytes, k, recordLength);
    for (int j = firstSourceCell(k); j <= kTargetCell; ++j)
      grid(j, k) = fileOfSlot(b, recordText(record, slotOffset(j), kSlotWidth));
    grid(kDupCell, k) = recordText(record, kDupOffset, 3) == kDupMark ? 1 : 0;
    const char digit = record[kTypeOffset - 1];
    const int type = digit >= '0' && digit <= '9' ? digit - '0' : 0;
    // Anything but a digit from 1 to 7 loads as type 2.
    grid(kTypeCell, k) = type >= 1 && type <= kRelationTypes ? type : 2;
  }
  return RelationLoad::Loaded;
}

RelationFile loadRelationFile(FileLayer& files, const Text& path, int recordLength, const SharedBlock& b) {
  using State = RelationFile::State;
  RelationFile r;
  r.name = relationFileName(b.ControlFileName);
  // The copy is taken for its shape; the values are wiped at once.
  r.grid = b.RelationMatrix;
  r.grid.fill(0);
  try {
    std::optional<std::string> bytes = files.read(path);
    if (!bytes) return r;
    r.bytes = std::move(*bytes);
  } catch (const FileError& e) {
    r.state = State::Unreadable;
    r.reason = e.reason();
    return r;
  }
  // An empty file has to be caught here: its first record would read as zero bytes and pass for
  // NoRelations.
  if (r.bytes.empty()) {
    r.state = State::Empty;
    return r;
  }
  if (!holdsRelations(relationRecord(r.bytes, 1, recordLength))) {
    r.state = State::NoRelations;
    return r;
  }
  // The damage check comes before any cell is filled, so the grid and the count are still 0 for
  // Short.
  if (readRelationLines(r.bytes, recordLength, b, r.grid, r.lineCount) == RelationLoad::Damaged) {
    r.state = State::Short;
    return r;
  }
  r.state = State::Loaded;
  r.unknown = unknownRelationSlots(r.bytes, recordLength, b);
  return r;
}

std::vector<UnknownSlot> unknownRelationSlots(const std::string& bytes, int recordLength, const SharedBlock& b) {
  std::vector<UnknownSlot> found;
  // The cap keeps firstSourceCell from going below cell 1 when the stored count is beyond the
  // grid.
  const int count = std::min(recordInt16(relationRecord(bytes, 1, recordLength), kCountOffset), kRelationLines);
  for (int k = 1; k <= count; ++k) {
    const std::string record = relationRecord(bytes, k, recordLength);
    for (int j = firstSourceCell(k); j <= kTargetCell; ++j) {
      const Text slot = recordText(record, slotOffset(j), kSlotWidth);
      if (!trim(slot).empty() && fileOfSlot(b, slot) == 0) found.push_back({k, slot});
    }
  }
  return found;
}

std::string writeRelationLines(std::string old, int recordLength, const SharedBlock& b) {
  const size_t length = static_cast<size_t>(recordLength);
  for (int k = 1; k <= b.RelationCount; ++k) {
    // Starting from blanks rather than from the old record clears slots and a DUP mark left by an
    // earlier save.
    std::string record(length, ' ');
    if (k == 1) {
      record.replace(0, kZeroWordsBytes, kZeroWordsBytes, '\0');
      setRecordInt16(record, kCountOffset, b.RelationCount);
    }
    for (int j = firstSourceCell(k); j <= kTargetCell; ++j)
      setRecordText(record, slotOffset(j), kSlotWidth, slotOfFile(b, b.RelationMatrix(j, k)));
    if (b.RelationMatrix(kDupCell, k) == 1) setRecordText(record, kDupOffset, 3, kDupMark);
    record[kTypeOffset - 1] = cellDisplay(kTypeCell, b.RelationMatrix(kTypeCell, k))[0];
    const size_t offset = static_cast<size_t>(k - 1) * length;
    if (old.size() < offset + length) old.resize(offset + length, ' ');
    old.replace(offset, length, record);
  }
  return old;
}

}  // namespace varnok
