#include "platform/shared_block.hpp"

#include <algorithm>

#include "platform/block_items.hpp"

namespace varnok {

namespace {

// Sizes the caller may set as high as it likes but that the tables of this
// program never need beyond these.
constexpr int kMaxCalcSlots = 100;
constexpr int kMaxCalcGroups = 20;
constexpr int kMaxCalcStatements = 200;

int clampTo(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

}  // namespace

void SharedBlock::padToMinimumSizes() {
  FrameChars.ensure(6);
  // A colour answer can reach one past the last full colour name ("MONO" at
  // 46 gives colour number 10), and the background list is read with it.
  ColorBackground.ensure(std::max(10, static_cast<int>(ColorNames.size()) / 5 + 2));
  MenuTexts.ensure(3, 100);
  HelpLayout.ensure(5, std::max({HelpEnabled, HelpCodeArea, 1}));
  HelpIndexInfo.ensure(2);
  int pages = clampTo(HelpIndexInfo(2), 0, 32767);
  HelpPageCodes.ensure(pages);
  HelpPageRecords.ensure(pages);
  FeatureLevels.ensure(10);
  NoteLines.ensure(3);
  MenuItems.ensure(10);

  int fields = clampTo(FieldCount, 0, block_items::kMaxFields);
  FieldLabel.ensure(fields);
  FieldTable.ensure(16, fields);
  FieldFormat.ensure(fields);
  FieldSpecs.ensure(fields);
  FieldSpecCode.ensure(3, 2, fields);

  int files = clampTo(AppFileCount, 0, 32767);
  AppAccessKey.ensure(files);
  AppAccessName.ensure(files);
  AppFileName.ensure(files);
  DesignDescriptors.ensure(std::max(DesignIndex, 1));

  int lookups = clampTo(std::max(LookupMax, LookupCount), 1, 100);
  int copies = std::max(clampTo(LookupMax, 0, 100) / 2, 1);
  LookupTable.ensure(lookups, 4);
  LookupNames.ensure(lookups, 2 + copies);
  LookupCopyFields.ensure(lookups, copies, 2);

  int slots = clampTo(CalcSlotLimit, 1, kMaxCalcSlots);
  int groups = clampTo(MaxCalcGroups, 1, kMaxCalcGroups);
  int statements = clampTo(MaxCalcStatements, 1, kMaxCalcStatements);
  CalcSlots.ensure(slots, groups, statements);
  CalcSlotCount.ensure(groups, statements);
  CalcOperands.ensure(2, slots, statements);
  CalcConstants.ensure(statements);

  int lines = clampTo(RelationLineMax, 8, 100);
  RelationMatrix.ensure(lines + 3, lines);
}

}  // namespace varnok
