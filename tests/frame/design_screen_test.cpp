/*
 * Checks the design screen at two levels: the colour attribute that one field's settings lead to,
 * and the rows drawn for a form of four fields. The colour cases read the colour in force after
 * the call, with nothing printed. The drawing cases share one block and change a single setting of
 * it, hiding hidden fields or switching the edit mode, before the screen is drawn and its rows are
 * read back.
 */
#include <gtest/gtest.h>

#include "platform/field_view.hpp"
#include "support/harness.hpp"

namespace varnok {
namespace {

using testing::addField;
using testing::attrsOf;
using testing::Headless;
using testing::rowAttrs;
using testing::snapshot;
using testing::standardBlock;

// The word starts at character 46, counted from 1, behind 45 blanks.
const std::string kMono = std::string(45, ' ') + "MONO";

TEST(SetFieldColor, ColourRules) {
  struct Case {
    bool mono;
    int colour, background, intensity;
    int attr;
  };
  // The attribute is background number less 1 as the high hex digit and colour number less 1 as
  // the low one. Colour 3 on background 5 gives 0x42, and intensity 2 makes that 0x4A.
  const Case cases[] = {
      {false, 8, 1, 1, 0x07},  // the default
      {false, 8, 1, 2, 0x0F},  // bright adds 8
      {false, 8, 1, 3, 0x07},  // hidden draws like normal
      {false, 3, 5, 1, 0x42},  {false, 3, 5, 2, 0x4A},
      {false, 1, 8, 1, 0x70},  {true, 3, 5, 1, 0x07},  // monochrome: colours 2-7 become the default
      {true, 3, 5, 2, 0x0F},   {true, 7, 2, 1, 0x07},
      {true, 2, 4, 1, 0x07},   {true, 8, 3, 1, 0x27},    // but not colours 1 and 8
      {true, 1, 1, 1, 0x00},   {false, 0, 5, 1, 0x07},   // not above 0: the default, whatever the background
      {false, -3, 7, 2, 0x0F}, {false, 12, 5, 1, 0x01},  // 9 and more: colour 2 on black
      {false, 12, 5, 2, 0x09}, {false, 9, 3, 1, 0x01},
      {false, 5, 0, 1, 0x04},  // a background number outside 1-8 shows black
      {false, 5, 9, 1, 0x04},
  };
  for (const Case& c : cases) {
    // A new console for each case keeps the colour of the case before from passing for a result.
    Headless h;
    if (c.mono) h.b.ColorNames = kMono;
    addField(h.b, 1, 5, 5, 3, "A:");
    const FieldView field = fieldView(h.b, 1);
    field.intensity() = c.intensity;
    field.colourNumber() = c.colour;
    field.backgroundNumber() = c.background;
    h.v.designScreen.setFieldColor(1);
    EXPECT_EQ(h.con.screen().color().value, c.attr) << (c.mono ? "mono " : "") << "colour " << c.colour
                                                    << " background " << c.background << " intensity " << c.intensity;
  }
}

SharedBlock designBlock() {
  SharedBlock b = standardBlock();
  addField(b, 1, 3, 5, 10, "NAME:");
  addField(b, 2, 4, 30, 0, "ORDER FORM");
  addField(b, 3, 6, 5, 4, "CODE:");
  addField(b, 4, 7, 5, 2, ":");
  // The common values go in first, since the loop would overwrite the exceptions set below it.
  // Colour 8 on background 1 is attribute 07.
  for (int f = 1; f <= 4; ++f) {
    const FieldView field = fieldView(b, f);
    field.intensity() = 1;
    field.colourNumber() = 8;
    field.backgroundNumber() = 1;
  }
  fieldView(b, 3).intensity() = 3;  // hidden
  fieldView(b, 1).colourNumber() = 5;
  fieldView(b, 1).backgroundNumber() = 2;
  return b;
}

TEST(ShowDesignScreen, LabelsAndInputAreasInTheFieldsColours) {
  Headless h(designBlock());
  h.v.designScreen.showDesignScreen();
  const Screen& s = h.con.screen();
  // Index 4 is column 5, where the label starts. Five characters of label, ten underscores for the
  // input length and two blanks make the 17.
  EXPECT_EQ(s.rowBytes(3).substr(4, 17), "NAME:__________  ") << snapshot(s);
  // Colour 5 on background 2 gives 14, and it covers the label and the input area alike, 5 + 10
  // cells.
  EXPECT_EQ(attrsOf(s, 3, 5, 15), repeatText("14", 15));
  EXPECT_EQ(s.rowBytes(4).substr(29, 12), "ORDER FORM  ");  // no input area
  EXPECT_EQ(s.rowBytes(6).substr(4, 10), "CODE:____ ");     // hidden, HideHidden 0
  EXPECT_EQ(s.rowBytes(7).substr(4, 4), ":__ ");
  EXPECT_EQ(codeAt(s.rowBytes(1), 1), 218);  // the whole frame
  EXPECT_EQ(s.color().value, 0x07);
}

TEST(ShowDesignScreen, HideHiddenLeavesHiddenFieldsOut) {
  Headless h(designBlock());
  h.b.HideHidden = 1;
  h.v.designScreen.showDesignScreen();
  EXPECT_EQ(h.con.screen().rowBytes(6).substr(4, 10), std::string(10, ' '));
  EXPECT_EQ(h.con.screen().rowBytes(3).substr(4, 5), "NAME:");
}

TEST(ShowDesignScreen, EditModeSixShowsLabelsOnlyInTheLowerFrame) {
  Headless h(designBlock());
  h.b.EditMode = 6;
  h.v.designScreen.showDesignScreen();
  const Screen& s = h.con.screen();
  // Mode 6 drops the colon at the end of a label as well as the underscores, so only NAME is left.
  EXPECT_EQ(s.rowBytes(3).substr(4, 6), "NAME  ") << snapshot(s);
  EXPECT_EQ(s.rowBytes(6).substr(4, 6), "CODE  ");
  EXPECT_EQ(s.rowBytes(7).substr(4, 3), ":  ");  // a lone colon stays
  EXPECT_EQ(s.rowBytes(4).substr(29, 10), "ORDER FORM");
  EXPECT_EQ(codeAt(s.rowBytes(1), 1), ' ');  // no top border
  EXPECT_EQ(codeAt(s.rowBytes(21), 1), 192);
}

}  // namespace
}  // namespace varnok
