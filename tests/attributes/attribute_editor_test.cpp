/*
 * Runs the attribute editor on a prepared SharedBlock with a scripted string of keys, then checks
 * what the panel shows, what the block holds and where the editor stopped. EditorRun ties these
 * together: r.h.b is the block after the run, r.ed the editor's position and r.screen() the last
 * picture. edit() gives false when the keys run out before the editor has finished, so a script
 * can stop at the exact item to be examined. Tests of a complete run call startUp() instead and
 * compare the path it returns and DesignStatus.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>

#include "editor_run.hpp"
#include "platform/field_view.hpp"

namespace varnok {
namespace {

using testing::acceptItems;
using testing::addField;
using testing::EditorRun;
using testing::snapshot;
using testing::standardBlock;

// Three fields: an input field, a label-only line and a short input field.
SharedBlock screenBlock() {
  // addField takes the field number, row, column, input length and label: field 1 has its label at
  // row 3, column 5, and six input positions straight after it. Length 0 makes field 2 label-only.
  SharedBlock b = standardBlock();
  addField(b, 1, 3, 5, 6, "NAME:");
  addField(b, 2, 5, 5, 0, "-- ORDER --");
  addField(b, 3, 7, 5, 4, "QTY:");
  // Gives the eight colours different backgrounds, so a wrong look-up shows: white (8) gets 1, red
  // (5) gets 4, green (3) gets 6.
  for (int k = 1; k <= 8; ++k) b.ColorBackground(k) = 9 - k;
  return b;
}

// The text must not be longer than n: the subtraction is unsigned, so a longer one would wrap
// round to a huge count instead of giving no blanks.
std::string padded(const std::string& s, size_t n = 80) { return s + std::string(n - s.size(), ' '); }

TEST(AttributePanel, RowsAndColours) {
  EditorRun r(screenBlock());
  // With no keys at all the editor draws the panel for field 1, stores its defaults and stops at
  // the first wait for a key.
  EXPECT_FALSE(r.edit());

  EXPECT_EQ(r.row(22), padded(" FIELD NO: 1  FORMAT ?(Y/N)N   READ/WRITE:READ   KEY ?(Y/N)N    LENGTH= 6"));
  EXPECT_EQ(r.row(23), padded(" COLOR:WHITE  INTENSITY (N/B/H):NORMAL  FULL ?(Y/N)N  AUTO-DUPLICATE ?(Y/N)N"));
  // The label takes columns 1 to 8, the entry columns 9 to 78: 8 + 70 + 2 makes the full 80.
  EXPECT_EQ(r.row(24), " SPECS.:" + std::string(70, '_') + "  ");
  // The ruler: one mark per field length plus one separator.
  std::string marks(80, ' ');
  // Field 1 has length 6, so the step is 6 + 1 = 7. The string counts from 0 and the entry starts
  // at index 8: the first mark is at index 14 (column 15), the last at index 77 (column 78).
  for (int j = 7; j <= 70; j += 7) marks[static_cast<size_t>(8 + j - 1)] = '^';
  EXPECT_EQ(r.row(25), marks);
  EXPECT_EQ(r.at(21, 25, 23), "PRESS End Key WHEN DONE");
  EXPECT_EQ(r.attr(21, 25), 0x70);

  for (int row = 22; row <= 25; ++row) {
    EXPECT_EQ(r.attr(row, 1), 0x70) << row;  // the frame's side stays reverse video
    EXPECT_EQ(r.attr(row, 2), 0x2F) << row;
    EXPECT_EQ(r.attr(row, 79), 0x2F) << row;
  }

  // Field numbers: the current one marked 9 on 0, the others 15 on 0; the
  // current field's picture over its input area; a label-only field stays a label.
  EXPECT_EQ(r.at(3, 3, 2), " 1");
  EXPECT_EQ(r.attr(3, 4), 0x09);
  EXPECT_EQ(r.at(7, 3, 2), " 3");
  EXPECT_EQ(r.attr(7, 4), 0x0F);
  EXPECT_EQ(r.at(3, 5, 11), "NAME:LLLLLL");
  // A picture is stored as runs, a count character followed by the letter: this is the six L's
  // seen on the screen above. A field without a picture gets L over its whole length.
  EXPECT_EQ(r.h.b.FieldFormat(1), ")L");
  // Two positions of field number, eleven of label and three blanks: no picture letters or
  // underscores follow a label of length 0.
  EXPECT_EQ(r.at(5, 3, 16), " 2-- ORDER --   ");
  // Only the current field shows its picture; the input area of another field is drawn as
  // underscores, here four for length 4.
  EXPECT_EQ(r.at(7, 5, 8), "QTY:____");

  // Defaults were stored; the cursor waits on FIELD NO.
  EXPECT_EQ(fieldView(r.h.b, 1).access(), 1);
  EXPECT_EQ(fieldView(r.h.b, 1).intensity(), 1);
  EXPECT_EQ(fieldView(r.h.b, 1).colourNumber(), 8);
  EXPECT_EQ(fieldView(r.h.b, 1).backgroundNumber(), 1);
  EXPECT_TRUE(r.screen().cursor().visible);
  EXPECT_EQ(r.screen().cursor().row, 22);
  // The FIELD NO entry is two wide, columns 11 and 12, with the 1 in the second. That is why the
  // scripts below type \" 3\" with a leading blank: two characters fill the entry and it is taken
  // without Enter.
  EXPECT_EQ(r.screen().cursor().column, 11);
}

TEST(AttributePanel, MonochromeAndFeatureLevel) {
  SharedBlock b = screenBlock();
  // Adds five blanks for colour 9 and MONO for colour 10. With that name present the inside of the
  // panel is drawn in 0x70 instead of 0x2F.
  b.ColorNames += "     MONO ";
  // Level 2 takes the SPECS item away. Field 1 is given a text below all the same, to show that
  // the line stays blank even when there is something stored.
  b.FeatureLevels(10) = 2;
  addField(b, 4, 9, 5, 3, "X:");
  b.FieldSpecs(1) = "AB";
  EditorRun r(b);
  EXPECT_FALSE(r.edit());
  EXPECT_EQ(r.attr(22, 2), 0x70);
  EXPECT_EQ(r.attr(23, 40), 0x70);
  // Without the SPECS feature its line is blank and the ruler is not drawn.
  EXPECT_EQ(r.row(24), padded(""));
  EXPECT_EQ(r.attr(24, 2), 0x70);
  EXPECT_EQ(r.row(25), padded(""));
  EXPECT_EQ(r.attr(25, 2), 0x70);  // the hint bar as the frame drew it
}

TEST(AttributePanel, SpecsTextAndRulerOfLabelOnlyField) {
  SharedBlock b = screenBlock();
  b.FieldSpecs(3) = "1/2/3";
  EditorRun r(b, " 3");
  EXPECT_FALSE(r.edit());
  EXPECT_EQ(r.row(24), " SPECS.:1/2/3" + std::string(65, '_') + "  ");
  // The step follows the chosen field, not field 1: 4 + 1 = 5, so the marks fall on positions 5
  // and 10 of the entry.
  EXPECT_EQ(r.at(25, 9, 10), "    ^    ^");  // length 4: every fifth position

  EditorRun label(screenBlock(), " 2");
  EXPECT_FALSE(label.edit());
  EXPECT_EQ(label.at(25, 9, 70), std::string(70, '^'));  // length 0: every position
}

// A walk through every item of an input field and a label-only field,
// finished with End: what the block carries back.
TEST(AttributeEditor, WalkStoresAttributesAndFinishes) {
  // The Y/N items take their answer from the single key, so no Enter follows Y; one there would
  // already accept the next item. Text items shorter than their entry need the Enter.
  EditorRun r(screenBlock(),
              "{Enter}"
              "Y"
              "NN{Enter}"  // field 1: FIELD NO, FORMAT (picture NN)
              "W{Enter}"
              "Y"
              "RED{Enter}"
              "B{Enter}"
              "Y"
              "Y"
              "12ABCD/34WXYZ{Enter}"  // SPECS: a value list
              "{Enter}"
              "GRE{Enter}"
              "{Enter}"  // field 2: FIELD NO, COLOR, INTENSITY
              "{End}");  // field 3: finish
  EXPECT_EQ(r.startUp(), "C:\\GEN\\SALES\\QUINTEL") << snapshot(r.screen());
  const SharedBlock& b = r.h.b;
  EXPECT_EQ(b.DesignStatus, "4");
  EXPECT_EQ(b.KeyLocked, 0);
  EXPECT_EQ(b.EditMode, 2);
  struct Column {
    int column, field1, field2;
  };
  // Columns 6 to 12 hold access, intensity, colour, background, FULL, KEY and AUTO-DUPLICATE. The
  // background is not typed but follows from the colour: RED is 5 and gives 9 - 5 = 4, GRE is 3
  // and gives 6. Field 2 has no input area, so the items it skips keep 1 for access and intensity
  // and 0 for the flags.
  const Column columns[] = {{6, 2, 1}, {7, 2, 1}, {8, 5, 3}, {9, 4, 6}, {10, 1, 0}, {11, 1, 0}, {12, 1, 0}};
  for (const Column& c : columns) {
    EXPECT_EQ(b.FieldTable(c.column, 1), c.field1) << "column " << c.column;
    EXPECT_EQ(b.FieldTable(c.column, 2), c.field2) << "column " << c.column;
  }
  EXPECT_EQ(fieldView(b, 3).key(), 0);
  // Only NN was typed for a field of length 6: the two N's are stored and the remaining four
  // positions stay L.
  EXPECT_EQ(b.FieldFormat(1), "%N'L");
  EXPECT_EQ(b.FieldFormat(2), "");
  EXPECT_EQ(b.FieldFormat(3), "'L");
  EXPECT_EQ(b.FieldSpecs(1), "12ABCD/34WXYZ");
  // A value list leaves the codes at 0; a calculation fills them, as
  // TypicalRequestComputesAndFinishes checks.
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(b.FieldSpecCode(j, k, 1), 0);
}

// Where the designer lands: (field, item) once the keys are used up.
TEST(AttributeEditor, ItemOrderAndSkips) {
  struct Case {
    const char* name;
    std::function<void(SharedBlock&)> setup;
    std::string keys;
    int field, item;
  };
  const auto none = [](SharedBlock&) {};
  // Items count from 1: FIELD NO, FORMAT, READ/WRITE, KEY, COLOR, INTENSITY, FULL, AUTO-DUPLICATE,
  // SPECS. Accepting four therefore lands on COLOR, 5; where KEY is skipped, three are enough. In
  // the erased picture case Enter passes item 1, YE{Enter} item 2 and acceptItems(4) items 3 to 6;
  // the Y at FULL then jumps over 8 to 9, or to the next field when SPECS is not offered.
  const Case cases[] = {
      {"all items in turn", none, acceptItems(4), 1, 5},
      {"back from COLOR", none, acceptItems(4) + "{Left}", 1, 4},
      {"back with Backspace", none, acceptItems(3) + "{Bksp}", 1, 3},
      {"back from FIELD NO stays", none, "{Left}", 1, 1},
      {"KeyLocked skips KEY", [](SharedBlock& b) { b.KeyLocked = 1; }, acceptItems(3), 1, 5},
      {"KeyLocked: back from COLOR", [](SharedBlock& b) { b.KeyLocked = 1; }, acceptItems(3) + "{Left}", 1, 3},
      {"no label: no KEY", [](SharedBlock& b) { fieldView(b, 1).labelLength() = 0; }, acceptItems(3), 1, 5},
      {"no label: back from COLOR", [](SharedBlock& b) { fieldView(b, 1).labelLength() = 0; },
       acceptItems(3) + "{Left}", 1, 3},
      {"label-only field: COLOR after FIELD NO", none, " 2{Enter}", 2, 5},
      {"label-only field: back to FIELD NO", none, " 2{Enter}{Left}", 2, 1},
      {"label-only field: INTENSITY ends it", none, " 2{Enter*3}", 3, 1},
      // A negative length is no input area either: no picture entry over it.
      {"negative length: COLOR after FIELD NO", [](SharedBlock& b) { fieldView(b, 1).inputLength() = -3; }, "{Enter}Y",
       1, 5},
      {"no SPECS feature: AUTO-DUPLICATE ends the field", [](SharedBlock& b) { b.FeatureLevels(10) = 2; },
       acceptItems(8), 2, 1},
      {"SPECS ends the field", none, acceptItems(9), 2, 1},
      {"after the last field comes the first", none, " 3" + acceptItems(9), 1, 1},
      {"erased picture: FULL skips AUTO-DUPLICATE", none, "{Enter}YE{Enter}" + acceptItems(4) + "Y", 1, 9},
      {"erased picture without SPECS feature", [](SharedBlock& b) { b.FeatureLevels(10) = 2; },
       "{Enter}YE{Enter}" + acceptItems(4) + "Y", 2, 1},
      {"FIELD NO: another field", none, " 3", 3, 1},
      {"FIELD NO: 0", none, " 0", 1, 1},
      {"FIELD NO: negative", none, "-1", 1, 1},
      {"FIELD NO: beyond the fields", none, "99", 1, 1},
      {"FIELD NO: a number with a point", none, "3.", 3, 1},
      {"READ/WRITE refused", none, acceptItems(2) + "X{Enter}", 1, 3},
      {"INTENSITY refused", none, acceptItems(5) + "Z{Enter}", 1, 6},
      {"COLOR refused", none, acceptItems(4) + "PUR{Enter}", 1, 5},
      {"F1 back to FIELD NO", none, acceptItems(6) + "{F1}", 1, 1},
      {"F4 without help is Enter", none, acceptItems(2) + "{F4}", 1, 4},
  };
  for (const Case& c : cases) {
    // A fresh block for each case, since setup and the run both change fields that the next case
    // expects in their first state.
    SharedBlock b = screenBlock();
    c.setup(b);
    EditorRun r(b, c.keys);
    EXPECT_FALSE(r.edit()) << c.name;
    EXPECT_EQ(r.ed.CurrentField, c.field) << c.name << "\n" << snapshot(r.screen());
    EXPECT_EQ(r.ed.AttributeItem, c.item) << c.name << "\n" << snapshot(r.screen());
  }
}

TEST(AttributeEditor, StoredValuesOfItems) {
  struct Case {
    const char* name;
    std::string keys;
    int column, expected;
  };
  // The column is the one in FieldTable. For the hidden key field, Y answers KEY, Enter accepts
  // COLOR and H is then refused at INTENSITY, so the 1 for NORMAL stays.
  const Case cases[] = {
      {"READ", acceptItems(2) + "R{Enter}", 6, 1},
      {"WRITE", acceptItems(2) + "W{Enter}", 6, 2},
      {"write typed in lower case", acceptItems(2) + "w{Enter}", 6, 2},
      {"KEY Y", acceptItems(3) + "Y", 11, 1},
      {"KEY other", acceptItems(3) + "X", 11, 0},
      {"BRIGHT", acceptItems(5) + "B{Enter}", 7, 2},
      {"HIDDEN", acceptItems(5) + "H{Enter}", 7, 3},
      {"a key field is not hidden", acceptItems(3) + "Y{Enter}H{Enter}", 7, 1},
      {"FULL", acceptItems(6) + "Y", 10, 1},
      {"AUTO-DUPLICATE", acceptItems(7) + "Y", 12, 1},
  };
  for (const Case& c : cases) {
    EditorRun r(screenBlock(), c.keys);
    EXPECT_FALSE(r.edit()) << c.name;
    EXPECT_EQ(r.h.b.FieldTable(c.column, 1), c.expected) << c.name;
  }
}

TEST(AttributeEditor, ColourNumberFromTypedName) {
  struct Case {
    const char* typed;
    bool mono;
    int backgrounds;  // entries of ColorBackground
    int colour, background;
  };
  // A colour's number is its place in the list of names, and its background is looked up under
  // that number. MON gives colour 10: with ten backgrounds that is the 3 set below, with only
  // eight there is no entry 10 and 1 is used.
  const Case cases[] = {
      {"RED", false, 10, 5, 4}, {"red", false, 10, 5, 4}, {"WHI", false, 10, 8, 1},
      {"CKB", false, 10, 2, 7},                           // found at the fourth character: rounds up to the next colour
      {"MON", true, 10, 10, 3}, {"MON", true, 8, 10, 1},  // beyond the listed backgrounds: the default one
      {"PUR", false, 10, 8, 1},                           // not a colour: unchanged, edited again
  };
  for (const Case& c : cases) {
    SharedBlock b = screenBlock();
    if (c.mono) b.ColorNames += "     MONO ";
    b.ColorBackground.resize(c.backgrounds);
    // Entry 10 exists only after the longer resize, so the short case must not write it.
    if (c.backgrounds >= 10) b.ColorBackground(10) = 3;
    EditorRun r(b, acceptItems(4) + c.typed + "{Enter}");
    EXPECT_FALSE(r.edit()) << c.typed;
    EXPECT_EQ(fieldView(r.h.b, 1).colourNumber(), c.colour) << c.typed;
    EXPECT_EQ(fieldView(r.h.b, 1).backgroundNumber(), c.background) << c.typed;
  }
}

// A refused answer is edited again from the stored value, and the panel shows it.
TEST(AttributeEditor, RefusedAnswerShowsPreviousText) {
  EditorRun r(screenBlock(), acceptItems(4) + "PUR{Enter}");
  EXPECT_FALSE(r.edit());
  EXPECT_EQ(r.at(23, 8, 5), "WHITE");
  EXPECT_EQ(r.attr(23, 8), 0x2F);
  // The cursor is back on the first letter of the colour, right after the seven characters of \"
  // COLOR:\", and not behind the refused text.
  EXPECT_EQ(r.screen().cursor().column, 8);
}

TEST(AttributeEditor, SpecificationEntry) {
  struct Case {
    const char* name;
    int length;
    Text format, stored;
    int autoDuplicate;
    std::string typed;
    Text specs;
    int step, autoDuplicateAfter;
    bool inFormatEntry;
  };
  // The runs are 2, 1, 2, 1 and 4 characters, ten in all, which is the picture a date calculation
  // asks for.
  const Text date = "%N$L%N$L'N";     // NNLNNLNNNN
  // Differs only in the first run, three instead of two, which makes eleven characters.
  const Text notDate = "&N$L%N$L'N";  // NNNLNNLNNNN
  // The step is 1 where no calculation was stored before, 0 where COMPUTE or TALLY takes the place
  // of one, and -1 where a value list or COMPUTE-DATE does. COMPUTE and TALLY also clear
  // AUTO-DUPLICATE; the other two leave it. A single value is set right in the field's length: 5
  // in a field of six becomes five blanks and the 5. {Del*70} empties the whole entry, so nothing
  // of the old text is left behind the new one.
  const Case cases[] = {
      {"blanks after the text are dropped", 2, "", "", 0, "AB/CD   {Enter}", "AB/CD", 1, 0, false},
      {"underscore first clears", 2, "", "AB/CD", 0, "_{Enter}", "", 1, 0, false},
      {"deleted text clears", 2, "", "AB", 0, "{Del*2}{Enter}", "", 1, 0, false},
      {"calculation replaced by calculation", 6, ")Q", "COMPUTE #2 + 1", 1, "{Del*70}COMPUTE #2 + 2{Enter}",
       "COMPUTE #2 + 2", 0, 0, false},
      {"calculation replaced by a tally", 6, ")Q", "COMPUTE #2 + 1", 1, "{Del*70}TALLY #2{Enter}", "TALLY #2", 0, 0,
       false},
      {"calculation replaced by a value list", 6, ")Q", "TALLY #2", 1, "{Del*70}5{Enter}", "     5", -1, 1, false},
      {"date calculation replaced by date calculation", 10, date, "COMPUTE-DATE #2 + 1", 1,
       "{Del*70}COMPUTE-DATE #2 + 5{Enter}", "COMPUTE-DATE #2 + 5", -1, 1, false},
      {"date calculation needs a ten-character picture", 6, ")L", "", 0, "COMPUTE-DATE #2 + 5{Enter}", "", 1, 0, true},
      {"date calculation needs a date picture", 11, notDate, "", 0, "COMPUTE-DATE #2 + 5{Enter}", "COMPUTE-DATE #2 + 5",
       1, 0, true},
  };
  for (const Case& c : cases) {
    SharedBlock b = standardBlock();
    addField(b, 1, 3, 5, c.length, "NAME:", c.format);
    // Gives the calculations above a field #2 to refer to.
    addField(b, 2, 4, 5, 6, "PRICE:", ")Q");
    b.FieldSpecs(1) = c.stored;
    fieldView(b, 1).autoDuplicate() = c.autoDuplicate;
    b.EditMode = 2;
    EditorRun r(b, acceptItems(8) + c.typed);
    EXPECT_FALSE(r.edit()) << c.name;
    EXPECT_EQ(r.h.b.FieldSpecs(1), c.specs) << c.name << "\n" << snapshot(r.screen());
    EXPECT_EQ(r.spec.state.CalcCountStep, c.step) << c.name;
    EXPECT_EQ(fieldView(r.h.b, 1).autoDuplicate(), c.autoDuplicateAfter) << c.name;
    // A date calculation on a field without a date picture opens the picture entry, whose prompt
    // then stands where FIELD NO was.
    EXPECT_EQ(r.at(22, 2, 13) == "ENTER FORMAT:", c.inFormatEntry) << c.name << "\n" << snapshot(r.screen());
  }
}

// The date picture, once entered, leads on to READ/WRITE.
TEST(AttributeEditor, DatePictureEntryGoesOnWithReadWrite) {
  SharedBlock b = standardBlock();
  addField(b, 1, 3, 5, 10, "DATE:");
  // The ten letters fill the picture entry to its end, so it closes without an Enter.
  EditorRun r(b, acceptItems(8) + "COMPUTE-DATE #1 + 5{Enter}" + "NNLNNLNNNN");
  EXPECT_FALSE(r.edit());
  EXPECT_EQ(r.h.b.FieldFormat(1), "%N$L%N$L'N");
  EXPECT_EQ(r.ed.AttributeItem, 3);
  // The calculation that led to the picture entry is not kept: the field has its date picture now,
  // but no specification.
  EXPECT_EQ(r.h.b.FieldSpecs(1), "");
}

SharedBlock orderBlock() {
  SharedBlock b = standardBlock();
  const char* labels[] = {"CUSTOMER:", "ORDER NO:", "DATE:", "ITEM:", "COUNT:", "PRICE:", "TOTAL:"};
  // Rows 4, 6 and so on to 16. Fields 1 to 4 are eight long without a picture, fields 5 to 7 six
  // long with a picture of their own, for use in calculations.
  for (int f = 1; f <= 7; ++f) addField(b, f, 2 + 2 * f, 5, f >= 5 ? 6 : 8, labels[f - 1], f >= 5 ? ")Q" : "");
  return b;
}

TEST(AttributeEditor, TypicalRequestComputesAndFinishes) {
  // SPECS ends field 7, the last one, so the editor goes round to field 1 and the End is pressed
  // there.
  EditorRun r(orderBlock(), " 7" + acceptItems(8) + "COMPUTE #6 + 10{Enter}{End}");
  EXPECT_EQ(r.startUp(), "C:\\GEN\\SALES\\QUINTEL") << snapshot(r.screen());
  const SharedBlock& b = r.h.b;
  EXPECT_EQ(b.DesignStatus, "4");
  EXPECT_EQ(b.FieldSpecs(7), "COMPUTE #6 + 10");
  EXPECT_EQ(b.FieldSpecCode(3, 1, 7), 1001);
  EXPECT_EQ(r.spec.state.CalcCounter, 2);
  EXPECT_EQ(fieldView(b, 1).key(), 1);  // the first input field became the key
  // No W was typed for this field: when it became the key at the finish, its access went from the
  // default READ (1) to WRITE (2).
  EXPECT_EQ(fieldView(b, 1).access(), 2);
  // The hint bar is left empty.
  EXPECT_EQ(r.row(25), padded(""));
  EXPECT_EQ(r.attr(25, 40), 0x70);
}

TEST(AttributeEditor, SpecificationErrorKeepsTheField) {
  SharedBlock b = orderBlock();
  b.EditMode = 2;
  // The first key after the error only brings up the example on row 24, with the message still
  // standing; the second, in the next run, returns to FIELD NO of the same field.
  EditorRun shown(b, " 7" + acceptItems(8) + "COMPUTE #0 + 10{Enter}a");
  EXPECT_FALSE(shown.edit());
  EXPECT_EQ(shown.at(22, 2, 3), "17-") << snapshot(shown.screen());
  EXPECT_EQ(shown.at(24, 2, 9), "EXAMPLE: ");

  EditorRun back(b, " 7" + acceptItems(8) + "COMPUTE #0 + 10{Enter}ab");
  EXPECT_FALSE(back.edit());
  EXPECT_EQ(back.ed.CurrentField, 7);
  EXPECT_EQ(back.ed.AttributeItem, 1);
  EXPECT_EQ(back.at(22, 2, 9), "FIELD NO:");
}

TEST(AttributeEditor, TooManySpecificationsMessage) {
  SharedBlock b = screenBlock();
  b.FeatureLevels(10) = 2;  // the long text is not offered for editing
  b.FieldFormat(1) = "$N$L'N";
  // The picture's 6 characters and these 105 make 111, one more than the 110 allowed.
  b.FieldSpecs(1) = std::string(105, 'A');
  // Without the SPECS item, AUTO-DUPLICATE is the last of the field. The length is checked on
  // leaving it, so a text that was never offered for editing is still refused.
  EditorRun shown(b, acceptItems(8));
  EXPECT_FALSE(shown.edit());
  EXPECT_EQ(shown.row(22), padded(" 79-TOO MANY EDIT SPECIFICATIONS FOR FIELD 1  PLEASE SIMPLIFY"));
  EXPECT_EQ(shown.at(23, 5, 26), ", PRESS ANY KEY TO PROCEED");

  EditorRun back(b, acceptItems(8) + "x");
  EXPECT_FALSE(back.edit());
  EXPECT_EQ(back.ed.CurrentField, 1);
  EXPECT_EQ(back.ed.AttributeItem, 1);

  b.FieldSpecs(1) = std::string(104, 'A');  // 110 together is allowed
  EditorRun fits(b, acceptItems(8));
  EXPECT_FALSE(fits.edit());
  EXPECT_EQ(fits.ed.CurrentField, 2);
}

TEST(AttributeEditor, KeyTooLongReturnsToFieldOne) {
  SharedBlock b = standardBlock();
  addField(b, 1, 3, 5, 50, "A:");
  addField(b, 2, 4, 5, 35, "B:");
  // Only field 2 is marked. The finish makes field 1 part of the key as well, and 50 + 35 = 85 is
  // 5 over the limit of 80.
  fieldView(b, 2).key() = 1;
  EditorRun shown(b, " 2{End}");
  EXPECT_FALSE(shown.edit());
  EXPECT_EQ(shown.row(22), padded(" 80-TOTAL LENGTH OF  KEY FIELDS EXCEED 80  BY  5 , PRESS ANY KEY TO PROCEED"));
  EXPECT_EQ(fieldView(shown.h.b, 1).key(), 1);
  // The finish replaces the flag with the field's starting position in the whole key: field 1
  // takes 1 to 50, so field 2 starts at 51.
  EXPECT_EQ(fieldView(shown.h.b, 2).key(), 51);

  EditorRun back(b, " 2{End}x");
  EXPECT_FALSE(back.edit());
  EXPECT_EQ(back.ed.CurrentField, 1);
  EXPECT_EQ(back.ed.AttributeItem, 1);

  // Taking the key flag off field 2 lets the editor finish.
  EditorRun done(b, " 2{End}x 2" + acceptItems(3) + "N{F2}");
  EXPECT_TRUE(done.edit()) << snapshot(done.screen());
  EXPECT_EQ(fieldView(done.h.b, 2).key(), 0);
}

TEST(AttributeEditor, HelpPagesByItem) {
  struct Case {
    std::string keys;
    Text page;
  };
  // Neighbouring items share a page: READ/WRITE and COLOR have 1.04.3, INTENSITY and
  // AUTO-DUPLICATE 1.04.4. The picture entry shows the general page 1.04, not the 1.04.2 of the
  // FORMAT item it was opened from.
  const Case cases[] = {
      {"{F4}", "1.04"},
      {acceptItems(1) + "{F4}", "1.04.2"},
      {acceptItems(2) + "{F4}", "1.04.3"},
      {acceptItems(4) + "{F4}", "1.04.3"},
      {acceptItems(5) + "{F4}", "1.04.4"},
      {acceptItems(7) + "{F4}", "1.04.4"},
      {acceptItems(8) + "{F4}", "1.04.5"},
      {acceptItems(1) + "Y{F4}", "1.04"},  // in the picture entry
      {" 3{F4}", "1.04"},
  };
  for (const Case& c : cases) {
    SharedBlock b = screenBlock();
    // Needed for F4 to ask for help; without it the key counts as Enter, as ItemOrderAndSkips
    // shows.
    b.HelpEnabled = 1;
    EditorRun r(b, c.keys);
    EXPECT_FALSE(r.edit()) << c.keys;
    // An assertion that stops the test, because the next line reads the first page and there would
    // be none.
    ASSERT_EQ(r.helpPages.size(), 1u) << c.keys;
    EXPECT_EQ(r.helpPages[0], c.page) << c.keys;
    // The editor starts again from field 1.
    EXPECT_EQ(r.ed.CurrentField, 1) << c.keys;
    EXPECT_EQ(r.ed.AttributeItem, 1) << c.keys;
  }
}

TEST(AttributeEditor, NotePadReturnsToThePanel) {
  for (const std::string& keys : std::vector<std::string>{acceptItems(2) + "{Alt+F4}", acceptItems(1) + "Y{Alt+F4}"}) {
    EditorRun r(screenBlock(), " 3" + keys);
    EXPECT_FALSE(r.edit()) << keys;
    EXPECT_EQ(r.notes, 1) << keys;
    // Unlike help, which starts again at field 1, the note pad comes back to the field it was
    // called from, though to its first item.
    EXPECT_EQ(r.ed.CurrentField, 3) << keys;
    EXPECT_EQ(r.ed.AttributeItem, 1) << keys;
    // Leaving from inside the picture entry does not alter the picture: still four L's.
    EXPECT_EQ(r.h.b.FieldFormat(3), "'L") << keys;
  }
}

TEST(AttributeEditor, AbortQuestion) {
  // "N" starts the editor afresh, keeping what was edited; "Y" ends the run.
  EditorRun no(screenBlock(), acceptItems(2) + "W{Enter}{F3}N");
  EXPECT_FALSE(no.edit());
  EXPECT_EQ(fieldView(no.h.b, 1).access(), 2);
  EXPECT_EQ(no.ed.CurrentField, 1);
  EXPECT_EQ(no.ed.AttributeItem, 1);
  EXPECT_EQ(no.at(22, 2, 9), "FIELD NO:");

  EditorRun yes(screenBlock(), " 3" + acceptItems(2) + "W{Enter}{F3}y");
  EXPECT_EQ(yes.startUp(), "C:\\GEN\\SALES\\QUINTEL");
  // The path returned is the same as after a normal finish; only the status E tells the two apart.
  // What was answered before the abort stays in the block.
  EXPECT_EQ(yes.h.b.DesignStatus, "E");
  EXPECT_EQ(fieldView(yes.h.b, 3).access(), 2);
}

TEST(AttributeEditor, FinishKeys) {
  // Both keys must finish from FIELD NO and from inside the picture entry, and End from SPECS too.
  const std::vector<std::string> finishes = {"{End}", "{F2}", acceptItems(8) + "{End}", acceptItems(1) + "Y{End}",
                                             acceptItems(1) + "Y{F2}"};
  for (const std::string& keys : finishes) {
    SharedBlock b = screenBlock();
    b.KeyLocked = 1;
    EditorRun r(b, keys);
    EXPECT_EQ(r.startUp(), "C:\\GEN\\SALES\\QUINTEL") << keys;
    // A block that comes in with KeyLocked set leaves with status 3 instead of 4 and with the lock
    // cleared. Its first field is not made the key either, as it is in an unlocked block.
    EXPECT_EQ(r.h.b.DesignStatus, "3") << keys;
    EXPECT_EQ(r.h.b.KeyLocked, 0) << keys;
    EXPECT_EQ(fieldView(r.h.b, 1).key(), 0) << keys;
  }
}

TEST(AttributeEditor, ScreenWithoutFieldsFinishesAtOnce) {
  // No keys are scripted: with no field to edit the run must end without waiting for one.
  EditorRun r(standardBlock());
  EXPECT_EQ(r.startUp(), "C:\\GEN\\SALES\\QUINTEL");
  EXPECT_EQ(r.h.b.DesignStatus, "4");
}

// Every repeated path reaches the help hook at the same stack depth when no
// re-entry recursed.
TEST(AttributeEditor, RepeatedReentriesDoNotDeepenTheStack) {
  SharedBlock b = screenBlock();
  b.HelpEnabled = 1;
  std::string keys;
  // Each round takes four ways back into the editor: a declined abort, F1, the note pad and help.
  // If one of them called the editor from within itself, every round would add a frame.
  for (int i = 0; i < 2000; ++i)
    keys +=
        "{F3}N"
        "{Enter}{F1}"
        "{Alt+F4}"
        "{F4}";                                           // help at FIELD NO
  for (int i = 0; i < 1000; ++i) keys += "{Enter}Y{F4}";  // help in the picture entry
  for (int i = 0; i < 1000; ++i) keys += "{F3}{F4}N";     // help at the abort question
  keys += "{End}";
  EditorRun r(b, keys);
  // Per path (the calls come in three runs): lowest and highest address.
  std::map<int, std::pair<std::uintptr_t, std::uintptr_t>> depth;
  int calls = 0;
  r.h.v.hooks.showHelp = [&](const Text&) {
    // The address of a local variable stands for the stack depth; volatile keeps it a real object
    // in memory.
    volatile char here = 0;
    auto at = reinterpret_cast<std::uintptr_t>(&here);
    // Calls 0 to 1999 come from the first loop, 2000 to 2999 from the picture entry and the rest
    // from the abort question. They are kept apart because each path may reach the hook at a depth
    // of its own.
    int path = calls < 2000 ? 1 : calls < 3000 ? 2 : 3;
    ++calls;
    // The first call of a path sets both ends of its range to the same address; later calls can
    // only widen it.
    auto [it, fresh] = depth.try_emplace(path, at, at);
    it->second.first = std::min(it->second.first, at);
    it->second.second = std::max(it->second.second, at);
  };
  EXPECT_EQ(r.startUp(), "C:\\GEN\\SALES\\QUINTEL");
  EXPECT_EQ(r.h.b.DesignStatus, "4");
  EXPECT_EQ(r.notes, 2000);
  EXPECT_EQ(calls, 4000);
  // A spread of zero means that the last call of a path stood exactly as deep as its first, after
  // a thousand rounds or more.
  for (const auto& [path, range] : depth) EXPECT_EQ(range.second - range.first, 0u) << "path " << path;
}

}  // namespace
}  // namespace varnok
