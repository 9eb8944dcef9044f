#include "help/note_pad.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "support/screen_grid.hpp"

namespace varnok {
namespace {

using testing::Headless;
using testing::rowText;
using testing::screenIs;
using testing::standardBlock;

// A line as the field editor hands it back: the full width from WorkLeft + 1
// to WorkWidth.
std::string full(const std::string& line) { return padTo(line, 76); }

// The message area as a caller leaves it: the attribute panel's text on all
// three rows, so a note pad that does not cover it shows through.
struct Notes {
  explicit Notes(const std::string& script) : h(standardBlock(), script) {
    h.b.NoteLines(1) = "LINE ONE";
    h.b.NoteLines(2) = "LINE TWO";
    h.b.NoteLines(3) = "";
    for (int r = 22; r <= 24; ++r) {
      h.con.locate(r, 2);
      h.con.print(std::string(78, 'P'));
    }
  }
  Headless h;
  NotePad notes{h.v};
};

TEST(NotePad, HeaderAndLinesWhileEditing) {
  Notes t("");
  EXPECT_THROW(t.notes.takeNotes(), KeysExhausted);
  const Screen& s = t.h.con.screen();
  // The header in reverse video on the border row. Each line is shown as a
  // blank, the note at the line's full width and a blank: nothing the message
  // area held shows through beside a short note. The hint bar is emptied.
  EXPECT_TRUE(screenIs(s, R"(
 TAKE NOTES!               PRESS  End Key  WHEN DONE                            | 07 70*78
  LINE ONE                                                                      | ^3 07 0f*78
  LINE TWO                                                                      | 07 0f*78
                                                                                | 07 0f*78
                                                                                | 07 70*78
)",
                       {.first = 21}));
  EXPECT_EQ(t.h.b.EditMode, 0);
}

TEST(NotePad, EndKeepsTheTypedLineAndClosesThePad) {
  Notes t("MEMO 1{End}");
  t.notes.takeNotes();
  const Screen& s = t.h.con.screen();
  EXPECT_EQ(t.h.b.NoteLines(1), full("MEMO 1NE"));  // typed over "LINE ONE"
  EXPECT_EQ(t.h.b.NoteLines(2), "LINE TWO");
  EXPECT_EQ(t.h.b.NoteLines(3), "");
  EXPECT_EQ(t.h.b.EditMode, 0);
  // The border again above the cleared lines.
  EXPECT_TRUE(screenIs(s, R"(
 ────────────────────────────────────────────────────────────────────────────── | 07 70*78
(3 blank rows)
                                                                                | 07 70*78
)",
                       {.first = 21}));
  EXPECT_EQ(s.cursor().row, 22);
  EXPECT_EQ(s.cursor().column, 2);
}

TEST(NotePad, WhereEachKeyLeadsTheEdit) {
  struct Case {
    std::string keys;
    std::string line1;
    std::string line2;
    std::string line3;
  };
  // Each line edited is stored at the full width, whatever key ended it; a
  // line not reached keeps its text as it came.
  const std::string one = full("LINE ONE"), two = full("LINE TWO"), blank = full("");
  const Case cases[] = {
      // Enter moves on; after line 3 editing starts again at line 1
      {"{Enter}{Enter}{Enter}Z{End}", full("ZINE ONE"), two, blank},
      {"{Enter}{Enter}NEW{Enter}{End}", one, two, full("NEW")},
      // Left or Backspace on a line's first position: back to line 1
      {"{Enter}{Bksp}Q{End}", full("QINE ONE"), two, ""},
      {"{Enter}{Enter}{Left}Q{End}", full("QINE ONE"), two, blank},
      {"{Right}{Left}{Left}Q{End}", full("QINE ONE"), "LINE TWO", ""},
      // F1, F2 and F3 finish; a line already left keeps its new text
      {"A{Enter}B{F1}", full("AINE ONE"), full("BINE TWO"), ""},
      {"A{Enter}{F2}", full("AINE ONE"), two, ""},
      {"{F3}", one, "LINE TWO", ""},
      // Del pulls the rest of the line left and leaves "_" at its end
      {"{Right}{Del}{End}", full("LNE ONE").substr(0, 75) + "_", "LINE TWO", ""},
      // other keys that end a line move to the next one
      {"{PgDn}{PgUp}{F4}C{End}", full("CINE ONE"), two, blank},
      {"{F5}{Alt+F4}D{End}", one, two, full("D")},
  };
  for (const Case& c : cases) {
    Notes t(c.keys);
    t.notes.takeNotes();
    EXPECT_EQ(t.h.b.NoteLines(1), c.line1) << c.keys;
    EXPECT_EQ(t.h.b.NoteLines(2), c.line2) << c.keys;
    EXPECT_EQ(t.h.b.NoteLines(3), c.line3) << c.keys;
    EXPECT_EQ(t.h.keys.remaining(), 0u) << c.keys;
  }
}

TEST(NotePad, ReopenedShowsTheLinesAsLeft) {
  Notes t("{Enter}SECOND{End}");  // typed over "LINE TWO"
  t.notes.takeNotes();
  EXPECT_THROW(t.notes.takeNotes(), KeysExhausted);
  const Screen& s = t.h.con.screen();
  EXPECT_EQ(mid(rowText(s, 22), 2, 10), " LINE ONE ");
  EXPECT_EQ(mid(rowText(s, 23), 2, 10), " SECONDWO ");
}

TEST(NotePad, AFullLineMovesOnAndLongNotesAreCut) {
  Notes t("");
  t.h.b.NoteLines(2) = std::string(90, 'X');
  t.h.type(std::string(76, 'A') + "B{End}");  // 76 fill line 1, B overtypes line 2
  t.notes.takeNotes();
  EXPECT_EQ(t.h.b.NoteLines(1), std::string(76, 'A'));
  EXPECT_EQ(t.h.b.NoteLines(2), "B" + std::string(75, 'X'));
}

}  // namespace
}  // namespace varnok
