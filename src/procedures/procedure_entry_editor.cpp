// The entry editor: the working entry edited column by column on the entry
// line (view, selection table, output option, instruction), each column
// checked when it is accepted. Only an entry whose columns were all accepted
// in one pass reaches the table.
#include <algorithm>
#include <utility>

#include "frame/varnok.hpp"
#include "procedures/entry_references.hpp"
#include "procedures/procedure_designer.hpp"

namespace varnok {

namespace {
constexpr char kEntryHelpPage[] = "1.09.2";
enum Column { ViewColumn = 2, TableColumn = 3, OptionColumn = 4, InstructionColumn = 5 };

bool allBlank(const Text& s) { return s.find_first_not_of(' ') == Text::npos; }
}  // namespace

void ProcedureDesigner::initWorkingEntry() {
  const Text drive = left(v_.b.DesignFileName, 2);
  WorkingEntry = ProcedureEntry{};
  WorkingEntry.ViewName = padTo(drive, ProcedureEntry::kNameWidth);
  WorkingEntry.TableName = padTo(drive, ProcedureEntry::kNameWidth);
}

Text& ProcedureDesigner::workingField(int k) {
  switch (k) {
    case ViewColumn:
      return WorkingEntry.ViewName;
    case TableColumn:
      return WorkingEntry.TableName;
    case OptionColumn:
      return WorkingEntry.OutputOption;
    default:
      return WorkingEntry.Instruction;
  }
}

ProcedureDesigner::Step ProcedureDesigner::editWorkingEntry(int choice, int n) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  const int row = b.PromptRow - 2;
  int k = ViewColumn;
  Text buffer;
  bool again = false;  // a rejected column is edited again with what was typed
  for (;;) {
    const EntryColumn& c = EntryColumns(k);
    v_.paint(Colour::Entry);
    if (!again) {
      // The column shows the buffer it is edited from, also when it is
      // reached again and the line still holds what was typed before.
      buffer = padTo(workingField(k), c.width);
      con.locate(row, c.column);
      con.print(choice == AddEntry ? withFreePositions(buffer) : buffer);
    }
    again = false;
    con.locate(row, c.column);
    editingColumn_ = k;
    DialogEntry entry = editDialogField(v_, c.column, c.column + c.width - 1, buffer, ModeAfter::Picture);
    editingColumn_ = 0;
    // Alt+F4 here is no more than the end of the column.
    if (const std::optional<Step> step = routeEntryEnd(v_, entry, dialogRoutes(Step::MenuStart, kEntryHelpPage)))
      return *step;
    buffer = std::move(entry.result.text);

    const EntryEnd end = entry.end;
    switch (end) {
      case EntryEnd::PageUp:
      case EntryEnd::PageDown:
        available.scrollAvailablePanel(end);
        return Step::MenuStart;
      case EntryEnd::Previous:
        if (k > ViewColumn) {
          --k;
          continue;
        }
        break;
      default:
        break;
    }

    std::replace(buffer.begin(), buffer.end(), '_', ' ');
    switch (k) {
      case ViewColumn:
        again = checkView(buffer) == Check::Rejected;
        if (!again) k = TableColumn;
        continue;
      case TableColumn:
        again = checkTable(buffer) == Check::Rejected;
        if (!again) k = OptionColumn;
        continue;
      case OptionColumn: {
        const Text typed = buffer;
        if (!checkOutputOption(buffer)) {
          // What the check blanked is shown before the column is edited again.
          if (buffer != typed) {
            con.locate(row, c.column);
            con.print(buffer);
          }
          again = true;
          continue;
        }
        WorkingEntry.OutputOption = buffer;
        // An access name of the application's files decides the instruction.
        if (link_ == LinkKind::Alternate || link_ == LinkKind::Own) {
          WorkingEntry.Instruction = instructionFor(link_, " ");
          break;
        }
        k = InstructionColumn;
        continue;
      }
      default:
        WorkingEntry.Instruction = instructionFor(link_, left(buffer, 1));
        break;
    }
    storeWorkingEntry(choice, n);
    return Step::MenuStart;
  }
}

ProcedureDesigner::Check ProcedureDesigner::checkView(const Text& buffer) {
  if (!hasNameForm(buffer)) return Check::Rejected;
  screenFileName_ = nameBeforeBlank(buffer) + ".SCR";
  WorkingEntry.ViewName = buffer;
  link_ = linkKindOf(v_.b, buffer);
  const std::optional<Diagnostic> message = viewReferenceMessage(v_.files, v_.screenAdmPath(), v_.b, buffer, link_);
  if (!message) return Check::Accepted;
  showMessage(*message);
  return Check::Rejected;
}

ProcedureDesigner::Check ProcedureDesigner::checkTable(const Text& buffer) {
  if (allBlank(buffer)) {
    WorkingEntry.TableName = buffer;
    return Check::Accepted;
  }
  if (!hasNameForm(buffer)) return Check::Rejected;
  WorkingEntry.TableName = buffer;
  const std::optional<Diagnostic> message =
      tableReferenceMessage(v_.files, v_.appPath(selectionTableFile(v_.b, buffer)), buffer, screenFileName_);
  if (!message) return Check::Accepted;
  showMessage(*message);
  return Check::Rejected;
}

void ProcedureDesigner::storeWorkingEntry(int choice, int n) {
  if (choice == AddEntry) {
    for (int i = EntryCount; i >= n; --i) ProcedureEntries(i + 1) = ProcedureEntries(i);
    ++EntryCount;
  } else if (ProcedureEntries(n) == WorkingEntry) {
    // Nothing but the menu's own rows draws over the table between redraws
    // of the screen: an entry changed to what it was shows on its row as it
    // is, and what follows sets its own colour and cursor.
    return;
  }
  ProcedureEntries(n) = WorkingEntry;
  // For the same reason only the rows from n down to the last entry change;
  // the first entry of an empty table draws it whole (its bars were not
  // shown).
  if (choice == AddEntry && EntryCount == 1)
    showEntryTable();
  else
    showEntryRows(n, choice == AddEntry ? EntryCount : n);
}

}  // namespace varnok
