/*
 * Tests the editing of one input field, first as a model without a screen and then on a console
 * with scripted keys. The model takes one key at a time and keeps the buffer, the cursor column,
 * insert mode, what the last key painted and, once finished, the exit code. Which keys end an
 * entry depends on the edit mode and on the field's width. Typed characters stay as typed until an
 * exit that translates turns those before the cursor into capitals, which is why the screen and
 * the returned text can differ.
 */
#include <gtest/gtest.h>

#include "frame/field_edit_model.hpp"
#include "support/harness.hpp"

namespace varnok {
namespace {

using testing::Headless;
using testing::rowText;
using testing::standardBlock;

// The first column of the model's fields. Columns are screen columns, so buffer position 0 is
// column 10 and a field of width 5 ends at column 14.
constexpr int S = 10;

// With the default limit of 126, characters 127 and 200 are ignored. The two alphabets at the end
// are the map from typed to stored letters.
FieldEditModel::Settings settings(int mode, bool letterEnds = false, int limit = 126) {
  // The cases give EditMode as the block holds it, 9 and other unnamed values too.
  return {static_cast<EditMode>(mode), limit, letterEnds, "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
}

// Feeds the keys; the entry must end on the last key, not before.
FieldEditModel run(int width, const Text& buffer, const std::string& script, FieldEditModel::Settings s,
                   std::string* fault) {
  // The last column is part of the field, hence width - 1. The cursor starts on the first column.
  FieldEditModel m(S, S + width - 1, S, buffer, s);
  std::vector<Key> keys = parseKeyScript(script);
  for (size_t i = 0; i < keys.size(); ++i) {
    // Tested before each press, so a key left over after the end is reported with its 1-based
    // number instead of being fed to a finished entry. The text in fault is written only on a
    // failure, so callers pass in an empty string.
    if (m.finished()) {
      *fault = "ended before key " + std::to_string(i + 1) + " (" + formatKeys({keys[i]}) + ")";
      return m;
    }
    m.press(keys[i]);
  }
  if (!m.finished()) *fault = "still editing after the last key";
  return m;
}

// One entry from its first key to its end. The result is the buffer after any translation, and
// letterEnds lets a letter typed on the first position end the entry at once.
struct ExitCase {
  const char* what;
  int mode;
  int width;
  bool letterEnds;
  Text buffer;
  const char* keys;
  int exitKey;
  Text result;
};

TEST(FieldEditModel, ExitCodesByEditMode) {
  // Full fields, Enter, F6 and Right past the end translate what lies before the cursor; the other
  // exits leave the text as typed. After ab and Backspace the cursor stands on the b, so Enter
  // capitalises the a alone and gives Ab___. In the digit case the 5 moves the cursor off the
  // first position, so b no longer ends the entry and c does so by filling the field.
  const ExitCase cases[] = {
      // The field fills up: stored, translated, ended.
      {"full, mode 0", 0, 5, false, "_____", "abcde", 1, "ABCDE"},
      {"full, mode 20", 20, 5, false, "_____", "abcde", 1, "ABCDE"},
      {"full, one position", 6, 1, false, "_", "q", 1, "Q"},
      // Function keys that return at once in every mode, nothing translated.
      {"F1 mode 0", 0, 5, false, "_____", "ab{F1}", 5, "ab___"},
      {"F2 mode 2", 2, 5, false, "_____", "ab{F2}", 6, "ab___"},
      {"F3 mode 6", 6, 5, false, "_____", "ab{F3}", 7, "ab___"},
      {"F4 mode 20", 20, 5, false, "_____", "ab{F4}", 11, "ab___"},
      {"F5 mode 9", 9, 5, false, "_____", "ab{F5}", 14, "ab___"},
      {"Alt+F4 mode 20", 20, 5, false, "_____", "ab{Alt+F4}", 53, "ab___"},
      // F6 ends (with translation) only in mode 0.
      {"F6 mode 0", 0, 5, false, "_____", "ab{F6}", 10, "AB___"},
      {"F6 mode 20 ignored", 20, 5, false, "_____", "{F6}a{Enter}", 20, "A____"},
      // F7-F10 in a one-character field of mode 6.
      {"F7 mode 6 one position", 6, 1, false, "_", "{F7}", 40, "_"},
      {"F8 mode 6 one position", 6, 1, false, "_", "{F8}", 41, "_"},
      {"F9 mode 6 one position", 6, 1, false, "_", "{F9}", 42, "_"},
      {"F10 mode 6 one position", 6, 1, false, "_", "{F10}", 43, "_"},
      {"F7 mode 6 wide field ignored", 6, 5, false, "_____", "{F7}{Enter}", 20, "_____"},
      {"F7 mode 0 one position ignored", 0, 1, false, "_", "{F7}{Enter}", 20, "_"},
      // PgUp / PgDn only in mode 20.
      {"PgUp mode 20", 20, 5, false, "_____", "a{PgUp}", 19, "a____"},
      {"PgDn mode 20", 20, 5, false, "_____", "{PgDn}", 27, "_____"},
      {"PgUp mode 0 ignored", 0, 5, false, "_____", "{PgUp}{Enter}", 20, "_____"},
      // Up / Down in modes 0 and 6.
      {"Up mode 0", 0, 5, false, "_____", "a{Up}", 3, "a____"},
      {"Down mode 6", 6, 5, false, "_____", "{Down}", 4, "_____"},
      {"Up mode 20 ignored", 20, 5, false, "_____", "{Up}{Down}{Enter}", 20, "_____"},
      // Left / Backspace on the first position.
      {"Left first pos mode 0", 0, 5, false, "_____", "{Left}", 3, "_____"},
      {"Left first pos mode 6", 6, 5, false, "_____", "{Left}", 3, "_____"},
      {"Left first pos mode 20", 20, 5, false, "_____", "{Left}", 8, "_____"},
      {"Bksp first pos mode 6", 6, 5, false, "_____", "{Bksp}", 8, "_____"},
      {"Bksp first pos mode 20", 20, 5, false, "_____", "{Bksp}", 8, "_____"},
      {"Left first pos mode 2 stays", 2, 5, false, "_____", "{Left}x{Enter}", 20, "X____"},
      {"Bksp first pos mode 0 stays", 0, 5, false, "_____", "{Bksp}x{Enter}", 20, "X____"},
      {"Left inside mode 0 moves", 0, 5, false, "_____", "ab{Left}x{Enter}", 20, "AX___"},
      {"Left back before start mode 20", 20, 5, false, "_____", "a{Left}{Left}", 8, "a____"},
      {"Bksp erases nothing", 20, 5, false, "_____", "ab{Bksp}{Enter}", 20, "Ab___"},
      // End and Home.
      {"End mode 0", 0, 5, false, "_____", "a{End}", 9, "a____"},
      {"End mode 2", 2, 5, false, "_____", "{End}", 9, "_____"},
      {"End mode 20", 20, 5, false, "_____", "{End}", 9, "_____"},
      {"End mode 9 ignored", 9, 5, false, "_____", "{End}{Enter}", 20, "_____"},
      {"Home mode 0", 0, 5, false, "_____", "{Home}", 16, "_____"},
      {"Home mode 20 ignored", 20, 5, false, "_____", "{Home}{Enter}", 20, "_____"},
      // Right past the last position ends with translation.
      {"Right past end", 20, 5, false, "abcde", "{Right*5}", 12, "ABCDE"},
      {"Right inside then type", 0, 5, false, "_____", "{Right*2}x{Enter}", 20, "__X__"},
      // Enter translates only what lies before the cursor.
      {"Enter mid-field", 20, 5, false, "xyzzy", "a{Enter}", 20, "Ayzzy"},
      {"Enter first position", 0, 5, false, "xyzzy", "{Enter}", 20, "xyzzy"},
      // Alt+1..Alt+8 in a one-character field of mode 6: stored as they are.
      {"Alt+1 mode 6", 6, 1, false, "_", "{Alt+1}", 2, "x"},
      {"Alt+8 mode 6", 6, 1, false, "_", "{Alt+8}", 2, "\x7f"},
      {"Alt+1 mode 0 ignored", 0, 1, false, "_", "{Alt+1}{Enter}", 20, "_"},
      {"Alt+1 mode 6 wide ignored", 6, 5, false, "_____", "{Alt+1}{Enter}", 20, "_____"},
      // Letters that are also scan codes are text.
      {"S R H P are text", 0, 5, false, "_____", "SRHP{Enter}", 20, "SRHP_"},
      // Ignored: Tab, Esc, controls, above InputCharLimit.
      {"controls ignored", 20, 5, false, "_____", "{Tab}{Esc}{Char 1}{Char 127}{Char 200}{Enter}", 20, "_____"},
      // The letter-ends-input option.
      {"letter ends: marks ignored", 20, 1, true, " ", "/{{{Char 96}7", 1, "7"},
      {"letter ends: letter", 20, 3, true, "___", "a", 1, "A__"},
      {"letter ends: digit moves on", 20, 3, true, "___", "5bc", 1, "5BC"},
      {"letter ends: Right on first", 20, 3, true, "___", "{Right}", 12, "___"},
  };
  for (const ExitCase& c : cases) {
    std::string fault;
    FieldEditModel m = run(c.width, c.buffer, c.keys, settings(c.mode, c.letterEnds), &fault);
    // A fault comes first because the exit code below means little if the entry ended early or not
    // at all.
    EXPECT_EQ(fault, "") << c.what << ": " << c.keys;
    EXPECT_EQ(code(m.exitKey()), c.exitKey) << c.what << ": " << c.keys;
    EXPECT_EQ(m.buffer(), c.result) << c.what << ": " << c.keys;
  }
}

TEST(FieldEditModel, InputCharLimitAdmitsHighCharacters) {
  std::string fault;
  // Characters 200 and 255 are C8 and FF in hex. The map holds letters a to z only, so the
  // translation at the end leaves both as they are.
  FieldEditModel m = run(2, "__", "{Char 200}{Char 255}", settings(20, false, 255), &fault);
  EXPECT_EQ(fault, "");
  EXPECT_EQ(m.buffer(), "\xC8\xFF");
}

TEST(FieldEditModel, DelShiftsLeftAndReprintsWholeField) {
  FieldEditModel m(S, S + 4, S, "ABCDE", settings(20));
  m.press(extendedKey(scan::Right));
  // The cursor is on B. C, D and E move one place left, an underscore fills the freed last
  // position, and the cursor stays in column 11.
  m.press(extendedKey(scan::Del));
  EXPECT_EQ(m.buffer(), "ACDE_");
  EXPECT_EQ(m.column(), S + 1);
  ASSERT_EQ(m.paints().size(), 1u);
  // The paint starts at the first column of the field, not at the cursor, although A has not
  // changed.
  EXPECT_EQ(m.paints()[0], (FieldEditModel::Paint{S, "ACDE_"}));
  // On the last position Del only blanks it and the cursor stays.
  for (int i = 0; i < 3; ++i) m.press(extendedKey(scan::Right));
  EXPECT_EQ(m.column(), S + 4);
  // The last position already holds the underscore from the first Del, so the text does not
  // change.
  m.press(extendedKey(scan::Del));
  EXPECT_EQ(m.buffer(), "ACDE_");
  m.press(plainKey('z'));  // typing into the last position still works
  // Filling the last position ends the entry, and that exit translates the whole field, z
  // included.
  EXPECT_EQ(m.buffer(), "ACDEZ");
  EXPECT_TRUE(m.finished());
}

TEST(FieldEditModel, InsertModeShiftsRightAndLeavesAtLastPosition) {
  FieldEditModel m(S, S + 4, S, "ABCD_", settings(20));
  for (int i = 0; i < 3; ++i) m.press(extendedKey(scan::Right));
  m.press(extendedKey(scan::Ins));
  EXPECT_TRUE(m.insertMode());
  // A flatter cursor marks insert mode: its last line is half the normal one, rounded down, so 7
  // gives 3 and 12 gives 6.
  EXPECT_EQ(m.cursorLastLine(7), 3);
  EXPECT_EQ(m.cursorLastLine(12), 6);
  // The cursor is on D, which moves to the last position and pushes the underscore out of the
  // field. The cursor follows to that last position, where insert mode ends but the entry goes on.
  m.press(plainKey('X'));
  EXPECT_EQ(m.buffer(), "ABCXD");
  EXPECT_EQ(m.column(), S + 4);
  EXPECT_FALSE(m.insertMode());
  EXPECT_EQ(m.cursorLastLine(7), 7);
  ASSERT_EQ(m.paints().size(), 1u);
  EXPECT_EQ(m.paints()[0], (FieldEditModel::Paint{S, "ABCXD"}));
  EXPECT_FALSE(m.finished());
}

TEST(FieldEditModel, InsertModeDropsTheKeyItCannotInsert) {
  struct Case {
    const char* what;
    const char* keys;
    Text buffer;
    int column;
  };
  // None of these scripts ends the entry. In the last one each insertion pushes a character out at
  // the right: ABCD_ becomes qABCD and then qrABC, so the D is lost.
  const Case cases[] = {
      {"Enter leaves insert mode, a second ends", "{Ins}q{Enter}", "qABCD", S + 1},
      {"Backspace dropped", "{Ins}{Bksp}", "ABCD_", S},
      {"extended key dropped", "{Ins}{Left}", "ABCD_", S},
      {"high character dropped", "{Ins}{Char 200}", "ABCD_", S},
      {"no room on the last position", "{Right*4}{Ins}q", "ABCD_", S + 4},
      {"stays in insert mode before the end", "{Ins}qr", "qrABC", S + 2},
  };
  for (const Case& c : cases) {
    FieldEditModel m(S, S + 4, S, "ABCD_", settings(20));
    for (const Key& k : parseKeyScript(c.keys)) m.press(k);
    EXPECT_EQ(m.buffer(), c.buffer) << c.what;
    EXPECT_EQ(m.column(), c.column) << c.what;
    EXPECT_FALSE(m.finished()) << c.what;
  }
  // After leaving insert mode the next key is taken normally.
  FieldEditModel m(S, S + 4, S, "ABCD_", settings(20));
  for (const Key& k : parseKeyScript("{Ins}q{Enter}")) m.press(k);
  EXPECT_FALSE(m.insertMode());
  // Code 13 is Enter. The first Enter was used up in leaving insert mode, so it takes this second
  // one to end the entry, which turns the q before the cursor into Q.
  m.press(plainKey(13));
  EXPECT_TRUE(m.finished());
  EXPECT_EQ(m.exitKey(), EditExit::Enter);
  EXPECT_EQ(m.buffer(), "QABCD");
}

TEST(FieldEditModel, StoredCharacterIsPaintedUntranslated) {
  FieldEditModel m(S, S + 2, S, "___", settings(20));
  m.press(plainKey('a'));
  ASSERT_EQ(m.paints().size(), 1u);
  EXPECT_EQ(m.paints()[0], (FieldEditModel::Paint{S, "a"}));
  // Moving the cursor prints nothing. The paints belong to the latest key alone, so the a painted
  // before is gone from the list.
  m.press(extendedKey(scan::Right));
  EXPECT_TRUE(m.paints().empty());
}

TEST(FieldEditModel, KeyTextIsTheSecondCharacterOfAnExtendedKey) {
  FieldEditModel m(S, S + 2, S, "___", settings(0));
  m.press(extendedKey(scan::F1));
  EXPECT_EQ(m.keyText(), Text(1, static_cast<char>(scan::F1)));
  // F1 has ended the first entry, so the plain key gets a model of its own.
  FieldEditModel n(S, S + 2, S, "___", settings(0));
  n.press(plainKey(13));
  EXPECT_EQ(n.keyText(), "\r");
}

TEST(FieldEditModel, ShortBufferAndCursorOutsideTheField) {
  // The field is four wide. The buffer is filled up with blanks to that width, and the cursor
  // given as column 19 is brought back to the last column, 13.
  FieldEditModel m(S, S + 3, S + 9, "ab", settings(20));
  EXPECT_EQ(m.buffer(), "ab  ");
  EXPECT_EQ(m.column(), S + 3);
  m.press(plainKey('z'));
  EXPECT_TRUE(m.finished());
  EXPECT_EQ(m.buffer(), "AB Z");
}

// editField on the headless console.

TEST(EditField, TypesOnTheScreenAndLeavesTheCursorHidden) {
  Headless h(standardBlock(), "ab{Enter}");
  h.b.EditMode = 20;
  h.con.locate(5, 10);
  h.con.print("_____");
  // Printing has moved the cursor past the field, so it must be set back to the first column
  // before editing starts.
  h.con.locate(5, 10);
  const EditResult r = h.v.editor.editField(10, 14, "_____");
  EXPECT_EQ(code(r.exit), 20);
  EXPECT_EQ(r.keyText, "\r");
  EXPECT_EQ(r.text, "AB___");
  // The screen keeps the small letters as typed. Translation changes the returned text only and
  // does not print again.
  EXPECT_EQ(rowText(h.con.screen(), 5).substr(9, 5), "ab___");
  EXPECT_FALSE(h.con.screen().cursor().visible);
}

TEST(EditField, DelAndInsertReprintTheField) {
  // The first Enter only ends insert mode.
  Headless h(standardBlock(), "{Del}{Right*2}{Ins}Z{Enter}{Enter}");
  h.b.EditMode = 20;
  h.con.locate(3, 20);
  h.con.print("ABCD_");
  h.con.locate(3, 20);
  // Del makes ABCD_ into BCD__, two steps right reach the D, and the inserted Z pushes it on:
  // BCZD_.
  const EditResult r = h.v.editor.editField(20, 24, "ABCD_");
  EXPECT_EQ(rowText(h.con.screen(), 3).substr(19, 5), "BCZD_");
  EXPECT_EQ(r.text, "BCZD_");
}

TEST(EditField, TranslateInputCountsFromTheFirstCharacter) {
  const SharedBlock b = standardBlock();
  Text text = "abc-d";
  // Four characters are a, b, c and the hyphen, so the d stays small. The hyphen is not in the map
  // and passes unchanged.
  translateInput(text, 4, b.CharMapFrom, b.CharMapTo);
  EXPECT_EQ(text, "ABC-d");
  // A count beyond the end of the text stops at its last character.
  translateInput(text, 99, b.CharMapFrom, b.CharMapTo);
  EXPECT_EQ(text, "ABC-D");
}

// Records the cursor each time the program waits for a key.
struct CursorLog : Display {
  std::vector<Cursor> seen;
  void show(const Screen& s) override { seen.push_back(s.cursor()); }
};

TEST(EditField, CursorShapeFollowsInsertMode) {
  SharedBlock b = standardBlock();
  b.EditMode = 20;
  b.CursorBottomLine = 7;
  MemoryFiles files;
  // The console shows its screens to this object, which is read after the edit. It is declared
  // before the console and so outlives it.
  CursorLog log;
  ScriptedKeys keys(parseKeyScript("{Ins}x{Enter}{Enter}"));
  Console con(log, keys);
  Varnok v(b, con, files);
  con.locate(4, 30);
  v.editor.editField(30, 33, "____");
  // Four keys mean four waits, and entry i shows the cursor as it was before key i + 1, counted
  // from 1.
  ASSERT_EQ(log.seen.size(), 4u);
  EXPECT_EQ(log.seen[0].lastLine, 7);
  EXPECT_EQ(log.seen[1].lastLine, 3);  // insert mode
  EXPECT_EQ(log.seen[2].lastLine, 3);  // still inserting after x
  EXPECT_EQ(log.seen[3].lastLine, 7);  // Enter left insert mode
  EXPECT_EQ(log.seen[2].column, 31);
  for (const Cursor& c : log.seen) {
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(c.row, 4);
    EXPECT_EQ(c.firstLine, 0);
  }
}

}  // namespace
}  // namespace varnok
