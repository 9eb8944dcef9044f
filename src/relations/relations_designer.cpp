// The designer's run: start, the edit loop's passes, the entry of a cell,
// the cursor's walk through the grid, finishing and the abort question.
#include "relations/relations_designer.hpp"

#include "frame/dialog.hpp"
#include "frame/varnok.hpp"
#include "platform/design_codes.hpp"
#include "relations/relation_checks.hpp"
#include "relations/relation_file.hpp"
#include "relations/relation_grid.hpp"

namespace varnok {

namespace {
// Left screen column of cells 1 to 11. The eight source cells stand five columns apart, which
// leaves room for two digits and the comma that is printed after them.
constexpr int kColumns[kRelationCells] = {10, 15, 20, 25, 30, 35, 40, 45, 54, 64, 76};
// Must equal kFileListRows (5). With a larger step paging would jump over files, with a smaller
// one it would show some of them twice.
constexpr int kFileListPage = 5;
constexpr char kHelpPage[] = "1.08";
constexpr char kTypeHelpPage[] = "1.08.3";
constexpr char kDupHelpPage[] = "1.08.5";
constexpr char kReadOnly[] = "102- CURRENT RELATIONSHIPS CANNOT BE ALTERED, UNTIL ALL ASSOCIATED 'VIEWS' ";
constexpr char kReadOnlyReason[] = "HAVE BEEN DELETED (ADMINISTRATION)";
constexpr char kRecordsTooShort[] = "RELATION FILE RECORDS OF";
// The 198 in this text is a literal, while the test in start() uses kMinRelationRecordLength;
// change the two together.
constexpr char kRecordsNeeded[] = "BYTES ARE TOO SHORT, AT LEAST 198 ARE NEEDED";
}  // namespace

// Each pass returns the step to run next, so redraws and re-entries come back through this loop
// instead of nesting calls. The loop has no exit of its own: the run ends through leave() or
// through a confirmed abort.
void RelationsDesigner::runRelationsDesigner() {
  // Has to come before addHotAreas(), which takes the click areas of the cells from the
  // ColumnTable filled here.
  start();
  HotAreas::Scope hot(v_.con.hotAreas(), HotAreas::Layer::Alone);
  addHotAreas();
  Step step = Step::Redraw;
  for (;;) {
    switch (step) {
      case Step::Redraw:
        fullRedraw(false);
        step = Step::Pass;
        break;
      case Step::RedrawWithReset:
        resetPosition();
        fullRedraw(false);
        step = Step::Pass;
        break;
      case Step::RedrawFileList:
        fullRedraw(true);
        step = Step::Pass;
        break;
      case Step::KeyHint:
        showKeyHint();
        step = Step::Pass;
        break;
      case Step::Pass:
        step = readOnly() ? readOnlyPass() : editPass();
        break;
      case Step::Finish:
        if (checkRelations()) {
          Line = 1;
          Cell = kLastSourceCell;
          showTypeLegend();
          step = Step::Pass;
          break;
        }
        if (Changed) saveRelations();
        // Does not return, so control cannot fall into the Abort case.
        leave();
      case Step::Abort:
        confirmAbort();
        step = Step::Redraw;
        break;
    }
  }
}

void RelationsDesigner::start() {
  SharedBlock& b = v_.b;
  for (int j = 1; j <= kRelationCells; ++j) ColumnTable(j) = kColumns[j - 1];
  Changed = false;
  ErrorMark = false;
  textsFrozen_ = false;
  // Set before loadRelations(), which builds the path and its messages from this name.
  b.RelationFileName = relationFileName(b.ControlFileName);
  // The record layout needs 198 bytes; a shorter record would cut the TYPE
  // off every saved line, so no file is touched with it.
  const int length = 2 * b.RelationRecordWords;
  if (length < kMinRelationRecordLength) {
    showMessage(kRecordsTooShort + integerItem(static_cast<long>(length)) + kRecordsNeeded);
    leave();
  }
  // The result is not needed: a grid without relations is edited in the same way. The call does
  // not come back if it has to end the run.
  loadRelations();
  resetPosition();
}

void RelationsDesigner::resetPosition() {
  Line = 1;
  Cell = kLastSourceCell;
  FileListTop = 1;
}

bool RelationsDesigner::readOnly() const { return v_.b.DesignExists != 0; }

void RelationsDesigner::leave() {
  // Assigned as a Text: g++ 12 warns falsely (-Wrestrict) on the literal here.
  setCompletion(v_.b, Completion::Ended);
  v_.exits.leaveToDesignMenu();
}

// Edits the cell under the cursor once. Keys that lead to another step return before applyEntry(),
// so text typed before them is not stored; an entry that ends in no such key becomes the cell's
// value.
RelationsDesigner::Step RelationsDesigner::editPass() {
  Console& con = v_.con;
  const int column = ColumnTable(Cell);
  const int width = Cell >= kTypeCell ? 1 : 2;
  showCell(Cell, Line);
  con.locate(rowOf(Line), column);
  // keysToCell() gives no keys unless this is set, so a click on a cell moves the cursor only
  // while a cell's entry is waiting.
  editing_ = true;
  const DialogEntry entry = editDialogField(v_, column, column + width - 1, padTo(CellText(Cell, Line), width));
  editing_ = false;
  EntryRoutes<Step> routes = commonRoutes(Cell == kTypeCell  ? kTypeHelpPage
                                          : Cell == kDupCell ? kDupHelpPage
                                                             : kHelpPage);
  routes.finish = Step::Finish;
  routes.afterNotes = [this] { showTypeLegend(); };
  if (const std::optional<Step> step = routeEntryEnd(v_, entry, routes)) return *step;
  if (const std::optional<Step> step = scrollKey(entry.end)) return *step;
  switch (entry.end) {
    case EntryEnd::Previous:
      // What was typed before stepping back is not taken: the cell shows
      // what it holds again.
      showCell(Cell, Line);
      previousCell();
      return Step::Pass;
    default:
      break;
  }
  return applyEntry(entry.result.text);
}

// Shows the grid with the reason it is locked, then waits in a one-character field behind that
// text. What is typed there is ignored; only the key that ends the entry counts.
RelationsDesigner::Step RelationsDesigner::readOnlyPass() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  showRelationLines();
  v_.paint(Colour::Message);
  v_.frame.clearMessageArea();
  con.print(kReadOnly);
  con.locate(b.PromptRow + 1, b.WorkLeft);
  con.print(kReadOnlyReason);
  const int column = con.cursorColumn();
  const DialogEntry entry = editDialogField(v_, column, column, Text(" "));
  v_.paint(Colour::Normal);
  if (const std::optional<Step> step = routeEntryEnd(v_, entry, commonRoutes(kHelpPage))) return *step;
  if (const std::optional<Step> step = scrollKey(entry.end)) return *step;
  switch (entry.end) {
    case EntryEnd::Finish:
      // End leaves at once, without the checks; another finishing key goes through Step::Finish
      // and is checked like an editable grid.
      if (entry.result.exit == EditExit::End) leave();
      return Step::Finish;
    case EntryEnd::Previous:
      previousCell();
      return Step::Pass;
    default:
      break;
  }
  return Step::Pass;
}

EntryRoutes<RelationsDesigner::Step> RelationsDesigner::commonRoutes(const Text& helpPage) {
  EntryRoutes<Step> routes;
  routes.restart = Step::Redraw;
  routes.abort = Step::Abort;
  routes.help = Step::RedrawWithReset;
  routes.helpPage = helpPage;
  routes.notes = Step::KeyHint;
  return routes;
}

std::optional<RelationsDesigner::Step> RelationsDesigner::scrollKey(EntryEnd end) {
  switch (end) {
    case EntryEnd::PageUp:
      return scroll(true);
    case EntryEnd::PageDown:
      return scroll(false);
    default:
      return std::nullopt;
  }
}

// Pages by five and wraps at both ends. With 12 files, paging down shows tops 1, 6, 11 and then 1
// again; paging up from 1 goes to 8, the last full page, then to 3 and to 1.
RelationsDesigner::Step RelationsDesigner::scroll(bool up) {
  const int files = v_.b.AppFileCount;
  if (up) {
    if (FileListTop == 1)
      FileListTop = std::max(1, files - (kFileListPage - 1));
    else if (FileListTop <= kFileListPage + 1)
      FileListTop = 1;
    else
      FileListTop -= kFileListPage;
  } else {
    FileListTop += kFileListPage;
    if (FileListTop > files) FileListTop = 1;
  }
  return Step::RedrawFileList;
}

// The entry is the cell's new value. The cell is cleared first, so an entry
// that is refused leaves it empty and the same cell is edited again. Either
// way the cell is shown as the grid now holds it ("3" typed shows "3_", a
// "y" translated shows "Y", a refused entry shows the cell emptied).
RelationsDesigner::Step RelationsDesigner::applyEntry(const Text& entry) {
  SharedBlock& b = v_.b;
  // A reference into the shared grid, so clearing it and setting it below take effect there at
  // once.
  int& cell = b.RelationMatrix(Cell, Line);
  const int before = cell;
  cell = 0;
  bool accepted = false;
  if (Cell == kTypeCell) {
    // "0" is accepted too: it leaves the cell without a type and still moves the cursor on.
    accepted = entry.size() == 1 && entry[0] >= '0' && entry[0] <= '0' + kRelationTypes;
    if (accepted) cell = entry[0] - '0';
  } else if (Cell == kDupCell) {
    // "N" stores 0, the same value a refused entry leaves, so only the accepted mark tells the two
    // apart.
    accepted = entry == "Y" || entry == "N";
    if (accepted) cell = entry == "Y" ? 1 : 0;
  } else {
    const long n = roundNumber(leadingNumber(entry));
    // Tested as a long before the cast, so a large number is refused rather than narrowed. Zero
    // passes and empties the cell.
    accepted = n >= 0 && n <= b.AppFileCount;
    if (accepted) cell = static_cast<int>(n);
  }
  CellText(Cell, Line) = cellDisplay(Cell, cell);
  showCell(Cell, Line);
  // Retyping the old value is no change, but a refused entry over a filled cell is: with 12 files,
  // 99 typed over 3 leaves 0 and sets the mark.
  if (cell != before) Changed = true;
  if (!accepted) return Step::Pass;
  nextCell();
  return Step::Pass;
}

// nextPlace() reads the grid, so applyEntry() has to store the new value before this call; a type
// just typed then decides whether the duplicates flag is visited.
void RelationsDesigner::nextCell() {
  SharedBlock& b = v_.b;
  const GridPlace next = nextPlace(b.RelationMatrix, {Line, Cell});
  if (Cell + 1 == kDupCell && next != GridPlace{Line, kDupCell}) {
    // The line's type implies its duplicates flag: it is set, not asked.
    int& dup = b.RelationMatrix(kDupCell, Line);
    if (dup != 1) Changed = true;
    dup = 1;
    CellText(kDupCell, Line) = cellDisplay(kDupCell, 1);
    showCell(kDupCell, Line);
  }
  Line = next.line;
  Cell = next.cell;
}

void RelationsDesigner::previousCell() {
  // Needs no grid, so the way back does not depend on the types, unlike the way forward.
  const GridPlace previous = previousPlace({Line, Cell});
  Line = previous.line;
  Cell = previous.cell;
}

void RelationsDesigner::confirmAbort() {
  AbortQuestion q;
  q.redraw = [this] { v_.frame.drawFrame(); };
  if (askAbort(v_, q)) v_.exits.leaveToDesignMenu();
}

void RelationsDesigner::normaliseRelations() {
  normaliseGrid(v_.b.RelationMatrix);
  buildCellTexts();
}

void RelationsDesigner::buildCellTexts() {
  const Table<int>& g = v_.b.RelationMatrix;
  for (int k = 1; k <= kRelationLines; ++k)
    for (int j = firstSourceCell(k); j <= kRelationCells; ++j) CellText(j, k) = cellDisplay(j, g(j, k));
  const std::vector<Diagnostic> gaps = gapFindings(g);
  // Clears the mark even if another check had set it, so checkRelations() has to run the gap check
  // before the duplicate and chain checks.
  if (gaps.empty()) ErrorMark = false;
  showFindings(gaps);
  showRelationLines();
}

bool RelationsDesigner::checkRelations() {
  ErrorMark = false;
  normaliseRelations();
  showFindings(duplicateFindings(v_.b.RelationMatrix));
  const ChainCheck chain = chainFindings(v_.b.RelationMatrix, v_.b);
  v_.b.RelationCount = chain.lineCount;
  showFindings(chain.findings);
  return ErrorMark;
}

void RelationsDesigner::showFindings(const std::vector<Diagnostic>& findings) {
  for (const Diagnostic& d : findings) {
    // A finding must have at least one line, or at() throws. Lines beyond the second are not
    // shown.
    showMessage(d.lines.at(0), d.lines.size() > 1 ? d.lines[1] : Text());
    ErrorMark = true;
  }
}

}  // namespace varnok
