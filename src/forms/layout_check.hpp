// The layout rules of a form: its COLUMN rows form one block, HEADER fields
// lie above it and TOTAL fields below it, and no HEADER field lies below a
// TOTAL field. The check works on the items of the shared block: it puts
// text lines inside the block (and the "SKIP"/"UNDER" lines right below it)
// into the block even when a rule then fails, and, when every rule holds,
// gives the fields without a section one by their row.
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
  // in the order they are to be shown.
  void run(SharedBlock& b);

  int ColumnFirst = 0;  // first and last row of the COLUMN block, 0: none
  int ColumnLast = 0;
  int LastHeaderRow = 0;     // 0: no HEADER field
  int FirstTotalRow = 1000;  // 1000: no TOTAL field
  std::vector<LayoutFinding> findings;

 private:
  void findColumnBlock(const SharedBlock& b);
  void joinBlock(SharedBlock& b);
  void checkSections(const SharedBlock& b);
  void giveSections(SharedBlock& b) const;
};

}  // namespace varnok
