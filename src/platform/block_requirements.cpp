/*
 * Decides which shared block items a designer needs and refuses a block that lacks one or holds an
 * integer out of range. Fixed name lists, one common and one per designer, feed a single test that
 * the checks below share. Parsing reads the text, picks the designer from two values in the block,
 * then checks presence and range in one walk over the items. Refusals leave as BlockError, so a
 * block that is returned has passed every check for its designer.
 */
#include "platform/block_requirements.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/block_items.hpp"
#include "platform/block_ranges.hpp"
#include "platform/design_codes.hpp"

namespace varnok {

namespace {

// The names as views, their lengths counted once, when compiled.
template <size_t kCount>
constexpr std::array<std::string_view, kCount> names(const char* const (&list)[kCount]) {
  // The size is deduced from the braces at the call, so adding a name to a list needs no count
  // changed.
  std::array<std::string_view, kCount> views{};
  for (size_t i = 0; i < kCount; ++i) views[i] = list[i];
  return views;
}

// Every run: start-up, the frame, the message area, prompts and menus, the
// field editor, the help viewer (F4) and the note pad (Alt+F4).
constexpr auto kEveryRun =
    names({"EditMode",    "DataPrefix",     "ProgramPrefix",    "DesignStatus",  "CursorBottomLine", "PromptRow",
           "HintRow",     "InputCharLimit", "CharMapTo",        "CharMapFrom",   "ColorNames",       "BottomRow",
           "FrameChars",  "WorkLeft",       "WorkWidth",        "ScreenWidth",   "FrameStyle",       "HelpLastCode",
           "HelpEnabled", "HelpFileName",   "HelpRecordLength", "HelpCodeArea",  "AppDirectory",     "DesignFunction",
           "MenuTexts",   "HelpLayout",     "HelpIndexInfo",    "HelpPageCodes", "HelpPageRecords",  "NoteLines",
           "MenuItems"});

// The attribute panel, the design screen, the key positions and the
// specification checks with their limits and lookups.
constexpr auto kAttributes =
    names({"AccessNames", "IntensityNames", "LookupMax", "MaxCalcStatements", "QuantityLetters", "CalcSlotLimit",
           "MaxCalcGroups", "CalcOperators", "HideHidden", "DesignFileName", "FieldCount", "AppDrive", "KeyLocked",
           "ColorBackground", "FeatureLevels", "FieldLabel", "FieldTable", "FieldFormat", "FieldSpecs"});

// The data field list, the item dialog, the form window and its page map.
constexpr auto kForms = names({"FormScreenName", "FieldCount", "FormPages", "FormTop", "FormLeft", "DialogLeft",
                               "FieldLabel", "FieldTable", "FieldFormat", "FieldSpecs"});

// The application's files and the relation file.
constexpr auto kRelations = names({"RelationRecordWords", "ControlFileName", "AppFileCount", "DesignExists",
                                   "RelationFileName", "AppAccessKey", "AppAccessName", "AppFileName"});

// The procedure file, the administration files and the available list.
constexpr auto kProcedures =
    names({"DesignIndex", "DesignFileName", "AppFileCount", "DesignExists", "AppCode", "AppDrive",
           "MaxProcedureReports", "AppAccessName", "AppFileName", "DesignDescriptors"});

// Compares the characters, not the pointers, so a list entry must be spelled exactly as
// forEachItem gives it; a mismatch raises no error, the item just goes unrequired.
template <size_t kCount>
bool among(const std::array<std::string_view, kCount>& list, std::string_view name) {
  return std::any_of(list.begin(), list.end(), [&](std::string_view n) { return name == n; });
}

// The common list is tried first, then the one list of the designer. Lists may overlap:
// "FieldCount" is required for Attributes and Forms, but not for Relations or Procedures.
bool required(Designer d, std::string_view name) {
  if (among(kEveryRun, name)) return true;
  switch (d) {
    case Designer::Attributes:
      return among(kAttributes, name);
    case Designer::Forms:
      return among(kForms, name);
    case Designer::Relations:
      return among(kRelations, name);
    case Designer::Procedures:
      return among(kProcedures, name);
  }
  return false;
}

}  // namespace

// A negative editMode wins over the design function: with -1, even a form function gives
// Attributes. Screen and the two other form states fall out of the switch to the same result.
Designer designerFor(int designFunction, int editMode) {
  if (editMode < 0) return Designer::Attributes;
  switch (designOf(designFunction)) {
    case Design::Form:
      return Designer::Forms;
    case Design::Relations:
      return Designer::Relations;
    case Design::Procedure:
      return Designer::Procedures;
    case Design::Screen:
    case Design::FormRejected:
    case Design::FormDone:
      break;
  }
  return Designer::Attributes;
}

const char* designerName(Designer d) {
  switch (d) {
    case Designer::Forms:
      return "the form designer";
    case Designer::Relations:
      return "the relations designer";
    case Designer::Procedures:
      return "the procedure designer";
    case Designer::Attributes:
      break;
  }
  return "the screen attribute editor";
}

// The block is a throwaway, there only so that forEachItem has something to walk; its values are
// not looked at. The views returned point at the names passed in and copy no characters. They come
// in forEachItem's order, not that of the lists.
std::vector<std::string_view> requiredItems(Designer d) {
  std::vector<std::string_view> names;
  SharedBlock b;
  block_items::forEachItem(b, [&](const char* name, auto&) {
    if (required(d, name)) names.emplace_back(name);
  });
  return names;
}

// Throws at the first item that fails, in forEachItem's order.
void requireItems(const ReadBlock& read, Designer d) {
  size_t index = 0;
  block_items::forEachItem(read.block, [&](const char* name, const auto& item) {
    // The flags in given are matched to items by position alone; an item past the end of given
    // counts as missing.
    const bool given = index < read.given.size() && read.given[index];
    // Must advance before the early return below, or each skipped item would shift the flags of
    // those after it.
    ++index;
    if (!required(d, name)) return;
    if (!given) throw BlockError(std::string(name) + ": missing from the block file; " + designerName(d) + " reads it");
    // Presence is settled before this, so a missing integer is reported as missing and not by its
    // range. Items of other types get the presence check alone.
    if constexpr (std::is_same_v<std::decay_t<decltype(item)>, int>)
      if (std::optional<std::string> refused = rangeRefusal(read.block, name, item)) throw BlockError(*refused);
  });
}

// Checks ranges only, with no test of presence, for a block that did not come with given flags. An
// integer is checked once if at least one reader requires it; with no readers, nothing is checked.
void requireUsableValues(const SharedBlock& b, const std::vector<Designer>& readers) {
  block_items::forEachItem(b, [&](const char* name, const auto& item) {
    if constexpr (std::is_same_v<std::decay_t<decltype(item)>, int>) {
      if (std::none_of(readers.begin(), readers.end(), [&](Designer d) { return required(d, name); })) return;
      if (std::optional<std::string> refused = rangeRefusal(b, name, item)) throw BlockError(*refused);
    }
  });
}

SharedBlock parseDesignBlock(const std::string& jsonText) {
  ReadBlock read = readBlockText(jsonText);
  // The designer is chosen before either value is known to be present. Both names are in the
  // common list, so if one is missing the call throws whichever designer was picked.
  requireItems(read, designerFor(read.block.DesignFunction, read.block.EditMode));
  // A member of a local is not moved implicitly on return; without std::move the block would be
  // copied.
  return std::move(read.block);
}

}  // namespace varnok
