// The check of a whole screen without a screen, as a report or the demo's
// design menu calls it: each field with an input area, its messages or the
// number of the statement it compiled, and the block handed in untouched.
#include "program/batch_check.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/block_file.hpp"
#include "speclang/spec_fixture.hpp"

namespace varnok {

void PrintTo(const Diagnostic& d, std::ostream* os) {
  *os << d.object << ": " << d.place << ": " << d.number;
  for (const Text& line : d.lines) *os << " [" << line << "]";
}

namespace testing {
namespace {

TEST(CheckBlockSpecs, EachFieldsMessagesOrStatement) {
  SharedBlock b = calcBlock();
  b.EditMode = 2;  // the batch check takes the list presentation's settings whatever the block says
  b.FieldSpecs(1) = "COMPUTE #2 * #3";
  b.FieldSpecs(2) = "COMPUTE (#3";
  b.FieldSpecs(3) = "COMPUTE #1 + 1";
  b.FieldSpecs(4) = "COMPUTE-DATE #4 + 30";
  b.FieldSpecs(5) = "ABCDEF/12";
  b.FieldSpecs(7) = "LOOKUP CUSTNO IN FILE NOWHERE";
  MemoryFiles files;  // no SCREEN.ADM: the master is not found
  const std::string before = formatBlock(b);

  const std::vector<FieldCheck> checked = checkBlockSpecs(b, files);

  EXPECT_EQ(formatBlock(b), before);
  std::vector<int> fields;
  fields.reserve(checked.size());
  for (const FieldCheck& c : checked) fields.push_back(c.field);
  EXPECT_EQ(fields, (std::vector<int>{1, 2, 3, 4, 5, 7}));  // 6 is a label only
  const Text kExample = "EXAMPLE:   # field no. + costant   SUCH AS   #6 + 10 ";
  struct Expected {
    int statement;
    std::vector<Diagnostic> diagnostics;
  };
  const Expected expected[] = {
      {1, {}},
      {0, {{13, {"13-PARENTHESIS INEQUALITY, OR MORE THAN 10  SETS", kExample}, "screen", "field 2"}}},
      {0, {{12, {"12-FORMAT ERROR IN FIELD= 3 ,QTY", kExample}, "screen", "field 3"}}},
      {2, {}},  // numbered on from the last statement compiled
      {0, {{96, {"96-EDIT SPECS. OF FIELD 5  ARE INCORRECT/INCOMPATIBLE WITH FORMAT    "}, "screen", "field 5"}}},
      {0, {{19, {"19-EITHER CUSTNO OR C:NOWHERE  IS NOT FOUND (LOOKUP SPECS.)"}, "screen", "field 7"}}},
  };
  ASSERT_EQ(checked.size(), std::size(expected));
  for (size_t i = 0; i < checked.size(); ++i) {
    SCOPED_TRACE(checked[i].field);
    EXPECT_EQ(checked[i].result.statement, expected[i].statement);
    EXPECT_EQ(checked[i].result.diagnostics, expected[i].diagnostics);
  }
  EXPECT_TRUE(anyMessage(checked));
}

}  // namespace
}  // namespace testing
}  // namespace varnok
