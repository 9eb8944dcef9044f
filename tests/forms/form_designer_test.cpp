#include "forms/form_designer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "form_run.hpp"
#include "platform/field_view.hpp"

namespace varnok {
namespace {

using testing::addField;
using testing::definitionFile;
using testing::formBlock;
using testing::FormRun;
using testing::ScreenField;
using testing::snapshot;

std::vector<ScreenField> numberedFields(int n, int textAt = 0) {
  std::vector<ScreenField> fields;
  for (int j = 1; j <= n; ++j) fields.push_back({j == textAt ? 0 : 4, "LABEL" + std::to_string(j)});
  return fields;
}

TEST(DataScreen, DefinitionFileNameAndFields) {
  EXPECT_EQ(dataScreenFileName("C:ORDERS.FRM"), "C:ORDERS.SCR");
  EXPECT_EQ(dataScreenFileName("C:\\APP\\STOCK.SCR"), "C:\\APP\\STOCK.SCR");
  EXPECT_EQ(dataScreenFileName("ABC"), ".SCR");

  const std::string two = definitionFile({{6, "ORDER NO:"}, {0, "-- ITEM --"}});
  struct Case {
    const char* what;
    std::optional<std::string> file;
    std::vector<int> lengths;
  };
  const Case cases[] = {
      {"missing", std::nullopt, {}},
      {"empty", "", {}},
      {"two fields", two, {6, 0}},
      {"ends inside the third field", two + "1,5,8,4,0,0,\"CUT\"", {6, 0}},
      {"ends before the last item", two.substr(0, two.size() - 5), {6}},
      {"a length that is no number", "1,5,X" + definitionFile({{1, "A"}}).substr(5), {0}},
  };
  for (const Case& c : cases) {
    MemoryFiles files;
    if (c.file) files.put("C:X.SCR", *c.file);
    std::vector<int> lengths;
    for (const DataField& f : readDataScreen(files, "C:X.SCR")) lengths.push_back(f.length);
    EXPECT_EQ(lengths, c.lengths) << c.what;
  }
  MemoryFiles files;
  files.put("C:X.SCR", two);
  const std::vector<DataField> fields = readDataScreen(files, "C:X.SCR");
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].label, "ORDER NO:");
  EXPECT_EQ(fields[1].label, "-- ITEM --");
}

// The labels go into FieldSpecs, which the form uses as its working list;
// a screen of more than 60 fields is read up to the 60th.
TEST(FormDesigner, DataFieldsOfTheScreen) {
  for (int count : {6, 60, 75}) {
    SharedBlock b = formBlock();
    addField(b, 1, 3, 5, 4, "QTY:");
    b.FieldSpecs(1) = "OLD";
    FormRun r(b, "", numberedFields(count));
    EXPECT_FALSE(r.run());
    const int read = std::min(count, 60);
    EXPECT_EQ(r.forms.DataFieldCount, read) << count;
    EXPECT_EQ(r.h.b.FieldSpecs.size(), read) << count;
    EXPECT_EQ(r.h.b.FieldSpecs(1), "LABEL1");
    EXPECT_EQ(r.h.b.FieldSpecs(read), "LABEL" + std::to_string(read));
    EXPECT_EQ(r.forms.DataFieldLengths(read), 4);
  }
}

TEST(FormDesigner, MissingDefinitionFileEndsNormally) {
  SharedBlock b = formBlock();
  addField(b, 1, 3, 5, 4, "QTY:");
  FormRun r(b, "x", {});
  EXPECT_EQ(r.startUp(), "C:\\GEN\\SALES\\QUINTEL");
  EXPECT_EQ(r.h.b.DesignFunction, 45);
  EXPECT_EQ(r.at(22, 6, 47), "C:ORDERS.SCR IS EMPTY, PRESS ANY KEY TO PROCEED") << snapshot(r.screen());
  EXPECT_EQ(fieldView(r.h.b, 1).sizeCode(), 0);
}

// A form without items has no item to walk through: its layout holds.
TEST(FormDesigner, FormWithoutItemsEndsNormally) {
  FormRun r(formBlock());
  EXPECT_EQ(r.startUp(), "C:\\GEN\\SALES\\QUINTEL");
  EXPECT_EQ(r.h.b.DesignFunction, 45);
  EXPECT_EQ(r.at(11, 66, 14), " #.   NAME    ");  // the list box was up
}

// A form that does not fit the image is handed back untouched with 44.
TEST(FormDesigner, FormThatDoesNotFitIsRefused) {
  struct Case {
    int pages, row;
    std::string message;
  };
  const Case cases[] = {
      {4, 3, "FORM TOO LONG: 80 LINES, AT MOST 60"},
      {2, 45, "ITEM 2 LIES OUTSIDE THE FORM (ROW 45, COLUMN 5)"},
  };
  for (const Case& c : cases) {
    SharedBlock b = formBlock();
    b.FormPages = c.pages;
    b.FormTop = 21;
    b.FormLeft = 41;
    addField(b, 1, 3, 5, 4, "QTY:");
    addField(b, 2, c.row, 5, 4, "SUM:");
    b.FieldSpecs(1) = "KEPT";
    const SharedBlock before = b;
    FormRun r(b, "x");
    EXPECT_EQ(r.startUp(), "C:\\GEN\\SALES\\QUINTEL");
    EXPECT_EQ(r.row(22).substr(1, c.message.size()), c.message) << snapshot(r.screen());
    EXPECT_EQ(r.h.b.DesignFunction, 44);
    EXPECT_EQ(r.h.b.FieldTable, before.FieldTable);
    EXPECT_EQ(r.h.b.FieldSpecs, before.FieldSpecs);
    EXPECT_EQ(r.h.b.FormTop, 21);
    EXPECT_EQ(r.h.b.FormLeft, 41);
  }
}

// Rows 10-18 from column 65, the list box of twelve data fields whose third
// is a text.
std::vector<std::string> listBox(const FormRun& r) {
  std::vector<std::string> rows;
  for (int row = 10; row <= 18; ++row) rows.push_back(r.at(row, 65, 15));
  return rows;
}

TEST(FormDesigner, ListBoxPages) {
  const std::string top = "\xDA" + std::string(14, '\xC4'), bottom = "\xC0" + std::string(14, '\xC4');
  const std::string head = "\xB3 #.   NAME    ", rule = "\xB3 --  ------   ", blank = "\xB3" + std::string(14, ' ');
  auto entry = [](int j) {
    std::string n = std::to_string(j);
    return "\xB3" + std::string(2 - n.size(), ' ') + n + ". " + padTo("LABEL" + n, 10);
  };
  struct Case {
    const char* keys;
    int listTop;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"", 1, {top, head, rule, entry(1), entry(2), entry(4), entry(5), blank, bottom}},
      {"{PgDn}", 6, {top, head, rule, entry(6), entry(7), entry(8), entry(9), entry(10), bottom}},
      {"{PgDn*2}", 11, {top, head, rule, entry(11), entry(12), blank, blank, blank, bottom}},
      {"{PgDn*3}", 1, {top, head, rule, entry(1), entry(2), entry(4), entry(5), blank, bottom}},
      {"{PgUp}", 8, {top, head, rule, entry(8), entry(9), entry(10), entry(11), entry(12), bottom}},
      {"{PgDn*2}{PgUp}", 6, {top, head, rule, entry(6), entry(7), entry(8), entry(9), entry(10), bottom}},
  };
  for (const Case& c : cases) {
    SharedBlock b = formBlock();
    addField(b, 1, 3, 5, 4, "QTY:");
    FormRun r(b, c.keys, numberedFields(12, 3));
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.forms.ListTop, c.listTop) << c.keys;
    EXPECT_EQ(listBox(r), c.rows) << c.keys << "\n" << snapshot(r.screen());
    EXPECT_EQ(r.attr(10, 65), 0x2F);
    EXPECT_EQ(r.forms.CurrentEntry, 1) << "the same entry again";
  }
  // A short list starts its last page at the first field; on a monochrome
  // display the box is reverse video.
  SharedBlock b = formBlock();
  b.ColorNames += "     MONO ";
  addField(b, 1, 3, 5, 4, "QTY:");
  FormRun r(b, "{PgUp}", numberedFields(3));
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.forms.ListTop, 1);
  EXPECT_EQ(r.attr(10, 65), 0x70);
  EXPECT_EQ(listTopAfterPageUp(4, 12), 1);
  EXPECT_EQ(listTopAfterPageUp(2, 12), 1);
  EXPECT_EQ(listTopAfterPageUp(6, 12), 1);
  EXPECT_EQ(listTopAfterPageUp(7, 12), 2);
}

// The layout check's messages, one screen per broken rule (the keys run out
// at the next message's prompt), then the hand-over with 44.
TEST(FormDesigner, LayoutMessagesAndEarlyExit) {
  SharedBlock b = formBlock();
  addField(b, 1, 5, 5, 4, "QTY:");
  addField(b, 2, 5, 20, 4, "SUM:");
  addField(b, 3, 3, 5, 4, "DATE:");
  addField(b, 4, 2, 5, 4, "NO:");
  fieldView(b, 1).sectionCode() = 2;  // COLUMN
  fieldView(b, 2).sectionCode() = 3;  // TOTAL on the COLUMN row: rules 82 and 84
  fieldView(b, 3).sectionCode() = 3;  // TOTAL above the block: rule 84
  fieldView(b, 4).sectionCode() = 1;
  struct Shown {
    std::vector<std::string> rows;  // rows 22-24 from column 6
  };
  const std::string prompt = ", PRESS ANY KEY TO PROCEED";
  const Shown screens[] = {
      {{"82-FIELD ( 2 )-SUM: IS NOT A COLUMN FIELD", "   " + prompt, ""}},
      {{"84-FIELD ( 2 )-SUM:", " MUST BE LOCATED BELOW 'COLUMN' FIELDS", "   " + prompt}},
      {{"84-FIELD ( 3 )-DATE:", " MUST BE LOCATED BELOW 'COLUMN' FIELDS", "   " + prompt}},
  };
  for (size_t i = 0; i < std::size(screens); ++i) {
    FormRun r(b, "{End}" + std::string(i, 'x'));
    EXPECT_EQ(r.startUp(), "(keys exhausted)");
    for (int row = 22; row <= 24; ++row) {
      const std::string& expected = screens[i].rows[static_cast<size_t>(row - 22)];
      EXPECT_EQ(trimRight(r.at(row, 6, 74)), expected) << "message " << i + 1 << "\n" << snapshot(r.screen());
    }
  }
  FormRun r(b, "{End}xxx");
  EXPECT_EQ(r.startUp(), "C:\\GEN\\SALES\\QUINTEL");
  EXPECT_EQ(r.h.b.DesignFunction, 44);

  // Rule 85 names no field; a HEADER field on the block's row, rule 83.
  SharedBlock h = formBlock();
  addField(h, 1, 3, 5, 4, "SUM:");
  addField(h, 2, 8, 5, 4, "NO:");
  fieldView(h, 1).sectionCode() = 3;
  fieldView(h, 2).sectionCode() = 1;
  FormRun header(h, "{End}");
  EXPECT_EQ(header.startUp(), "(keys exhausted)");
  EXPECT_EQ(trimRight(header.at(22, 6, 74)), "85-HEADER FIELDS MUST BE LOCATED ABOVE 'TOTAL' FIELDS");
  EXPECT_EQ(trimRight(header.at(23, 6, 74)), "   " + prompt);
  fieldView(h, 1).sectionCode() = 2;
  FormRun above(h, "{End}");
  EXPECT_EQ(above.startUp(), "(keys exhausted)");
  EXPECT_EQ(trimRight(above.at(22, 6, 74)), "83-FIELD ( 2 )-NO:");
  EXPECT_EQ(trimRight(above.at(23, 6, 74)), " MUST BE LOCATED ABOVE 'COLUMN' FIELDS");
}

TEST(FormDesigner, AbortQuestion) {
  SharedBlock b = formBlock();
  addField(b, 1, 25, 5, 4, "QTY:");
  b.HelpEnabled = 1;
  // "N" starts the designer afresh: the window back at the form's top, then
  // on the item's page again.
  FormRun again(b, "{F3}n");
  EXPECT_EQ(again.startUp(), "(keys exhausted)");
  EXPECT_EQ(again.h.b.FormTop, 21);
  EXPECT_EQ(again.forms.CurrentItem, 1);
  // F4 at the question shows its page and redraws the window and list box.
  FormRun help(b, "{F3}{F4}");
  EXPECT_EQ(help.startUp(), "(keys exhausted)");
  EXPECT_EQ(help.helpPages, std::vector<Text>{"0.03.9"});
  EXPECT_EQ(help.at(11, 66, 14), " #.   NAME    ");
  EXPECT_EQ(help.at(5, 5, 8), "QTY:____") << snapshot(help.screen());
  EXPECT_EQ(help.at(22, 2, 48), "DO YOU WANT TO ABORT CURRENT FORM DESIGN ? (Y/N)");
  // "Y": nothing to record; DesignFunction as it came; what was set stays.
  FormRun yes(b, "{Enter*2}D{Enter}{F3}y");
  EXPECT_EQ(yes.startUp(), "C:\\GEN\\SALES\\QUINTEL");
  EXPECT_EQ(yes.h.b.DesignStatus, "E");
  EXPECT_EQ(yes.h.b.DesignFunction, 4);
  EXPECT_EQ(fieldView(yes.h.b, 1).sizeCode(), 2);
}

// Every repeated path reaches the help hook at the same stack depth when no
// re-entry recursed.
TEST(FormDesigner, RepeatedReentriesDoNotDeepenTheStack) {
  SharedBlock b = formBlock();
  addField(b, 1, 3, 5, 4, "QTY:");
  addField(b, 2, 25, 100, 0, "PAGE TWO");
  b.HelpEnabled = 1;
  std::string keys;
  // Abort answered "N", F1, notes, item 2 chosen, its list cleared, help.
  for (int i = 0; i < 2000; ++i)
    keys +=
        "{F3}N"
        "{F1}"
        "{Alt+F4}"
        " 2"
        "{F5}"
        "{F4}";
  // Back at item 1: a name that is no data field, help at message 81.
  keys += "{F3}N";
  for (int i = 0; i < 1000; ++i) keys += "{Enter}ZZ{Enter}{F4}";
  keys += "{End}";
  FormRun r(b, keys);
  std::map<int, std::pair<std::uintptr_t, std::uintptr_t>> depth;
  int calls = 0;
  r.h.v.hooks.showHelp = [&](const Text&) {
    volatile char here = 0;
    auto at = reinterpret_cast<std::uintptr_t>(&here);
    auto [it, fresh] = depth.try_emplace(calls++ < 2000 ? 1 : 2, at, at);
    it->second.first = std::min(it->second.first, at);
    it->second.second = std::max(it->second.second, at);
  };
  EXPECT_EQ(r.startUp(), "C:\\GEN\\SALES\\QUINTEL") << snapshot(r.screen());
  EXPECT_EQ(r.h.b.DesignFunction, 45);
  EXPECT_EQ(r.notes, 2000);
  EXPECT_EQ(calls, 3000);
  for (const auto& [path, range] : depth) EXPECT_EQ(range.second - range.first, 0u) << "path " << path;
}

}  // namespace
}  // namespace varnok
