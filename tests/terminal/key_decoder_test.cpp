#include "terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnok {
namespace {

using In = TermInput;

struct Step {
  In input;
  bool burstEnd = false;
};
Step ch(char32_t c) { return {In::character(c)}; }
Step fn(int n) { return {In::functionKey(n)}; }
Step named(NamedKey k) { return {In::key(k)}; }
Step quiet() { return {In::character(0), true}; }

std::vector<Key> decode(const std::vector<Step>& steps) {
  KeyDecoder d;
  std::vector<Key> out;
  for (const Step& s : steps) {
    if (s.burstEnd) d.endOfBurst();
    else d.feed(s.input);
    while (d.hasKey()) out.push_back(d.take());
  }
  return out;
}

struct Row {
  const char* what;
  std::vector<Step> input;
  std::string expected;  // key script notation
};

TEST(KeyDecoder, TurnsTerminalInputIntoDosKeys) {
  const std::vector<Row> rows = {
      // Ordinary characters and the keys that are characters under DOS.
      {"letters and blank", {ch('a'), ch('Z'), ch(' '), ch('~')}, "aZ ~"},
      {"carriage return, line feed", {ch('\r'), ch('\n')}, "{Enter*2}"},
      {"keypad enter", {named(NamedKey::Enter)}, "{Enter}"},
      {"backspace in its three forms", {ch(127), ch(8), named(NamedKey::Backspace)}, "{Bksp*3}"},
      {"tab", {ch('\t')}, "{Tab}"},
      {"other control characters pass", {ch(1), ch(26)}, "{Char 1}{Char 26}"},
      {"NUL is dropped", {ch(0), ch('x')}, "x"},
      // Characters beyond ASCII become their code page byte.
      {"accented letter", {ch(U'é')}, "{Char 130}"},
      {"box drawing", {ch(U'─')}, "{Char 196}"},
      {"outside the code page", {ch(U'€'), ch('y')}, "y"},
      // Named keys.
      {"function keys", {fn(1), fn(4), fn(10)}, "{F1}{F4}{F10}"},
      {"cursor keys",
       {named(NamedKey::Up), named(NamedKey::Down), named(NamedKey::Left), named(NamedKey::Right)},
       "{Up}{Down}{Left}{Right}"},
      {"editing keys",
       {named(NamedKey::Home), named(NamedKey::End), named(NamedKey::PageUp), named(NamedKey::PageDown),
        named(NamedKey::Insert), named(NamedKey::Delete)},
       "{Home}{End}{PgUp}{PgDn}{Ins}{Del}"},
      {"F11, F12 of the enhanced keyboard", {fn(11), fn(12)}, "{Scan 133}{Scan 134}"},
      {"shifted and ctrl function keys", {fn(13), fn(25)}, "{Scan 84}{Scan 94}"},
      {"unknown function key dropped", {fn(40), ch('k')}, "k"},
      // Alt arrives as ESC and the key.
      {"Alt+F4 as the terminal names it", {fn(52)}, "{Alt+F4}"},
      {"Alt+1 and Alt+8", {ch(27), ch('1'), ch(27), ch('8')}, "{Alt+1}{Alt+8}"},
      {"Alt+9, Alt+0", {ch(27), ch('9'), ch(27), ch('0')}, "{Scan 128}{Scan 129}"},
      {"Alt+letter gives its scan code", {ch(27), ch('q'), ch(27), ch('M')}, "{Scan 16}{Scan 50}"},
      {"Esc then F4 together", {ch(27), fn(4)}, "{Alt+F4}"},
      {"lone Esc once the burst ends", {ch(27), quiet()}, "{Esc}"},
      {"Esc then a key that takes no Alt", {ch(27), ch('.')}, "{Esc}."},
      {"Esc then an arrow", {ch(27), named(NamedKey::Up)}, "{Esc}{Up}"},
      {"two Esc keys", {ch(27), ch(27), quiet()}, "{Esc*2}"},
      {"Esc then Enter", {ch(27), ch('\r')}, "{Esc}{Enter}"},
      // The alternate bindings.
      {"Ctrl+N is the note pad key", {ch(14)}, "{Alt+F4}"},
      {"Ctrl+F is F1", {ch(6)}, "{F1}"},
      {"Ctrl+T is F10", {ch(20)}, "{F10}"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(formatKeys(decode(r.input)), formatKeys(parseKeyScript(r.expected))) << r.what;
  }
}

TEST(KeyDecoder, ClearForgetsKeysAndAHeldEscape) {
  KeyDecoder d;
  d.feed(In::character('a'));
  d.feed(In::character(27));
  ASSERT_TRUE(d.escapePending());
  d.clear();
  EXPECT_FALSE(d.hasKey());
  EXPECT_FALSE(d.escapePending());
  // The 1 after a discarded ESC is a plain 1, not Alt+1.
  d.feed(In::character('1'));
  EXPECT_EQ(d.take(), "1");
}

}  // namespace
}  // namespace varnok
