#include "platform/block_requirements.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace varnok {
namespace {

using Json = nlohmann::ordered_json;

// The refusal parseDesignBlock gives ("" when it accepts the text).
std::string refusal(const std::string& text) {
  try {
    parseDesignBlock(text);
  } catch (const BlockError& e) {
    return e.what();
  }
  return "";
}

// A block with every item, for `designFunction`, less `without`.
std::string blockFor(int designFunction, const std::string& without = "", int editMode = 0) {
  SharedBlock b;
  b.DesignFunction = designFunction;
  b.EditMode = editMode;
  Json j = Json::parse(formatBlock(b));
  j.erase(without);
  return j.dump();
}

TEST(BlockRequirements, EachDesignerRefusesABlockWithoutAnItemItReadsAndOnlyThat) {
  struct Case {
    int designFunction;
    int editMode;
    Designer designer;
    const char* required;  // one of its own
    const char* notRead;   // one it does without
  } cases[] = {
      {1, 0, Designer::Attributes, "FieldTable", "AppFileName"},
      {0, 0, Designer::Attributes, "KeyLocked", "RelationMatrix"},
      {4, 0, Designer::Forms, "FormScreenName", "KeyLocked"},
      {6, 0, Designer::Relations, "AppAccessKey", "FieldTable"},
      {7, 0, Designer::Procedures, "DesignDescriptors", "FieldTable"},
      {7, -1, Designer::Attributes, "FieldTable", "DesignDescriptors"},  // the abort question comes first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(designerFor(c.designFunction, c.editMode), c.designer) << c.designFunction;
    EXPECT_EQ(refusal(blockFor(c.designFunction, "", c.editMode)), "") << c.designFunction;
    const std::string msg = refusal(blockFor(c.designFunction, c.required, c.editMode));
    EXPECT_EQ(msg,
              std::string(c.required) + ": missing from the block file; " + designerName(c.designer) + " reads it");
    EXPECT_EQ(refusal(blockFor(c.designFunction, c.notRead, c.editMode)), "") << c.notRead;
    // Every designer needs the frame's items.
    EXPECT_NE(refusal(blockFor(c.designFunction, "PromptRow", c.editMode)).find("PromptRow: missing"),
              std::string::npos);
    const std::vector<std::string_view> items = requiredItems(c.designer);
    EXPECT_NE(std::find(items.begin(), items.end(), c.required), items.end());
    EXPECT_EQ(std::find(items.begin(), items.end(), c.notRead), items.end());
  }
}

// Every item each designer reads, written out here on their own: a block
// without any one of them is refused for that designer, naming it.
TEST(BlockRequirements, EveryItemOfEveryDesignerIsRequired) {
  const std::vector<const char*> everyRun = {
      "EditMode",    "DataPrefix",     "ProgramPrefix",    "DesignStatus",  "CursorBottomLine", "PromptRow",
      "HintRow",     "InputCharLimit", "CharMapTo",        "CharMapFrom",   "ColorNames",       "BottomRow",
      "FrameChars",  "WorkLeft",       "WorkWidth",        "ScreenWidth",   "FrameStyle",       "HelpLastCode",
      "HelpEnabled", "HelpFileName",   "HelpRecordLength", "HelpCodeArea",  "AppDirectory",     "DesignFunction",
      "MenuTexts",   "HelpLayout",     "HelpIndexInfo",    "HelpPageCodes", "HelpPageRecords",  "NoteLines",
      "MenuItems"};
  const struct {
    int designFunction;
    Designer designer;
    std::vector<const char*> items;
  } designers[] = {
      {0,
       Designer::Attributes,
       {"AccessNames", "IntensityNames", "LookupMax", "MaxCalcStatements", "QuantityLetters", "CalcSlotLimit",
        "MaxCalcGroups", "CalcOperators", "HideHidden", "DesignFileName", "FieldCount", "AppDrive", "KeyLocked",
        "ColorBackground", "FeatureLevels", "FieldLabel", "FieldTable", "FieldFormat", "FieldSpecs"}},
      {4,
       Designer::Forms,
       {"FormScreenName", "FieldCount", "FormPages", "FormTop", "FormLeft", "DialogLeft", "FieldLabel", "FieldTable",
        "FieldFormat", "FieldSpecs"}},
      {6,
       Designer::Relations,
       {"RelationRecordWords", "ControlFileName", "AppFileCount", "DesignExists", "RelationFileName", "AppAccessKey",
        "AppAccessName", "AppFileName"}},
      {7,
       Designer::Procedures,
       {"DesignIndex", "DesignFileName", "AppFileCount", "DesignExists", "AppCode", "AppDrive", "MaxProcedureReports",
        "AppAccessName", "AppFileName", "DesignDescriptors"}},
  };
  for (const auto& d : designers) {
    std::vector<const char*> items = d.items;
    items.insert(items.end(), everyRun.begin(), everyRun.end());
    for (const char* item : items) {
      SCOPED_TRACE(std::string(designerName(d.designer)) + " without " + item);
      // Without its design function a block is the attribute editor's.
      const Designer reader = std::string_view(item) == "DesignFunction" ? Designer::Attributes : d.designer;
      EXPECT_EQ(refusal(blockFor(d.designFunction, item)),
                std::string(item) + ": missing from the block file; " + designerName(reader) + " reads it");
    }
    EXPECT_EQ(requiredItems(d.designer).size(), items.size()) << "an item this table does not list is required";
  }
}

TEST(BlockRequirements, TheFirstMissingItemInTheBlocksOrderIsNamed) {
  EXPECT_EQ(refusal("{}"), "EditMode: missing from the block file; the screen attribute editor reads it");
  EXPECT_EQ(refusal(R"({"name":"my-app"})"),
            "EditMode: missing from the block file; the screen attribute editor reads it");
  // A wrong type is refused by the reader first, naming the item.
  EXPECT_EQ(refusal(R"({"FieldTable": "x"})"), "FieldTable: expected an array, found string");
}

// The edges of what the designers can use, each on either side, and the
// items whose edge moves with another.
TEST(BlockRequirements, ValuesOutsideWhatTheDesignersCanUseAreRefusedNamingTheRange) {
  struct Case {
    int designFunction;
    std::vector<std::pair<const char*, int>> values;
    std::string refused;  // "" accepted
  } cases[] = {
      {1, {{"FieldCount", 2000}}, ""},
      {1, {{"FieldCount", 2001}}, "FieldCount: 2001 is outside its allowed range 0..2000"},
      {4, {{"FieldCount", -1}}, "FieldCount: -1 is outside its allowed range 0..2000"},
      {6, {{"FieldCount", 32767}}, ""},  // the relations designer has no fields
      {1, {{"PromptRow", 22}}, ""},
      {6, {{"PromptRow", 23}}, "PromptRow: 23 is outside its allowed range 1..22"},
      {7, {{"PromptRow", 0}}, "PromptRow: 0 is outside its allowed range 1..22"},
      {1, {{"HintRow", 26}}, "HintRow: 26 is outside its allowed range 1..25"},
      {1, {{"BottomRow", 0}}, "BottomRow: 0 is outside its allowed range 1..25"},
      // The work area: right of WorkLeft, inside the screen and the frame.
      {1, {{"WorkLeft", 40}, {"WorkWidth", 41}, {"ScreenWidth", 80}}, ""},
      {1, {{"WorkLeft", 41}}, "WorkLeft: 41 is outside its allowed range 1..40"},
      {1, {{"WorkLeft", 10}, {"WorkWidth", 10}}, "WorkWidth: 10 is outside its allowed range 11..71"},
      {1, {{"WorkLeft", 10}, {"WorkWidth", 72}}, "WorkWidth: 72 is outside its allowed range 11..71"},
      {1, {{"WorkLeft", 2}, {"WorkWidth", 60}, {"ScreenWidth", 61}}, ""},
      {1,
       {{"WorkLeft", 2}, {"WorkWidth", 60}, {"ScreenWidth", 60}},
       "ScreenWidth: 60 is outside its allowed range 61..80"},
      {1, {{"ScreenWidth", 81}}, "ScreenWidth: 81 is outside its allowed range 79..80"},
      // Procedures only.
      {7, {{"DesignIndex", 10}}, ""},
      {7, {{"DesignIndex", 11}}, "DesignIndex: 11 is outside its allowed range 1..10"},
      {1, {{"DesignIndex", 0}}, ""},
      {7, {{"MaxProcedureReports", 3200}}, ""},  // the designer refuses what does not fit itself
      // The first refused item in the block's order.
      {7, {{"DesignIndex", 0}, {"PromptRow", 30}}, "PromptRow: 30 is outside its allowed range 1..22"},
  };
  for (const Case& c : cases) {
    Json j = Json::parse(blockFor(c.designFunction));
    for (const auto& [item, value] : c.values) j[item] = value;
    EXPECT_EQ(refusal(j.dump()), c.refused) << "design function " << c.designFunction << " " << c.values[0].first;
  }
}

}  // namespace
}  // namespace varnok
