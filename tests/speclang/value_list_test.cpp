// Value lists: items of the field's width with "/" and "-" between them,
// short items right-aligned for quantity fields, the character test against
// the picture; and which specifications are not checked at all.
#include <gtest/gtest.h>

#include "platform/field_view.hpp"
#include "spec_fixture.hpp"

namespace varnok::testing {
namespace {

const std::string kError96 = " 96-EDIT SPECS. OF FIELD 1  ARE INCORRECT/INCOMPATIBLE WITH FORMAT";

struct ListCase {
  int width;
  std::string format;
  std::string spec;
  std::string stored;  // the text afterwards
  bool accepted;
};

TEST(ValueList, ItemsSeparatorsRangesAndRewrites) {
  const ListCase cases[] = {
      // A text exactly as wide as the field is one item.
      {3, quantity(3), "1-5", "1-5", true},
      // Short last item of a quantity field: right-aligned.
      {2, quantity(2), "12/5", "12/ 5", true},
      {4, quantity(4), "   1/  22/3", "   1/  22/   3", true},
      // Items are counted, not found: the first item is "1/22".
      {4, quantity(4), "1/22/3", "1/22/   3", false},
      {2, run(2, 'N'), "12/5", "12/5", false},
      // Textual ranges.
      {2, run(2, 'A'), "ZZ-AA", "ZZ-AA", false},
      {2, run(2, 'A'), "AA-ZZ", "AA-ZZ", true},
      {1, "", "A-C-B", "A-C-B", false},
      {1, "", "A-B-C", "A-B-C", true},
      // A short second item of a text range is not compared, but a text
      // field takes no short item at all.
      {3, "", "ZZZ-A", "ZZZ-A", false},
      // Numeric ranges: the second item is padded before the comparison.
      {3, quantity(3), "100-50", "100- 50", false},
      {3, quantity(3), "  5-10", "  5- 10", true},
      {3, quantity(3), " 50-100", " 50-100", true},
      {3, quantity(3), "50-100", "50-100", false},
      {3, quantity(3), " 20- 10", " 20- 10", false},
      // Separators.
      {2, "", "AB/", "AB/", true},
      {2, "", "AB/CD-", "AB/CD-", true},
      {2, "", "ABC", "ABC", false},
      {2, "", "AB,CD", "AB,CD", false},
      // The picture, position by position.
      {2, run(2, 'A'), "A*", "A*", true},
      {2, run(2, 'A'), "Ab", "Ab", false},
      {2, run(2, 'L'), "ab", "ab", true},
      {3, run(3, 'B'), "A1 /Z9B", "A1 /Z9B", true},
      {3, run(3, 'B'), "A1-", "A1-", false},
      {2, run(2, 'N'), "12/3A", "12/3A", false},
      {2, run(2, 'N'), "1*", "1*", true},
      {4, quantity(4), "+1.5/-2  ", "+1.5/-2  ", true},
      {4, quantity(4), "1,50", "1,50", false},
      {2, quantity(2), "1*", "1*", false},
      {6, run(3, 'N') + run(3, 'A'), "123ABC/456XY ", "123ABC/456XY ", true},
      {6, run(3, 'N') + run(3, 'A'), "12AABC", "12AABC", false},
      // A quantity field wider than 16 rejects any list.
      {17, quantity(17), "1", std::string(16, ' ') + "1", false},
      {16, quantity(16), "1", std::string(15, ' ') + "1", true},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width) + " spec [" + c.spec + "]");
    SharedBlock b = standardBlock();
    b.EditMode = 2;
    addField(b, 1, 3, 2, c.width, "F1", c.format);
    SpecRun r(b);
    r.b().FieldSpecCode.fill(7);
    r.check(1, c.spec);
    EXPECT_EQ(r.b().FieldSpecs(1), c.stored);
    EXPECT_EQ(r.failed(), !c.accepted);
    EXPECT_EQ(r.promptRow(), c.accepted ? "" : kError96);
    EXPECT_EQ(r.codes(1), "0 0 0 0 0 0 ");
    EXPECT_EQ(r.h.keys.remaining(), 0u);
  }
}

TEST(ValueList, NothingToCheck) {
  struct Case {
    int width;
    std::string spec;
    int hideHidden;
    int editMode;
  };
  const Case cases[] = {
      {5, "", 0, 2},     // no specification
      {0, "ABC", 0, 2},  // a label without input area
      {0, "ASSIGN 'TOOLONG'", 0, 0},
      {-3, "AB", 0, 2},         // a broken length is no input area either
      {2, "COMPUTE #9", 1, 0},  // statements are skipped with hidden fields hidden
      {2, "ASSIGN 'ABC'", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec + " width " + std::to_string(c.width));
    SharedBlock b = standardBlock();
    b.EditMode = c.editMode;
    b.HideHidden = c.hideHidden;
    addField(b, 1, 3, 2, 5, "F1");
    fieldView(b, 1).inputLength() = c.width;
    SpecRun r(b);
    r.b().FieldSpecCode.fill(4);
    r.check(1, c.spec);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.codes(1), "0 0 0 0 0 0 ");
    EXPECT_EQ(r.b().FieldSpecs(1), c.spec);
  }
}

TEST(ValueList, HiddenFieldsHiddenStillChecksAValueList) {
  SharedBlock b = standardBlock();
  b.EditMode = 0;
  b.HideHidden = 1;
  addField(b, 1, 3, 2, 2, "F1");
  SpecRun r(b, "x");
  r.check(1, "ABC");
  EXPECT_TRUE(r.failed());
  EXPECT_EQ(r.promptRow(), kError96);
}

TEST(FormatCode, Expansion) {
  struct Case {
    int width;
    std::string code;
    int n;
    std::string expanded;
  };
  const Case cases[] = {
      {11, run(3, 'N') + run(1, 'L') + run(2, 'N') + run(1, 'L') + run(4, 'N'), 10, "NNNLNNLNNNN"},
      {11, run(3, 'N') + run(1, 'L') + run(2, 'N') + run(1, 'L') + run(4, 'N'), 4, "NNNL"},
      {8, datePicture8(), 10, "NNLNNLNN"},
      // A quantity code covers the field whatever its count (decimals).
      {7, quantity(2), 2, "QQQQQQQ"},
      {5, formatPair(5, '$'), 2, "$$$$$"},
      {5, "", 0, ""},
      // Nothing reaches past the 80 positions of the expansion.
      {90, quantity(90), 2, std::string(80, 'Q')},
      {90, run(50, 'N') + run(50, 'A'), 4, std::string(50, 'N') + std::string(30, 'A')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expanded);
    SharedBlock b = standardBlock();
    addField(b, 1, 3, 2, c.width, "F1", c.code);
    EXPECT_EQ(expandFormat(b, 1, c.n), c.expanded);
  }
}

}  // namespace
}  // namespace varnok::testing
