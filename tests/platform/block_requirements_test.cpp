#include "platform/block_requirements.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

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

}  // namespace
}  // namespace varnok
