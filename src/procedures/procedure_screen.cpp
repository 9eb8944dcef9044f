// The procedure designer's screen: title bar, panel, column headings, the
// entry table, the entry line and the hint lines.
#include "frame/varnok.hpp"
#include "procedures/procedure_designer.hpp"

namespace varnok {

namespace {
const Text kExitHint = "PRESS  F2  Key TO EXIT";
const Text kTitle = "LIST OF SCREEN/VIEWS IN THIS APPLICATION.  PROCEDURE=";
const Text kScrollHint = " USE  PgUp/PgDn  Keys TO SCROLL LIST";
const Text kOutputHint = "OUTPUT OPTIONS: D-DISPLAY, P-PRINTER, W-WIDE_PRINT, F-FORM. Example: P-2;F";
const Text kInstructionHint = "INSTRUCTIONS: B- BUILD MULTI FILE, M- MASTER, A- ALTERNATE VIEW SCREEN";
constexpr int kTitleRow = 1, kTitleColumn = 10;
constexpr int kScrollHintRow = 9;

void printAt(Console& con, int row, int column, const Text& text) {
  con.locate(row, column);
  con.print(text);
}
}  // namespace

// The frame goes first because the title, panel and table are printed over it. The cursor is
// hidden here and not switched back on.
void ProcedureDesigner::drawProcedureScreen() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.frame.drawFrame();
  v_.paint(Colour::Reverse);
  printAt(con, b.PromptRow - 1, b.WorkLeft, kExitHint);
  con.showCursor(false);
  printAt(con, kTitleRow, b.WorkLeft, repeatText(b.FrameChars(1), b.WorkWidth));
  // Printed over the row just filled, so the frame characters stay visible around it. The last
  // four characters, the extension with its dot, are cut: "C:MONTHLY.PRC" has 13, so the title
  // ends in the first 9, "C:MONTHLY".
  printAt(con, kTitleRow, kTitleColumn, kTitle + left(b.DesignFileName, static_cast<int>(b.DesignFileName.size()) - 4));
  available.PanelTop = 1;
  available.showAvailablePanel();
  v_.paint(Colour::Reverse);
  // The row is blanked over its full width first, since the hint alone would leave older
  // characters to its right.
  printAt(con, kScrollHintRow, b.WorkLeft, spaces(b.WorkWidth));
  printAt(con, kScrollHintRow, b.WorkLeft, kScrollHint);
  showEntryTable();
}

void ProcedureDesigner::showEntryTable() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.paint(Colour::Heading);
  printAt(con, 10, 11, "SCREEN/");
  printAt(con, 10, 25, "SELECTION");
  printAt(con, 10, 40, "OUTPUT");
  printAt(con, 11, 4, "SEQ");
  printAt(con, 11, 12, "VIEW");
  printAt(con, 11, 26, "TABLE");
  printAt(con, 11, 40, "OPTION");
  printAt(con, 11, 54, "OPTIONAL");
  v_.paint(Colour::Caption);
  printAt(con, 12, 4, "NO.");
  printAt(con, 12, 12, "NAME");
  printAt(con, 12, 26, "NAME");
  printAt(con, 12, 40, "(D/P/W;F)");
  printAt(con, 12, 54, "INSTRUCTIONS");
  v_.paint(Colour::Normal);
  if (EntryCount == 0) return;

  // Rows 0 and MaxProcedureReports + 1 hold no entry: they are the blank margins above and below.
  // tableFitsScreen() measures against the same last row.
  showEntryRows(0, b.MaxProcedureReports + 1);
}

// Repaints the rows from first to last, both included. Rows past EntryCount get only the blank
// bar, which clears a row whose entry is gone: with EntryCount 3, the range 3 to 5 shows entry 3
// and two empty rows.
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

// This does not blank the row first. showHintLines() does, so calling that afterwards would wipe
// the entry shown here.
void ProcedureDesigner::showEntryLine(int n) {
  v_.paint(Colour::Entry);
  printEntry(v_.b.PromptRow - 2, n);
}

// Prints in the colour the caller has set; n counts from 1 and must name an existing entry.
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
  printAt(con, b.PromptRow - 2, b.WorkLeft, keptBlanks(entryLineBlank_, b.WorkWidth));
  v_.paint(Colour::Prompt);
}

}  // namespace varnok
