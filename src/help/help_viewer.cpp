#include "help/help_viewer.hpp"

#include <algorithm>
#include <optional>

#include "frame/prompt_hot_areas.hpp"
#include "frame/varnok.hpp"
#include "help/note_pad.hpp"
#include "platform/files.hpp"

namespace varnok {

namespace {

// The viewer's menu, in display order: next page, previous page, select by
// code, leave. Codes and captions are the design menu program's.
constexpr int kMenuEntries[4] = {60, 61, 34, 78};
enum Choice { NextPage = 1, PreviousPage = 2, SelectPage = 3, LeaveHelp = 4 };

constexpr char kSelectPrompt[] = "ENTER SELECTION =>";
constexpr char kSelectNote[] = " NOTE: ENTER  0.00.1  TO DISPLAY TABLE OF CONTENTS";

// The number of index entries (also the highest valid record number),
// limited to what the index lists hold, so a block whose page count outruns
// its index never reads past it.
int pageCount(const SharedBlock& b) {
  if (b.HelpIndexInfo.size() < 2) return 0;
  int pages = std::min({b.HelpIndexInfo(2), b.HelpPageCodes.size(), b.HelpPageRecords.size()});
  return std::max(pages, 0);
}

// HelpLayout(c, a); an area the table does not hold reads as 0 (not used).
int layout(const SharedBlock& b, int c, int area) {
  if (area < 1 || area > b.HelpLayout.rows() || c < 1 || c > b.HelpLayout.columns()) return 0;
  return b.HelpLayout(c, area);
}

}  // namespace

void HelpViewer::showHelp(const Text& code) {
  SharedBlock& b = v_.b;
  const int n = static_cast<int>(code.size());
  if (n == 0 || n > layout(b, 3, b.HelpCodeArea)) return;

  // The error trap: any file failure ends the viewer without a message.
  std::optional<RecordFile> file;
  struct Detach {
    RecordFile*& f;
    ~Detach() { f = nullptr; }
  } detach{file_};
  try {
    const Text path = v_.appPath(b.HelpFileName);
    // Opening a missing record file would make an empty one and show blank
    // pages; a help file that is not there is a failure like any other.
    if (!v_.files.exists(path)) throw FileError("no help file " + path);
    file.emplace(v_.files, path, b.HelpRecordLength);
    file_ = &*file;
    CurrentIndex = 1;
    if (findHelpPage(code)) {
      StartIndex = CurrentIndex - 1;
      showHelpPage();
      leafThrough();
    }
    file_ = nullptr;
    file->close();
  } catch (const FileError&) {
    // The design's error trap: the viewer ends without a word, and its
    // caller draws its own screen again as after any help page.
  }
}

void HelpViewer::leafThrough() {
  SharedBlock& b = v_.b;
  Prompts& prompts = v_.prompts;
  // The wheel is the next and previous page choices; the menu's own areas
  // type the choice clicked.
  HotAreas::Scope hot(v_.con.hotAreas(), HotAreas::Layer::Alone);
  b.MenuTexts.ensure(3, std::ranges::max(kMenuEntries));
  v_.con.hotAreas().setWheel(typedKeys(left(b.MenuTexts(1, kMenuEntries[PreviousPage - 1]), 1)),
                             typedKeys(left(b.MenuTexts(1, kMenuEntries[NextPage - 1]), 1)));
  for (;;) {
    b.MenuItems.ensure(4);
    b.MenuTexts.ensure(3, std::ranges::max(kMenuEntries));
    for (int i = 1; i <= 4; ++i) b.MenuItems(i) = kMenuEntries[i - 1];
    const ShownMenu shown = prompts.offerMenu(4);
    if (shown.shownCount == 1) return;
    const MenuAnswer menu = prompts.readMenuChoice(shown);
    const EditExit key = menu.entry.exit;
    const int choice = menu.choice;
    if (key == EditExit::F2 || key == EditExit::F3 || choice == LeaveHelp) return;
    if (key == EditExit::AltF4) {
      notes_.takeNotes();
      continue;
    }
    if (key == EditExit::F1) {
      CurrentIndex = StartIndex;
      showEntry();
    } else if (choice == NextPage) {
      showEntry();
    } else if (choice == PreviousPage) {
      CurrentIndex -= 2;
      showEntry();
    } else if (choice == SelectPage) {
      if (selectByCode()) return;
    }
  }
}

void HelpViewer::showEntry() {
  SharedBlock& b = v_.b;
  const int pages = pageCount(b);
  if (CurrentIndex < 1) {
    // Before the first page: nothing new is drawn, the next page is entry 1.
    CurrentIndex = 1;
    return;
  }
  if (CurrentIndex > pages) CurrentIndex = StartIndex;
  int record = b.HelpPageRecords(CurrentIndex);
  if (record < 1 || record > pages) {
    CurrentIndex = StartIndex;
    record = b.HelpPageRecords(CurrentIndex);
  }
  PageRecord = file_->getRecord(record);
  ++CurrentIndex;
  showHelpPage();
}

bool HelpViewer::selectByCode() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.frame.clearMessageArea();
  v_.paint(Colour::HelpText);
  con.print(kSelectPrompt);
  const int width = layout(b, 3, b.HelpCodeArea);
  const int row = con.cursorRow();
  const int start = con.cursorColumn();
  con.print(spaces(width));
  con.locate(b.PromptRow + 2, b.WorkLeft);
  con.print(kSelectNote);
  con.locate(row, start);

  const EditResult entry = v_.editor.editField(start, start + width - 1, spaces(width));
  // F2 and F3 leave even when nothing was typed, as they do everywhere.
  const EditExit key = entry.exit;
  if (key == EditExit::F2 || key == EditExit::F3) return true;
  const Text code = trimRight(entry.text);
  if (key == EditExit::F1 || code.empty()) return false;
  if (findHelpPage(code)) showHelpPage();
  return false;
}

bool HelpViewer::findHelpPage(const std::string& code) {
  SharedBlock& b = v_.b;
  b.HelpFound = 0;
  if (!file_) return false;
  const int n = static_cast<int>(code.size());
  if (left(b.HelpLastCode, n) < code) return false;
  const int pages = pageCount(b);
  for (int i = 1; i <= pages; ++i) {
    const Text p = left(b.HelpPageCodes(i), n);
    if (p > code) return false;  // the index is sorted
    if (p == code) {
      const int record = b.HelpPageRecords(i);
      if (record < 1 || record > pages) return false;
      PageRecord = file_->getRecord(record);
      CurrentIndex = i + 1;
      b.HelpFound = 1;
      return true;
    }
  }
  return false;
}

void HelpViewer::showHelpPage() {
  SharedBlock& b = v_.b;
  v_.frame.drawFrame(FrameMode::LowerPart);
  const int areas = std::min(b.HelpEnabled, b.HelpLayout.rows());
  for (int a = 1; a <= areas; ++a) {
    const int length = layout(b, 3, a);
    const int position = layout(b, 5, a);
    if (length <= 0 || position < 1) continue;
    v_.con.locate(layout(b, 1, a), layout(b, 2, a) + layout(b, 4, a));
    printHighlighted(mid(PageRecord, position, length));
  }
}

// A key name between braces is shown highlighted, each brace as a
// highlighted blank; an opening brace without its partner is a blank.
void HelpViewer::printHighlighted(const std::string& text) {
  Console& con = v_.con;
  const int length = static_cast<int>(text.size());
  v_.paint(Colour::HelpText);
  int p = 1;
  while (p <= length) {
    const int open = instr(text, "{", p);
    if (open == 0) {
      con.print(mid(text, p));
      return;
    }
    if (open > p) con.print(mid(text, p, open - p));
    const int close = instr(text, "}", open);
    if (close == 0 || close == open + 1) {
      con.print(" " + mid(text, open + 1));
      return;
    }
    v_.paint(Colour::HelpHighlight);
    con.print(" " + mid(text, open + 1, close - open - 1) + " ");
    v_.paint(Colour::HelpText);
    p = close + 1;
  }
}

}  // namespace varnok
