/*
 * Exercises the text screen of 25 rows by 80 columns and the console that prints on it and reads
 * keys. The console is built over a display and a key source, so the tests pass in doubles: one
 * queue whose waiting keys can be discarded, and one display that counts how often it is shown.
 * Scripted keys are the contrast to the queue, since emptying the keyboard leaves them in place.
 */
#include <gtest/gtest.h>

#include "platform/console.hpp"
#include "platform/screen.hpp"

namespace varnok {
namespace {

std::string rowOf(const Screen& s, int row) { return s.rowBytes(row); }

TEST(Screen, PrintingWrapsPastColumnEightyAndStopsAtTheLastCell) {
  Screen s;
  s.locate(1, 76);
  // Five cells are left from column 76, so ABCDE ends row 1 and FGH opens row 2, which puts the
  // cursor on column 4. The substr offsets are zero-based: 75 is column 76.
  s.print("ABCDEFGH");
  EXPECT_EQ(rowOf(s, 1).substr(75), "ABCDE");
  EXPECT_EQ(rowOf(s, 2).substr(0, 3), "FGH");
  EXPECT_EQ(s.cursor().row, 2);
  EXPECT_EQ(s.cursor().column, 4);

  Screen t;
  t.locate(1, 1);
  t.print("TOP");
  t.locate(25, 78);
  t.print("XYZ12345");
  EXPECT_EQ(rowOf(t, 25).substr(77), "XYZ");
  EXPECT_EQ(t.cell(25, 80).ch, 'Z');           // the bottom-right cell is written
  EXPECT_EQ(rowOf(t, 1).substr(0, 3), "TOP");  // nothing scrolled
  EXPECT_EQ(rowOf(t, 24), std::string(80, ' '));
  // After the last cell is filled, further text is dropped: it neither overwrites the Z nor starts
  // again at column 1.
  t.print("MORE");
  EXPECT_EQ(rowOf(t, 25).substr(77), "XYZ");
  EXPECT_EQ(rowOf(t, 25).substr(0, 4), "    ");
}

TEST(Screen, CellsCarryTheColourAndLocateClamps) {
  Screen s;
  s.setColor(15, 1);
  // locate pulls row 0 up to 1 and column 99 down to 80, whereas cell() throws for a position off
  // the screen.
  s.locate(0, 99);
  EXPECT_EQ(s.cursor().row, 1);
  EXPECT_EQ(s.cursor().column, 80);
  s.print("\xC4");
  EXPECT_EQ(s.cell(1, 80).ch, 0xC4);
  // Background times 16 plus foreground: 1 * 16 + 15 = 0x1F. For colour 31 below, the low part is
  // 15 and the blink bit adds 0x80.
  EXPECT_EQ(s.cell(1, 80).attr.value, 0x1F);
  EXPECT_EQ(Attr::of(31, 0).value, 0x8F);  // 16 and up blink
  EXPECT_THROW(s.cell(26, 1), std::out_of_range);
}

// Keys one per call; nothing waiting answers a poll with "".
class QueueKeys : public KeySource {
 public:
  explicit QueueKeys(std::vector<Key> keys) : keys_(keys.begin(), keys.end()) {}
  Key next(bool wait) override {
    if (keys_.empty()) {
      // A wait on an empty queue could not end in a test, so it throws, which also lets a test
      // prove that no key is left.
      if (wait) throw KeysExhausted();
      return "";
    }
    Key k = keys_.front();
    keys_.pop_front();
    return k;
  }
  void discardTypeAhead() override { keys_.clear(); }

 private:
  std::deque<Key> keys_;
};

class CountingDisplay : public Display {
 public:
  void show(const Screen&) override { ++shown; }
  int shown = 0;
};

TEST(ConsoleKeys, WaitKeyTakesOneCharacterAndLeavesTheScanCodeBuffered) {
  NullDisplay d;
  QueueKeys keys({extendedKey(scan::F1), "a"});
  Console con(d, keys);
  // An extended key is a zero byte followed by its scan code. The first call returns the zero, the
  // second the scan code, and only then does "a" come up.
  EXPECT_EQ(con.waitKey(), std::string(1, '\0'));
  EXPECT_EQ(con.waitKey(), std::string(1, static_cast<char>(scan::F1)));
  EXPECT_EQ(con.nextKey(), "a");

  QueueKeys more({extendedKey(scan::Down), "b", "c"});
  Console con2(d, more);
  EXPECT_EQ(con2.waitKey(), std::string(1, '\0'));
  con2.emptyKeyboard();  // drops the scan code and the typed-ahead keys
  EXPECT_THROW(con2.nextKey(), KeysExhausted);
}

TEST(ConsoleKeys, NextKeyDeliversWholeExtendedKeys) {
  CountingDisplay d;
  QueueKeys keys({extendedKey(scan::PgDn), "x"});
  Console con(d, keys);
  EXPECT_EQ(con.nextKey(), extendedKey(scan::PgDn));
  EXPECT_EQ(con.nextKey(), "x");
  EXPECT_THROW(con.nextKey(), KeysExhausted);
  // The third show belongs to the call that throws.
  EXPECT_EQ(d.shown, 3);  // the screen is shown before every look at the keyboard
}

TEST(ConsoleKeys, ScriptedKeysSurviveEmptyingTheBuffer) {
  NullDisplay d;
  ScriptedKeys keys({"a", extendedKey(scan::End)});
  Console con(d, keys);
  con.emptyKeyboard();
  EXPECT_EQ(con.nextKey(), "a");
  con.emptyKeyboard();
  EXPECT_EQ(con.nextKey(), extendedKey(scan::End));
  EXPECT_THROW(con.waitKey(), KeysExhausted);
}

TEST(ConsolePrint, IntegerItemsAndPictures) {
  NullDisplay d;
  ScriptedKeys keys({});
  Console con(d, keys);
  con.locate(3, 1);
  con.printInt(7);
  con.printInt(-12);
  con.printPictured(5, "###");
  // Each printInt has a sign column and a trailing blank: " 7 " and "-12 " take 3 and 4 cells, the
  // picture 3 more, so the cursor stands on column 11.
  EXPECT_EQ(con.screen().rowBytes(3).substr(0, 10), " 7 -12   5");
  EXPECT_EQ(con.cursorRow(), 3);
  EXPECT_EQ(con.cursorColumn(), 11);
  con.newline();
  EXPECT_EQ(con.cursorRow(), 4);
  EXPECT_EQ(con.cursorColumn(), 1);
}

}  // namespace
}  // namespace varnok
