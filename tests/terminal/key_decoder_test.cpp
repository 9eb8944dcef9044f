#include "terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/escape_sequence.hpp"

namespace varnok {
namespace {

using In = TermInput;

struct Step {
  enum { Input, BurstEnds, SecondPasses } what = Input;
  In input;
};
Step ch(char32_t c) { return {Step::Input, In::character(c)}; }
Step fn(int n) { return {Step::Input, In::functionKey(n)}; }
Step named(NamedKey k) { return {Step::Input, In::key(k)}; }
Step quiet() { return {Step::BurstEnds, {}}; }
Step later() { return {Step::SecondPasses, {}}; }

std::vector<Key> decode(const std::vector<Step>& steps) {
  KeyDecoder d;
  std::vector<Key> out;
  for (const Step& s : steps) {
    if (s.what == Step::BurstEnds)
      d.endOfBurst();
    else if (s.what == Step::SecondPasses)
      d.prefixExpired();
    else
      d.feed(s.input);
    while (d.hasKey()) out.push_back(d.take());
  }
  return out;
}

// Bytes as a terminal sends them in one burst, as curses hands on those it
// did not recognise: character by character, then quiet.
std::vector<Step> burst(const std::string& bytes) {
  std::vector<Step> steps;
  for (unsigned char b : bytes) steps.push_back(ch(b));
  steps.push_back(quiet());
  return steps;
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
      {"lone Esc once its second has passed", {ch(27), quiet(), later()}, "{Esc}"},
      {"Esc then a key that takes no Alt", {ch(27), ch('.')}, "{Esc}."},
      {"Esc then an arrow", {ch(27), named(NamedKey::Up)}, "{Esc}{Up}"},
      {"two Esc keys", {ch(27), ch(27), quiet(), later()}, "{Esc*2}"},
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

// A character the code page lacks is not typed; the decoder says so once,
// so that the terminal rings its bell for it.
TEST(KeyDecoder, ACharacterOutsideTheCodePageIsRefused) {
  KeyDecoder d;
  for (char32_t c : {U'Ä', U'é', U'£', U'½', U'a'}) d.feed(TermInput::character(c));
  EXPECT_FALSE(d.takeRefused());
  d.feed(TermInput::character(U'€'));
  EXPECT_TRUE(d.takeRefused());
  EXPECT_FALSE(d.takeRefused()) << "said once";
  std::vector<Key> keys;
  while (d.hasKey()) keys.push_back(d.take());
  EXPECT_EQ(formatKeys(keys), "{Char 142}{Char 130}{Char 156}{Char 171}a");
}

// F1 with each modifier parameter (1 + Shift 1 + Alt 2 + Ctrl 4), numbered
// as terminfo numbers the function keys; what DOS has no key for is none.
TEST(KeyDecoder, EveryModifierOfAFunctionKeyHasItsNumber) {
  const struct {
    const char* modifiers;
    const char* parameters;
    int function;  // 0: no key
  } rows[] = {
      {"none", "1;1", 1},      {"Shift", "1;2", 13},      {"Alt", "1;3", 49},     {"Alt+Shift", "1;4", 61},
      {"Ctrl", "1;5", 25},     {"Ctrl+Shift", "1;6", 37}, {"Ctrl+Alt", "1;7", 0}, {"Ctrl+Alt+Shift", "1;8", 0},
      {"no parameter", "", 1}, {"beyond", "1;9", 0},
  };
  for (const auto& r : rows) {
    const std::optional<TermInput> key = escapeSequenceKey(SequenceKind::Csi, r.parameters, U'P');
    if (r.function == 0) {
      EXPECT_FALSE(key.has_value()) << r.modifiers;
    } else {
      ASSERT_TRUE(key.has_value()) << r.modifiers;
      EXPECT_EQ(key->kind, TermInput::Function) << r.modifiers;
      EXPECT_EQ(key->function, r.function) << r.modifiers;
    }
  }
}

// Escape sequences curses did not recognise, as the terminals send them.
TEST(KeyDecoder, DecodesEscapeSequencesWholeAndNeverTypesThem) {
  const std::vector<Row> rows = {
      // The keypad in application mode (SS3), listed or not.
      {"keypad Enter", burst("\x1bOM"), "{Enter}"},
      {"keypad operators", burst("\x1bOj\x1bOk\x1bOm\x1bOn\x1bOo\x1bOX"), "*+-./="},
      {"keypad digits", burst("\x1bOp\x1bOu\x1bOy"), "059"},
      {"SS3 cursor keys", burst("\x1bOA\x1bOB\x1bOC\x1bOD\x1bOH\x1bOF"), "{Up}{Down}{Right}{Left}{Home}{End}"},
      {"SS3 F1-F4", burst("\x1bOP\x1bOQ\x1bOR\x1bOS"), "{F1}{F2}{F3}{F4}"},
      // The plain cursor and editing keys in their CSI forms.
      {"CSI cursor keys", burst("\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F"), "{Up}{Down}{Right}{Left}{Home}{End}"},
      {"editing keypad", burst("\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~"), "{Home}{Ins}{Del}{End}{PgUp}{PgDn}"},
      {"rxvt Home and End", burst("\x1b[7~\x1b[8~"), "{Home}{End}"},
      {"explicit no modifier", burst("\x1b[1;1D\x1b[3;1~"), "{Left}{Del}"},
      {"function keys", burst("\x1b[11~\x1b[15~\x1b[17~\x1b[21~\x1b[24~"), "{F1}{F5}{F6}{F10}{Scan 134}"},
      {"Linux console F1, F5", burst("\x1b[[A\x1b[[E"), "{F1}{F5}"},
      // Alt+F4 however it comes, and the other modified function keys as
      // DOS numbers them.
      {"Alt+F4, xterm", burst("\x1b[1;3S"), "{Alt+F4}"},
      {"Alt+F4, VT220 style", burst("\x1b[14;3~"), "{Alt+F4}"},
      {"Shift+F1, Ctrl+F4", burst("\x1b[1;2P\x1b[14;5~"), "{Scan 84}{Scan 97}"},
      {"rxvt Ctrl+F4, Shift+F1", burst("\x1b[14^\x1b[11$"), "{Scan 97}{Scan 84}"},
      // Modified cursor and editing keys, and everything unknown: dropped
      // whole, the text around them untouched.
      {"Ctrl+Left between letters", burst("AB\x1b[1;5DC"), "ABC"},
      {"modified cursor and editing keys", burst("\x1b[1;2A\x1b[1;3H\x1b[3;5~\x1b[5;2~\x1b[1;6F"), ""},
      {"rxvt Shift and Ctrl arrows", burst("\x1b[a\x1b[d\x1bOa\x1bOd\x1b[2^\x1b[3$"), ""},
      {"unknown CSI", burst("\x1b[99~\x1b[?1;2c\x1b[<0;3;4m\x1b[I\x1b[200~x"), "x"},
      {"F-key with Ctrl+Alt", burst("\x1b[15;7~"), ""},
      {"overlong parameters", burst("\x1b[" + std::string(40, '1') + "~z"), "z"},
      // What cuts a sequence off: its burst ending, a control character.
      {"ESC [ alone is Alt+[", burst("\x1b["), "{Scan 26}"},
      {"ESC O alone is Alt+O", burst("\x1bO"), "{Scan 24}"},
      {"cut off by the burst", burst("\x1b[1;5"), ""},
      {"cut off by Enter", burst("\x1b[1\r"), "{Enter}"},
      {"cut off by another sequence", burst("\x1b[1\x1bOM"), "{Enter}"},
      {"a named key cuts off", {ch(27), ch('['), named(NamedKey::Up)}, "{Up}"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(formatKeys(decode(r.input)), formatKeys(parseKeyScript(r.expected))) << r.what;
  }
}

// Mouse reports: a left press and the wheel on the screen are mouse keys;
// every other report is dropped whole and types nothing.
TEST(KeyDecoder, ReadsMouseReportsAndDropsTheOnesThatMeanNothing) {
  std::string motionFlood;
  for (int c = 1; c <= 200; ++c) motionFlood += "\x1b[<32;" + std::to_string(c % 90 + 1) + ";5M";
  const std::vector<Row> rows = {
      {"SGR left press, release", burst("\x1b[<0;14;3M\x1b[<0;14;3m"), "{Click 3,14}"},
      {"SGR corners", burst("\x1b[<0;1;1M\x1b[<0;80;25M"), "{Click 1,1}{Click 25,80}"},
      {"SGR wheel", burst("\x1b[<64;5;5M\x1b[<65;5;5M"), "{WheelUp}{WheelDown}"},
      {"SGR with Shift, Alt, Ctrl held", burst("\x1b[<4;2;2M\x1b[<24;2;2M\x1b[<80;2;2M"),
       "{Click 2,2}{Click 2,2}{WheelUp}"},
      {"X10 press, release", burst("\x1b[M .#\x1b[M#.#"), "{Click 3,14}"},
      {"X10 wheel", burst("\x1b[M`!!\x1b[Ma!!"), "{WheelUp}{WheelDown}"},
      {"middle and right buttons", burst("\x1b[<1;2;2M\x1b[<2;2;2Ma\x1b[M!!!\x1b[M\"!!"), "a"},
      {"off the screen", burst("\x1b[<0;81;1M\x1b[<0;1;26M\x1b[<0;0;1M\x1b[<0;1;0M\x1b[<0;9999;1Mb"), "b"},
      {"extra buttons", burst("\x1b[<66;2;2M\x1b[<128;2;2M\x1b[<129;2;2Mc"), "c"},
      {"a flood of motion", burst(motionFlood + "d"), "d"},
      {"malformed", burst("\x1b[<0;2M\x1b[<0;2;2;2M\x1b[<;2;2M\x1b[<0;;2M\x1b[<0;2;2~\x1b[<00001;2;2Me"), "e"},
      {"overlong numbers", burst("\x1b[<0;" + std::string(30, '1') + ";2Mf"), "f"},
      {"truncated SGR", burst("\x1b[<0;14"), ""},
      {"truncated X10", burst("\x1b[M !"), ""},
      {"X10 cut off by a control character", burst("\x1b[M \rg"), "{Enter}g"},
      {"after a lone Esc",
       {ch(27), quiet(), ch('['), ch('<'), ch('0'), ch(';'), ch('2'), ch(';'), ch('2'), ch('M')},
       "{Click 2,2}"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(formatKeys(decode(r.input)), formatKeys(parseKeyScript(r.expected))) << r.what;
  }
}

// A lone Esc (nothing came with it) waits a second for a digit or function
// key to make Alt; anything else, or the second passing, makes it Esc.
TEST(KeyDecoder, ALoneEscMakesTheNextDigitOrFunctionKeyAlt) {
  const std::vector<Row> rows = {
      {"Esc, then 4", {ch(27), quiet(), ch('4')}, "{Scan 123}"},
      {"Esc, then 1 and 8", {ch(27), quiet(), ch('1'), ch(27), quiet(), ch('8')}, "{Alt+1}{Alt+8}"},
      {"Esc, then F4 named", {ch(27), quiet(), fn(4)}, "{Alt+F4}"},
      {"Esc, then F10 as a sequence", {ch(27), quiet(), ch(27), ch('['), ch('2'), ch('1'), ch('~')}, "{Scan 113}"},
      {"Esc, then keypad 5", {ch(27), quiet(), ch(27), ch('O'), ch('u')}, "{Scan 124}"},
      {"Esc, then a letter", {ch(27), quiet(), ch('a')}, "{Esc}a"},
      {"Esc, then an arrow", {ch(27), quiet(), named(NamedKey::Left)}, "{Esc}{Left}"},
      {"Esc, then Alt+1", {ch(27), quiet(), ch(27), ch('1')}, "{Esc}{Alt+1}"},
      {"Esc, Esc: the second one waits", {ch(27), quiet(), ch(27), quiet(), ch('2')}, "{Esc}{Scan 121}"},
      {"Esc, then 4 too late", {ch(27), quiet(), later(), ch('4')}, "{Esc}4"},
      // A sequence split after its ESC still decodes whole.
      {"keypad Enter split after ESC", {ch(27), quiet(), ch('O'), ch('M'), quiet()}, "{Enter}"},
      {"Left split after ESC", {ch(27), quiet(), ch('['), ch('D'), quiet()}, "{Left}"},
      {"Ctrl+Left split after ESC", {ch(27), quiet(), ch('['), ch('1'), ch(';'), ch('5'), ch('D'), quiet()}, ""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(formatKeys(decode(r.input)), formatKeys(parseKeyScript(r.expected))) << r.what;
  }
}

TEST(KeyDecoder, SaysWhatItWaitsFor) {
  KeyDecoder d;
  EXPECT_EQ(d.waiting(), KeyDecoder::Waiting::Nothing);
  d.feed(In::character(27));
  EXPECT_EQ(d.waiting(), KeyDecoder::Waiting::Burst);
  d.feed(In::character('['));
  EXPECT_EQ(d.waiting(), KeyDecoder::Waiting::Burst);
  d.feed(In::character('A'));
  EXPECT_EQ(d.waiting(), KeyDecoder::Waiting::Nothing);
  d.feed(In::character(27));
  d.endOfBurst();
  EXPECT_EQ(d.waiting(), KeyDecoder::Waiting::Prefix);
  EXPECT_EQ(d.take(), extendedKey(scan::Up));
  EXPECT_FALSE(d.hasKey()) << "the lone Esc is held";
}

TEST(KeyDecoder, ClearForgetsKeysAndAHeldEscape) {
  KeyDecoder d;
  d.feed(In::character('a'));
  d.feed(In::character(27));
  ASSERT_EQ(d.waiting(), KeyDecoder::Waiting::Burst);
  d.clear();
  EXPECT_FALSE(d.hasKey());
  EXPECT_EQ(d.waiting(), KeyDecoder::Waiting::Nothing);
  // The 1 after a discarded ESC is a plain 1, not Alt+1.
  d.feed(In::character('1'));
  EXPECT_EQ(d.take(), "1");
}

}  // namespace
}  // namespace varnok
