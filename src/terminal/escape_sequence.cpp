#include "terminal/escape_sequence.hpp"

#include <vector>

namespace varnok {

namespace {

// Numeric parameters separated by ";"; an empty one is the default, 0.
// Anything else (private markers, intermediates, sub-parameters) belongs to
// sequences that are no key of ours.
std::optional<std::vector<int>> numbers(std::string_view text) {
  std::vector<int> values(1, 0);
  if (text.empty()) return std::vector<int>{};
  int digits = 0;
  for (char c : text) {
    if (c == ';') {
      values.push_back(0);
      digits = 0;
    } else if (c >= '0' && c <= '9' && ++digits <= 4) {
      values.back() = values.back() * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  return values;
}

// A function key with modifiers, numbered as terminfo numbers them (F13-F24
// with Shift, F25-F36 Ctrl, F37-F48 Ctrl+Shift, F49-F60 Alt, F61 on
// Alt+Shift). The modifier parameter is 1 + Shift 1 + Alt 2 + Ctrl 4.
std::optional<TermInput> functionKey(int n, int modifier) {
  int offset = 0;
  switch (modifier) {
    case 0:
    case 1:
      offset = 0;
      break;
    case 2:
      offset = 12;
      break;
    case 5:
      offset = 24;
      break;
    case 6:
      offset = 36;
      break;
    case 3:
      offset = 48;
      break;
    case 4:
      offset = 60;
      break;
    default:
      return std::nullopt;
  }
  return TermInput::functionKey(n + offset);
}

// The cursor and editing keys mean their DOS key only unmodified: DOS has
// no Shift forms of them, and the program no use for the Ctrl ones.
std::optional<TermInput> namedKey(NamedKey k, int modifier) {
  if (modifier > 1) return std::nullopt;
  return TermInput::key(k);
}

// ESC [ code ~ (the VT220 editing keypad and function keys).
std::optional<TermInput> tildeKey(int code, int modifier) {
  switch (code) {
    case 1:
    case 7:
      return namedKey(NamedKey::Home, modifier);
    case 2:
      return namedKey(NamedKey::Insert, modifier);
    case 3:
      return namedKey(NamedKey::Delete, modifier);
    case 4:
    case 8:
      return namedKey(NamedKey::End, modifier);
    case 5:
      return namedKey(NamedKey::PageUp, modifier);
    case 6:
      return namedKey(NamedKey::PageDown, modifier);
  }
  if (code >= 11 && code <= 15) return functionKey(code - 10, modifier);
  if (code >= 17 && code <= 21) return functionKey(code - 11, modifier);
  if (code == 23 || code == 24) return functionKey(code - 12, modifier);
  return std::nullopt;
}

// A final letter of either introducer: cursor keys, F1-F4, keypad 5.
std::optional<TermInput> letterKey(char32_t final, int modifier) {
  switch (final) {
    case 'A':
      return namedKey(NamedKey::Up, modifier);
    case 'B':
      return namedKey(NamedKey::Down, modifier);
    case 'C':
      return namedKey(NamedKey::Right, modifier);
    case 'D':
      return namedKey(NamedKey::Left, modifier);
    case 'H':
      return namedKey(NamedKey::Home, modifier);
    case 'F':
      return namedKey(NamedKey::End, modifier);
    case 'E':
    case 'G':
      return namedKey(NamedKey::Center, modifier);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return functionKey(static_cast<int>(final - 'P') + 1, modifier);
  }
  return std::nullopt;
}

// SS3 only: the numeric keypad in application mode.
std::optional<TermInput> keypadKey(char32_t final, int modifier) {
  if (modifier > 1) return std::nullopt;
  if (final == 'M') return TermInput::key(NamedKey::Enter);
  if (final == 'I') return TermInput::character('\t');
  if (final == 'X') return TermInput::character('=');
  // j..y: * + , - . / and the digits, in the order of their characters.
  if (final >= 'j' && final <= 'y') return TermInput::character(final - 'j' + '*');
  return std::nullopt;
}

}  // namespace

std::optional<TermInput> escapeSequenceKey(SequenceKind kind, std::string_view parameters, char32_t final) {
  if (kind == SequenceKind::LinuxFunction) {
    if (!parameters.empty() || final < 'A' || final > 'E') return std::nullopt;
    return TermInput::functionKey(static_cast<int>(final - 'A') + 1);
  }
  const std::optional<std::vector<int>> p = numbers(parameters);
  if (!p || p->size() > 2) return std::nullopt;
  const int first = p->empty() ? 0 : (*p)[0];
  const int second = p->size() == 2 ? (*p)[1] : 1;

  if (kind == SequenceKind::Ss3) {
    // Some terminals put the modifier straight after the SS3.
    const int modifier = p->empty() ? 1 : p->back();
    if (auto k = keypadKey(final, modifier)) return k;
    return letterKey(final, modifier);
  }
  switch (final) {
    case '~':
      return p->empty() ? std::nullopt : tildeKey(first, second);
    // rxvt puts the modifier into the final byte.
    case '^':
      return p->size() == 1 ? tildeKey(first, 5) : std::nullopt;
    case '$':
      return p->size() == 1 ? tildeKey(first, 2) : std::nullopt;
    case '@':
      return p->size() == 1 ? tildeKey(first, 6) : std::nullopt;
    case 'Z':
      return p->empty() ? std::optional<TermInput>(TermInput::key(NamedKey::BackTab)) : std::nullopt;
  }
  return letterKey(final, second);
}

}  // namespace varnok
