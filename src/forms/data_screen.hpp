// The data screen under a form: the fields of its definition file (".SCR"),
// as far as the form designer needs them. The screen painter writes one
// field after another, 20 text items each: 16 integers, the label, then
// three more texts; only the third integer (the input length) and the label
// are read here.
#pragma once
#include <vector>

#include "platform/files.hpp"
#include "platform/text.hpp"

namespace varnok {

// The data field lists hold this many fields; a longer screen is read up to
// here and the rest ignored.
inline constexpr int kMaxDataFields = 60;

struct DataField {
  int length = 0;  // 0: a text, which cannot be linked
  Text label;
};

// The definition file's name for a form built on `formScreenName`: the name
// without its last four characters (the extension), followed by ".SCR".
Text dataScreenFileName(const Text& formScreenName);

// Reads the fields of the definition file at `dosPath`, at most
// kMaxDataFields. A missing file reads as no field; a file that fails or
// ends inside a field keeps the fields before it.
std::vector<DataField> readDataScreen(FileLayer& files, const Text& dosPath);

}  // namespace varnok
