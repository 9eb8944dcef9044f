// A form's items in the shared block. They use the field tables of a data
// screen: FieldTable column 1 is the item's row in the form, 2 its column,
// 3 the length of its input area (0: a text item, a label only); the form
// designer gives column 5 the linked data field, 6 the size and 7 the
// section, and FieldFormat the name the field prints.
#pragma once
#include "platform/field_view.hpp"
#include "platform/shared_block.hpp"
#include "platform/text.hpp"

namespace varnok {

// FieldTable column 6: the size an item prints in (0: not yet set).
struct FormSize {
  enum Value : int { Unset = 0, Normal = 1, Double = 2, Half = 3, Large = 4 };
};
// FieldTable column 7: the item's section of the report (0: none yet).
struct FormSection {
  enum Value : int { None = 0, Header = 1, Column = 2, Total = 3 };
};

// The item dialog's four entries by their number: CurrentEntry, and the
// index of ItemColumns and ItemWidths.
namespace dialog_entry {
enum Entry : int { Number = 1, Name, Size, Section };
}  // namespace dialog_entry

// Item and data field numbers show in two places, right-aligned.
inline constexpr char kNumberPicture[] = "##";

inline int itemRow(const SharedBlock& b, int f) { return fieldView(b, f).row(); }
inline int itemColumn(const SharedBlock& b, int f) { return fieldView(b, f).column(); }
// A field has an input area; a text item is its label only.
inline bool isFormField(const SharedBlock& b, int f) { return fieldView(b, f).inputLength() > 0; }

}  // namespace varnok
