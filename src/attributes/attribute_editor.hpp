// The screen attribute editor: the walk through the fields of a screen and
// their attribute panel, picture format entry and key positions.
//
// Everything the designer sets goes straight into the shared block; the
// editor's own working values (the current field and item, the panel colours,
// the expanded picture) live here. The editor is one loop over its steps, so
// repeated re-entries (abort answered "N", help pages, F1, messages) never
// deepen the stack.
#pragma once
#include <vector>

#include "platform/keys.hpp"
#include "platform/tables.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;
class SpecChecker;

// The attribute panel's items by their number: AttributeItem, and the index
// of ItemColumns and ItemWidths.
namespace panel {
enum Item : int { FieldNumber = 1, Format, Access, Key, Colour, Intensity, Full, AutoDuplicate, Specs };
}  // namespace panel

class AttributeEditor {
 public:
  AttributeEditor(Varnok& v, SpecChecker& spec) : v_(v), spec_(spec) {}
  // Runs until the designer finishes (End, F2: key positions assigned);
  // F3 leads to the abort question, whose "N" restarts the editor here.
  void editFieldAttributes();
  // The editor and its normal end: the design function to its hand-over.
  [[noreturn]] void runScreenDesign();

  // Draws the three-line panel (and the "^" marks under it) of CurrentField.
  void showAttributePanel();
  // Turns the KEY flags into key positions. False when the key is too long:
  // message 80 has been shown and the designer goes back to field 1.
  bool assignKeyPositions();

  int CurrentField = 1;
  int AttributeItem = panel::FieldNumber;
  Text FormatText;  // CurrentField's picture, one letter per position
  // Where the panel's nine items stand and how wide they are.
  List<int> ItemColumns{"ItemColumns", 9};
  List<int> ItemWidths{"ItemWidths", 9};

  // How a picture format entry ended.
  enum class FormatEnd {
    Done,     // the picture taken: on to the panel's item 2
    Back,     // F1: the panel again
    Finish,   // End or F2
    Abort,    // F3
    Panel,    // after the note pad: the panel again from item 1
    Restart,  // after a help page: the editor from its start
  };
  // The picture entry in the field's own input area; FormatText holds the
  // picture it starts from. The driver of encodePicture (picture_format.hpp).
  FormatEnd enterFormat();

 private:
  enum class Step { Start, ShowField, ShowPanel, EditItem, EndField, NextField, Finish, Abort };

  void start();
  void showNumberedScreen();
  void showField();
  void showPanel();
  Step editItem();
  Step applyItem(const Text& t);
  Step enterSpecs(const Text& t);
  Step formatFromPanel();
  Step endField();
  Step nextItem(int skipTo = 0);

  void setItemLayout();  // ItemColumns and ItemWidths of the nine items
  // The item the back key leads to from item k of CurrentField.
  int previousItem(int k) const;

  // What a click does (attribute_hot_areas.cpp): on a field of the design
  // screen, the keys back to item 1 and the field's number; on an item of
  // the panel, Enter forward or the back key backward to it.
  void addHotAreas();
  std::vector<Key> keysToItem(int item, int column) const;
  std::vector<Key> keysToField(int f) const;
  // The item Enter leads to when the answer shown is kept; 0 past the field.
  int itemAfter(int k) const;
  // Item k's text as the panel shows it, in a buffer the next call reuses.
  const Text& itemText(int k);
  // Item k's text drawn at its place in the panel's colours; the colour in
  // force stays.
  const Text& showItem(int k);
  int itemRow(int k) const;
  void blankPromptRow();
  // A row of WorkWidth blanks, kept: the panel's rows are blanked for each
  // new field.
  const Text& blankRow();
  void setDialogColors();
  void markField();

  Varnok& v_;
  SpecChecker& spec_;
  Text rulerRow_;    // the marks under SPECS., remade for each panel
  Text itemText_;    // what itemText returns
  Text blankRow_;    // what blankRow returns
  int editing_ = 0;  // the item whose entry waits for keys, 0 for none
};

}  // namespace varnok
