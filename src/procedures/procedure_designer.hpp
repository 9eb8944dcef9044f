// The procedure designer: edits one procedure, an ordered list of up to
// MaxProcedureReports report entries, on one screen with the panel of
// available views at the top, the entry table in the middle and the entry
// line above the message area.
//
// The designer owns its working set: the entries, the working entry being
// edited (kept apart from the table until all its columns are accepted), the
// entry columns, the descriptor and the panel. It is one loop over the menu's
// steps; every re-entry (F1, help, an abort answered "N") goes round the loop
// again, so the stack never grows. Every way out hands the block over.
#pragma once
#include <optional>

#include "frame/dialog.hpp"
#include "frame/prompts.hpp"
#include "platform/tables.hpp"
#include "platform/text.hpp"
#include "procedures/available_list.hpp"
#include "procedures/procedure_entry.hpp"
#include "procedures/procedure_file.hpp"

namespace varnok {

class Varnok;
struct Diagnostic;

class ProcedureDesigner {
 public:
  explicit ProcedureDesigner(Varnok& v);
  static constexpr int kDescriptorWidth = 40;
  // The blank bar above the first entry; the table below it has one row
  // more than the entries.
  static constexpr int kTableTop = 13;

  // Runs until the designer finishes or aborts; never returns.
  [[noreturn]] void runProcedureDesigner();
  void drawProcedureScreen();
  void showEntryTable();
  // Rows first..last of the table (0: the bar above the first entry), each
  // a bar with its entry, if any, on it.
  void showEntryRows(int first, int last);

  // The procedure file, read once at start and written (or removed) at the
  // finish, which hands over.
  void loadProcedure();
  [[noreturn]] void saveProcedure();

  // The menu's choices: positions among the items offered.
  enum MenuChoice : int { AddEntry = 1, DeleteEntry, ChangeEntry, EnterDescriptor, FinishProcedure };
  void initWorkingEntry();

  struct EntryColumn {
    int column = 0;
    int width = 0;
  };

  List<ProcedureEntry> ProcedureEntries{"ProcedureEntries"};
  int EntryCount = 0;
  ProcedureEntry WorkingEntry;
  List<EntryColumn> EntryColumns{"EntryColumns", 5};
  Text Descriptor;
  Text ProcedureFileName;  // the path on disk
  AvailableList available;

 private:
  enum class Step {
    MenuStart,
    Offer,
    ReadChoice,
    ReadAgain,  // the choice read again: nothing but its field drawn since the last read
    Position,
    Add,
    Change,
    Delete,
    ConfirmDelete,
    Descriptor,
    Abort,
    Finish
  };
  // `drawHints` false: the hint lines are on the screen as last drawn.
  Step readChoice(bool drawHints);
  // AddEntry puts the working entry in at n; ChangeEntry replaces entry n.
  Step editWorkingEntry(int choice, int n);
  Step enterDescriptor();
  // The shared keys of the designer's dialogs: F1 and a help page (after
  // which the screen is drawn again) lead to `restart`.
  EntryRoutes<Step> dialogRoutes(Step restart, const Text& helpPage);
  Step readPosition();
  Step confirmDeletion();
  // A one-key answer: the step its F1, F2, F3 or F4 (with help) leads to,
  // `afterHelp` after a help page; nothing for any other key, which comes
  // back as the key read.
  struct OneKey {
    std::optional<Step> next;
    Text key;
  };
  OneKey readOneKey(Step afterHelp);
  void showHintLines();
  void showEntryLine(int n);
  void printEntry(int row, int n);  // sequence number and fields at their columns
  [[noreturn]] void refuseTableSize();
  bool tableFitsScreen() const;
  void abortDialog();
  void showMessage(const Text& text, const Text& secondRow = "");
  void showMessage(const Diagnostic& d);  // a check's message (one line each)

  // The entry editor's columns and checks.
  enum class Check { Accepted, Rejected };
  Text& workingField(int k);
  Check checkView(const Text& buffer);
  Check checkTable(const Text& buffer);
  void storeWorkingEntry(int choice, int n);

  // What a click does (procedure_hot_areas.cpp): on a row of the table
  // while a position is asked, that position; on the entry line's column
  // being edited, Left or Right to the place clicked. The wheel is PgUp and
  // PgDn, which scroll the available list.
  void addHotAreas();

  Varnok& v_;
  ShownMenu menu_;  // the menu as last offered, read by the choice after it
  bool askingPosition_ = false;
  int editingColumn_ = 0;  // the entry line's column waiting for keys, 0 for none
  int choice_ = 0;
  int position_ = 0;
  ProcedureRead::State loadState_ = ProcedureRead::State::Missing;
  // Found when the view is accepted; used by the later columns.
  Text screenFileName_;
  LinkKind link_ = LinkKind::None;
  // Rows of blanks kept for the table's bars and the entry line.
  Text tableBar_;
  Text entryLineBlank_;
};

}  // namespace varnok
