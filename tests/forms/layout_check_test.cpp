/*
 * Builds small forms out of short item lists and puts them through the layout check in two stages.
 * A run works out the findings and the sections without touching the block, and apply then writes
 * the sections into it. The table of cases gives both results for each form, so one loop covers
 * the rules, the section given to fields that have none, and the lines that join a COLUMN block.
 */
#include "forms/layout_check.hpp"

#include <gtest/gtest.h>

#include "form_run.hpp"
#include "platform/field_view.hpp"

namespace varnok {
namespace {

using testing::addField;
using testing::formBlock;

// An item of a small form: its row, input length (0: a text line), section
// and label.
struct Item {
  int row, length, section;
  std::string label = "F";
};

// Field numbers start at 1 and follow the order of the list, so item i of a case is field i + 1.
// Order matters apart from the rows, because some cases list a lower row first. Every field starts
// in column 5, even where two share a row.
SharedBlock formOf(const std::vector<Item>& items) {
  SharedBlock b = formBlock();
  int f = 0;
  for (const Item& i : items) {
    addField(b, ++f, i.row, 5, i.length, i.label);
    fieldView(b, f).sectionCode() = i.section;
  }
  return b;
}

// Sections: 0 none, 1 HEADER, 2 COLUMN, 3 TOTAL; a text line has length 0.
TEST(LayoutCheck, RulesAndTheSectionsGivenAtTheEnd) {
  struct Case {
    const char* what;
    std::vector<Item> items;
    // Each pair is a message number and the 1-based item it points at. Message 85 comes with 0
    // instead of an item.
    std::vector<LayoutFinding> findings;
    std::vector<int> sections;  // afterwards, item by item
  };
  // In the second case HEADER stands on rows 2 and 3, so row 3 decides: row 1 becomes 1, rows 4
  // and 5 become 3. Once there are findings, fields outside the block keep 0, as row 9 does in the
  // case with every rule.
  const Case cases[] = {
      {"no sections at all", {{2, 4, 0}, {9, 4, 0}}, {}, {0, 0}},
      {"by the last HEADER row", {{2, 4, 1}, {4, 4, 0}, {1, 4, 0}, {5, 4, 0}, {3, 4, 1}}, {}, {1, 3, 1, 3, 1}},
      {"on the last HEADER row itself", {{3, 4, 1}, {3, 9, 0}, {4, 4, 0}}, {}, {1, 1, 3}},
      {"by the first TOTAL row", {{8, 4, 3}, {7, 4, 0}, {8, 4, 0}, {9, 4, 0}}, {}, {3, 1, 3, 3}},
      {"around a COLUMN block", {{2, 4, 0}, {5, 4, 2}, {6, 4, 2}, {9, 4, 0}, {4, 4, 1}}, {}, {1, 2, 2, 3, 1}},
      {"text lines in the block join it", {{5, 4, 2}, {6, 0, 0, "-----"}, {7, 4, 2}}, {}, {2, 2, 2}},
      {"SKIP and UNDER lines below the block, in item order",
       {{5, 4, 2}, {6, 0, 0, "SKIP"}, {7, 0, 0, "UNDERLINE"}, {9, 4, 0}},
       {},
       {2, 2, 2, 3}},
      {"a trailer line that comes first in item order stays out",
       {{7, 0, 0, "SKIP"}, {5, 4, 2}, {6, 0, 0, "SKIP"}, {9, 4, 0}},
       {},
       {0, 2, 2, 3}},
      {"a trailer line not right below stays out", {{5, 4, 2}, {7, 0, 0, "SKIP"}, {8, 4, 0}}, {}, {2, 0, 3}},
      {"the block starts at the first COLUMN item in item order",
       {{6, 4, 2}, {4, 4, 2}, {5, 4, 3}},
       {{84, 3}},
       {2, 2, 3}},
      {"a field without a section inside the block", {{5, 4, 2}, {6, 4, 0}, {7, 4, 2}}, {{82, 2}}, {2, 0, 2}},
      {"a HEADER field on the first COLUMN row", {{5, 4, 2}, {5, 4, 1}, {6, 4, 2}}, {{82, 2}, {83, 2}}, {2, 1, 2}},
      {"a HEADER field below the block", {{5, 4, 2}, {9, 4, 1}}, {{83, 2}}, {2, 1}},
      {"a TOTAL field on the last COLUMN row", {{5, 4, 2}, {6, 4, 2}, {6, 4, 3}}, {{82, 3}, {84, 3}}, {2, 2, 3}},
      {"a TOTAL field above the block", {{2, 4, 3}, {5, 4, 2}}, {{84, 1}}, {3, 2}},
      {"a HEADER field below a TOTAL field", {{3, 4, 3}, {6, 4, 1}, {8, 4, 0}}, {{85, 0}}, {3, 1, 0}},
      {"a HEADER and a TOTAL field on one row", {{4, 4, 1}, {4, 4, 3}}, {{85, 0}}, {1, 3}},
      {"every rule, the block's changes kept",
       {{5, 4, 2}, {5, 4, 3}, {6, 0, 0, "SKIP"}, {8, 4, 1}, {2, 4, 3}, {9, 4, 0}},
       {{82, 2}, {84, 2}, {83, 4}, {84, 5}},
       {2, 3, 2, 1, 3, 0}},
      {"no items", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SharedBlock b = formOf(c.items);
    const SharedBlock before = b;
    LayoutCheck check;
    check.run(b);
    EXPECT_EQ(check.findings, c.findings);
    // The check computes the sections; only apply stores them.
    EXPECT_EQ(b.FieldTable, before.FieldTable);
    check.apply(b);
    for (size_t i = 0; i < c.sections.size(); ++i)
      EXPECT_EQ(fieldView(b, static_cast<int>(i) + 1).sectionCode(), c.sections[i]) << "item " << i + 1;
  }
}

}  // namespace
}  // namespace varnok
