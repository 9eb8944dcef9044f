// The form designer: walks through the items of a form, lets the designer
// link each field to a field of the form's data screen and give every item
// its size and section, and checks the layout at the end.
//
// Everything set goes straight into the shared block (FieldTable columns
// 5-7, FieldFormat, FormTop, FormLeft); the designer's own working values
// (the data screen's field lengths, the list box, the current item and
// entry) live here, the data field labels in the block's FieldSpecs list,
// which a form does not otherwise use. The designer is one loop over its
// steps, so re-entries (abort answered "N", help pages, F1) never deepen the
// stack.
#pragma once
#include <vector>

#include "forms/data_screen.hpp"
#include "forms/form_items.hpp"
#include "forms/form_window.hpp"
#include "platform/keys.hpp"
#include "platform/tables.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;
struct Diagnostic;

// The list box's first number after PgDn or PgUp, for a data screen of
// `count` fields.
int listTopAfterPageDown(int listTop, int count);
int listTopAfterPageUp(int listTop, int count);

class FormDesigner {
 public:
  explicit FormDesigner(Varnok& v) : window(v), v_(v) {}

  // Runs until the layout check has passed (or the data screen has no
  // fields); the dispatch then reports 45. Leaves without returning when the
  // layout check fails (44), when the form does not fit its image (44,
  // nothing changed) and when the abort question is answered "Y".
  void runFormDesigner();

  // The list box of the data screen's fields from ListTop, five numbers.
  void showDataFieldList();
  // The whole display of item f: the window moved to it, the page map and
  // the dialog line.
  void showFormItem(int f);
  // The dialog line of item f and its number marked on the form.
  void showItemDialog(int f);

  // What entry 2's text did to item f.
  enum class Link {
    Done,       // linked, named or unlinked: on to the next entry
    Unchanged,  // nothing changed: the item is shown again
    Help,       // a help page was shown at message 81; the window is redrawn
  };
  Link linkFormItem(int f, const Text& text);

  // The layout rules; returns when they hold, else shows each broken rule
  // and leaves through the early exit.
  void checkFormLayout();

  int DataFieldCount = 0;
  List<int> DataFieldLengths{"DataFieldLengths", kMaxDataFields};
  // Where the item dialog's four entries stand and how wide they are.
  List<int> ItemColumns{"ItemColumns", 9};
  List<int> ItemWidths{"ItemWidths", 9};
  const Text& dataFieldLabel(int j) const;
  int ListTop = 1;
  int CurrentItem = 1;
  int CurrentEntry = dialog_entry::Number;  // the item dialog's entry being edited

  FormWindow window;

 private:
  enum class Step { Start, ShowItem, ItemDialog, Entry, NextItem, Check, Abort };

  // The start: false when there is nothing to design (the data screen has
  // no fields); the form window and list box are up otherwise.
  bool start();
  [[noreturn]] void refuse(const Text& why);
  void readDataFields();
  void setEntryColumns();
  Step editEntry();
  Step acceptEntry(const Text& buffer);
  // The window drawn again (F5 without the list box, after a help page
  // with it), the list from its start, the message area ready for the
  // dialog line.
  Step redrawWindow(bool listBox);
  void showLayoutMessage(const Diagnostic& message);

  // The values the dialog shows for item f (storing a default size and
  // section where none is set).
  Text nameValue(int f) const;
  Text sizeValue(int f);
  Text sectionValue(int f);
  Text entryValue(int k);

  // What a click does (form_hot_areas.cpp): on an item in the form window,
  // the keys back to entry 1 and the item's number; on an entry of the item
  // line, the keys that step there. The wheel scrolls the list box.
  void addHotAreas();
  std::vector<Key> keysToEntry(int entry, int column) const;
  std::vector<Key> keysToItem(int f) const;

  Varnok& v_;
  Text line_;        // a line of the item dialog or of the list box, reused
  int editing_ = 0;  // the entry waiting for keys, 0 for none
};

}  // namespace varnok
