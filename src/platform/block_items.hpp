// The block's items in the block's order: the one list the block file's
// reader, its writer and the placement of foreign items all walk, so a new
// item is added in one place.
#pragma once
#include <cstdint>

namespace varnok::block_items {

// A table far larger than any block the design menu program can build is a
// broken or hostile file; refusing it keeps the loader from exhausting memory.
constexpr std::uint64_t kMaxTableCells = 1u << 24;

// The most fields a screen has: the field tables are never longer.
constexpr int kMaxFields = 2000;

// Nesting deeper than this is no block; stopping early keeps the recursive
// writer's stack small.
constexpr int kMaxDepth = 256;

template <class Block, class Visit>
void forEachItem(Block& b, Visit&& visit) {
#define VARNOK_ITEM(name) visit(#name, b.name)
  VARNOK_ITEM(EditMode);
  VARNOK_ITEM(DataPrefix);
  VARNOK_ITEM(ProgramPrefix);
  VARNOK_ITEM(DesignStatus);
  VARNOK_ITEM(CursorBottomLine);
  VARNOK_ITEM(PromptRow);
  VARNOK_ITEM(HintRow);
  VARNOK_ITEM(RelationRecordWords);
  VARNOK_ITEM(InputCharLimit);
  VARNOK_ITEM(CharMapTo);
  VARNOK_ITEM(CharMapFrom);
  VARNOK_ITEM(AccessNames);
  VARNOK_ITEM(IntensityNames);
  VARNOK_ITEM(ColorNames);
  VARNOK_ITEM(DesignIndex);
  VARNOK_ITEM(LookupMax);
  VARNOK_ITEM(BottomRow);
  VARNOK_ITEM(MaxCalcStatements);
  VARNOK_ITEM(QuantityLetters);
  VARNOK_ITEM(FrameChars);
  VARNOK_ITEM(WorkLeft);
  VARNOK_ITEM(WorkWidth);
  VARNOK_ITEM(ScreenWidth);
  VARNOK_ITEM(CalcSlotLimit);
  VARNOK_ITEM(MaxCalcGroups);
  VARNOK_ITEM(CalcOperators);
  VARNOK_ITEM(FrameStyle);
  VARNOK_ITEM(HelpLastCode);
  VARNOK_ITEM(HelpEnabled);
  VARNOK_ITEM(HelpFileName);
  VARNOK_ITEM(HelpRecordLength);
  VARNOK_ITEM(HelpCodeArea);
  VARNOK_ITEM(HideHidden);
  VARNOK_ITEM(DesignFileName);
  VARNOK_ITEM(ControlFileName);
  VARNOK_ITEM(FormScreenName);
  VARNOK_ITEM(FieldCount);
  VARNOK_ITEM(AppFileCount);
  VARNOK_ITEM(DesignExists);
  VARNOK_ITEM(AppCode);
  VARNOK_ITEM(FormPages);
  VARNOK_ITEM(FormTop);
  VARNOK_ITEM(FormLeft);
  VARNOK_ITEM(AppDrive);
  VARNOK_ITEM(AppDirectory);
  VARNOK_ITEM(RelationLineMax);
  VARNOK_ITEM(MaxProcedureReports);
  VARNOK_ITEM(DesignFunction);
  VARNOK_ITEM(KeyLocked);
  VARNOK_ITEM(DialogLeft);
  VARNOK_ITEM(LookupCount);
  VARNOK_ITEM(HelpFound);
  VARNOK_ITEM(RelationFileName);
  VARNOK_ITEM(RelationCount);
  VARNOK_ITEM(ColorBackground);
  VARNOK_ITEM(MenuTexts);
  VARNOK_ITEM(HelpLayout);
  VARNOK_ITEM(HelpIndexInfo);
  VARNOK_ITEM(HelpPageCodes);
  VARNOK_ITEM(HelpPageRecords);
  VARNOK_ITEM(FeatureLevels);
  VARNOK_ITEM(NoteLines);
  VARNOK_ITEM(MenuItems);
  VARNOK_ITEM(FieldLabel);
  VARNOK_ITEM(FieldTable);
  VARNOK_ITEM(FieldFormat);
  VARNOK_ITEM(FieldSpecs);
  VARNOK_ITEM(AppAccessKey);
  VARNOK_ITEM(AppAccessName);
  VARNOK_ITEM(AppFileName);
  VARNOK_ITEM(DesignDescriptors);
  VARNOK_ITEM(FieldSpecCode);
  VARNOK_ITEM(LookupTable);
  VARNOK_ITEM(LookupNames);
  VARNOK_ITEM(LookupCopyFields);
  VARNOK_ITEM(CalcSlots);
  VARNOK_ITEM(CalcSlotCount);
  VARNOK_ITEM(CalcOperands);
  VARNOK_ITEM(CalcConstants);
  VARNOK_ITEM(RelationMatrix);
#undef VARNOK_ITEM
}

}  // namespace varnok::block_items
