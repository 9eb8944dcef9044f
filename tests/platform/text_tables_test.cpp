/*
 * Checks the one-based text helpers and the one-based List, Table and Table3 containers. The two
 * treat bad positions differently: text functions answer with an empty or shortened text or with
 * 0, while the containers throw an IndexError whose message names the item. The container tests
 * turn that exception into a string so that it fits in a table of cases, and then check that
 * growing keeps the stored values.
 */
#include <gtest/gtest.h>

#include "platform/tables.hpp"
#include "platform/text.hpp"

namespace varnok {
namespace {

// mid counts positions before the start as part of the length: from 0 with length 2 covers
// positions 0 and 1, of which only "H" exists. Numbers keep a sign column, blank when not
// negative, and drop the zero before the point. A number too wide for its picture is printed whole
// behind a percent sign.
TEST(TextHelpers, OneBasedPositionsAndNumberTexts) {
  struct Case {
    const char* what;
    // The results are computed while the table is built, so an exception in one call would end the
    // test before the first comparison.
    Text got, want;
  } cases[] = {
      {"mid inside", mid("HELLO", 2, 3), "ELL"},
      {"mid runs past the end", mid("HELLO", 5, 10), "O"},
      {"mid just past the end", mid("HELLO", 6, 1), ""},
      {"mid from before the start", mid("HELLO", 0, 2), "H"},
      {"mid of nothing", mid("HELLO", 2, 0), ""},
      {"mid negative length", mid("HELLO", 2, -1), ""},
      {"mid to the end", mid("HELLO", 3), "LLO"},
      {"mid of an empty text", mid("", 1, 1), ""},
      {"left longer than the text", left("ABC", 5), "ABC"},
      {"left negative", left("ABC", -1), ""},
      {"right", right("ABC", 2), "BC"},
      {"right longer than the text", right("ABC", 9), "ABC"},
      {"charAt inside", charAt("AB", 2), "B"},
      {"charAt outside", charAt("AB", 3), ""},
      {"padTo pads", padTo("AB", 4), "AB  "},
      {"padTo cuts", padTo("ABCDE", 3), "ABC"},
      {"trimRight keeps leading blanks", trimRight("  A  "), "  A"},
      {"chr wraps to a byte", chr(256 + 65), "A"},
      {"numberText positive", numberText(5L), " 5"},
      {"numberText zero", numberText(0L), " 0"},
      {"numberText negative", numberText(-3L), "-3"},
      {"numberText fraction", numberText(7.5), " 7.5"},
      {"numberText below one", numberText(0.5), " .5"},
      {"numberText negative fraction", numberText(-0.25), "-.25"},
      {"numberText integral double", numberText(12.0), " 12"},
      {"integerItem", integerItem(12L), " 12 "},
      {"integerItem negative", integerItem(-1L), "-1 "},
      {"picture fits", picturedNumber(5, "##"), " 5"},
      {"picture exact", picturedNumber(12, "##"), "12"},
      {"picture negative", picturedNumber(-5, "###"), " -5"},
      {"picture overflow", picturedNumber(123, "##"), "%123"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// 0 means not found. An empty search text is found at the start position itself, up to one past
// the end: in "ABC" position 4 gives 4, but 5 gives 0. A start of 0 works like 1.
TEST(TextHelpers, InstrFindsFromAPosition) {
  struct Case {
    Text s, sub;
    int from, want;
  } cases[] = {
      {"ABCABC", "BC", 1, 2}, {"ABCABC", "BC", 3, 5}, {"ABCABC", "BC", 6, 0}, {"ABC", "D", 1, 0},  {"ABC", "", 4, 4},
      {"ABC", "", 5, 0},      {"", "", 1, 1},         {"ABC", "A", 0, 1},     {"AB", "ABC", 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(instr(c.s, c.sub, c.from), c.want) << c.s << " / " << c.sub << " @" << c.from;
  EXPECT_EQ(codeAt("A", 1), 65);
  // Bytes above 127 must come back as positive codes, 196 and not -60.
  EXPECT_EQ(codeAt("\xC4", 1), 196);
  EXPECT_EQ(codeAt("A", 2), 0);
}

// Blanks are skipped even between digits, so "1 2" reads as 12. Reading stops at the first
// character that cannot continue the number, such as the second point in "1.2.3", and a text
// without a number gives 0.
TEST(TextHelpers, LeadingNumberAndRounding) {
  struct Case {
    Text s;
    double want;
  } cases[] = {
      {"  12AB", 12}, {"-3.5x", -3.5}, {"ABC", 0}, {"", 0},     {"1 2", 12},
      {"+7", 7},      {"1.2.3", 1.2},  {"-", 0},   {".5", 0.5}, {"007", 7},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.s), c.want) << "\"" << c.s << "\"";
  // Halves round away from zero on both sides.
  EXPECT_EQ(roundNumber(2.5), 3);
  EXPECT_EQ(roundNumber(-2.5), -3);
  EXPECT_EQ(roundNumber(2.49), 2);
}

// An empty result means that no IndexError came. It cannot contain an item name, so an access that
// wrongly succeeds fails the name check too.
template <class F>
std::string indexError(F f) {
  try {
    f();
  } catch (const IndexError& e) {
    return e.what();
  }
  return "";
}

TEST(Tables, AccessOutsideTheDimensionsNamesTheItem) {
  List<int> list("MenuItems", 3);
  // Columns come first, then rows: 17 breaks the first limit and a row of 3 the second.
  Table<int> table("FieldTable", 16, 2);
  Table3<int> t3("FieldSpecCode", 3, 2, 4);
  struct Case {
    const char* what;
    std::string message;
    const char* name;
  } cases[] = {
      {"list 0", indexError([&] { list(0); }), "MenuItems"},
      {"list past end", indexError([&] { list(4); }), "MenuItems"},
      {"table column", indexError([&] { table(17, 1); }), "FieldTable"},
      {"table row", indexError([&] { table(1, 3); }), "FieldTable"},
      {"table zero", indexError([&] { table(0, 1); }), "FieldTable"},
      {"table3 a", indexError([&] { t3(4, 1, 1); }), "FieldSpecCode"},
      {"table3 b", indexError([&] { t3(1, 3, 1); }), "FieldSpecCode"},
      {"table3 c", indexError([&] { t3(1, 1, 5); }), "FieldSpecCode"},
  };
  for (const Case& c : cases) EXPECT_NE(c.message.find(c.name), std::string::npos) << c.what << ": " << c.message;
  // The last valid element in each container must be reachable, as the limits are inclusive.
  EXPECT_EQ(indexError([&] {
              list(3) = 1;
              table(16, 2) = 1;
              t3(3, 2, 4) = 1;
            }),
            "");
}

TEST(Tables, GrowingKeepsEveryElementAtItsIndex) {
  Table<int> t("T", 2, 2);
  // The digits of each value are its column and row, so an element that moved while growing would
  // show where it came from.
  t(1, 1) = 11;
  t(2, 1) = 21;
  t(1, 2) = 12;
  t(2, 2) = 22;
  t.ensure(3, 4);
  EXPECT_EQ(t.columns(), 3);
  EXPECT_EQ(t.rows(), 4);
  EXPECT_EQ(t(2, 1), 21);
  EXPECT_EQ(t(1, 2), 12);
  EXPECT_EQ(t(2, 2), 22);
  EXPECT_EQ(t(3, 4), 0);
  t.ensure(1, 1);  // never shrinks
  EXPECT_EQ(t.columns(), 3);

  Table3<int> t3("T3", 2, 2, 2);
  t3(2, 1, 2) = 7;
  t3.ensure(3, 3, 3);
  EXPECT_EQ(t3(2, 1, 2), 7);
  EXPECT_EQ(t3(3, 3, 3), 0);

  List<Text> l("L", 2);
  l(2) = "B";
  l.ensure(5);
  l.ensure(1);
  EXPECT_EQ(l.size(), 5);
  EXPECT_EQ(l(2), "B");
}

}  // namespace
}  // namespace varnok
