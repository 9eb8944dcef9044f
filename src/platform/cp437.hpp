// Code page 437: every byte to its Unicode character, and back. Bytes 0-31
// and 127 have two faces: as text in the block file they are themselves
// (control characters), on screen they are the text-mode glyphs (smileys,
// the diamond of code 4, arrows, the house of 127).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// The character a byte stands for in a text: 0-127 themselves, 128-255 the
// code page 437 characters.
char32_t cp437ToUnicode(std::uint8_t byte);
// The glyph the text screen shows for a byte (codes 0-31 and 127 included;
// 0 and 255 show as a blank).
char32_t cp437Glyph(std::uint8_t byte);
// The byte of a Unicode character in a text (inverse of cp437ToUnicode);
// nullopt for characters outside the code page. The screen glyphs of 1-31
// and 127 are accepted as their bytes too.
std::optional<std::uint8_t> unicodeToCp437(char32_t ch);

std::string utf8Encode(char32_t ch);
// Bytes to UTF-8, each byte as cp437ToUnicode (or cp437Glyph when `glyphs`).
std::string cp437ToUtf8(const std::string& bytes, bool glyphs = false);
// UTF-8 to bytes; nullopt when the text is not UTF-8 or holds a character
// outside the code page.
std::optional<std::string> utf8ToCp437(std::string_view utf8);

}  // namespace varnok
