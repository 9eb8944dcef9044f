// The layout rules of a form: its COLUMN rows form one block, HEADER fields
// lie above it and TOTAL fields below it, and no HEADER field lies below a
// TOTAL field. The check reads the items of the shared block and computes
// their sections: text lines inside the block (and the "SKIP"/"UNDER" lines
// right below it) join the block even when a rule then fails, and, when
// every rule holds, the fields without a section get one by their row. The
// designer stores those sections (apply); the tools only look at them.
#pragma once
#include <vector>

#include "frame/diagnostic.hpp"
#include "platform/text.hpp"

namespace varnok {

struct SharedBlock;

// One broken rule: 82 (a field in the COLUMN rows is not a COLUMN field),
// 83 (a HEADER field not above the block), 84 (a TOTAL field not below it)
// with the offending item, or 85 (a HEADER field not above every TOTAL
// field), which names no item.
struct LayoutFinding {
  int rule = 0;
  int item = 0;
  bool operator==(const LayoutFinding&) const = default;
};

// The message of a broken rule as the designer shows it (object "form",
// place the item or "layout"): its first row and, for rules 83 and 84, the
// row below it.
Diagnostic layoutMessage(const SharedBlock& b, const LayoutFinding& finding);

class LayoutCheck {
 public:
  // Checks the form in the block; the broken rules come out in `findings`
  // in the order they are to be shown, the sections the check gives in
  // `sections`. The block is not changed.
  void run(const SharedBlock& b);
  // Stores the sections the check gave into the block's items.
  void apply(SharedBlock& b) const;

  int ColumnFirst = 0;  // first and last row of the COLUMN block, 0: none
  int ColumnLast = 0;
  int LastHeaderRow = 0;     // 0: no HEADER field
  int FirstTotalRow = 1000;  // 1000: no TOTAL field
  std::vector<LayoutFinding> findings;
  std::vector<int> sections;  // item f's section at f - 1, as the check leaves it

 private:
  int& sectionOf(int f) { return sections.at(static_cast<size_t>(f - 1)); }
  int sectionOf(int f) const { return sections.at(static_cast<size_t>(f - 1)); }
  void findColumnBlock(const SharedBlock& b);
  void joinBlock(const SharedBlock& b);
  void checkSections(const SharedBlock& b);
  void giveSections(const SharedBlock& b);
};

}  // namespace varnok
