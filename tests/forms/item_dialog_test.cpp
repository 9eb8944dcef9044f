#include <gtest/gtest.h>

#include <functional>

#include "form_run.hpp"
#include "platform/field_view.hpp"

namespace varnok {
namespace {

using testing::addField;
using testing::formBlock;
using testing::FormRun;
using testing::snapshot;

// A field, a text line and a second field on page 2, right of the middle.
SharedBlock dialogBlock() {
  SharedBlock b = formBlock();
  addField(b, 1, 3, 10, 4, "QTY:");
  addField(b, 2, 5, 10, 0, "-- LINES --");
  addField(b, 3, 24, 100, 6, "PRICE:");
  return b;
}

TEST(ItemDialog, LineOfAFieldAndOfATextItem) {
  FormRun r(dialogBlock());
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.at(22, 6, 74), "FIELD NO: 1:* NAME/#:?!________* SIZE:NORML* SECTION (HEAD/COL/TOT):HEADER")
      << snapshot(r.screen());
  for (int c = 6; c <= 79; ++c) EXPECT_EQ(r.attr(22, c), 0x2F) << c;
  EXPECT_EQ(r.at(21, 27, 23), "PRESS End Key WHEN DONE");
  EXPECT_EQ(r.at(25, 6, 58), "USE PgUp/PgDn KEYS TO SCROLL; PRESS  F5 Key  TO CLEAR LIST");
  EXPECT_EQ(r.attr(25, 6), 0x70);
  // The item's number just left of it, 9 on 0.
  EXPECT_EQ(r.at(3, 8, 6), " 1QTY:");
  EXPECT_EQ(r.attr(3, 9), 0x09);
  // Shown once, size and section are set.
  EXPECT_EQ(r.column(6, 1), 1);
  EXPECT_EQ(r.column(7, 1), 1);
  EXPECT_EQ(r.h.b.EditMode, 0);
  EXPECT_EQ(r.screen().cursor().row, 22);
  EXPECT_EQ(r.screen().cursor().column, 15);

  FormRun text(dialogBlock(), " 2");
  EXPECT_FALSE(text.run());
  EXPECT_EQ(text.at(22, 6, 74), "FIELD NO: 2:" + spaces(9) + "* SIZE (N/D/H/L):NORML" + spaces(31));
  EXPECT_EQ(text.column(6, 2), 1);
  EXPECT_EQ(text.column(7, 2), 0);  // a text item gets no section here
  EXPECT_EQ(text.h.b.EditMode, 2);  // after an entry

  // Item 3: the window on page 2 at the right; its mark left of it there.
  FormRun far(dialogBlock(), " 3");
  EXPECT_FALSE(far.run());
  EXPECT_EQ(far.h.b.FormTop, 21);
  EXPECT_EQ(far.h.b.FormLeft, 81);
  EXPECT_EQ(far.at(4, 18, 8), " 3PRICE:") << snapshot(far.screen());
  EXPECT_EQ(far.at(11, 65, 15), "\xB3 #.   NAME    ");  // the list box was drawn again
  // The window was drawn while the dialog's colours were in force: its
  // empty rows are black all the same.
  for (int row : {2, 19}) EXPECT_EQ(far.attr(row, 40), 0x07) << row;
  // Not left of column 1: an item at column 1 is marked from column 1.
  SharedBlock b = formBlock();
  addField(b, 1, 3, 1, 4, "QTY:");
  FormRun edge(b);
  EXPECT_FALSE(edge.run());
  EXPECT_EQ(edge.at(3, 1, 2), " 1");
}

// The name entry's value for a field, by its name and link.
TEST(ItemDialog, NameValue) {
  struct Case {
    std::string format;
    int linked;
    std::string shown;
  };
  const Case cases[] = {
      {"", 0, "?!________"},     {"", -1, "?!________"},           {"", 4, "4_________"},
      {"QTY:", 4, "QTY:______"}, {"ORDER DATE:", 2, "ORDER DATE"}, {"TOTAL", 0, "TOTAL_____"},
  };
  for (const Case& c : cases) {
    SharedBlock b = dialogBlock();
    b.FieldFormat(1) = c.format;
    fieldView(b, 1).linkedField() = c.linked;
    FormRun r(b);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.at(22, 27, 10), c.shown) << c.format;
  }
}

// Entry 2 of item 1: what it links to, and where the dialog goes on (entry
// 3 after a link, the item shown again when nothing changed).
TEST(ItemDialog, LinkingByNumberNamePrefixAndMessage81) {
  struct Case {
    const char* what;
    std::string format;  // FieldFormat(1) before
    int linked;          // column 5 before
    std::string keys;    // typed at entry 2
    int nowLinked;
    std::string nowFormat;
    int entry;  // the entry the dialog waits on
  };
  const Case cases[] = {
      {"never linked, accepted as shown", "", 0, "{Enter}", 0, "", 3},
      {"?! unlinks", "QTY:", 4, "?!{Enter}", 0, "", 3},
      {"a data field's number", "", 0, "4{Enter}", 4, "QTY:", 3},
      {"a number with blanks", "", 0, "  5{Enter}", 5, "PRICE:", 3},
      {"a text's number", "", 0, "3{Enter}", 0, "", 1},
      {"a number past the list", "", 0, "7{Enter}", 0, "", 1},
      {"a negative number", "QTY:", 4, "-2{Enter}", 4, "QTY:", 1},
      {"relinked by its shown number", "", 4, "{Enter}", 4, "QTY:", 3},
      {"the first label in field order", "", 0, "ORDER{Del*5}{Enter}", 1, "ORDER NO:", 3},
      {"a longer prefix", "", 0, "ORDER D{Del*3}{Enter}", 2, "ORDER DATE:", 3},
      {"leading blanks dropped", "", 0, "  QT{Del*6}{Enter}", 4, "QTY:", 3},
      {"typed in lower case", "", 0, "amo{Del*7}{Enter}", 6, "AMOUNT:", 3},
      {"a whole label as the name", "", 0, "ORDER DATE", 2, "ORDER DATE:", 3},
      {"longer than every label", "", 0, "AMOUNT:XYZn", 0, "", 1},
      {"no name before the underscore", "QTY:", 4, "_{Enter}", 4, "QTY:", 1},
      {"only blanks", "", 0, "          ", 0, "", 1},
      {"a text's label is no data field, answered N", "", 0, "-- I{Del*6}{Enter}n", 0, "", 1},
      {"no data field, answered Y", "", 0, "TOTAL{Del*5}{Enter}y", 0, "TOTAL", 3},
      {"no data field, F3 is no answer", "", 0, "TOTAL{Del*5}{Enter}{F3}", 0, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SharedBlock b = dialogBlock();
    b.FieldFormat(1) = c.format;
    fieldView(b, 1).linkedField() = c.linked;
    FormRun r(b, "{Enter}" + c.keys);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.column(5, 1), c.nowLinked);
    EXPECT_EQ(r.h.b.FieldFormat(1), c.nowFormat);
    EXPECT_EQ(r.forms.CurrentItem, 1);
    EXPECT_EQ(r.forms.CurrentEntry, c.entry) << snapshot(r.screen());
  }
}

TEST(ItemDialog, Message81AndItsHelpPage) {
  FormRun r(dialogBlock(), "{Enter}TOTAL{Del*5}{Enter}");
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.at(23, 6, 46), "81-TOTAL IS NOT A DATA FIELD, IS IT OK ? (Y/N)") << snapshot(r.screen());

  SharedBlock b = dialogBlock();
  b.HelpEnabled = 1;
  FormRun help(b, "{PgDn}{Enter}TOTAL{Del*5}{Enter}{F4}");
  EXPECT_FALSE(help.run());
  EXPECT_EQ(help.helpPages, std::vector<Text>{"1.07.4"});
  EXPECT_EQ(help.forms.ListTop, 1);
  EXPECT_EQ(help.forms.CurrentEntry, 1);
  // The window is drawn again, without the list box; the dialog line is up.
  EXPECT_EQ(help.at(11, 65, 15), spaces(15)) << snapshot(help.screen());
  EXPECT_EQ(help.at(22, 6, 12), "FIELD NO: 1:");
  EXPECT_EQ(help.h.b.FieldFormat(1), "");
}

// Entry 3 and 4: the letters, the size rule of COLUMN fields, another try
// after a letter with no meaning.
TEST(ItemDialog, SizeAndSection) {
  struct Case {
    const char* what;
    int size, section;  // before
    std::string keys;   // from entry 3 of item 1
    int nowSize, nowSection;
    int item, entry;
  };
  const Case cases[] = {
      {"DOUBL", 0, 0, "D{Enter}", 2, 1, 1, 4},
      {"HALF", 0, 0, "HALF ", 3, 1, 1, 4},
      {"LARGE then TOTAL", 0, 0, "L{Enter}T{Enter}", 4, 3, 2, 1},
      {"NORML then HEADER", 2, 3, "N{Enter}H{Enter}", 1, 1, 2, 1},
      {"DOUBL on a COLUMN field stays NORML", 1, 2, "D{Enter}", 1, 2, 1, 4},
      {"LARGE on a COLUMN field stays NORML", 1, 2, "L{Enter}", 1, 2, 1, 4},
      {"HALF on a COLUMN field", 1, 2, "H{Enter}", 3, 2, 1, 4},
      {"COLUMN makes LARGE NORML", 4, 1, "{Enter}C{Enter}", 1, 2, 2, 1},
      {"COLUMN keeps HALF", 3, 1, "{Enter}C{Enter}", 3, 2, 2, 1},
      {"a size letter with no meaning", 2, 1, "X{Enter}", 2, 1, 1, 3},
      {"a section letter with no meaning", 2, 1, "{Enter}Q{Enter}", 2, 1, 1, 4},
      {"lower case is translated", 1, 1, "d{Enter}t{Enter}", 2, 3, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SharedBlock b = dialogBlock();
    fieldView(b, 1).sizeCode() = c.size;
    fieldView(b, 1).sectionCode() = c.section;
    FormRun r(b, "{Enter*2}" + c.keys);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.column(6, 1), c.nowSize);
    EXPECT_EQ(r.column(7, 1), c.nowSection);
    EXPECT_EQ(r.forms.CurrentItem, c.item);
    EXPECT_EQ(r.forms.CurrentEntry, c.entry);
  }
  // Another try shows the stored size again.
  SharedBlock b = dialogBlock();
  fieldView(b, 1).sizeCode() = 4;
  FormRun again(b, "{Enter*2}X{Enter}");
  EXPECT_FALSE(again.run());
  EXPECT_EQ(again.at(22, 44, 5), "LARGE");
}

// Where the dialog is after the keys: item and entry.
TEST(ItemDialog, ItemsAndEntries) {
  struct Case {
    const char* what;
    std::string keys;
    int item, entry;
  };
  const Case cases[] = {
      {"the item's own number: its name", "{Enter}", 1, 2},
      {"another number: that item", " 3", 3, 1},
      {"0: the same item", " 0", 1, 1},
      {"past the last item: the same item", " 9", 1, 1},
      {"a text item has no name", " 2{Enter}", 2, 3},
      {"after a text item's size, the next item", " 2{Enter}N{Enter}", 3, 1},
      {"after the last item, the first", " 3{Enter*4}", 1, 1},
      {"back from the name", "{Enter}{Left}", 1, 1},
      {"back from the section", "{Enter*3}{Bksp}", 1, 3},
      {"back from the first entry", "{Left}", 1, 1},
      {"back from a text item's size: its number", " 2{Enter}{Left}", 2, 1},
      {"F1 drops what was typed", "{Enter}?!{F1}", 1, 1},
      {"F1 on a later entry", "{Enter*2}D{F1}", 1, 1},
      {"Right past the end accepts", "{Right*2}", 1, 2},
  };
  for (const Case& c : cases) {
    FormRun r(dialogBlock(), c.keys);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.forms.CurrentItem, c.item) << c.what;
    EXPECT_EQ(r.forms.CurrentEntry, c.entry) << c.what;
  }
  FormRun dropped(dialogBlock(), "{Enter*2}D{F1}");
  EXPECT_FALSE(dropped.run());
  EXPECT_EQ(dropped.column(6, 1), 1);
}

TEST(ItemDialog, NotesClearedListAndHelpPages) {
  // Alt+F4: the note pad, then the item again.
  FormRun notes(dialogBlock(), "{Enter}{Alt+F4}");
  EXPECT_FALSE(notes.run());
  EXPECT_EQ(notes.notes, 1);
  EXPECT_EQ(notes.forms.CurrentEntry, 1);
  EXPECT_EQ(notes.at(22, 6, 12), "FIELD NO: 1:");

  // F5: the window without the list box, the list back at its start.
  FormRun cleared(dialogBlock(), "{PgDn}{Enter}{F5}");
  EXPECT_FALSE(cleared.run());
  EXPECT_EQ(cleared.forms.ListTop, 1);
  EXPECT_EQ(cleared.forms.CurrentEntry, 1);
  for (int row = 10; row <= 18; ++row) EXPECT_EQ(cleared.at(row, 65, 15), spaces(15)) << row;
  EXPECT_EQ(cleared.at(22, 6, 12), "FIELD NO: 1:");
  EXPECT_EQ(cleared.at(22, 2, 4),
            "\x04"
            "23 ");

  // F4: the page of the entry; the window and list box again.
  struct Case {
    std::string keys;
    std::vector<Text> pages;
  };
  const Case cases[] = {
      {"{F4}", {"1.07.4"}},          {"{Enter}{F4}", {"1.07.4"}},   {"{Enter*2}{F4}", {"1.07.5"}},
      {"{Enter*3}{F4}", {"1.07.5"}}, {" 2{Enter}{F4}", {"1.07.5"}},
  };
  for (const Case& c : cases) {
    SharedBlock b = dialogBlock();
    b.HelpEnabled = 1;
    FormRun r(b, "{PgDn}" + c.keys);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.helpPages, c.pages) << c.keys;
    EXPECT_EQ(r.forms.ListTop, 1) << c.keys;
    EXPECT_EQ(r.forms.CurrentEntry, 1) << c.keys;
    EXPECT_EQ(r.at(13, 65, 15), "\xB3 1. ORDER NO: ") << c.keys;
  }
  // Without help F4 accepts the entry.
  FormRun off(dialogBlock(), "{F4}");
  EXPECT_FALSE(off.run());
  EXPECT_EQ(off.forms.CurrentEntry, 2);
}

}  // namespace
}  // namespace varnok
