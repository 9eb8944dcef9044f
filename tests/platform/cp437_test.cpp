#include "platform/cp437.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>

namespace varnok {
namespace {

TEST(Cp437, HighBytesAgreeWithTheSystemConverter) {
  iconv_t cd = iconv_open("UTF-32LE", "CP437");
  // iconv's own failure value.
  if (cd == reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr)
    GTEST_SKIP() << "iconv knows no CP437";
  for (int b = 128; b < 256; ++b) {
    char in = static_cast<char>(b);
    char out[8] = {};
    char* ip = &in;
    char* op = out;
    size_t il = 1, ol = sizeof out;
    ASSERT_NE(iconv(cd, &ip, &il, &op, &ol), static_cast<size_t>(-1)) << b;
    char32_t want = static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8) |
                    (static_cast<unsigned char>(out[2]) << 16);
    EXPECT_EQ(static_cast<unsigned>(cp437ToUnicode(static_cast<std::uint8_t>(b))), static_cast<unsigned>(want))
        << "byte " << b;
  }
  iconv_close(cd);
}

TEST(Cp437, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp437(cp437ToUtf8(all)), all);
  // The screen glyphs of the control codes read back as those codes too.
  EXPECT_EQ(utf8ToCp437(cp437ToUtf8(all.substr(1, 31), true)), all.substr(1, 31));
  EXPECT_EQ(utf8ToCp437("€"), std::nullopt);
  EXPECT_EQ(utf8ToCp437("\xC3"), std::nullopt);      // cut short
  EXPECT_EQ(utf8ToCp437("\xC0\x80"), std::nullopt);  // overlong NUL
  EXPECT_EQ(cp437Glyph(4), U'\u2666');
  EXPECT_EQ(cp437Glyph(0), U' ');
  EXPECT_EQ(cp437Glyph(127), U'\u2302');
  // The no-break blank is shown as a blank; the square below it as itself.
  EXPECT_EQ(cp437Glyph(255), U' ');
  EXPECT_EQ(cp437Glyph(254), U'\u25A0');
}

// Every character up to past the code page's highest reads as the byte
// the code page gives it (or, for the control codes and 127, the byte whose
// screen glyph it is), and any other as none.
TEST(Cp437, EveryCharacterReadsAsTheByteThatShowsIt) {
  for (char32_t ch = 0; ch < 0x2800; ++ch) {
    std::optional<std::uint8_t> want;
    for (int b = 0; b < 256 && !want; ++b)
      if (cp437ToUnicode(static_cast<std::uint8_t>(b)) == ch) want = static_cast<std::uint8_t>(b);
    for (int b = 1; b < 128 && !want; ++b)
      if ((b < 32 || b == 127) && cp437Glyph(static_cast<std::uint8_t>(b)) == ch) want = static_cast<std::uint8_t>(b);
    EXPECT_EQ(unicodeToCp437(ch), want) << "U+" << std::hex << static_cast<unsigned>(ch);
  }
  EXPECT_EQ(unicodeToCp437(0x110000), std::nullopt);
}

}  // namespace
}  // namespace varnok
