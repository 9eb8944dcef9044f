#include "procedures/procedure_entry.hpp"

#include <algorithm>

namespace varnok {

namespace {
bool contains(const Text& s, char c) { return s.find(c) != Text::npos; }
}  // namespace

static_assert(ProcedureEntry::kNameWidth == kDesignNameWidth, "entries hold the design's names");

bool hasNameForm(const Text& buffer) {
  // Read in place, as if padded to the name width: both name columns are
  // checked on every entry, and the padded copy and its pieces were most of
  // the check.
  auto at = [&](size_t i) { return i < buffer.size() ? buffer[i] : ' '; };
  if (at(1) != ':') return false;
  bool named = false;
  for (size_t i = 2; i < static_cast<size_t>(ProcedureEntry::kNameWidth); ++i) named = named || at(i) != ' ';
  // No blank in the first three positions (the second is the colon).
  return named && at(0) != ' ' && at(2) != ' ';
}

Text nameBeforeBlank(const Text& buffer) {
  const int blank = instr(buffer, " ");
  return blank == 0 ? buffer : left(buffer, blank - 1);
}

LinkKind linkKindOf(const SharedBlock& b, const Text& view) {
  bool own = false, alternate = false;
  const int files = std::min({b.AppFileCount, b.AppAccessName.size(), b.AppFileName.size()});
  for (int k = 1; k <= files && !(own && alternate); ++k) {
    if (!sameName(b.AppAccessName(k), view)) continue;
    if (sameName(b.AppAccessName(k), b.AppFileName(k)))
      own = true;
    else
      alternate = true;
  }
  if (own && alternate) return LinkKind::Both;
  if (own) return LinkKind::Own;
  if (alternate) return LinkKind::Alternate;
  return LinkKind::None;
}

bool checkOutputOption(Text& buffer) {
  constexpr int kWidth = ProcedureEntry::kOptionWidth;
  buffer = padTo(buffer, kWidth);
  const int kinds = contains(buffer, 'D') + contains(buffer, 'P') + contains(buffer, 'W');
  if (kinds >= 2) return false;

  // s: where the main part ends; a ";" first or last is no suffix.
  int s = instr(buffer, ";");
  if (s == 0 || s == 1 || s == kWidth) {
    s = kWidth + 1;
  } else if (!contains(mid(buffer, s + 1), 'F')) {
    buffer.replace(static_cast<size_t>(s), static_cast<size_t>(kWidth - s), spaces(kWidth - s));
    return false;
  }
  const Text main = left(buffer, s - 1);
  // The main part reduced to its letter, the suffix kept.
  auto onlyLetter = [&](char letter) {
    buffer.replace(0, static_cast<size_t>(s - 1), padTo(Text(1, letter), s - 1));
    return true;
  };
  // A count after the letter; the character right after it is a separator.
  auto counted = [&](int x, char letter) {
    const double count = leadingNumber(mid(buffer, x + 2, s - x - 2));
    if (count > 0) return true;
    if (count < 0) return false;
    return onlyLetter(letter);
  };

  if (contains(main, 'D')) return onlyLetter('D');
  if (const int x = instr(main, "P"); x > 0) return x >= s - 2 ? onlyLetter('P') : counted(x, 'P');
  if (const int x = instr(buffer, "W"); x > 0) return x >= s - 2 ? true : counted(x, 'W');
  return false;
}

Text instructionFor(LinkKind kind, const Text& typed) {
  switch (kind) {
    case LinkKind::Alternate:
      return "A";
    case LinkKind::Own:
      return "M";
    case LinkKind::Both:
      return typed == "A" ? "A" : "M";
    case LinkKind::None:
      break;
  }
  return typed == "B" ? "B" : " ";
}

std::optional<Text> recordedScreenName(const std::string& record) {
  // The marker looked for as a character, in place: the table column is
  // checked on every entry. Counted from 0: the name starts after the first
  // marker at or after the eleventh byte.
  constexpr char kMarker = static_cast<char>(255);
  const size_t first = record.find(kMarker, 10);
  if (first == Text::npos) return std::nullopt;
  const size_t second = record.find(kMarker, first + 1);
  if (second == Text::npos || second == first + 1) return std::nullopt;
  return record.substr(first + 1, second - first - 1);
}

Text withFreePositions(Text text) {
  for (size_t i = text.size(); i > 0 && text[i - 1] == ' '; --i) text[i - 1] = '_';
  return text;
}

}  // namespace varnok
