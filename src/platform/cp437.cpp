#include "platform/cp437.hpp"

#include <array>
#include <cstdint>

namespace varnok {

namespace {

// Bytes 128-255, sixteen to a line.
constexpr char32_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The text-mode glyphs of codes 0-31 (0 shows as a blank).
constexpr char32_t kLow[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char32_t kHouse = 0x2302;  // code 127

// By character, the byte that stands for it, in a table per 256
// characters (a page) holding any: a long text of box-drawing characters
// looks up every one of them, and the pages that hold the code page's
// characters are 2 kB where a plain table up to its highest was 20 kB. No
// byte is 0 but that of U+0000, so 0 stands for none.
constexpr char32_t kReverseSize = 0x2700;  // above the highest character of the code page
constexpr size_t kPageCount = kReverseSize >> 8;

// Every character with its byte, in the order the first claim on a
// character wins: the code page itself, then the screen glyphs of the
// control codes where the character is not the code page's own already.
template <typename Add>
constexpr void forEachCharacter(Add add) {
  for (int b = 1; b < 128; ++b) add(static_cast<char32_t>(b), b);
  for (int b = 128; b < 256; ++b) add(kHigh[b - 128], b);
  for (int b = 1; b < 32; ++b) add(kLow[b], b);
  add(kHouse, 127);
}

constexpr size_t usedPages() {
  std::array<bool, kPageCount> used{};
  forEachCharacter([&used](char32_t ch, int) { used[ch >> 8] = true; });
  size_t n = 0;
  for (bool u : used) n += u ? 1 : 0;
  return n;
}

struct Reverse {
  std::array<std::uint8_t, kPageCount> page{};  // 1 + the index in bytes, 0 for a page with none
  std::array<std::array<std::uint8_t, 256>, usedPages()> bytes{};
};

constexpr Reverse makeReverse() {
  Reverse r;
  std::uint8_t pages = 0;
  forEachCharacter([&r, &pages](char32_t ch, int b) {
    std::uint8_t& page = r.page[ch >> 8];
    if (page == 0) page = ++pages;
    std::uint8_t& byte = r.bytes[page - 1][ch & 0xFF];
    if (byte == 0) byte = static_cast<std::uint8_t>(b);
  });
  return r;
}

constexpr Reverse kReverse = makeReverse();

}  // namespace

// Byte 130 reads kHigh[2], which is U+00E9. Each byte maps to a different code point, so
// unicodeToCp437 brings it back unchanged.
char32_t cp437ToUnicode(std::uint8_t byte) { return byte < 128 ? byte : kHigh[byte - 128]; }

// Not fully reversible: bytes 0 and 255 both become U+0020, which maps back to byte 32.
char32_t cp437Glyph(std::uint8_t byte) {
  if (byte < 32) return kLow[byte];
  if (byte == 127) return kHouse;
  if (byte == 255) return 0x0020;  // the no-break blank shows as a blank
  return cp437ToUnicode(byte);
}

std::optional<std::uint8_t> unicodeToCp437(char32_t ch) {
  if (ch == 0) return 0;
  if (ch >= kReverseSize) return std::nullopt;
  const std::uint8_t page = kReverse.page[ch >> 8];
  if (page == 0) return std::nullopt;
  const std::uint8_t byte = kReverse.bytes[page - 1][ch & 0xFF];
  if (byte == 0) return std::nullopt;
  return byte;
}

// The lead byte's high bits tell the length, and each following byte carries six bits. U+00E9
// becomes C3 A9, and U+2502 becomes E2 94 82.
std::string utf8Encode(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

std::string cp437ToUtf8(const std::string& bytes, bool glyphs) {
  std::string out;
  // Only a lower bound, since a byte can grow to three: all table entries lie below 0x10000.
  out.reserve(bytes.size());
  for (char c : bytes) {
    auto b = static_cast<std::uint8_t>(c);
    out += utf8Encode(glyphs ? cp437Glyph(b) : cp437ToUnicode(b));
  }
  return out;
}

std::optional<std::string> utf8ToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    auto b0 = static_cast<std::uint8_t>(utf8[i]);
    if (b0 < 0x80) {  // the code page's lower half is ASCII: no lookup
      out += static_cast<char>(b0);
      ++i;
      continue;
    }
    char32_t ch;
    size_t len;
    if ((b0 & 0xE0) == 0xC0) {
      ch = b0 & 0x1F;
      len = 2;
    } else if ((b0 & 0xF0) == 0xE0) {
      ch = b0 & 0x0F;
      len = 3;
    } else if ((b0 & 0xF8) == 0xF0) {
      ch = b0 & 0x07;
      len = 4;
    } else {
      return std::nullopt;
    }
    if (i + len > utf8.size()) return std::nullopt;
    for (size_t k = 1; k < len; ++k) {
      auto bk = static_cast<std::uint8_t>(utf8[i + k]);
      if ((bk & 0xC0) != 0x80) return std::nullopt;
      ch = (ch << 6) | (bk & 0x3F);
    }
    // Overlong forms are not UTF-8.
    if ((len == 2 && ch < 0x80) || (len == 3 && ch < 0x800) || (len == 4 && ch < 0x10000)) return std::nullopt;
    auto byte = unicodeToCp437(ch);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
    i += len;
  }
  return out;
}

}  // namespace varnok
