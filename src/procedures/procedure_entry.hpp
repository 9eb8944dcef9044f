// One report of a procedure and the checks that make it acceptable, as pure
// functions over texts and the shared block: the name form of a view or
// selection table, the link kind of a view, the output option grammar, the
// instruction rule and the screen name recorded in a selection table.
#pragma once
#include <optional>
#include <string>

#include "platform/design_names.hpp"
#include "platform/shared_block.hpp"
#include "platform/text.hpp"

namespace varnok {

struct ProcedureEntry {
  static constexpr int kNameWidth = 10;
  static constexpr int kOptionWidth = 6;
  Text ViewName = spaces(kNameWidth);
  Text TableName = spaces(kNameWidth);
  Text OutputOption = spaces(kOptionWidth);
  Text Instruction = " ";
  bool operator==(const ProcedureEntry&) const = default;
};

// How a view is tied to the application's files: through the access name of
// a file whose name differs (alternate), one equal to its file's name (own),
// both, or not at all.
enum class LinkKind { None, Alternate, Own, Both };

// The form every view and selection table name must have: a drive prefix
// ("C:"), a name after it, and no blank in the first three positions.
bool hasNameForm(const Text& buffer);
// The part of a name before its first blank (all of it when there is none).
Text nameBeforeBlank(const Text& buffer);

LinkKind linkKindOf(const SharedBlock& b, const Text& view);

// Checks an output option buffer of six positions and normalises it in
// place ("P-0" becomes "P" and blanks; a suffix without "F" is blanked).
// True when it is accepted.
bool checkOutputOption(Text& buffer);

// The instruction an entry gets from the typed text (blank when nothing was
// typed) for a view of link kind none or both.
Text instructionFor(LinkKind kind, const Text& typed);

// Trailing blanks shown as "_", so a field's free positions can be seen.
Text withFreePositions(Text text);

// Record 1 of a selection table file holds the screen file name it was built
// for between the first character 255 at or after position 11 and the next
// one. Nothing when the markers are missing or nothing lies between them.
std::optional<Text> recordedScreenName(const std::string& record);

}  // namespace varnok
