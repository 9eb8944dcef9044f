// One field of the screen (or form) being designed, seen through its
// FieldTable columns by name: fieldView(b, f).inputLength() in place of
// b.FieldTable(3, f). The view keeps the table and the field number, not a
// cell, so it stays good while the table grows; every column is read and
// written through the table's bounds check as before.
#pragma once
#include "platform/shared_block.hpp"
#include "platform/tables.hpp"

namespace varnok {

// The columns of FieldTable(c, f). A form's items give columns 5 to 7 the
// form designer's own meanings (LinkedField, SizeCode, SectionCode).
enum class FieldColumn : int {
  Row = 1,               // row of the label
  Column = 2,            // column of the label
  InputLength = 3,       // 0: a label without input area
  LabelLength = 4,       // the input area starts at Column + LabelLength
  LinkedField = 5,       // form: the data field an item prints
  Access = 6,            // 1 read, 2 write; form: the size code
  Intensity = 7,         // 1 normal, 2 bright, 3 hidden; form: the section code
  ColourNumber = 8,      // 1-8, screen colour = number - 1
  BackgroundNumber = 9,  // 1-8, screen background = number - 1
  Full = 10,             // 1 yes, 0 no
  KeyPosition = 11,      // KEY: 0 not a key; after attribute editing its key position
  AutoDuplicate = 12,    // 1 yes, 0 no
  SelfReference = 16,    // set by the statement compiler: a calculation names its own field
};

// The values of the access and intensity columns. A cell may hold others:
// 0 before the attribute panel gives its defaults, or what the design menu
// program passed.
enum class Access : int { Read = 1, Write = 2 };
enum class Intensity : int { Normal = 1, Bright = 2, Hidden = 3 };

// Cells is Table<int> or const Table<int>: a view of a block that may be
// written, or of one only read.
template <class Cells>
class BasicFieldView {
 public:
  BasicFieldView(Cells& table, int field) : table_(&table), field_(field) {}

  auto& operator[](FieldColumn c) const { return (*table_)(static_cast<int>(c), field_); }

  auto& row() const { return (*this)[FieldColumn::Row]; }
  auto& column() const { return (*this)[FieldColumn::Column]; }
  auto& inputLength() const { return (*this)[FieldColumn::InputLength]; }
  auto& labelLength() const { return (*this)[FieldColumn::LabelLength]; }
  auto& linkedField() const { return (*this)[FieldColumn::LinkedField]; }
  auto& access() const { return (*this)[FieldColumn::Access]; }
  auto& intensity() const { return (*this)[FieldColumn::Intensity]; }
  auto& colourNumber() const { return (*this)[FieldColumn::ColourNumber]; }
  auto& backgroundNumber() const { return (*this)[FieldColumn::BackgroundNumber]; }
  auto& full() const { return (*this)[FieldColumn::Full]; }
  auto& key() const { return (*this)[FieldColumn::KeyPosition]; }
  auto& autoDuplicate() const { return (*this)[FieldColumn::AutoDuplicate]; }
  auto& selfReference() const { return (*this)[FieldColumn::SelfReference]; }
  bool is(Access a) const { return access() == static_cast<int>(a); }
  bool is(Intensity i) const { return intensity() == static_cast<int>(i); }
  void set(Access a) const { access() = static_cast<int>(a); }
  void set(Intensity i) const { intensity() = static_cast<int>(i); }
  // A form's item: the size it prints in and its section of the report.
  auto& sizeCode() const { return (*this)[FieldColumn::Access]; }
  auto& sectionCode() const { return (*this)[FieldColumn::Intensity]; }

 private:
  Cells* table_;
  int field_;
};

using FieldView = BasicFieldView<Table<int>>;
using ConstFieldView = BasicFieldView<const Table<int>>;

inline FieldView fieldView(SharedBlock& b, int f) { return {b.FieldTable, f}; }
inline ConstFieldView fieldView(const SharedBlock& b, int f) { return {b.FieldTable, f}; }

}  // namespace varnok
