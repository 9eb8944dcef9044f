// A JSON text read as a stream of events, for the block file. Strict JSON
// (RFC 8259: no comments, no trailing commas, UTF-8 checked), read in place:
// a text's escapes are decoded over the text itself, which is never longer
// than what it decodes to, so nothing is copied. Numbers are given as the
// text they are; what they mean is the listener's business. The nesting is
// kept in a stack of its own, not in the reader's own calls, so no depth of
// nesting can exhaust the call stack; the listener bounds it where it must.
//
// The listener's calls: startObject(), key(name), endObject(),
// startArray(), endArray(), string(text), number(text), boolean(value),
// null(); each returns false to stop the read. While it runs,
// tokenStart() is where the value or name it is told of begins.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace varnok {

class JsonEvents {
 public:
  enum class Fault {
    None,
    Stopped,           // the listener said stop
    NoValue,           // only blanks
    TextAfterValue,    // more than blanks after the value
    NotAValue,         // at a value, none of the things a value begins with
    NameExpected,      // a member without its name in quotes
    ColonExpected,     // a name without its colon
    CommaOrBrace,      // after a member
    CommaOrBracket,    // after an element
    HexExpected,       // \u without four hex digits
    UnknownEscape,     // a backslash before anything else, or a control character
    Unclosed,          // a text without its closing quote
    NotUtf8,           // bytes that are no UTF-8 character
    LoneSurrogate,     // \uD800..\uDBFF not followed by \uDC00..\uDFFF
    NumberTooLarge,    // more than 308 digits before the point, or an exponent past 308
    FractionExpected,  // a point without digits after it
    ExponentExpected,  // an e without digits after it
  };
  struct Outcome {
    Fault fault = Fault::None;
    size_t offset = 0;  // where the fault was found
  };

  // `text` ends with a NUL, which ends the JSON text (nothing after it is
  // read).
  explicit JsonEvents(char* text) : begin_(text), at_(text), token_(text) {}

  size_t tokenStart() const { return static_cast<size_t>(token_ - begin_); }

  template <class Listener>
  Outcome read(Listener& listener);

 private:
  enum class Next { Value, Member, AfterValue };  // what the text holds next
  template <class Listener>
  bool readValue(Listener& listener, std::vector<char>& open, Next& next);
  template <class Listener>
  bool readName(Listener& listener, Next& next);
  template <class Listener>
  bool readAfterValue(Listener& listener, std::vector<char>& open, Next& next);

  // Two thirds of a block's bytes are the blanks of its layout (a line per
  // value, indented): one look in a table each.
  static constexpr std::array<bool, 256> kBlank = [] {
    std::array<bool, 256> blank{};
    for (const char c : {' ', '\n', '\r', '\t'}) blank[static_cast<unsigned char>(c)] = true;
    return blank;
  }();
  static bool isBlank(char c) { return kBlank[static_cast<unsigned char>(c)]; }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  // On a local pointer: a byte read through at_ could be at_ itself, to the
  // compiler, which would then load and store it at every byte.
  void skipBlank() {
    char* p = at_;
    while (isBlank(*p)) ++p;
    at_ = p;
  }
  Outcome fault(Fault f, const char* where) const { return {f, static_cast<size_t>(where - begin_)}; }

  // The text at_ stands at (its opening quote), decoded in place; at_ goes
  // past its closing quote. False with fault_ set when it is no JSON text.
  bool readString(std::string_view& decoded);
  bool readEscape(char*& out);
  bool readNumber(std::string_view& text);
  bool readWord(const char* word);

  char* begin_;
  char* at_;
  const char* token_;
  Outcome fault_;
};

namespace json_detail {

// The length of the UTF-8 character at `p` (1 to 4), or 0 where the bytes
// are none: a stray continuation byte, an overlong form, a surrogate, past
// U+10FFFF, or a character cut short (a NUL is no continuation byte, so
// nothing past the text's end is read).
inline size_t utf8Length(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  const auto follows = [](unsigned char c) { return (c & 0xC0) == 0x80; };
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  if (c < 0xC2) return 0;
  if (c < 0xE0) return follows(p[1]) ? 2 : 0;
  if (c < 0xF0) {
    const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
    return p[1] >= low && p[1] <= high && follows(p[2]) ? 3 : 0;
  }
  if (c < 0xF5) {
    const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
    return p[1] >= low && p[1] <= high && follows(p[2]) && follows(p[3]) ? 4 : 0;
  }
  return 0;
}

// Four hex digits at `p`, read no further than the first that is not one;
// -1 if there are not four.
inline int hex4(const char* p) {
  int value = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = p[i];
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return -1;
    }
    value = value * 16 + digit;
  }
  return value;
}

inline char* putUtf8(char* out, std::uint32_t code) {
  if (code < 0x80) {
    *out++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *out++ = static_cast<char>(0xC0 | (code >> 6));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (code >> 12));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (code >> 18));
    *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace json_detail

// The escape at_ stands at (its backslash), written at `out`.
inline bool JsonEvents::readEscape(char*& out) {
  const char* escape = at_;
  char plain = 0;
  switch (at_[1]) {
    case '"':
    case '\\':
    case '/':
      plain = at_[1];
      break;
    case 'b':
      plain = '\b';
      break;
    case 'f':
      plain = '\f';
      break;
    case 'n':
      plain = '\n';
      break;
    case 'r':
      plain = '\r';
      break;
    case 't':
      plain = '\t';
      break;
    case 'u': {
      const int unit = json_detail::hex4(at_ + 2);
      if (unit < 0) {
        fault_ = fault(Fault::HexExpected, escape);
        return false;
      }
      auto code = static_cast<std::uint32_t>(unit);
      at_ += 6;
      if (code >= 0xD800 && code <= 0xDBFF) {
        const bool escaped = at_[0] == '\\' && at_[1] == 'u';
        const int low = escaped ? json_detail::hex4(at_ + 2) : -1;
        if (escaped && low < 0) {
          fault_ = fault(Fault::HexExpected, escape);
          return false;
        }
        if (low < 0xDC00 || low > 0xDFFF) {
          fault_ = fault(Fault::LoneSurrogate, escape);
          return false;
        }
        code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<std::uint32_t>(low) - 0xDC00);
        at_ += 6;
      }
      // A low surrogate on its own is written as the three bytes it would
      // be as a character (ED B0..BF ..), which no UTF-8 text holds: the
      // listener knows it by them and refuses it with the item it stood in.
      out = json_detail::putUtf8(out, code);
      return true;
    }
    default:
      fault_ = fault(Fault::UnknownEscape, escape);
      return false;
  }
  *out++ = plain;
  at_ += 2;
  return true;
}

inline bool JsonEvents::readString(std::string_view& decoded) {
  char* const start = ++at_;
  // Until the first escape the text is its own decoding and stays where it
  // is; from there on, what follows is moved down over the escapes.
  char* out = nullptr;
  for (;;) {
    const auto c = static_cast<unsigned char>(*at_);
    if (c == '"') break;
    if (c == '\\') {
      if (out == nullptr) out = at_;
      if (!readEscape(out)) return false;
      continue;
    }
    if (c < 0x20) {
      fault_ = fault(c == 0 ? Fault::Unclosed : Fault::UnknownEscape, at_);
      return false;
    }
    size_t length = 1;
    if (c >= 0x80) {
      length = json_detail::utf8Length(at_);
      if (length == 0) {
        fault_ = fault(Fault::NotUtf8, at_);
        return false;
      }
    }
    if (out != nullptr)
      for (size_t i = 0; i < length; ++i) *out++ = at_[i];
    at_ += length;
  }
  decoded = std::string_view(start, static_cast<size_t>((out != nullptr ? out : at_) - start));
  ++at_;
  return true;
}

inline bool JsonEvents::readNumber(std::string_view& text) {
  const char* const start = at_;
  // The limits are those of a double, past which no reader of the block
  // file's other programs could take the number either.
  constexpr std::ptrdiff_t kMaxDigits = 308;
  constexpr int kMaxExponent = 308;
  if (*at_ == '-') ++at_;
  if (*at_ == '0') {
    ++at_;
  } else if (isDigit(*at_)) {
    const char* digits = at_;
    while (isDigit(*at_)) ++at_;
    if (at_ - digits > kMaxDigits) {
      fault_ = fault(Fault::NumberTooLarge, start);
      return false;
    }
  } else {
    fault_ = fault(Fault::NotAValue, at_);
    return false;
  }
  if (*at_ == '.') {
    ++at_;
    if (!isDigit(*at_)) {
      fault_ = fault(Fault::FractionExpected, at_);
      return false;
    }
    while (isDigit(*at_)) ++at_;
  }
  if (*at_ == 'e' || *at_ == 'E') {
    ++at_;
    const bool negative = *at_ == '-';
    if (*at_ == '+' || *at_ == '-') ++at_;
    if (!isDigit(*at_)) {
      fault_ = fault(Fault::ExponentExpected, at_);
      return false;
    }
    int exponent = 0;
    for (; isDigit(*at_); ++at_)
      if (exponent <= kMaxExponent) exponent = exponent * 10 + (*at_ - '0');
    if (!negative && exponent > kMaxExponent) {
      fault_ = fault(Fault::NumberTooLarge, start);
      return false;
    }
  }
  text = std::string_view(start, static_cast<size_t>(at_ - start));
  return true;
}

inline bool JsonEvents::readWord(const char* word) {
  for (; *word != '\0'; ++word, ++at_)
    if (*at_ != *word) {
      fault_ = fault(Fault::NotAValue, at_);
      return false;
    }
  return true;
}

// A value begins at at_: an array or object is opened (and closed, when
// empty), anything else read whole. False when the read ends, fault_ set.
template <class Listener>
bool JsonEvents::readValue(Listener& listener, std::vector<char>& open, Next& next) {
  token_ = at_;
  next = Next::AfterValue;
  std::string_view text;
  bool more = true;  // the listener's word
  switch (*at_) {
    case '{':
    case '[': {
      const bool object = *at_ == '{';
      ++at_;
      more = object ? listener.startObject() : listener.startArray();
      if (!more) break;
      skipBlank();
      if (*at_ == (object ? '}' : ']')) {
        ++at_;
        more = object ? listener.endObject() : listener.endArray();
      } else {
        open.push_back(object ? 1 : 0);
        next = object ? Next::Member : Next::Value;
      }
      break;
    }
    case '"':
      if (!readString(text)) return false;
      more = listener.string(text);
      break;
    case 't':
      if (!readWord("true")) return false;
      more = listener.boolean(true);
      break;
    case 'f':
      if (!readWord("false")) return false;
      more = listener.boolean(false);
      break;
    case 'n':
      if (!readWord("null")) return false;
      more = listener.null();
      break;
    default:
      if (!readNumber(text)) return false;
      more = listener.number(text);
      break;
  }
  if (!more) fault_ = {Fault::Stopped, 0};
  return more;
}

// A member's name and its colon, at_ at the name.
template <class Listener>
bool JsonEvents::readName(Listener& listener, Next& next) {
  if (*at_ != '"') {
    fault_ = fault(Fault::NameExpected, at_);
    return false;
  }
  token_ = at_;
  std::string_view name;
  if (!readString(name)) return false;
  if (!listener.key(name)) {
    fault_ = {Fault::Stopped, 0};
    return false;
  }
  skipBlank();
  if (*at_ != ':') {
    fault_ = fault(Fault::ColonExpected, at_);
    return false;
  }
  ++at_;
  skipBlank();
  next = Next::Value;
  return true;
}

// After a value: the next element or member, the end of what holds it, or
// the end of the text (fault_ then says None).
template <class Listener>
bool JsonEvents::readAfterValue(Listener& listener, std::vector<char>& open, Next& next) {
  skipBlank();
  if (open.empty()) {
    fault_ = *at_ == '\0' ? Outcome{} : fault(Fault::TextAfterValue, at_);
    return false;
  }
  const bool object = open.back() != 0;
  if (*at_ == ',') {
    ++at_;
    skipBlank();
    next = object ? Next::Member : Next::Value;
    return true;
  }
  if (*at_ != (object ? '}' : ']')) {
    fault_ = fault(object ? Fault::CommaOrBrace : Fault::CommaOrBracket, at_);
    return false;
  }
  ++at_;
  open.pop_back();
  if (!(object ? listener.endObject() : listener.endArray())) {
    fault_ = {Fault::Stopped, 0};
    return false;
  }
  return true;
}

template <class Listener>
JsonEvents::Outcome JsonEvents::read(Listener& listener) {
  std::vector<char> open;  // by open array or object (1 an object), innermost last
  Next next = Next::Value;
  skipBlank();
  if (*at_ == '\0') return fault(Fault::NoValue, at_);
  for (;;) {
    bool more = false;
    switch (next) {
      case Next::Value:
        more = readValue(listener, open, next);
        break;
      case Next::Member:
        more = readName(listener, next);
        break;
      case Next::AfterValue:
        more = readAfterValue(listener, open, next);
        break;
    }
    if (!more) return fault_;
  }
}

}  // namespace varnok
