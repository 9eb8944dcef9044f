/*
 * Turns a form screen's name into that of its definition file, and reads that file strictly in
 * sequence into a list of fields.
 */
#include "forms/data_screen.hpp"

#include <algorithm>

namespace varnok {

namespace {
constexpr int kItemsPerField = 20;
constexpr int kLengthItem = 3;
constexpr int kLabelItem = 17;
}  // namespace

Text dataScreenFileName(const Text& formScreenName) {
  // "ORDER.FRM" has 9 characters: the first 5 stay, giving "ORDER.SCR".
  return left(formScreenName, static_cast<int>(formScreenName.size()) - 4) + ".SCR";
}

std::vector<DataField> readDataScreen(FileLayer& files, const Text& dosPath) {
  std::vector<DataField> fields;
  try {
    TextFile file = TextFile::openForReading(files, dosPath);
    while (!file.atEnd() && static_cast<int>(fields.size()) < kMaxDataFields) {
      // A field counts only once all its items are read.
      DataField field;
      // Unused items are read too, so that the next field starts at its own first item.
      for (int item = 1; item <= kItemsPerField; ++item) {
        // A length outside the 16-bit range is held at its limit: 40000 becomes 32767.
        if (item == kLengthItem)
          field.length = static_cast<int>(std::clamp(file.readInteger(), -32768L, 32767L));
        else if (item == kLabelItem)
          field.label = file.readItem();
        else
          file.readItem();
      }
      fields.push_back(std::move(field));
    }
    file.close();
  } catch (const FileError&) {
    // The reading ends; what was read completely stands.
  }
  return fields;
}

}  // namespace varnok
