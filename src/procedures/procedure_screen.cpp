// The procedure designer's screen: title bar, panel, column headings, the
// entry table, the entry line and the hint lines.
#include "frame/varnok.hpp"
#include "procedures/procedure_designer.hpp"

namespace varnok {

namespace {
constexpr char kExitHint[] = "PRESS  F2  Key TO EXIT";
constexpr char kTitle[] = "LIST OF SCREEN/VIEWS IN THIS APPLICATION.  PROCEDURE=";
constexpr char kScrollHint[] = " USE  PgUp/PgDn  Keys TO SCROLL LIST";
constexpr char kOutputHint[] = "OUTPUT OPTIONS: D-DISPLAY, P-PRINTER, W-WIDE_PRINT, F-FORM. Example: P-2;F";
constexpr char kInstructionHint[] = "INSTRUCTIONS: B- BUILD MULTI FILE, M- MASTER, A- ALTERNATE VIEW SCREEN";
constexpr int kTitleRow = 1, kTitleColumn = 10;
constexpr int kScrollHintRow = 9;

// The entry table's column headings, on the three rows above it: the first
// two in the heading colour, the captions below them in their own.
struct HeadingWord {
  int row, column;
  const char* text;
};
// The headings have column numbers of their own, while the entries below them are placed by
// EntryColumns, so a column that moves has to be changed in both.
constexpr int kHeadingRow = 10;
constexpr int kSeqColumn = 4, kViewColumn = 12, kTableColumn = 26, kOptionColumn = 40, kInstructionColumn = 54;
constexpr HeadingWord kHeadings[] = {
    {kHeadingRow, kViewColumn - 1, "SCREEN/"},  {kHeadingRow, kTableColumn - 1, "SELECTION"},
    {kHeadingRow, kOptionColumn, "OUTPUT"},     {kHeadingRow + 1, kSeqColumn, "SEQ"},
    {kHeadingRow + 1, kViewColumn, "VIEW"},     {kHeadingRow + 1, kTableColumn, "TABLE"},
    {kHeadingRow + 1, kOptionColumn, "OPTION"}, {kHeadingRow + 1, kInstructionColumn, "OPTIONAL"},
};
constexpr HeadingWord kCaptions[] = {
    {kHeadingRow + 2, kSeqColumn, "NO."},
    {kHeadingRow + 2, kViewColumn, "NAME"},
    {kHeadingRow + 2, kTableColumn, "NAME"},
    {kHeadingRow + 2, kOptionColumn, "(D/P/W;F)"},
    {kHeadingRow + 2, kInstructionColumn, "INSTRUCTIONS"},
};

void printAt(Console& con, int row, int column, const Text& text) {
  con.locate(row, column);
  con.print(text);
}
}  // namespace

// The frame is drawn first and the rest is printed over it. Each part sets its own colour, since
// the panel and the table leave theirs behind.
void ProcedureDesigner::drawProcedureScreen() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.frame.drawFrame();
  v_.paint(Colour::Reverse);
  printAt(con, b.PromptRow - 1, b.WorkLeft, kExitHint);
  con.showCursor(false);
  printAt(con, kTitleRow, b.WorkLeft, repeatText(b.FrameChars(1), b.WorkWidth));
  // Dropping the last four characters takes off the extension, so "C:MONTHLY.PRC" is shown as
  // "C:MONTHLY"; the name must end in a dot and three letters. The bar fills the row first and the
  // title is written over it.
  printAt(con, kTitleRow, kTitleColumn, kTitle + left(b.DesignFileName, static_cast<int>(b.DesignFileName.size()) - 4));
  available.PanelTop = 1;
  available.showAvailablePanel();
  v_.paint(Colour::Reverse);
  printAt(con, kScrollHintRow, b.WorkLeft, spaces(b.WorkWidth));
  printAt(con, kScrollHintRow, b.WorkLeft, kScrollHint);
  showEntryTable();
}

void ProcedureDesigner::showEntryTable() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.paint(Colour::Heading);
  for (const HeadingWord& w : kHeadings) printAt(con, w.row, w.column, w.text);
  v_.paint(Colour::Caption);
  for (const HeadingWord& w : kCaptions) printAt(con, w.row, w.column, w.text);
  v_.paint(Colour::Normal);
  // An empty table shows its headings but no bars. storeWorkingEntry therefore comes back here for
  // the first entry instead of drawing that row alone.
  if (EntryCount == 0) return;

  // One bar above the first entry and one below the last possible one frame the table: with a
  // maximum of 8, rows 0 to 9 are drawn. tableFitsScreen counts the lower bar too, which keeps it
  // off the entry line.
  showEntryRows(0, b.MaxProcedureReports + 1);
}

// Both ends are included. Each row gets its bar before its entry, which wipes what stood there,
// and a row without an entry keeps the bare bar.
void ProcedureDesigner::showEntryRows(int first, int last) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.paint(Colour::Table);
  const Text& bar = keptBlanks(tableBar_, b.WorkWidth - 2);
  for (int i = first; i <= last; ++i) {
    printAt(con, kTableTop + i, b.WorkLeft + 1, bar);
    if (i >= 1 && i <= EntryCount) printEntry(kTableTop + i, i);
  }
  v_.paint(Colour::Normal);
}

// The colour stays at Entry afterwards, and the row is not blanked here.
void ProcedureDesigner::showEntryLine(int n) {
  v_.paint(Colour::Entry);
  printEntry(v_.b.PromptRow - 2, n);
}

// Prints in the colour the caller has set. n must be the position of an existing entry:
// showEntryRows tests that before it calls, this method does not.
void ProcedureDesigner::printEntry(int row, int n) {
  Console& con = v_.con;
  const ProcedureEntry& e = ProcedureEntries(n);
  printAt(con, row, EntryColumns(1).column, picturedNumber(n, "#"));
  printAt(con, row, EntryColumns(2).column, e.ViewName);
  printAt(con, row, EntryColumns(3).column, e.TableName);
  printAt(con, row, EntryColumns(4).column, e.OutputOption);
  printAt(con, row, EntryColumns(5).column, e.Instruction);
}

void ProcedureDesigner::showHintLines() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.paint(Colour::Prompt);
  printAt(con, b.PromptRow + 2, b.WorkLeft, kOutputHint);
  v_.paint(Colour::Reverse);
  printAt(con, b.HintRow, b.WorkLeft, kInstructionHint);
  v_.paint(Colour::Normal);
  // This blanks the entry line, the row showEntryLine and editWorkingEntry write on, so an entry
  // shown there before this call is lost.
  printAt(con, b.PromptRow - 2, b.WorkLeft, keptBlanks(entryLineBlank_, b.WorkWidth));
  v_.paint(Colour::Prompt);
}

}  // namespace varnok
