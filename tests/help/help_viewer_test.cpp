#include "help/help_viewer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "help/note_pad.hpp"
#include "support/harness.hpp"

namespace varnok {
namespace {

using testing::Headless;
using testing::rowAttrs;
using testing::rowText;
using testing::screenText;
using testing::snapshot;
using testing::standardBlock;

// A small help file: three areas (the code at row 2, column 60; the title
// at row 3 from column 3; a text row at row 4 from column 3 with an offset of
// 2), records of 64 bytes. The index lists the pages in code order; their
// records are stored out of order, so a viewer that read entry i instead of
// HelpPageRecords(i) would show the wrong page.
constexpr int kRecordLength = 64;
const char* const kHelpPath = "C:SALES\\VARNOK.HLP";

struct Page {
  const char* code;
  int record;
  const char* text;
};
const std::vector<Page> kPages = {
    {"0.00.1", 3, "CONTENTS"},
    {"1.04", 1, "PRESS {F4} FOR HELP"},
    {"1.04.2", 4, "A {B C"},
    {"1.08", 2, "X{}Y"},
};

std::string record(const Page& p) {
  return padTo(padTo(p.code, 8) + padTo(std::string("PAGE ") + p.code, 20) + p.text, kRecordLength);
}

SharedBlock helpBlock() {
  SharedBlock b = standardBlock();
  b.HelpEnabled = 3;
  b.HelpFileName = "C:VARNOK.HLP";
  b.HelpRecordLength = kRecordLength;
  b.HelpCodeArea = 1;
  b.HelpLastCode = "1.08";
  b.HelpLayout.ensure(5, 3);
  const int areas[3][5] = {{2, 60, 8, 0, 1}, {3, 3, 20, 0, 9}, {4, 3, 30, 2, 29}};
  for (int a = 1; a <= 3; ++a)
    for (int c = 1; c <= 5; ++c) b.HelpLayout(c, a) = areas[a - 1][c - 1];
  b.HelpIndexInfo(2) = static_cast<int>(kPages.size());
  b.HelpPageCodes.ensure(b.HelpIndexInfo(2));
  b.HelpPageRecords.ensure(b.HelpIndexInfo(2));
  for (int i = 1; i <= b.HelpIndexInfo(2); ++i) {
    b.HelpPageCodes(i) = kPages[i - 1].code;
    b.HelpPageRecords(i) = kPages[i - 1].record;
  }
  const char* menu[4][3] = {
      {"N", "NEXT PAGE", "Y"}, {"P", "PREVIOUS PAGE", "Y"}, {"S", "SELECT", "Y"}, {"Q", "QUIT", "Y"}};
  const int items[4] = {60, 61, 34, 78};
  for (int i = 0; i < 4; ++i)
    for (int c = 1; c <= 3; ++c) b.MenuTexts(c, items[i]) = menu[i][c - 1];
  return b;
}

std::string helpFile() {
  std::string bytes(kPages.size() * kRecordLength, ' ');
  for (const Page& p : kPages) bytes.replace((p.record - 1) * kRecordLength, kRecordLength, record(p));
  return bytes;
}

struct Viewer {
  explicit Viewer(const std::string& script, SharedBlock block = helpBlock()) : h(std::move(block), script) {
    h.files.put(kHelpPath, helpFile());
  }
  void show(const std::string& code) { help.showHelp(code); }
  // The page on screen, by its code area.
  std::string shownCode() const { return trimRight(mid(rowText(h.con.screen(), 2), 60, 8)); }
  Headless h;
  NotePad notes{h.v};
  HelpViewer help{h.v, notes};
};

TEST(HelpViewer, DrawsThePageOnTheLowerFrameAndLeavesOnQuit) {
  Viewer t("Q");
  t.show("1.04");
  const Screen& s = t.h.con.screen();
  EXPECT_EQ(t.h.b.HelpFound, 1);
  EXPECT_EQ(trimRight(rowText(s, 1)), "") << snapshot(s);  // no top border
  EXPECT_EQ(t.shownCode(), "1.04");
  EXPECT_EQ(mid(rowText(s, 3), 3, 9), "PAGE 1.04");
  EXPECT_EQ(mid(rowText(s, 4), 3, 8), "  PRESS ");  // column 3 plus the area's offset 2
  EXPECT_EQ(rowAttrs(s, 3).substr(4, 4), "1f1f");   // 15 on 1
  // The menu line, with the four items of the viewer.
  EXPECT_NE(rowText(s, 22).find("N-NEXT PAGE"), std::string::npos) << snapshot(s);
  EXPECT_NE(rowText(s, 23).find("Q-QUIT"), std::string::npos);
  // Read only: the help file is as it was.
  EXPECT_EQ(t.h.files.all().size(), 1u);
  EXPECT_EQ(*t.h.files.read(kHelpPath), helpFile());
}

TEST(HelpViewer, LeafingAndSelection) {
  struct Case {
    const char* start;
    const char* keys;
    const char* shown;
  };
  const Case cases[] = {
      // next and previous
      {"1.04", "NQ", "1.04.2"},
      {"1.04", "PQ", "0.00.1"},
      {"1.04", "NNPQ", "1.04.2"},
      // a short code picks the first page of its group
      {"1", "Q", "1.04"},
      {"1.04.", "Q", "1.04.2"},
      // previous on the first page stays, and next then shows entry 1 again
      {"0.00.1", "PQ", "0.00.1"},
      {"0.00.1", "PNQ", "0.00.1"},
      {"0.00.1", "PNNQ", "1.04"},
      // next after the last page shows the start page
      {"1.04.2", "NNQ", "1.04.2"},
      {"1.04.2", "NNNQ", "1.08"},
      // F1 returns to the page first shown
      {"1.04", "NN{F1}Q", "1.04"},
      {"1.04", "PPP{F1}Q", "1.04"},
      // select by code; trailing blanks are not part of the code
      {"1.04", "S0.00.1{Enter}Q", "0.00.1"},
      {"0.00.1", "S1.08  {Enter}Q", "1.08"},
      {"0.00.1", "S1.04.{Enter}Q", "1.04.2"},
      {"1.04", "S0.00.1{Enter}NQ", "1.04"},  // leafing goes on from the selected page
      // a code that is not there, a blank field or F1 leave the page on screen
      {"1.04", "S9.99{Enter}Q", "1.04"},
      {"1.04", "S0.5{Enter}Q", "1.04"},
      {"1.04", "S{Enter}Q", "1.04"},
      {"1.04", "S1.08{F1}Q", "1.04"},
      // F2 and F3 leave the viewer from the menu and from the selection
      {"1.04", "N{F2}", "1.04.2"},
      {"1.04", "{F3}", "1.04"},
      {"1.04", "S1.08{F2}", "1.04"},
      {"1.04", "S{F3}", "1.04"},
      // keys that choose nothing bring the menu back
      {"1.04", "X{F4}{PgDn}Q", "1.04"},
  };
  for (const Case& c : cases) {
    Viewer t(c.keys);
    t.show(c.start);
    EXPECT_EQ(t.shownCode(), c.shown) << c.start << " " << c.keys << "\n" << snapshot(t.h.con.screen());
    EXPECT_EQ(t.h.keys.remaining(), 0u) << c.start << " " << c.keys;
  }
}

TEST(HelpViewer, SelectionPromptAndNote) {
  Viewer t("S");
  EXPECT_THROW(t.show("1.04"), KeysExhausted);
  const Screen& s = t.h.con.screen();
  EXPECT_EQ(trimRight(rowText(s, 22)), " ENTER SELECTION =>") << snapshot(s);
  EXPECT_EQ(trimRight(rowText(s, 24)), "  NOTE: ENTER  0.00.1  TO DISPLAY TABLE OF CONTENTS");
  EXPECT_EQ(s.cursor().row, 22);
  EXPECT_EQ(s.cursor().column, 20);  // right after the prompt
  EXPECT_EQ(rowAttrs(s, 22).substr(2, 2), "1f");
}

TEST(HelpViewer, RecordNumbersOutsideTheFile) {
  struct Case {
    int entry, record;
    const char* start;
    const char* keys;
    const char* shown;  // "" = the viewer returned at once
  };
  const Case cases[] = {
      {2, 0, "1.04", "", ""},                                                    // first lookup: not found
      {2, 5, "1.04", "", ""},        {3, 9, "1.04", "NQ", "1.04"},               // leafing onto it: the start page
      {3, -1, "1.04", "NQ", "1.04"}, {3, 5, "1.04", "S1.04.2{Enter}Q", "1.04"},  // selection: nothing shown
  };
  for (const Case& c : cases) {
    SharedBlock b = helpBlock();
    b.HelpPageRecords(c.entry) = c.record;
    Viewer t(c.keys, b);
    t.show(c.start);
    EXPECT_EQ(t.shownCode(), c.shown) << c.entry << " " << c.record << " " << c.keys;
    if (*c.shown == 0) {
      EXPECT_EQ(screenText(t.h.con.screen()), std::string(25, '\n'));
      EXPECT_EQ(t.h.b.HelpFound, 0);
    }
  }
}

TEST(HelpViewer, ShowsNothingWhenThereIsNoPage) {
  struct Case {
    const char* code;
    void (*setup)(Viewer&);
  };
  const Case cases[] = {
      {"", nullptr},
      {"1.04.2.99", nullptr},  // longer than the code area
      {"2", nullptr},          // beyond the last code
      {"0.5", nullptr},        // inside the range, not in the index
      {"1.04", [](Viewer& t) { t.h.files.remove(kHelpPath); }},
      {"1.04", [](Viewer& t) { t.h.b.HelpRecordLength = 0; }},
      {"1.04", [](Viewer& t) { t.h.b.HelpRecordLength = -68; }},
      {"1.04", [](Viewer& t) { t.h.b.HelpFileName = ""; }},
      {"1.04", [](Viewer& t) { t.h.b.HelpCodeArea = 0; }},
      {"1.04", [](Viewer& t) { t.h.b.HelpCodeArea = 40; }},
      {"1.04", [](Viewer& t) { t.h.b.HelpIndexInfo(2) = 0; }},
  };
  for (const Case& c : cases) {
    Viewer t("");
    if (c.setup) c.setup(t);
    auto before = t.h.files.all();
    t.show(c.code);  // no key is read: an empty script would throw
    EXPECT_EQ(screenText(t.h.con.screen()), std::string(25, '\n')) << "code '" << c.code << "'";
    EXPECT_EQ(t.h.files.all(), before) << "code '" << c.code << "'";  // no help file made
  }
}

TEST(HelpViewer, AreasAndPageCountBeyondTheTablesAreIgnored) {
  SharedBlock b = helpBlock();
  b.HelpEnabled = 9;        // more areas than the layout holds
  b.HelpLayout(5, 3) = 40;  // text runs past the record's end
  b.HelpIndexInfo(2) = 40;  // more pages than the index holds
  b.HelpLastCode = "9";
  b.HelpPageCodes.resize(4);
  b.HelpPageRecords.resize(4);
  b.HelpLayout.resize(5, 3);
  // Past the last entry the index holds, leafing comes back to the start.
  Viewer t("S5{Enter}NNNQ", b);
  t.show("1.04");
  EXPECT_EQ(t.shownCode(), "1.04") << snapshot(t.h.con.screen());
  EXPECT_EQ(trimRight(mid(rowText(t.h.con.screen(), 4), 5, 30)), "FOR HELP");
}

TEST(HelpViewer, NoEnabledMenuItemEndsTheViewer) {
  SharedBlock b = helpBlock();
  for (int n : {60, 61, 34, 78}) b.MenuTexts(3, n) = "N";
  Viewer t("", b);
  t.show("1.04");
  EXPECT_EQ(t.shownCode(), "1.04");
}

TEST(HelpViewer, NotesFromTheMenu) {
  Viewer t("{Alt+F4}MEMO{End}N{Alt+F4}{End}Q");
  t.show("1.04");
  EXPECT_EQ(t.h.b.NoteLines(1), padTo("MEMO", 76));
  EXPECT_EQ(t.shownCode(), "1.04.2");
  EXPECT_EQ(t.h.keys.remaining(), 0u);
}

// The areas' text: a key name between braces is highlighted between two
// highlighted blanks; a lone "{" or an empty "{}" is a blank in normal colours.
TEST(HelpViewer, Highlighting) {
  struct Case {
    bool mono;
    const char* code;
    const char* text;   // row 4 from column 5
    const char* attrs;  // one letter per column: n normal, h highlighted
  };
  const Case cases[] = {
      {false, "1.04", "PRESS  F4  FOR HELP", "nnnnnnhhhhnnnnnnnnn"},
      {true, "1.04", "PRESS  F4  FOR HELP", "nnnnnnhhhhnnnnnnnnn"},
      {false, "1.04.2", "A  B C", "nnnnnn"},
      {false, "1.08", "X }Y", "nnnn"},
  };
  for (const Case& c : cases) {
    SharedBlock b = helpBlock();
    if (c.mono) b.ColorNames = padTo(b.ColorNames, 45) + "MONO";
    Viewer t("Q", b);
    t.show(c.code);
    const Screen& s = t.h.con.screen();
    const std::string text = c.text;
    EXPECT_EQ(mid(rowText(s, 4), 5, static_cast<int>(text.size())), text) << c.code;
    const Attr normal = c.mono ? Attr::of(15, 0) : Attr::of(15, 1);
    const Attr high = c.mono ? Attr::of(0, 7) : Attr::of(15, 4);
    for (size_t i = 0; i < text.size(); ++i)
      EXPECT_EQ(s.cell(4, 5 + static_cast<int>(i)).attr, c.attrs[i] == 'h' ? high : normal)
          << c.code << (c.mono ? " mono" : "") << " column " << 5 + i;
    // The rest of the area is normal text too.
    EXPECT_EQ(s.cell(4, 5 + static_cast<int>(text.size())).attr, normal);
  }
}

}  // namespace
}  // namespace varnok
