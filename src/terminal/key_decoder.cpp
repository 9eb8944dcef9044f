#include "terminal/key_decoder.hpp"

#include <optional>

#include "platform/cp437.hpp"
#include "terminal/escape_sequence.hpp"
#include "terminal/mouse_report.hpp"

namespace varnok {

namespace {

constexpr char32_t kEsc = 27;
// Longer parameters than this belong to no key.
constexpr size_t kLongestParameters = 16;
// The scan codes DOS gives a letter typed with Alt.
std::optional<int> altLetterScan(char32_t ch) {
  if (ch >= 'a' && ch <= 'z') return scan::kAltLetter[ch - 'a'];
  if (ch >= 'A' && ch <= 'Z') return scan::kAltLetter[ch - 'A'];
  return std::nullopt;
}

// Alt with the top row: 1-9 and 0, then "-" and "=".
std::optional<int> altDigitScan(char32_t ch) {
  if (ch >= '1' && ch <= '9') return scan::Alt1 + static_cast<int>(ch - '1');
  if (ch == '0') return scan::Alt0;
  if (ch == '-') return scan::AltMinus;
  if (ch == '=') return scan::AltEquals;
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
  if (auto s = inBlock(1, scan::F1, scan::F11)) return s;
  if (auto s = inBlock(13, scan::ShiftF1, scan::ShiftF11)) return s;
  if (auto s = inBlock(25, scan::CtrlF1, scan::CtrlF11)) return s;
  if (auto s = inBlock(49, scan::AltF1, scan::AltF11)) return s;
  return std::nullopt;
}

int namedScan(NamedKey k) {
  switch (k) {
    case NamedKey::Up:
      return scan::Up;
    case NamedKey::Down:
      return scan::Down;
    case NamedKey::Left:
      return scan::Left;
    case NamedKey::Right:
      return scan::Right;
    case NamedKey::Home:
      return scan::Home;
    case NamedKey::End:
      return scan::End;
    case NamedKey::PageUp:
      return scan::PgUp;
    case NamedKey::PageDown:
      return scan::PgDn;
    case NamedKey::Insert:
      return scan::Ins;
    case NamedKey::Delete:
      return scan::Del;
    case NamedKey::BackTab:
      return scan::BackTab;
    case NamedKey::Center:
      return scan::Center;
    case NamedKey::Enter:
    case NamedKey::Backspace:
      break;
  }
  return 0;
}

// The Alt form of a key that a lone Esc leads: the digits and F1-F12.
std::optional<Key> prefixedAlt(const Key& k) {
  const int code = keyCode(k);
  if (!isExtended(k)) {
    if (code < '0' || code > '9') return std::nullopt;
    return extendedKey(*altDigitScan(static_cast<char32_t>(code)));
  }
  for (int n = 1; n <= 12; ++n)
    if (functionScan(n) == code) return extendedKey(*functionScan(n + 48));
  return std::nullopt;
}

}  // namespace

void KeyDecoder::feed(const TermInput& input) {
  switch (sequence_) {
    case Sequence::None:
      plain(input);
      return;
    case Sequence::Escape:
      afterEscape(input);
      return;
    case Sequence::Csi:
    case Sequence::Ss3:
    case Sequence::LinuxFunction:
      inSequence(input);
      return;
    case Sequence::X10Mouse:
      inX10Report(input);
      return;
  }
}

void KeyDecoder::inX10Report(const TermInput& input) {
  // Its three bytes are any values from 32 up, not characters.
  if (input.kind != TermInput::Character || input.ch < 32 || input.ch > 0xFF) {
    sequence_ = Sequence::None;
    plain(input);
    return;
  }
  parameters_ += static_cast<char>(input.ch);
  if (parameters_.size() < 3) return;
  sequence_ = Sequence::None;
  auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(parameters_[i])); };
  if (std::optional<MouseEvent> event = x10MouseReport(byte(0), byte(1), byte(2))) emit(mouseKey(*event));
}

void KeyDecoder::endOfBurst() {
  const Sequence cut = sequence_;
  const bool bare = parameters_.empty() && !overlong_;
  sequence_ = Sequence::None;
  switch (cut) {
    case Sequence::None:
      return;
    case Sequence::Escape:
      // A lone Esc still waiting gives way to this one.
      if (loneEscape_) push(plainKey(27));
      loneEscape_ = true;
      return;
    // ESC and the introducer alone were Alt and that key; a sequence cut
    // off by the end of its burst is dropped.
    case Sequence::Csi:
      if (bare) emit(extendedKey(scan::AltLeftBracket));
      return;
    case Sequence::Ss3:
      if (bare) emit(extendedKey(*altLetterScan('O')));
      return;
    case Sequence::LinuxFunction:
    case Sequence::X10Mouse:
      return;
  }
}

void KeyDecoder::prefixExpired() {
  if (!loneEscape_) return;
  loneEscape_ = false;
  push(plainKey(27));
}

KeyDecoder::Waiting KeyDecoder::waiting() const {
  if (sequence_ != Sequence::None) return Waiting::Burst;
  return loneEscape_ ? Waiting::Prefix : Waiting::Nothing;
}

Key KeyDecoder::take() {
  if (ready_.empty()) return {};
  Key k = std::move(ready_.front());
  ready_.pop_front();
  return k;
}

void KeyDecoder::clear() {
  ready_.clear();
  sequence_ = Sequence::None;
  parameters_.clear();
  overlong_ = false;
  loneEscape_ = false;
}

void KeyDecoder::emit(const Key& k) {
  if (loneEscape_) {
    loneEscape_ = false;
    if (std::optional<Key> alt = prefixedAlt(k)) {
      push(*alt);
      return;
    }
    push(plainKey(27));
  }
  push(k);
}

void KeyDecoder::startSequence(char32_t introducer) {
  sequence_ = introducer == '[' ? Sequence::Csi : Sequence::Ss3;
  parameters_.clear();
  overlong_ = false;
}

void KeyDecoder::afterEscape(const TermInput& input) {
  sequence_ = Sequence::None;
  if (input.kind == TermInput::Character && (input.ch == '[' || input.ch == 'O')) {
    startSequence(input.ch);
    return;
  }
  std::optional<int> alt;
  if (input.kind == TermInput::Character) {
    alt = altDigitScan(input.ch);
    if (!alt) alt = altLetterScan(input.ch);
  } else if (input.kind == TermInput::Function && input.function <= 12) {
    alt = functionScan(input.function + 48);
  }
  if (alt) {
    emit(extendedKey(*alt));
    return;
  }
  // Not a key with Alt: the Esc key, then whatever came after it.
  emit(plainKey(27));
  plain(input);
}

void KeyDecoder::inSequence(const TermInput& input) {
  const char32_t ch = input.ch;
  // Only printable bytes make up a sequence. Anything else cuts it off: the
  // sequence is dropped and the input counts by itself.
  if (input.kind != TermInput::Character || ch < 0x20 || ch > 0x7E) {
    sequence_ = Sequence::None;
    plain(input);
    return;
  }
  if (sequence_ == Sequence::Csi && ch == '[' && parameters_.empty() && !overlong_) {
    sequence_ = Sequence::LinuxFunction;
    return;
  }
  const bool final = ch >= 0x40 || ch == '$' || sequence_ == Sequence::LinuxFunction;
  if (!final) {
    if (parameters_.size() < kLongestParameters)
      parameters_ += static_cast<char>(ch);
    else
      overlong_ = true;
    return;
  }
  const SequenceKind kind = sequence_ == Sequence::Csi   ? SequenceKind::Csi
                            : sequence_ == Sequence::Ss3 ? SequenceKind::Ss3
                                                         : SequenceKind::LinuxFunction;
  if (kind == SequenceKind::Csi && ch == 'M' && parameters_.empty() && !overlong_) {
    sequence_ = Sequence::X10Mouse;
    return;
  }
  sequence_ = Sequence::None;
  if (overlong_) return;
  if (kind == SequenceKind::Csi && !parameters_.empty() && parameters_[0] == '<') {
    if (std::optional<MouseEvent> event = sgrMouseReport(std::string_view(parameters_).substr(1), ch))
      emit(mouseKey(*event));
    return;
  }
  if (std::optional<TermInput> key = escapeSequenceKey(kind, parameters_, ch)) plain(*key);
}

void KeyDecoder::plain(const TermInput& input) {
  switch (input.kind) {
    case TermInput::Function:
      if (auto s = functionScan(input.function)) emit(extendedKey(*s));
      return;
    case TermInput::Named:
      if (input.named == NamedKey::Enter) {
        emit(plainKey(13));
      } else if (input.named == NamedKey::Backspace) {
        emit(plainKey(8));
      } else {
        emit(extendedKey(namedScan(input.named)));
      }
      return;
    case TermInput::Character:
      break;
  }
  const char32_t ch = input.ch;
  // A sequence whose ESC came in a burst of its own (a slow link, a busy
  // machine) goes on with the introducer that follows it: "[" and "O" mean
  // nothing after a lone Esc otherwise.
  if (loneEscape_ && (ch == '[' || ch == 'O')) {
    loneEscape_ = false;
    startSequence(ch);
    return;
  }
  switch (ch) {
    case kEsc:
      sequence_ = Sequence::Escape;
      return;
    case '\r':
    case '\n':
      emit(plainKey(13));
      return;
    case 127:
    case 8:
      emit(plainKey(8));
      return;
    // The alternate bindings (see the header).
    case 14:
      emit(extendedKey(scan::AltF4));
      return;  // Ctrl+N
    case 6:
      emit(extendedKey(scan::F1));
      return;  // Ctrl+F
    case 20:
      emit(extendedKey(scan::F10));
      return;  // Ctrl+T
    case 0:
      return;  // a lone NUL would read as the lead of an extended key
    default:
      break;
  }
  if (ch < 127) {
    emit(plainKey(static_cast<int>(ch)));
    return;
  }
  // Typed characters outside ASCII become their code page byte; those the
  // code page lacks cannot be typed.
  if (auto byte = unicodeToCp437(ch); byte && *byte != 0)
    emit(plainKey(*byte));
  else
    refused_ = true;
}

}  // namespace varnok
