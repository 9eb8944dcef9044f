// fuzz-libraries: varnok_relations
// Relation files over arbitrary bytes: the first bytes pick the record
// length and the number of application files, the rest is the file. A load
// either refuses the file or yields a grid of known files, types 1-7 and
// flags 0/1 that a save writes back to the same grid; the checks run over
// whatever was loaded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_guard.hpp"
#include "fuzz_input.hpp"
#include "relations/relation_checks.hpp"
#include "relations/relation_file.hpp"
#include "relations/relation_grid.hpp"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

varnok::SharedBlock blockWithFiles(int files) {
  varnok::SharedBlock b;
  b.AppFileCount = files;
  b.padToMinimumSizes();
  for (int f = 1; f <= files; ++f) {
    // Two files share a name now and then, so the first match must win.
    b.AppFileName(f) = "C:FILE" + std::to_string(f % 5);
    b.AppAccessName(f) = "D:KEY" + std::to_string(f % 3);
  }
  return b;
}

}  // namespace

VARNOK_FUZZ_TARGET(data, size) {
  using namespace varnok;
  fuzzing::FuzzBytes in{data, size};
  const int length = kMinRelationRecordLength + in.next() % 64;
  const int files = in.next() % 12;
  const std::string bytes(reinterpret_cast<const char*>(data) + in.at, size - in.at);

  SharedBlock b = blockWithFiles(files);
  if (!holdsRelations(relationRecord(bytes, 1, length))) return 0;
  if (readRelationLines(bytes, length, b) == RelationLoad::Damaged) {
    check(b.RelationCount == 0);
    return 0;
  }
  check(b.RelationCount >= 1 && b.RelationCount <= kRelationLines);
  for (int k = 1; k <= b.RelationCount; ++k) {
    for (int j = 1; j <= kTargetCell; ++j) check(b.RelationMatrix(j, k) >= 0 && b.RelationMatrix(j, k) <= files);
    check(b.RelationMatrix(kTypeCell, k) >= 1 && b.RelationMatrix(kTypeCell, k) <= kRelationTypes);
    check(b.RelationMatrix(kDupCell, k) == 0 || b.RelationMatrix(kDupCell, k) == 1);
  }

  const std::string saved = writeRelationLines(bytes, length, b);
  // Only the records the count names are rewritten.
  const std::size_t rewritten = static_cast<std::size_t>(b.RelationCount) * static_cast<std::size_t>(length);
  check(saved.size() == bytes.size() && saved.substr(rewritten) == bytes.substr(rewritten));
  SharedBlock again = blockWithFiles(files);
  check(readRelationLines(saved, length, again) == RelationLoad::Loaded);
  check(again.RelationMatrix == b.RelationMatrix && again.RelationCount == b.RelationCount);

  normaliseGrid(b.RelationMatrix);
  gapFindings(b.RelationMatrix);
  duplicateFindings(b.RelationMatrix);
  const int lines = chainFindings(b.RelationMatrix, b).lineCount;
  check(lines >= 0 && lines <= kRelationLines);
  return 0;
}
