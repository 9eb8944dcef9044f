// The relations designer: the application's files, the relation grid of
// eight lines with their types and duplicates flags, its checks, and the
// relation file it is kept in between runs.
//
// The grid itself lives in the shared block (RelationMatrix, RelationCount)
// and is edited in place; this class owns the designer's working set: the
// screen columns of the cells, their display texts, the cursor, the first
// file shown in the list and the changed mark. A run is one loop over its
// steps, so re-entries (F1, abort answered "N", help pages) never deepen the
// stack. Every way out hands over to the design menu with DesignStatus "E".
#pragma once
#include <optional>
#include <vector>

#include "frame/dialog.hpp"
#include "platform/keys.hpp"
#include "platform/tables.hpp"
#include "platform/text.hpp"
#include "relations/relation_grid.hpp"

namespace varnok {

class Varnok;
struct Diagnostic;

class RelationsDesigner {
 public:
  explicit RelationsDesigner(Varnok& v) : v_(v) {}

  // Design function 6; never returns, it ends in a hand-over.
  [[noreturn]] void runRelationsDesigner();

  // Clears the grid and reads the relation file into it; true when the file
  // held relations. Ends the run (message 101) when the application has no
  // files, and when a file that holds relations cannot be read whole.
  bool loadRelations();
  // Writes lines 1 .. RelationCount and says so. A failed write leaves the
  // file as it was, says so and ends the run.
  void saveRelations();

  // The canonical shape, then buildCellTexts.
  void normaliseRelations();
  // Cell texts from the grid, the gap check (130), all lines drawn.
  void buildCellTexts();
  // The full check before finishing; true when it found an error.
  bool checkRelations();

  void showRelationLines();
  void showTypeLegend();
  // The abort question; "Y" ends the run.
  void confirmAbort();

  // Where the file list is drawn: its rows, and its columns from WorkLeft.
  static constexpr int kFileListFirstRow = 3;
  static constexpr int kFileListRows = 5;
  static constexpr int kFileListLeft = 22;
  static constexpr int kFileListWidth = 32;

  // Working set.
  List<int> ColumnTable{"ColumnTable", 11};
  Table<Text> CellText{"CellText", 11, 8};  // CellText(cell, line)
  int Line = 1;
  int Cell = 8;
  int FileListTop = 1;
  bool Changed = false;
  bool ErrorMark = false;

 private:
  enum class Step { Redraw, RedrawWithReset, RedrawFileList, KeyHint, Pass, Finish, Abort };

  void start();
  void resetPosition();
  void fullRedraw(bool fromFileList);
  void showFileList();
  void showKeyHint();
  void showBar(int row);
  Step editPass();
  Step readOnlyPass();
  Step applyEntry(const Text& entry);
  // The keys that mean the same whether the grid can be edited or not; the
  // caller adds what finishes and what follows the note pad.
  EntryRoutes<Step> commonRoutes(const Text& helpPage);
  std::optional<Step> scrollKey(EntryEnd end);
  Step scroll(bool up);
  void nextCell();
  void previousCell();
  void showCell(int cell, int line);
  void showFindings(const std::vector<Diagnostic>& findings);
  void showMessage(const Text& text, const Text& secondRow = "");
  Text relationPath() const;
  bool readOnly() const;
  // Relation line k is drawn on screen row 11 + k.
  static int rowOf(int line) { return 11 + line; }
  // What a click does on the grid and the file list (relations_hot_areas.cpp).
  void addHotAreas();
  std::vector<Key> keysToCell(GridPlace to) const;
  [[noreturn]] void leave();

  Varnok& v_;
  // A read-only grid's texts are built once per run.
  bool textsFrozen_ = false;
  bool editing_ = false;  // a cell's entry waits for keys
};

}  // namespace varnok
