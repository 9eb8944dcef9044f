/*
 * Checks the rows and sections of a form's items and turns a broken rule into a message. run
 * copies the section codes into `sections` and works on that copy; the block itself changes only
 * through apply. The steps build on each other: findColumnBlock sets the row range, joinBlock
 * widens it, checkSections compares the other fields with it, and giveSections fills gaps only
 * while `findings` is empty.
 */
#include "forms/layout_check.hpp"

#include "forms/form_items.hpp"
#include "platform/field_view.hpp"

namespace varnok {

namespace {
constexpr char kNotColumnField[] = "82-FIELD (";
constexpr char kNotColumn[] = " IS NOT A COLUMN FIELD";
constexpr char kHeaderField[] = "83-FIELD (";
constexpr char kAboveColumn[] = " MUST BE LOCATED ABOVE 'COLUMN' FIELDS";
constexpr char kTotalField[] = "84-FIELD (";
constexpr char kBelowColumn[] = " MUST BE LOCATED BELOW 'COLUMN' FIELDS";
constexpr char kFieldClose[] = ")-";
constexpr char kHeaderAboveTotal[] = "85-HEADER FIELDS MUST BE LOCATED ABOVE 'TOTAL' FIELDS";
}  // namespace

Diagnostic layoutMessage(const SharedBlock& b, const LayoutFinding& f) {
  const std::string place = f.item ? "item " + std::to_string(f.item) : std::string("layout");
  auto message = [&](std::vector<Text> lines) { return designMessage(std::move(lines), "form", place); };
  if (f.rule == 85) return message({kHeaderAboveTotal});
  const Text& opening = f.rule == 82 ? kNotColumnField : f.rule == 83 ? kHeaderField : kTotalField;
  const Text first = opening + integerItem(static_cast<long>(f.item)) + kFieldClose + b.FieldLabel(f.item);
  if (f.rule == 82) return message({first + kNotColumn});
  return message({first, f.rule == 83 ? kAboveColumn : kBelowColumn});
}

namespace {
// Must lie above every real row: checkSections takes a minimum from here, and with no TOTAL field
// the test for rule 85 stays false.
constexpr int kNoTotalRow = 1000;

bool isTrailerLine(const SharedBlock& b, int f) {
  const Text& label = b.FieldLabel(f);
  return instr(label, "SKIP") > 0 || instr(label, "UNDER") > 0;
}
}  // namespace

void LayoutCheck::run(const SharedBlock& b) {
  findings.clear();
  sections.clear();
  for (int f = 1; f <= b.FieldCount; ++f) sections.push_back(fieldView(b, f).sectionCode());
  // findColumnBlock reads 0 as "none yet", so values from an earlier run must go.
  ColumnFirst = ColumnLast = 0;
  findColumnBlock(b);
  // Without a block ColumnLast + 1 would be 1, and an "UNDER" line on row 1 would become COLUMN.
  if (ColumnFirst != 0) joinBlock(b);
  checkSections(b);
  if (findings.empty()) giveSections(b);
}

void LayoutCheck::apply(SharedBlock& b) const {
  for (int f = 1; f <= static_cast<int>(sections.size()); ++f) fieldView(b, f).sectionCode() = sectionOf(f);
}

// The block runs from the row of the first COLUMN item in item order to the
// lowest COLUMN row.
void LayoutCheck::findColumnBlock(const SharedBlock& b) {
  for (int f = 1; f <= b.FieldCount; ++f) {
    if (sectionOf(f) != FormSection::Column) continue;
    // COLUMN items on rows 7, 5 and 9, in that order, give 7 to 9: later items move only the last
    // row.
    if (ColumnFirst == 0)
      ColumnFirst = ColumnLast = itemRow(b, f);
    else if (itemRow(b, f) > ColumnLast)
      ColumnLast = itemRow(b, f);
  }
}

void LayoutCheck::joinBlock(const SharedBlock& b) {
  // Lines that underline or space out the column rows belong to them; one
  // pass, so a second such line joins when it comes later in item order.
  for (int f = 1; f <= b.FieldCount; ++f) {
    // With ColumnLast 8, an "UNDER" line on row 9 makes it 9. Another text line on row 9 no longer
    // matches here, but the next loop takes it in.
    if (!isFormField(b, f) && itemRow(b, f) == ColumnLast + 1 && isTrailerLine(b, f)) {
      sectionOf(f) = FormSection::Column;
      ++ColumnLast;
    }
  }
  for (int f = 1; f <= b.FieldCount; ++f) {
    const int row = itemRow(b, f);
    if (row < ColumnFirst || row > ColumnLast) continue;
    // A field without a section also breaks rule 82 here. A HEADER field gets 82 now and 83 from
    // checkSections.
    if (!isFormField(b, f) || sectionOf(f) == FormSection::Column)
      sectionOf(f) = FormSection::Column;
    else
      findings.push_back({82, f});
  }
}

void LayoutCheck::checkSections(const SharedBlock& b) {
  LastHeaderRow = 0;
  FirstTotalRow = kNoTotalRow;
  for (int f = 1; f <= b.FieldCount; ++f) {
    if (!isFormField(b, f) || sectionOf(f) == FormSection::None) continue;
    const int row = itemRow(b, f);
    const int section = sectionOf(f);
    // Misplaced fields don't reach LastHeaderRow or FirstTotalRow, so with a block present rule 85
    // can't follow from them.
    if (section == FormSection::Header && ColumnFirst != 0 && row >= ColumnFirst) {
      findings.push_back({83, f});
    } else if (section == FormSection::Total && ColumnLast != 0 && row <= ColumnLast) {
      findings.push_back({84, f});
    } else if (section == FormSection::Header) {
      if (row > LastHeaderRow) LastHeaderRow = row;
    } else if (section == FormSection::Total) {
      if (row < FirstTotalRow) FirstTotalRow = row;
    }
  }
  // Sharing a row is enough: HEADER and TOTAL both on row 4 break the rule.
  if (FirstTotalRow <= LastHeaderRow) findings.push_back({85, 0});
}

void LayoutCheck::giveSections(const SharedBlock& b) {
  for (int f = 1; f <= b.FieldCount; ++f) {
    if (!isFormField(b, f) || sectionOf(f) != FormSection::None) continue;
    const int row = itemRow(b, f);
    int& section = sectionOf(f);
    // The block decides first, then the last HEADER row, then the first TOTAL row. Without a
    // block, LastHeaderRow 3 and FirstTotalRow 10 make a field on row 5 TOTAL. With none of the
    // three, the section stays None.
    if (ColumnFirst != 0)
      section = row < ColumnFirst ? FormSection::Header : row > ColumnLast ? FormSection::Total : FormSection::Column;
    else if (LastHeaderRow > 0)
      section = row <= LastHeaderRow ? FormSection::Header : FormSection::Total;
    else if (FirstTotalRow != kNoTotalRow)
      section = row < FirstTotalRow ? FormSection::Header : FormSection::Total;
  }
}

}  // namespace varnok
