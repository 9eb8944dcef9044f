#include <gtest/gtest.h>

#include <deque>

#include "support/harness.hpp"

namespace varnok {
namespace {

using testing::attrsOf;
using testing::Headless;
using testing::rowText;
using testing::snapshot;
using testing::standardBlock;

// A keyboard with keys already typed ahead of the question (dropped when the
// buffer is emptied) and keys typed while the program waits.
struct TypeAheadKeys : KeySource {
  // Keys in ahead are served first and later is used once ahead is empty. With both empty, next
  // throws instead of waiting, so a prompt that reads one key too many fails the test rather than
  // hanging it.
  std::deque<Key> ahead, later;
  Key next(bool) override {
    std::deque<Key>& q = ahead.empty() ? later : ahead;
    if (q.empty()) throw KeysExhausted();
    Key k = q.front();
    q.pop_front();
    return k;
  }
  // Only ahead is cleared. Keys in later stand for typing after the question appeared and have to
  // survive.
  void discardTypeAhead() override { ahead.clear(); }
};

// Members are constructed in declaration order: con is built from display and keys, and v from b,
// con and files, so those have to stay above their users.
struct TypeAheadRun {
  SharedBlock b = standardBlock();
  MemoryFiles files;
  NullDisplay display;
  TypeAheadKeys keys;
  Console con{display, keys};
  Varnok v{b, con, files};
};

// The prompt is 26 characters long. From column 50 it ends at column 75 and stays on row 22; from
// column 51 it moves to column 2 of row 23.
TEST(PressAnyKey, PromptStaysOnTheRowOrWrapsToTheNext) {
  struct Case {
    int messageEnd;   // column after the message
    int row, column;  // where the prompt starts
  };
  // WorkWidth 78: the prompt fits after column 50.
  const Case cases[] = {{20, 22, 20}, {50, 22, 50}, {51, 23, 2}, {70, 23, 2}};
  for (const Case& c : cases) {
    // Both rows are filled because the prompt may land on either one.
    Headless h(standardBlock(), "k");
    h.con.locate(22, 1);
    h.con.print(std::string(80, 'x'));
    h.con.locate(23, 1);
    h.con.print(std::string(80, 'x'));
    h.con.locate(22, c.messageEnd);
    const Key key = h.v.prompts.pressAnyKey();
    const Screen& s = h.con.screen();
    std::string row = s.rowBytes(c.row);
    EXPECT_EQ(row.substr(static_cast<size_t>(c.column - 1), 26), ", PRESS ANY KEY TO PROCEED") << snapshot(s);
    // The rest of the line is blanked up to, not including, column
    // WorkWidth + 1.
    int after = c.column + 26;
    // For a prompt at column 20, after is 46 and 33 blanks cover columns 46 to 78. At column 50,
    // after is 76 and only three blanks remain.
    EXPECT_EQ(row.substr(static_cast<size_t>(after - 1), static_cast<size_t>(79 - after)),
              std::string(static_cast<size_t>(79 - after), ' '))
        << snapshot(s);
    // Offset 78 is column 79, since substr counts from 0 and screen columns from 1.
    EXPECT_EQ(row.substr(78), "xx");
    EXPECT_EQ(s.cursor().row, c.row);
    EXPECT_EQ(s.cursor().column, after);
    EXPECT_FALSE(s.cursor().visible);
    EXPECT_EQ(key, "k");
  }
}

TEST(PressAnyKey, OnTheBottomRowTheBlankingStopsOneColumnEarlier) {
  Headless h(standardBlock(), "k");
  // Makes row 24 the bottom row for this run, which is what shortens the blanking.
  h.b.BottomRow = 24;
  h.con.locate(24, 1);
  h.con.print(std::string(80, 'x'));
  h.con.locate(24, 10);
  h.v.prompts.pressAnyKey();
  std::string row = h.con.screen().rowBytes(24);
  // The prompt covers columns 10 to 35, so the 42 blanks run from column 36 to 77. Columns 78 to
  // 80 keep their x, one more than on other rows.
  EXPECT_EQ(row.substr(35, 42), std::string(42, ' '));
  EXPECT_EQ(row.substr(77), "xxx");
}

TEST(PressAnyKey, TakesOnlyTheFirstCharacterOfAnExtendedKey) {
  Headless h(standardBlock(), "{F1}y");
  h.con.locate(22, 2);
  const Key key = h.v.prompts.pressAnyKey();
  // An extended key is a zero byte followed by its scan code, and only the zero byte comes back.
  // The count constructor is needed because a plain "\0" literal would convert to an empty string.
  EXPECT_EQ(key, std::string(1, '\0'));
  // The scan code left behind is emptied away by the next question.
  h.con.locate(22, 2);
  const AnswerResult answer = h.v.prompts.readAnswer();
  EXPECT_EQ(answer.key, "Y");
}

TEST(Prompts, KeysTypedAheadAreDiscarded) {
  {
    TypeAheadRun r;
    // Were this key not discarded, the answer would be N.
    r.keys.ahead = {"n"};
    r.keys.later = {"y"};
    r.con.locate(22, 2);
    const AnswerResult answer = r.v.prompts.readAnswer();
    EXPECT_EQ(answer.key, "Y");
  }
  {
    TypeAheadRun r;
    // Two keys, one of them two bytes long, so dropping a single key or byte would not be enough.
    r.keys.ahead = {"a", extendedKey(scan::F3)};
    r.keys.later = {"b"};
    r.con.locate(22, 2);
    const Key key = r.v.prompts.pressAnyKey();
    EXPECT_EQ(key, "b");
  }
  {
    // A key already in the console's own buffer goes as well.
    TypeAheadRun r;
    // Nothing is put in ahead, so clearing the key source cannot hide a leftover in the console. A
    // surviving scan code would be answered as H.
    r.keys.later = {extendedKey(scan::Up), "c"};
    r.con.waitKey();  // leaves the scan code of Up behind
    const AnswerResult answer = r.v.prompts.readAnswer();
    EXPECT_EQ(answer.key, "C");
  }
}

TEST(ReadAnswer, ExitKeysAndEcho) {
  struct Case {
    const char* keys;
    int exitKey;
    std::string keyText;
    std::string echo;  // what appears at the cursor
  };
  // F1 to F4 and Alt+F4 have exit codes of their own and echo nothing. The remaining keys give 1
  // and echo what they return, letters in upper case and extended keys as both bytes.
  const Case cases[] = {
      {"{F1}", 5, extendedKey(scan::F1), ""},
      {"{F2}", 6, extendedKey(scan::F2), ""},
      {"{F3}", 7, extendedKey(scan::F3), ""},
      {"{F4}", 8, extendedKey(scan::F4), ""},
      {"{Alt+F4}", 53, extendedKey(scan::AltF4), ""},
      {"{F5}", 1, extendedKey(scan::F5), extendedKey(scan::F5)},
      {"{Up}", 1, extendedKey(scan::Up), std::string("\0H", 2)},
      {"y", 1, "Y", "Y"},
      {"Y", 1, "Y", "Y"},
      {"n", 1, "N", "N"},
      {"1", 1, "1", "1"},
  };
  for (const Case& c : cases) {
    Headless h(standardBlock(), c.keys);
    h.con.locate(22, 1);
    h.con.print(std::string(80, 'x'));
    h.con.locate(22, 40);
    const AnswerResult answer = h.v.prompts.readAnswer();
    const Screen& s = h.con.screen();
    EXPECT_EQ(code(answer.answer), c.exitKey) << c.keys;
    EXPECT_EQ(answer.key, c.keyText) << c.keys;
    std::string row = s.rowBytes(22);
    // 39 x for columns 1 to 39, left of the cursor at column 40.
    std::string expected =
        "xxxxxxxxx"
        "xxxxxxxxxx"
        "xxxxxxxxxx"
        "xxxxxxxxxx" +
        c.echo;
    // Pads to column 79 whatever the echo's length: after Y the text is 40 long and gets 39
    // blanks. Column 80 keeps its x.
    expected += std::string(79 - expected.size(), ' ') + "x";
    EXPECT_EQ(row, expected) << c.keys << "\n" << snapshot(s);
    EXPECT_FALSE(s.cursor().visible) << c.keys;
  }
}

TEST(ReadAnswer, BlanksFromWorkLeftOnlyInTheMessageRows) {
  // The first call takes a and the second takes b.
  Headless h(standardBlock(), "ab");
  h.b.WorkLeft = 3;
  // Above the message area nothing is blanked.
  h.con.locate(10, 1);
  h.con.print(std::string(80, 'x'));
  h.con.locate(10, 5);
  h.v.prompts.readAnswer();
  EXPECT_EQ(rowText(h.con.screen(), 10),
            "xxxxAxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
  // Left of WorkLeft: the blanks are counted from WorkLeft and the answer
  // lands there.
  h.con.locate(23, 1);
  h.con.print(std::string(80, 'x'));
  h.con.locate(23, 1);
  h.v.prompts.readAnswer();
  std::string row = h.con.screen().rowBytes(23);
  EXPECT_EQ(row.substr(0, 3), "  B");
  // ScreenWidth - WorkLeft blanks, printed from where the cursor stood.
  EXPECT_EQ(row.substr(3, 74), std::string(74, ' '));
  // 80 - 3 gives 77 blanks from column 1, so columns 78 to 80 are untouched. The answer at column
  // 3 has to be printed after the blanks or they would wipe it out.
  EXPECT_EQ(row.substr(77), "xxx");
}

// Five items, the second disabled.
SharedBlock menuBlock() {
  SharedBlock b = standardBlock();
  const char* captions[] = {"ONE", "TWO", "THREE", "FOUR", "A-ITEM"};
  const char* codes[] = {"1", "2", "3", "4", "A"};
  // The first index of MenuTexts picks code, caption or enabled flag, and the second is the item
  // number. Both count from 1, unlike the arrays here.
  for (int n = 1; n <= 5; ++n) {
    b.MenuTexts(1, n) = codes[n - 1];
    b.MenuTexts(2, n) = captions[n - 1];
    b.MenuTexts(3, n) = n == 2 ? "N" : "Y";
    // Position and item number are equal in this block, so a test that must tell them apart has to
    // change MenuItems.
    b.MenuItems(n) = n;
  }
  return b;
}

TEST(OfferMenu, ItemLayout) {
  struct Case {
    int workLeft;
    std::vector<std::pair<int, int>> places;  // row, column of items 1, 3, 4, 5
  };
  const Case cases[] = {
      {2, {{22, 24}, {22, 43}, {22, 62}, {23, 24}}},
      {3, {{22, 25}, {22, 44}, {23, 25}, {23, 44}}},
  };
  const char* shown[] = {"1-ONE", "3-THREE", "4-FOUR", "A-A-ITEM"};
  for (const Case& c : cases) {
    Headless h(menuBlock());
    h.b.WorkLeft = c.workLeft;
    const ShownMenu menu = h.v.prompts.offerMenu(5);
    const Screen& s = h.con.screen();
    EXPECT_EQ(menu.shownCount, 5);
    EXPECT_EQ(menu.inputColumn, c.workLeft + 11);
    EXPECT_EQ(s.rowBytes(22).substr(static_cast<size_t>(c.workLeft + 2), 10), "ENTER =>__");
    for (size_t i = 0; i < 4; ++i) {
      auto [row, column] = c.places[i];
      EXPECT_EQ(s.rowBytes(row).substr(static_cast<size_t>(column - 1), strlen(shown[i])), shown[i])
          << "WorkLeft " << c.workLeft << " item " << shown[i] << "\n"
          << snapshot(s);
    }
    EXPECT_EQ(s.rowBytes(22).find("TWO"), std::string::npos);
    EXPECT_EQ(attrsOf(s, 22, c.workLeft + 3, 1), "1f");
    EXPECT_EQ(attrsOf(s, 25, c.workLeft, 1), "70");
    EXPECT_EQ(s.color().value, 0x07);
  }
}

TEST(OfferMenu, MonochromeAndNothingEnabled) {
  Headless h(menuBlock());
  h.b.ColorNames = std::string(45, ' ') + "MONO";
  for (int n = 1; n <= 5; ++n) h.b.MenuTexts(3, n) = "N";
  EXPECT_EQ(h.v.prompts.offerMenu(5).shownCount, 1);
  EXPECT_EQ(attrsOf(h.con.screen(), 22, 5, 1), "0f");
}

TEST(ReadMenuChoice, Choices) {
  struct Case {
    const char* keys;
    int exitKey;
    int choice;
  };
  const Case cases[] = {
      {"3", 1, 3},    {"2", 1, 0},  // the disabled item
      {"9", 1, 0},                  // no such item
      {"/{{4", 1, 4},               // marks are not taken
      {"a", 1, 5},                  // a letter ends at once and is translated
      {"{F1}", 5, 0}, {"{F2}", 6, 0}, {"{F3}", 7, 0}, {"{F4}", 11, 0}, {"{Enter}", 20, 0},
  };
  for (const Case& c : cases) {
    Headless h(menuBlock(), c.keys);
    const MenuAnswer menu = h.v.prompts.readMenuChoice(h.v.prompts.offerMenu(5));
    EXPECT_EQ(code(menu.entry.exit), c.exitKey) << c.keys;
    EXPECT_EQ(menu.choice, c.choice) << c.keys;
    EXPECT_EQ(attrsOf(h.con.screen(), 22, 13, 2), "0f0f") << c.keys;
  }
}

TEST(ReadMenuChoice, ChoiceIsThePositionInMenuItems) {
  Headless h(menuBlock(), "4");
  h.b.MenuItems(1) = 4;
  h.b.MenuItems(2) = 1;
  const MenuAnswer menu = h.v.prompts.readMenuChoice(h.v.prompts.offerMenu(2));
  EXPECT_EQ(menu.choice, 1);
}

}  // namespace
}  // namespace varnok

namespace varnok {
namespace {

// A click on a choice a prompt shows is that choice's key; anywhere else it
// does nothing and the prompt waits on for the next key ("k", which the
// answer translates).
TEST(PromptClicks, AShownChoiceIsItsKeyAndNothingElseCounts) {
  // The question's "(Y/N)" at row 22 from column 9; the press-any-key
  // prompt from column 2; menu items 1, 3, 4 at row 22 from columns 24, 43,
  // 62 and item 5 ("A") at row 23 from 24, as the menu lays them out.
  struct Case {
    const char* what;
    const char* script;
    Key question, anyKey;
    int menuChoice;
  };
  const Case cases[] = {
      {"the letters", "{Click 22,10}{Click 22,2}{Click 22,44}", "Y", "\r", 3},
      {"the other letter, the prompt's end, a letter code", "{Click 22,12}{Click 22,27}{Click 23,30}", "N", "\r", 5},
      {"beside them", "{Click 22,9}{Click 22,11}k{Click 21,2}{Click 22,28}k{Click 22,30}{Click 22,12}3", "K", "k", 3},
      {"the wheel", "{WheelUp}k{WheelDown}k{WheelDown}4", "K", "k", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Headless h(menuBlock(), c.script);
    h.con.locate(22, 2);
    h.con.print("SURE ? (Y/N)");
    EXPECT_EQ(h.v.prompts.readAnswer().key, c.question);
    h.con.locate(22, 2);
    h.con.print(std::string(78, ' '));
    h.con.locate(22, 2);
    EXPECT_EQ(h.v.prompts.pressAnyKey(), c.anyKey);
    EXPECT_EQ(h.v.prompts.readMenuChoice(h.v.prompts.offerMenu(5)).choice, c.menuChoice);
    EXPECT_EQ(h.keys.remaining(), 0u);
  }
}

TEST(PromptClicks, AnOwnNoticesPromptIsHotWhereItIsPrinted) {
  // The own notice prints its prompt without the leading ", ": at row 23
  // from column 2, "PRESS ANY KEY TO PROCEED" to column 25. A click that
  // ends the notice leaves the "x" after it unread.
  const struct {
    const char* script;
    std::size_t left;
  } cases[] = {
      {"{Click 23,2}x", 1}, {"{Click 23,25}x", 1}, {"{Click 23,1}x", 0}, {"{Click 23,26}x", 0}, {"{Click 22,2}x", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Headless h(standardBlock(), c.script);
    h.v.prompts.showOwnNotice("DESIGN IS OPEN");
    ASSERT_EQ(rowText(h.con.screen(), 23).substr(1, 24), "PRESS ANY KEY TO PROCEED");
    EXPECT_EQ(h.keys.remaining(), c.left);
  }
}

}  // namespace
}  // namespace varnok
