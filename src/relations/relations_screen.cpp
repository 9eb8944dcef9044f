// What the relations designer draws: the full screen (title bar, type
// legend, file list, labels, the relation lines, key hint) and its messages.
#include <algorithm>
#include <string_view>

#include "frame/varnok.hpp"
#include "relations/relation_checks.hpp"
#include "relations/relation_file.hpp"
#include "relations/relation_grid.hpp"
#include "relations/relations_designer.hpp"

namespace varnok {

namespace {
constexpr char kTitle[] = "LIST OF FILES IN THIS APPLICATION.  RELATION FILE=";
constexpr char kRelateByNumbers[] = "RELATE FILES BY NUMBERS,    USE PgUp/PgDn KEYS TO SCROLL LIST";
constexpr char kCombinedLabel[] = "RELATIONAL FILE WITH COMBINED DATA ======> A  ";
constexpr char kOriginalLabel[] = " B <====== ORIGINAL FILE";
constexpr char kKeyHint[] = "PRESS  F3  Key TO ABORT,   PRESS  End Key  WHEN DONE";
constexpr char kRelate[] = "RELATE";
constexpr char kTo[] = " TO ";
constexpr char kType[] = "TYPE=";
constexpr char kDup[] = "DUP? Y/N=";
constexpr char kBy[] = "  by  ";
constexpr int kTitleColumn = 10;
constexpr int kSeparatorRow = 9;
constexpr int kLabelRow = 11;

// Where each type's legend entry starts: message row (from PromptRow) and
// column (from WorkLeft); type 7 follows type 6 directly.
struct LegendPlace {
  // For an entry that follows another, row and column are ignored and printing goes on where the
  // cursor stands.
  int row, column;
  bool follows;
};
constexpr LegendPlace kLegendPlaces[kRelationTypes] = {{0, 0, false}, {0, 57, false}, {1, 0, false}, {1, 47, false},
                                                       {2, 0, false}, {2, 38, false}, {2, 0, true}};
}  // namespace

// After paging, only the file list changed, so the frame, title and type legend are left standing
// and the rest is drawn again over them.
void RelationsDesigner::fullRedraw(bool fromFileList) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  if (!fromFileList) {
    v_.frame.drawFrame();
    showBar(1);
    con.locate(1, kTitleColumn);
    con.print(kTitle + withoutExtension(b.RelationFileName));
    v_.paint(Colour::Normal);
    // Left out for a read-only grid, because readOnlyPass() puts its own message in the same area.
    if (!readOnly()) showTypeLegend();
  }
  showFileList();
  showBar(kSeparatorRow);
  con.locate(kSeparatorRow, b.WorkLeft + 6);
  con.print(kRelateByNumbers);
  v_.paint(Colour::Label);
  con.locate(kLabelRow, 3);
  con.print(kCombinedLabel);
  con.locate(kLabelRow, 53);
  con.print(kOriginalLabel);
  v_.paint(Colour::Normal);
  // A read-only grid cannot change: its texts (and the gap message) come
  // once per run, whatever DesignExists said when the run began.
  if (!textsFrozen_) buildCellTexts();
  if (readOnly()) {
    // Any value but 0 keeps readOnly() true, so the grid stays locked for the passes that follow.
    b.DesignExists = 2;
    textsFrozen_ = true;
  }
  showKeyHint();
}

void RelationsDesigner::showBar(int row) {
  const SharedBlock& b = v_.b;
  v_.paint(Colour::Reverse);
  v_.con.locate(row, b.WorkLeft);
  v_.con.print(repeatText(b.FrameChars(1), b.WorkWidth));
}

void RelationsDesigner::showFileList() {
  const SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.paint(Colour::ListRow);
  for (int i = 0; i < kFileListRows; ++i) {
    const int row = kFileListFirstRow + i;
    const int f = FileListTop + i;
    con.locate(row, b.WorkLeft + kFileListLeft);
    // The row is blanked before the test for a missing file, so names from the page before do not
    // linger. With 12 files and top 11, two rows are filled and three stay blank.
    con.print(spaces(kFileListWidth));
    if (f > b.AppFileCount) continue;
    con.locate(row, b.WorkLeft + 23);
    con.printPictured(f, "##");
    con.print(". " + fileKey(b.AppFileName(f)) + kBy + b.AppAccessKey(f));
  }
  v_.paint(Colour::Normal);
}

void RelationsDesigner::showKeyHint() {
  const SharedBlock& b = v_.b;
  v_.paint(Colour::Reverse);
  v_.con.locate(b.PromptRow - 1, b.WorkLeft + 1);
  v_.con.print(kKeyHint);
  v_.paint(Colour::Normal);
}

void RelationsDesigner::showRelationLines() {
  Console& con = v_.con;
  for (int k = 1; k <= kRelationLines; ++k) {
    const int row = rowOf(k);
    const int first = firstSourceCell(k);
    // The labels form a staircase: "RELATE" ends two columns before the
    // line's first source cell.
    v_.paint(Colour::Label);
    con.locate(row, 3);
    con.print(spaces(ColumnTable(first) - 10) + kRelate);
    v_.paint(Colour::Entry);
    for (int j = first; j <= kLastSourceCell; ++j) {
      con.locate(row, ColumnTable(j));
      con.print(CellText(j, k) + ",");
    }
    // Cell 8 covers columns 45 and 46 and its comma 47. The blank at 48, the four characters of
    // kTo and one more blank then put the target at column 54, its place in ColumnTable, where
    // showCell() and the entry field expect it.
    con.locate(row, 48);
    con.print(" ");
    v_.paint(Colour::Label);
    con.print(kTo);
    v_.paint(Colour::Entry);
    con.print(" " + CellText(kTargetCell, k));
    // The label ends right before its cell: five characters before column 64 start at 59, and the
    // nine of the duplicates label before column 76 start at 67. The cast keeps the subtraction
    // signed.
    con.locate(row, ColumnTable(kTypeCell) - static_cast<int>(std::string_view(kType).size()));
    con.print(kType + CellText(kTypeCell, k));
    con.locate(row, ColumnTable(kDupCell) - static_cast<int>(std::string_view(kDup).size()));
    con.print(kDup + CellText(kDupCell, k));
  }
}

void RelationsDesigner::showTypeLegend() {
  const SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.paint(Colour::Normal);
  // Clears the area the read-only notice also uses, so the legend replaces whatever message stood
  // there.
  v_.frame.clearMessageArea();
  for (int t = 1; t <= kRelationTypes; ++t) {
    const LegendPlace& p = kLegendPlaces[t - 1];
    if (!p.follows) con.locate(b.PromptRow + p.row, b.WorkLeft + p.column);
    v_.paint(Colour::Table);
    con.print(std::to_string(t) + ".");
    v_.paint(Colour::Normal);
    con.print(kRelationTypeLegend[t - 1]);
  }
}

void RelationsDesigner::showCell(int cell, int line) {
  v_.paint(Colour::Entry);
  v_.con.locate(rowOf(line), ColumnTable(cell));
  // Prints the stored text, not the grid's number, so CellText has to be brought up to date before
  // this is called.
  v_.con.print(CellText(cell, line));
}

void RelationsDesigner::showMessage(const Text& text, const Text& secondRow) { v_.prompts.showNotice(text, secondRow); }

}  // namespace varnok
