/*
 * Gathers the views of one application with their selection tables and draws them through a small
 * scrolling panel. The form administration file is scanned first and the screen one second, so
 * that a view already listed with a table is not added again without one. Both scans fill two
 * parallel lists that share AvailableCount; the panel draws from PanelTop, which scrolling moves
 * before it redraws.
 */
#include "procedures/available_list.hpp"

#include <algorithm>

#include "frame/varnok.hpp"
#include "platform/admin_file.hpp"
#include "procedures/procedure_entry.hpp"

namespace varnok {

namespace {
constexpr int kPanelFirstRow = 3;
constexpr int kPanelColumn = 23;
constexpr int kPanelWidth = 32;
// The panel's captions and its two columns of names.
constexpr int kCaptionRow = 2;
constexpr int kViewColumn = kPanelColumn + 1, kViewCaptionColumn = kViewColumn;
constexpr int kTableColumn = 41, kTableCaptionColumn = 39;
}  // namespace

int scrolledPanelTop(int panelTop, int count, EntryEnd key) {
  constexpr int kPage = AvailableList::kPanelRows;
  if (key == EntryEnd::PageDown) {
    const int top = panelTop + kPage;
    // With 12 rows the tops run 1, 6, 11; the next, 16, lies past the end and gives 1.
    return top > count ? 1 : top;
  }
  const int top = panelTop - kPage;
  if (top >= 2) return top;
  // A panel top of 2 to 6 stops at row 1 here, so only a top of 1 wraps: 12 rows then give 8,
  // which shows 8 to 12.
  if (top >= -3) return 1;
  // Already at the start: wrap to the last page.
  return std::max(count - (kPage - 1), 1);
}

void AvailableList::append(const Text& view, const Text& table) {
  // The lists count from 1, so the count is raised first; the caller has tested full() already.
  ++AvailableCount;
  AvailableViews(AvailableCount) = view;
  AvailableTables(AvailableCount) = table;
}

void AvailableList::buildAvailableList() {
  const SharedBlock& b = v_.b;
  const Text owner = padTo(b.AppCode, 4);
  AvailableCount = 0;
  // A failing file ends only its own scan: the rows gathered stay and the
  // next file is still read.
  try {
    scanAdminFile(v_.files, v_.formAdmPath(), [&](AdminRecord& r) {
      normaliseDrive(b, r);
      if (r.EntryType != "TB" || r.OwnerCode != owner) return true;
      if (full()) return false;
      append(r.EntryName, r.SecondName);
      return true;
    });
  } catch (const FileError&) {
    // The tables read before the failure stay listed.
  }
  if (full()) return;
  try {
    scanAdminFile(v_.files, v_.screenAdmPath(), [&](AdminRecord& r) {
      normaliseDrive(b, r);
      if (r.EntryType == "PC" || r.OwnerCode != owner) return true;
      // Looks through the rows of both scans, so a view named twice in this file is still listed
      // once.
      for (int i = 1; i <= AvailableCount; ++i)
        if (sameName(AvailableViews(i), r.SecondName)) return true;
      if (full()) return false;
      append(r.SecondName, spaces(ProcedureEntry::kNameWidth));
      return true;
    });
  } catch (const FileError&) {
    // The views read before the failure stay listed.
  }
}

void AvailableList::showAvailablePanel() {
  Console& con = v_.con;
  const int last = std::min(PanelTop + kPanelRows - 1, AvailableCount);
  v_.paint(Colour::Caption);
  con.locate(kCaptionRow, kViewCaptionColumn);
  con.print("VIEW/SCREEN");
  con.locate(kCaptionRow, kTableCaptionColumn);
  con.print("SELECTION TABLE");
  v_.paint(Colour::ListRow);
  int row = kPanelFirstRow;
  for (int i = PanelTop; i <= last; ++i, ++row) {
    con.locate(row, kPanelColumn);
    con.print(spaces(kPanelWidth));
    con.locate(row, kViewColumn);
    con.print(AvailableViews(i));
    con.locate(row, kTableColumn);
    con.print(AvailableTables(i));
  }
  // Rows left over are blanked, or names of a fuller page would stay: 7 entries shown from 6 leave
  // three such rows.
  for (; row < kPanelFirstRow + kPanelRows; ++row) {
    con.locate(row, kPanelColumn);
    con.print(spaces(kPanelWidth));
  }
  v_.paint(Colour::Normal);
}

void AvailableList::scrollAvailablePanel(EntryEnd key) {
  PanelTop = scrolledPanelTop(PanelTop, AvailableCount, key);
  showAvailablePanel();
}

}  // namespace varnok
