#include "attributes/picture_format.hpp"

#include <gtest/gtest.h>

#include "editor_run.hpp"

namespace varnok {
namespace {

using testing::addField;
using testing::EditorRun;
using testing::snapshot;
using testing::standardBlock;

// One input field of `length` at row 3, column 5, label "NAME:" (input area
// from column 10), with a second field to move on to.
SharedBlock pictureBlock(int length, const Text& format = "", const Text& specs = "") {
  SharedBlock b = standardBlock();
  addField(b, 1, 3, 5, length, "NAME:", format);
  addField(b, 2, 5, 5, 3, "NO:");
  b.FieldSpecs(1) = specs;
  return b;
}

// The encoder alone, on the text the entry hands it. Run counts are the
// character count + 35: '#' 0, '$' 1, '%' 2, '&' 3, '\'' 4, '(' 5, ')' 6.
TEST(PictureCode, Encoding) {
  using Kind = PictureCode::Kind;
  struct Case {
    const char* name;
    Text typed;
    int length;
    Kind kind;
    Text code, picture;
  };
  const Case cases[] = {
      {"runs", "NNALLB", 6, Kind::Code, "%N$A%L$B", ""},
      {"blanks and underscores are one L run", "N _ _N", 6, Kind::Code, "$N'L$N", ""},
      {"positions beyond the typed text are L", "NN", 6, Kind::Code, "%N'L", ""},
      {"E anywhere erases", "NNE", 6, Kind::Erase, "", ""},
      {"E wins over a quantity letter", "QE", 6, Kind::Erase, "", ""},
      {"first quantity letter: places after the point", "QQQ.QQ", 6, Kind::Code, "%Q", ""},
      {"point in the last position: no places", "QQQQQ.", 6, Kind::Code, ")Q", ""},
      {"other quantity letter covers the field", "NNI___", 6, Kind::Code, ")I", ""},
      // Rejected: the picture as it is shown again, underscores read before
      // the mark turned into blanks, those after it kept.
      {"unknown mark", "N_?_NN", 6, Kind::Rejected, "", "N ?_NN"},
      {"lower case is not translated here", "nn", 2, Kind::Rejected, "", "nn"},
      {"nothing typed", "", 6, Kind::Rejected, "", ""},
  };
  for (const Case& c : cases) {
    const PictureCode r = encodePicture(c.typed, c.length, "QI$");
    EXPECT_EQ(r.kind, c.kind) << c.name;
    EXPECT_EQ(r.code, c.code) << c.name;
    EXPECT_EQ(r.picture, c.picture) << c.name;
  }
}

// Keys from FIELD NO into the picture entry.
const std::string kIntoEntry = "{Enter}Y";

TEST(PictureFormat, ShownOverTheInputArea) {
  struct Case {
    int length;
    Text code, shown, stored;
  };
  const Case cases[] = {
      {11, "&N$L%N$L'N", "NNNLNNLNNNN", "&N$L%N$L'N"},
      {7, "%Q", "QQQQ.QQ", "%Q"},  // two decimal places
      {7, "*Q", "QQQQQQQ", "*Q"},  // no decimal point
      {5, "$I", "IIIII", "$I"},    // other quantity letters cover the field
      {6, "", "LLLLLL", ")L"},     // no picture: L over the whole field, stored
      {10, "%N$L%N$L'N", "NNLNNLNNNN", "%N$L%N$L'N"},
  };
  for (const Case& c : cases) {
    EditorRun r(pictureBlock(c.length, c.code));
    EXPECT_FALSE(r.edit());
    EXPECT_EQ(r.at(3, 10, c.length), c.shown) << c.code;
    EXPECT_EQ(r.attr(3, 10), 0x07) << c.code;
    EXPECT_EQ(r.h.b.FieldFormat(1), c.stored) << c.code;
  }
}

TEST(PictureFormat, PromptAndExample) {
  EditorRun r(pictureBlock(6), kIntoEntry);
  EXPECT_FALSE(r.edit());
  EXPECT_EQ(r.at(22, 2, 78), "ENTER FORMAT: L-ALL, A-ALPHA, N-NUMERIC, B-BOTH(AN), Q[I,$]-QUANTITY, E-ERASE ");
  EXPECT_EQ(r.attr(22, 2), 0x2F);
  EXPECT_EQ(r.at(23, 2, 78), std::string(78, ' '));
  EXPECT_EQ(r.at(24, 2, 70), " Example:  SSN#:NNNLNNLNNNN  Such as 111-22-3333,  or  SALARY:$$$$$$$$");
  EXPECT_EQ(r.attr(24, 2), 0x07);
  EXPECT_EQ(r.screen().cursor().row, 3);
  EXPECT_EQ(r.screen().cursor().column, 10);
}

TEST(PictureFormat, EnteredPictureCodes) {
  struct Case {
    const char* name;
    int length;
    Text before;
    std::string keys;
    Text code;
  };
  const Case cases[] = {
      {"runs", 11, "", "NNNLNNLNNNN", "&N$L%N$L'N"},
      {"decimal quantity", 7, "", "QQQQ.QQ", "%Q"},
      {"quantity without a point", 7, "", "Q{Enter}", "*Q"},
      {"quantity with the point first", 7, "", "....Q..", ")Q"},
      {"quantity with the point last", 7, "", "QQQQQQ.", "*Q"},
      {"underscores become L", 5, "", "NN___", "%N&L"},
      {"blanks become L", 6, "", "NN    ", "%N'L"},
      {"all erased to underscores", 6, "%N'L", "{Del*6}{Enter}", ")L"},
      {"untouched positions keep the old picture", 6, "", "NN{Enter}", "%N'L"},
      {"lower case is translated", 6, "", "nn{Enter}", "%N'L"},
      {"runs of every letter", 6, "%N'L", "ABBN{Enter}", "$A%B$N%L"},
      {"second quantity letter wins over runs", 6, "", "NNI{Enter}", ")I"},
      {"third quantity letter", 6, "", "NA${Enter}", ")$"},
      {"first quantity letter anywhere", 6, "", "NQ{Enter}", ")Q"},
  };
  for (const Case& c : cases) {
    // F2 on READ/WRITE finishes, so that EditMode is seen outside any entry.
    EditorRun r(pictureBlock(c.length, c.before, "AB"), kIntoEntry + c.keys + "{F2}");
    EXPECT_TRUE(r.edit()) << c.name << "\n" << snapshot(r.screen());
    EXPECT_EQ(r.h.b.FieldFormat(1), c.code) << c.name << "\n" << snapshot(r.screen());
    EXPECT_EQ(r.h.b.FieldSpecs(1), "AB") << c.name;
    EXPECT_EQ(r.ed.AttributeItem, 3) << c.name;  // back in the panel, on READ/WRITE
    EXPECT_EQ(r.h.b.EditMode, 2) << c.name;
  }
}

TEST(PictureFormat, EraseAnywhereClearsPictureAndSpecs) {
  for (const std::string keys : {"E{Enter}", "NNE{Enter}", "e{Enter}"}) {
    EditorRun r(pictureBlock(6, "%N'L", "12/34"), kIntoEntry + keys);
    EXPECT_FALSE(r.edit()) << keys;
    EXPECT_EQ(r.h.b.FieldFormat(1), "") << keys;
    EXPECT_EQ(r.h.b.FieldSpecs(1), "") << keys;
    EXPECT_EQ(r.at(3, 10, 6), "______") << keys;
    EXPECT_EQ(r.ed.AttributeItem, 3) << keys;
  }
  // The next visit shows L over the whole field again.
  EditorRun again(pictureBlock(6, "%N'L"), kIntoEntry +
                                               "E{Enter}{F1}"
                                               " 2{Enter}{F1} 1");
  EXPECT_FALSE(again.edit());
  EXPECT_EQ(again.ed.CurrentField, 1);
  EXPECT_EQ(again.at(3, 10, 6), "LLLLLL");
  EXPECT_EQ(again.h.b.FieldFormat(1), ")L");
}

TEST(PictureFormat, WrongPictureBlinksAndIsEditedAgain) {
  for (const std::string keys : {"NX{Enter}", "NNNX{Enter}", "NN-{Enter}"}) {
    SharedBlock b = pictureBlock(6, "%N'L", "12");
    b.EditMode = 0;
    EditorRun r(b, kIntoEntry + keys);
    EXPECT_FALSE(r.edit()) << keys;
    EXPECT_EQ(r.h.b.FieldFormat(1), "%N'L") << keys;  // nothing stored
    EXPECT_EQ(r.h.b.FieldSpecs(1), "12") << keys;
    for (int c = 10; c <= 15; ++c) EXPECT_EQ(r.attr(3, c), 0x8F) << keys << " column " << c;
    EXPECT_EQ(r.screen().cursor().row, 3) << keys;
    EXPECT_EQ(r.screen().cursor().column, 10) << keys;
    EXPECT_EQ(r.at(22, 2, 13), "ENTER FORMAT:") << keys;
  }
  // The refused picture is what is edited next; typed characters are not blinking.
  EditorRun r(pictureBlock(6, "%N'L"), kIntoEntry +
                                           "NNX{Enter}"
                                           "NNN{Enter}");
  EXPECT_FALSE(r.edit());
  EXPECT_EQ(r.h.b.FieldFormat(1), "&N&L");
  EXPECT_EQ(r.attr(3, 10), 0x07);
  EXPECT_EQ(r.attr(3, 14), 0x8F);  // not retyped
}

TEST(PictureFormat, KeysInTheEntry) {
  // F1: back to the panel from FIELD NO, nothing stored.
  EditorRun f1(pictureBlock(6, "%N'L"), kIntoEntry + "AA{F1}");
  EXPECT_FALSE(f1.edit());
  EXPECT_EQ(f1.h.b.FieldFormat(1), "%N'L");
  EXPECT_EQ(f1.ed.AttributeItem, 1);
  EXPECT_EQ(f1.at(22, 2, 9), "FIELD NO:");

  // Left on the first position: the entry starts over with the picture it had.
  EditorRun back(pictureBlock(6, "%N'L"), kIntoEntry + "A{Left}{Left}");
  EXPECT_FALSE(back.edit());
  EXPECT_EQ(back.at(3, 10, 6), "NNLLLL");
  EXPECT_EQ(back.at(22, 2, 13), "ENTER FORMAT:");
  EXPECT_EQ(back.h.b.FieldFormat(1), "%N'L");

  // F3: the abort question; "N" starts the editor again.
  EditorRun abort(pictureBlock(6), kIntoEntry + "{F3}");
  EXPECT_FALSE(abort.edit());
  EXPECT_EQ(abort.at(22, 2, 43), "DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)");

  // F4 without help pages is an ordinary end of the entry.
  EditorRun noHelp(pictureBlock(6), kIntoEntry + "N{F4}");
  EXPECT_FALSE(noHelp.edit());
  EXPECT_EQ(noHelp.h.b.FieldFormat(1), "$N(L");
  EXPECT_TRUE(noHelp.helpPages.empty());
}

}  // namespace
}  // namespace varnok
