// A JSON text read as a stream of events, for the block file. Strict JSON
// (RFC 8259: no comments, no trailing commas, UTF-8 checked), read where it
// lies: a text without escapes (nearly every one) is given as the bytes it
// stands as, and only a text with escapes is decoded, into a buffer of the
// reader's; the text itself is never written, nor copied. Numbers are
// given as the text they are; what they mean is the listener's business.
// The nesting is kept in a stack of its own, not in the reader's own calls,
// so no depth of nesting can exhaust the call stack; the listener bounds it
// where it must.
//
// The listener's calls: startObject(), key(name), endObject(),
// startArray(), endArray(), string(text), number(text), boolean(value),
// null(); each returns false to stop the read. A listener that also has
// integers(run) is given there the elements of an array that are integers
// of at most 18 digits (no point, no exponent), by their values, as many
// as follow each other (in runs of at most 64): a block's tables are most
// of its values, and each then costs the listener no call of its own.
// While a call runs, tokenStart() is where the value or name it is told of
// begins (of a run, its last). A text or name given is valid until the
// next call: one with escapes lies in the reader's buffer, which the next
// such text reuses (so that no number of them can take more memory than
// the longest).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace varnok {

// Whether a decoded text holds a low surrogate that followed no high one:
// the reader writes one as the three bytes it would be as a character
// (ED B0..BF ..), which no UTF-8 text holds, and leaves refusing it to its
// listener, which knows what it stood in. (A high one without its low one
// the reader refuses itself; raw surrogate bytes fail its UTF-8 check.)
inline bool holdsLoneSurrogate(std::string_view decoded) {
  for (size_t i = decoded.find('\xED'); i != std::string_view::npos; i = decoded.find('\xED', i + 1))
    if (i + 1 < decoded.size() && static_cast<unsigned char>(decoded[i + 1]) >= 0xA0) return true;
  return false;
}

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

  // `text` holds `size` bytes and a NUL after them; the first NUL ends the
  // JSON text (nothing after it is read as JSON).
  JsonEvents(const char* text, size_t size) : begin_(text), at_(text), token_(text), end_(text + size) {}
  explicit JsonEvents(const char* text) : JsonEvents(text, std::strlen(text)) {}

  size_t tokenStart() const { return static_cast<size_t>(token_ - begin_); }

  template <class Listener>
  Outcome read(Listener& listener);

 private:
  enum class Next { Value, Member, AfterValue };  // what the text holds next
  template <class Listener>
  [[gnu::always_inline]] inline bool readValue(Listener& listener, std::vector<char>& open, Next& next);
  template <class Listener>
  bool readName(Listener& listener, Next& next);
  template <class Listener>
  [[gnu::always_inline]] inline bool readNumberValue(Listener& listener, const std::vector<char>& open, Next& next);
  template <class Listener>
  bool readIntegers(Listener& listener, std::int64_t first, Next& next);
  template <class Listener>
  [[gnu::always_inline]] inline bool readAfterValue(Listener& listener, std::vector<char>& open, Next& next);

  static constexpr std::array<bool, 256> kBlank = [] {
    std::array<bool, 256> blank{};
    for (const char c : {' ', '\n', '\r', '\t'}) blank[static_cast<unsigned char>(c)] = true;
    return blank;
  }();
  static bool isBlank(char c) { return kBlank[static_cast<unsigned char>(c)]; }
  static bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
  // Two thirds of a block's bytes are the blanks of its layout: a line per
  // value, indented by its depth. Most tokens follow the one before without
  // a blank (a comma after a value); the rest follow a newline and a run of
  // spaces as long as the one before it, which the branch predictor learns
  // (sixteen bytes compared at a time measured slower: the run's end then
  // waits on the compare, where the predicted loop runs ahead). On a local
  // pointer: a byte read through at_ could be at_ itself, to the compiler,
  // which would then load and store it at every byte.
  [[gnu::always_inline]] void skipBlank() {
    const char* p = at_;
    if (static_cast<unsigned char>(*p) > ' ') return;
    if (*p == '\n') {
      while (*++p == ' ') {
      }
      if (static_cast<unsigned char>(*p) > ' ') {
        at_ = p;
        return;
      }
    }
    while (isBlank(*p)) ++p;
    at_ = p;
  }
  Outcome fault(Fault f, const char* where) const { return {f, static_cast<size_t>(where - begin_)}; }

  // The text at_ stands at (its opening quote), decoded; at_ goes past its
  // closing quote. False with fault_ set when it is no JSON text.
  bool readString(std::string_view& decoded);
  bool readEscaped(const char* start, std::string_view& decoded);
  bool readEscape(std::string& out);
  // A number's text; `small` says it is an integer of at most 18 digits,
  // whose value is then `value`.
  [[gnu::always_inline]] bool readNumber(std::string_view& text, bool& small, std::int64_t& value);
  bool readWord(const char* word);

  const char* begin_;
  const char* at_;
  const char* token_;
  const char* end_;  // the NUL after the text's bytes
  Outcome fault_;
  std::string decoded_;  // the last text that held escapes, decoded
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

// The escape at_ stands at (its backslash), added to `out`.
inline bool JsonEvents::readEscape(std::string& out) {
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
      std::array<char, 4> bytes{};
      out.append(bytes.data(), static_cast<size_t>(json_detail::putUtf8(bytes.data(), code) - bytes.data()));
      return true;
    }
    default:
      fault_ = fault(Fault::UnknownEscape, escape);
      return false;
  }
  out += plain;
  at_ += 2;
  return true;
}

namespace json_detail {

// An integer of at most 18 digits at `p`, with nothing after it that would
// make it a longer number: `p` moved past it. Else false, `p` unmoved.
inline bool smallInteger(const char*& p, std::int64_t& value) {
  constexpr std::ptrdiff_t kSmallDigits = 18;
  const auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
  const char* q = p;
  const bool minus = *q == '-';
  q += minus ? 1 : 0;
  std::uint64_t magnitude = 0;
  if (*q == '0') {
    ++q;
  } else if (isDigit(*q)) {
    const char* const digits = q;
    for (; isDigit(*q); ++q) magnitude = magnitude * 10 + static_cast<std::uint64_t>(*q - '0');
    if (q - digits > kSmallDigits) return false;
  } else {
    return false;
  }
  if (*q == '.' || *q == 'e' || *q == 'E') return false;
  value = minus ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  p = q;
  return true;
}

// The bytes between two elements of an array as last seen (at most
// kLongest), kept to compare the bytes after the next element with at
// once.
class Separator {
 public:
  static constexpr std::ptrdiff_t kLongest = 16;
  // Nothing is taken for a separator longer than kLongest.
  void learn(const char* bytes, std::ptrdiff_t length) {
    if (length > kLongest) return;
    length_ = length;
#if defined(__SSE2__)
    bytes_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    wanted_ = (1u << length) - 1;
#else
    bytes_ = bytes;
#endif
  }
  // The separator's length when the bytes at `p`, of which kLongest can be
  // read, begin with it; else 0.
  std::ptrdiff_t at(const char* p) const {
#if defined(__SSE2__)
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, bytes_)));
    return (same & wanted_) == wanted_ ? length_ : 0;
#else
    return std::memcmp(p, bytes_, static_cast<size_t>(length_)) == 0 ? length_ : 0;
#endif
  }

 private:
  std::ptrdiff_t length_ = 0;  // none yet
#if defined(__SSE2__)
  __m128i bytes_{};
  unsigned wanted_ = 0;  // a bit for each byte of the separator
#else
  const char* bytes_ = nullptr;
#endif
};

// The bytes a text holds as they are: printable ASCII but the quote and
// the backslash.
constexpr std::array<bool, 256> kPlainByte = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

}  // namespace json_detail

inline bool JsonEvents::readString(std::string_view& decoded) {
  const char* const start = ++at_;
  const char* p = at_;
  for (;;) {
    while (json_detail::kPlainByte[static_cast<unsigned char>(*p)]) ++p;
    const auto c = static_cast<unsigned char>(*p);
    if (c < 0x80) break;
    const size_t length = json_detail::utf8Length(p);
    if (length == 0) {
      fault_ = fault(Fault::NotUtf8, p);
      return false;
    }
    p += length;
  }
  at_ = p;
  if (*p == '\\') return readEscaped(start, decoded);
  if (*p != '"') {
    fault_ = fault(*p == '\0' ? Fault::Unclosed : Fault::UnknownEscape, p);
    return false;
  }
  decoded = std::string_view(start, static_cast<size_t>(p - start));
  ++at_;
  return true;
}

// The rest of a text from its first escape (at_), decoded after what came
// before it (from `start`) into the reader's buffer.
inline bool JsonEvents::readEscaped(const char* start, std::string_view& decoded) {
  std::string& out = decoded_;
  out.assign(start, at_);
  for (;;) {
    const auto c = static_cast<unsigned char>(*at_);
    if (c == '"') break;
    if (c == '\\') {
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
    out.append(at_, length);
    at_ += length;
  }
  decoded = out;
  ++at_;
  return true;
}

inline bool JsonEvents::readNumber(std::string_view& text, bool& small, std::int64_t& value) {
  const char* const start = at_;
  // The limits are those of a double, past which no reader of the block
  // file's other programs could take the number either.
  constexpr std::ptrdiff_t kMaxDigits = 308;
  constexpr int kMaxExponent = 308;
  // Digits that any 64-bit integer holds.
  constexpr std::ptrdiff_t kSmallDigits = 18;
  const char* p = start;  // on a local pointer, as in skipBlank()
  const bool minus = *p == '-';
  p += minus ? 1 : 0;
  const char* const digits = p;
  std::uint64_t magnitude = 0;
  if (*p == '0') {
    ++p;
  } else if (isDigit(*p)) {
    for (; isDigit(*p); ++p) magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
    if (p - digits > kMaxDigits) {
      fault_ = fault(Fault::NumberTooLarge, start);
      return false;
    }
  } else {
    fault_ = fault(Fault::NotAValue, p);
    return false;
  }
  small = p - digits <= kSmallDigits;
  if (*p == '.') {
    small = false;
    ++p;
    if (!isDigit(*p)) {
      fault_ = fault(Fault::FractionExpected, p);
      return false;
    }
    while (isDigit(*p)) ++p;
  }
  if (*p == 'e' || *p == 'E') {
    small = false;
    ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    if (!isDigit(*p)) {
      fault_ = fault(Fault::ExponentExpected, p);
      return false;
    }
    int exponent = 0;
    for (; isDigit(*p); ++p)
      if (exponent <= kMaxExponent) exponent = exponent * 10 + (*p - '0');
    if (!negative && exponent > kMaxExponent) {
      fault_ = fault(Fault::NumberTooLarge, start);
      return false;
    }
  }
  // Up to 18 digits the magnitude is exact; past them it has wrapped, and
  // is not used.
  if (small) value = minus ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  at_ = p;
  text = std::string_view(start, static_cast<size_t>(p - start));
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

// A number, given to the listener; false with fault_ set when it is none
// or the listener said stop.
template <class Listener>
inline bool JsonEvents::readNumberValue(Listener& listener, const std::vector<char>& open, Next& next) {
  std::string_view text;
  bool small = false;
  std::int64_t value = 0;
  if (!readNumber(text, small, value)) return false;
  if constexpr (requires { listener.integers(std::span<const std::int64_t>()); }) {
    if (small && !open.empty() && open.back() == 0) return readIntegers(listener, value, next);
  }
  if (listener.number(text)) return true;
  fault_ = {Fault::Stopped, 0};
  return false;
}

// The integers of an array from the one just read (`first`) for as long as
// its elements are integers of at most 18 digits, given to the listener in
// runs. Where they end, at_ and `next` say what follows, as the element by
// element read would have left them: a value that is no such integer (or
// no number at all) is left to it.
template <class Listener>
bool JsonEvents::readIntegers(Listener& listener, std::int64_t first, Next& next) {
  constexpr size_t kRun = 64;
  std::array<std::int64_t, kRun> run;
  run[0] = first;
  size_t count = 1;
  const char* last = token_;  // where the last integer read begins
  const auto give = [&] {
    const bool more = count == 0 || listener.integers(std::span<const std::int64_t>(run.data(), count));
    count = 0;
    if (!more) fault_ = {Fault::Stopped, 0};
    return more;
  };
  // The elements of an array stand one to a line at the same indent, so
  // the bytes between two integers are, as a rule, those between the two
  // before: compared at once, the next integer's place is known without
  // waiting for the blanks to be read one by one.
  json_detail::Separator separator;
  const char* const end = end_;
  for (;;) {
    const char* const after = at_;  // past the integer
    const std::ptrdiff_t guessed = end - after >= json_detail::Separator::kLongest ? separator.at(after) : 0;
    if (guessed > 0 && (isDigit(after[guessed]) || after[guessed] == '-')) {
      at_ = after + guessed;
    } else {
      skipBlank();
      if (*at_ != ',') break;  // the end of the array, or a fault found after the value
      ++at_;
      skipBlank();
      if (end - after >= json_detail::Separator::kLongest) separator.learn(after, at_ - after);
    }
    const char* const start = at_;
    std::int64_t value = 0;
    if (!json_detail::smallInteger(at_, value)) {  // read again the general way, which finds any fault
      next = Next::Value;
      break;
    }
    run[count++] = value;
    if (count == kRun) {
      token_ = start;
      if (!give()) return false;
    }
    last = start;
  }
  token_ = last;
  return give();
}

// A value begins at at_: an array or object is opened (and closed, when
// empty), anything else read whole. False when the read ends, fault_ set.
template <class Listener>
inline bool JsonEvents::readValue(Listener& listener, std::vector<char>& open, Next& next) {
  token_ = at_;
  next = Next::AfterValue;
  std::string_view text;
  bool more = true;  // the listener's word
  // Most values are numbers: tried first, without the jump of the switch.
  if (isDigit(*at_) || *at_ == '-') return readNumberValue(listener, open, next);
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
    default:  // no number, found so
      return readNumberValue(listener, open, next);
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
inline bool JsonEvents::readAfterValue(Listener& listener, std::vector<char>& open, Next& next) {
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
  // A member's name, its value, then what follows values, until the next
  // element or member: in this order, with no dispatch on what comes next.
  for (;;) {
    if (next == Next::Member && !readName(listener, next)) return fault_;
    if (!readValue(listener, open, next)) return fault_;
    while (next == Next::AfterValue)
      if (!readAfterValue(listener, open, next)) return fault_;
  }
}

}  // namespace varnok
