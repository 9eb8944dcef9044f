/*
 * Checks the key script notation in both directions: parseKeyScript turns text into a list of key
 * strings, and formatKeys turns keys into text that must parse back to the same list. Expected
 * keys are built with plainKey and extendedKey, the encoding that the last test takes apart with
 * isExtended and keyCode. A mistake in a script must surface as KeyScriptError, not as a shortened
 * list.
 */
#include "platform/keys.hpp"

#include <gtest/gtest.h>

namespace varnok {
namespace {

// A doubled brace stands for one literal brace, a comment runs to the first closing brace even
// past an inner opening one, and line breaks give no key. A count of 0 is valid and yields
// nothing.
TEST(KeyScript, NamesCountsCodesBracesAndComments) {
  struct Case {
    const char* script;
    std::vector<Key> keys;
  } cases[] = {
      {"ab 1", {"a", "b", " ", "1"}},
      {"{Enter}{Esc}{Tab}{Bksp}", {"\r", "\x1B", "\t", "\b"}},
      {"{F1}{F10}{Alt+F4}{Alt+1}{Alt+8}",
       {extendedKey(59), extendedKey(68), extendedKey(107), extendedKey(120), extendedKey(127)}},
      {"{Home}{Up}{PgUp}{Left}{Right}{End}{Down}{PgDn}{Ins}{Del}",
       {extendedKey(71), extendedKey(72), extendedKey(73), extendedKey(75), extendedKey(77), extendedKey(79),
        extendedKey(80), extendedKey(81), extendedKey(82), extendedKey(83)}},
      {"{Right*3}", {extendedKey(77), extendedKey(77), extendedKey(77)}},
      {"{Char 32*2}{Char 196}", {" ", " ", "\xC4"}},
      {"{Scan 59}{Scan 133}", {extendedKey(59), extendedKey(133)}},
      {"{{x}}", {"{", "x", "}"}},
      {"a{# a comment, {not keys}b", {"a", "b"}},
      {"a{# note}\r\nb\n", {"a", "b"}},
      {"{Right*0}", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseKeyScript(c.script), c.keys) << c.script;
}

// Codes run from 1 to 255, so 0 and 256 are both refused.
TEST(KeyScript, MistakesAreReported) {
  for (const char* bad : {"{Nope}", "{Enter", "}", "a}b", "{Right*x}", "{Right*}", "{Scan 0}", "{Scan 256}", "{Char 0}",
                          "{Char x}", "{Enter*1000000}", "{}"}) {
    EXPECT_THROW(parseKeyScript(bad), KeyScriptError) << bad;
  }
}

TEST(KeyScript, FormattedKeysParseBackToTheSameKeys) {
  std::vector<Key> keys = {"A",
                           "{",
                           "}",
                           " ",
                           extendedKey(77),
                           extendedKey(77),
                           extendedKey(77),
                           "\r",
                           extendedKey(200),
                           plainKey(1),
                           plainKey(255),
                           "x",
                           "x",
                           "x",
                           "x",
                           "x"};
  std::string text = formatKeys(keys);
  EXPECT_EQ(parseKeyScript(text), keys) << text;
  // The three neighbouring 77s must collapse into one counted name.
  EXPECT_NE(text.find("{Right*3}"), std::string::npos) << text;
  EXPECT_NE(text.find("{Scan 200}"), std::string::npos) << text;
  // Starts at 1 because the parser refuses code 0.
  for (int c = 1; c < 256; ++c) {
    std::vector<Key> one = {plainKey(c), extendedKey(c)};
    EXPECT_EQ(parseKeyScript(formatKeys(one)), one) << c;
  }
}

TEST(Keys, CodesOfPlainAndExtendedKeys) {
  EXPECT_TRUE(isExtended(extendedKey(scan::F1)));
  EXPECT_FALSE(isExtended(plainKey(0)));
  EXPECT_EQ(keyCode(extendedKey(scan::PgDn)), 81);
  EXPECT_EQ(keyCode(plainKey(200)), 200);
  EXPECT_EQ(keyCode(""), -1);
}

}  // namespace
}  // namespace varnok
