#include "terminal/key_decoder.hpp"

#include <optional>

#include "platform/cp437.hpp"

namespace varnok {

namespace {

constexpr char32_t kEsc = 27;

// The scan codes DOS gives a letter typed with Alt: the keyboard's rows.
std::optional<int> altLetterScan(char32_t ch) {
  static constexpr int kScan[26] = {
      30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A-M
      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N-Z
  };
  if (ch >= 'a' && ch <= 'z') return kScan[ch - 'a'];
  if (ch >= 'A' && ch <= 'Z') return kScan[ch - 'A'];
  return std::nullopt;
}

// Alt with the top row: 1-9 and 0, then "-" and "=".
std::optional<int> altDigitScan(char32_t ch) {
  if (ch >= '1' && ch <= '9') return scan::Alt1 + static_cast<int>(ch - '1');
  if (ch == '0') return 129;
  if (ch == '-') return 130;
  if (ch == '=') return 131;
  return std::nullopt;
}

// Function keys as terminfo numbers them (F13-F24 shifted, F25-F36 with
// Ctrl, F49-F60 with Alt) to DOS scan codes; F11 and F12 are the enhanced
// keyboard's.
std::optional<int> functionScan(int n) {
  auto inBlock = [&](int first, int tenBase, int elevenBase) -> std::optional<int> {
    int k = n - first + 1;
    if (k >= 1 && k <= 10) return tenBase + k - 1;
    if (k == 11 || k == 12) return elevenBase + k - 11;
    return std::nullopt;
  };
  if (auto s = inBlock(1, scan::F1, 133)) return s;
  if (auto s = inBlock(13, 84, 135)) return s;
  if (auto s = inBlock(25, 94, 137)) return s;
  if (auto s = inBlock(49, 104, 139)) return s;
  return std::nullopt;
}

int namedScan(NamedKey k) {
  switch (k) {
    case NamedKey::Up: return scan::Up;
    case NamedKey::Down: return scan::Down;
    case NamedKey::Left: return scan::Left;
    case NamedKey::Right: return scan::Right;
    case NamedKey::Home: return scan::Home;
    case NamedKey::End: return scan::End;
    case NamedKey::PageUp: return scan::PgUp;
    case NamedKey::PageDown: return scan::PgDn;
    case NamedKey::Insert: return scan::Ins;
    case NamedKey::Delete: return scan::Del;
    case NamedKey::BackTab: return 15;
    case NamedKey::Center: return 76;
    case NamedKey::Enter:
    case NamedKey::Backspace: break;
  }
  return 0;
}

}  // namespace

void KeyDecoder::feed(const TermInput& input) {
  if (escape_) {
    afterEscape(input);
  } else {
    plain(input);
  }
}

void KeyDecoder::endOfBurst() {
  if (!escape_) return;
  escape_ = false;
  push(plainKey(27));
}

Key KeyDecoder::take() {
  if (ready_.empty()) return {};
  Key k = std::move(ready_.front());
  ready_.pop_front();
  return k;
}

void KeyDecoder::clear() {
  ready_.clear();
  escape_ = false;
}

void KeyDecoder::afterEscape(const TermInput& input) {
  escape_ = false;
  std::optional<int> alt;
  if (input.kind == TermInput::Character) {
    alt = altDigitScan(input.ch);
    if (!alt) alt = altLetterScan(input.ch);
  } else if (input.kind == TermInput::Function && input.function <= 12) {
    alt = functionScan(input.function + 48);
  }
  if (alt) {
    push(extendedKey(*alt));
    return;
  }
  // Not a key with Alt: the Esc key, then whatever came after it.
  push(plainKey(27));
  plain(input);
}

void KeyDecoder::plain(const TermInput& input) {
  switch (input.kind) {
    case TermInput::Function:
      if (auto s = functionScan(input.function)) push(extendedKey(*s));
      return;
    case TermInput::Named:
      if (input.named == NamedKey::Enter) {
        push(plainKey(13));
      } else if (input.named == NamedKey::Backspace) {
        push(plainKey(8));
      } else {
        push(extendedKey(namedScan(input.named)));
      }
      return;
    case TermInput::Character:
      break;
  }
  const char32_t ch = input.ch;
  switch (ch) {
    case kEsc: escape_ = true; return;
    case '\r':
    case '\n': push(plainKey(13)); return;
    case 127:
    case 8: push(plainKey(8)); return;
    // The alternate bindings (see the header).
    case 14: push(extendedKey(scan::AltF4)); return;  // Ctrl+N
    case 6: push(extendedKey(scan::F1)); return;      // Ctrl+F
    case 20: push(extendedKey(scan::F10)); return;    // Ctrl+T
    case 0: return;  // a lone NUL would read as the lead of an extended key
    default: break;
  }
  if (ch < 127) {
    push(plainKey(static_cast<int>(ch)));
    return;
  }
  // Typed characters outside ASCII become their code page byte; those the
  // code page lacks cannot be typed.
  if (auto byte = unicodeToCp437(ch); byte && *byte != 0) push(plainKey(*byte));
}

}  // namespace varnok
