// The edit loop with every key: entries and the cursor's walk, help pages,
// notes, the abort question, re-entries that must not deepen the stack, and
// what a finish saves.
#include <gtest/gtest.h>

#include "relations_fixture.hpp"

namespace varnok {
namespace {

using testing::GridLine;
using testing::kHandedOver;
using testing::lineCells;
using testing::relationsBlock;
using testing::RelationsRun;
using testing::snapshot;

// From line 1, cell 8 of an empty grid (six files).
TEST(RelationsEditing, EntriesAndTheCursor) {
  struct Case {
    const char* keys;
    int line, cell;
    const char* line1;  // cells 1-11 of line 1 afterwards
    bool changed;
  } cases[] = {
      // File cells: two digits fill the cell, one digit and Enter store it.
      {"03", 1, 9, "0 0 0 0 0 0 0 3 0 0 0", true},
      {"3{Enter}", 1, 9, "0 0 0 0 0 0 0 3 0 0 0", true},
      {"3{Right}", 1, 9, "0 0 0 0 0 0 0 3 0 0 0", true},
      {"3{F5}", 1, 9, "0 0 0 0 0 0 0 3 0 0 0", true},
      {"{Right}{Right}", 1, 9, "0 0 0 0 0 0 0 0 0 0 0", false},
      {"7{Enter}", 1, 8, "0 0 0 0 0 0 0 0 0 0 0", false},  // above AppFileCount: the same cell again
      {"-1", 1, 8, "0 0 0 0 0 0 0 0 0 0 0", false},
      {"X{Enter}", 1, 9, "0 0 0 0 0 0 0 0 0 0 0", false},  // no leading number reads 0
      // TYPE: 1-7 taken, "0" leaves it unset and moves on, others refused.
      {"1{Enter}2{Enter}4", 1, 11, "0 0 0 0 0 0 0 1 2 4 0", true},
      {"1{Enter}2{Enter}0", 1, 11, "0 0 0 0 0 0 0 1 2 0 0", true},
      {"1{Enter}2{Enter}9", 1, 10, "0 0 0 0 0 0 0 1 2 0 0", true},
      {"1{Enter}2{Enter}A", 1, 10, "0 0 0 0 0 0 0 1 2 0 0", true},
      // Types 5-7 keep duplicates: DUP is set and skipped.
      {"1{Enter}2{Enter}5", 2, 7, "0 0 0 0 0 0 0 1 2 5 1", true},
      {"1{Enter}2{Enter}6", 2, 7, "0 0 0 0 0 0 0 1 2 6 1", true},
      {"1{Enter}2{Enter}7", 2, 7, "0 0 0 0 0 0 0 1 2 7 1", true},
      // DUP: "Y" or "N" (after the input translation), others refused.
      {"1{Enter}2{Enter}4y", 2, 7, "0 0 0 0 0 0 0 1 2 4 1", true},
      {"1{Enter}2{Enter}4N", 2, 7, "0 0 0 0 0 0 0 1 2 4 0", true},
      {"1{Enter}2{Enter}4X", 1, 11, "0 0 0 0 0 0 0 1 2 4 0", true},
      // The previous-cell key: one cell back, across lines to the line
      // above's first source cell, never before line 1's cell 8.
      {"{Enter}{Left}", 1, 8, "0 0 0 0 0 0 0 0 0 0 0", false},
      {"{Enter*4}{Left}", 1, 8, "0 0 0 0 0 0 0 0 0 0 0", false},
      {"{Enter*9}{Bksp}", 2, 7, "0 0 0 0 0 0 0 0 0 0 0", false},
      {"{Enter*10}{Left}", 3, 6, "0 0 0 0 0 0 0 0 0 0 0", false},
      {"{Left}{Bksp}", 1, 8, "0 0 0 0 0 0 0 0 0 0 0", false},
      {"3{Left}{Left}", 1, 8, "0 0 0 0 0 0 0 0 0 0 0", false},  // what was typed is not taken
      // Line k has k + 3 cells: 59 entries reach line 8's DUP cell, one more wraps.
      {"{Enter*59}", 8, 11, "0 0 0 0 0 0 0 0 0 0 0", false},
      {"{Enter*60}", 1, 8, "0 0 0 0 0 0 0 0 0 0 0", false},
  };
  for (const Case& c : cases) {
    RelationsRun r;
    EXPECT_EQ(r.run(c.keys), "(keys exhausted)") << c.keys;
    EXPECT_EQ(r.d.Line, c.line) << c.keys;
    EXPECT_EQ(r.d.Cell, c.cell) << c.keys;
    EXPECT_EQ(lineCells(r.b, 1), c.line1) << c.keys;
    EXPECT_EQ(r.d.Changed, c.changed) << c.keys;
    // The cells show what the grid holds.
    EXPECT_EQ(r.at(12, 45, 2), cellDisplay(8, r.b.RelationMatrix(8, 1))) << c.keys << "\n" << snapshot(r.screen());
    EXPECT_EQ(r.at(12, 64, 1), cellDisplay(kTypeCell, r.b.RelationMatrix(kTypeCell, 1))) << c.keys;
    EXPECT_EQ(r.at(12, 76, 1), cellDisplay(kDupCell, r.b.RelationMatrix(kDupCell, 1))) << c.keys;
    EXPECT_EQ(r.screen().cursor().row, 11 + c.line) << c.keys;
  }
}

// A refused entry clears the cell, and the cell then shows it empty; that
// counts as a change.
TEST(RelationsEditing, RefusedEntryClearsTheCell) {
  RelationsRun r;
  r.storeRelations({{{1}, 2, 2, 0}});
  r.run("9{Enter}");
  EXPECT_EQ(r.d.Cell, 8);
  EXPECT_EQ(r.b.RelationMatrix(8, 1), 0);
  EXPECT_EQ(r.at(12, 45, 2), "__");
  EXPECT_TRUE(r.d.Changed);
}

TEST(RelationsEditing, SameNumberAgainIsNoChange) {
  RelationsRun r;
  r.storeRelations({{{1}, 2, 2, 0}});
  r.run("1{Enter}2{Enter}2N");
  EXPECT_EQ(r.d.Line, 2);
  EXPECT_FALSE(r.d.Changed);
}

TEST(RelationsEditing, HelpPageOfTheCell) {
  struct Case {
    const char* keys;
    int helpEnabled;
    std::vector<Text> pages;
    int line, cell;
  } cases[] = {
      {"{F4}", 1, {"1.08"}, 1, 8},
      {"{Enter}{F4}", 1, {"1.08"}, 1, 8},
      {"{Enter*2}{F4}", 1, {"1.08.3"}, 1, 8},
      {"{Enter*3}{F4}", 1, {"1.08.5"}, 1, 8},
      {"{Enter*9}{PgDn}{F4}", 1, {"1.08"}, 1, 8},
      // Without help F4 ends the entry like Enter.
      {"{F4}", 0, {}, 1, 9},
  };
  for (const Case& c : cases) {
    SharedBlock b = relationsBlock(12);
    b.HelpEnabled = c.helpEnabled;
    RelationsRun r(b);
    r.run(c.keys);
    EXPECT_EQ(r.helpPages, c.pages) << c.keys;
    // After a help page the position and the file list start afresh.
    EXPECT_EQ(r.d.Line, c.line) << c.keys;
    EXPECT_EQ(r.d.Cell, c.cell) << c.keys;
    EXPECT_EQ(r.d.FileListTop, 1) << c.keys;
    EXPECT_EQ(r.at(1, 10, 13), "LIST OF FILES") << c.keys;
  }
}

TEST(RelationsEditing, NotesThenLegendAndHint) {
  RelationsRun r;
  r.run("3{Enter}{Alt+F4}");
  EXPECT_EQ(r.notes, 1);
  EXPECT_EQ(r.d.Cell, 9);
  EXPECT_EQ(r.row(22), " 1.  A + B.                                               2.  A + MATCH from B.");
  EXPECT_EQ(r.at(21, 3, 23), "PRESS  F3  Key TO ABORT");
}

TEST(RelationsEditing, AbortQuestion) {
  SharedBlock b = relationsBlock();
  b.HelpEnabled = 1;
  {
    // "N": the whole screen again, the edits kept.
    RelationsRun r(b);
    EXPECT_EQ(r.run("3{Enter}{F3}"), "(keys exhausted)");
    EXPECT_EQ(r.row(22), " DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)");
    EXPECT_EQ(r.attr(22, 2), 0x0F);
  }
  {
    RelationsRun r(b);
    EXPECT_EQ(r.run("3{Enter}{F3}N"), "(keys exhausted)");
    EXPECT_EQ(r.b.RelationMatrix(8, 1), 3);
    EXPECT_EQ(r.at(12, 45, 2), "3_");
    EXPECT_EQ(r.row(22), " 1.  A + B.                                               2.  A + MATCH from B.");
    EXPECT_EQ(r.d.Cell, 9);
  }
  {
    // "Y": handed over at once, nothing saved.
    RelationsRun r(b);
    EXPECT_EQ(r.run("3{Enter}{F3}{F4}y"), kHandedOver);
    EXPECT_EQ(r.helpPages, std::vector<Text>{"0.03.9"});
    EXPECT_EQ(r.b.DesignStatus, "E");
    EXPECT_FALSE(r.files.exists(testing::kRelationFile));
  }
}

// Every re-entry is a step of one loop: thousands of them, then a finish.
TEST(RelationsEditing, ReentriesDoNotDeepenTheStack) {
  SharedBlock b = relationsBlock(12);
  b.HelpEnabled = 1;
  RelationsRun r(b);
  r.storeRelations({{{1}, 2, 2, 0}});
  std::string keys;
  for (int i = 0; i < 3000; ++i) keys += "{F1}{F3}N{F4}{PgDn}{PgUp}{Alt+F4}{Enter}{Left}";
  EXPECT_EQ(r.run(keys + "{End}"), kHandedOver);
  EXPECT_EQ(r.helpPages.size(), 3000u);
  EXPECT_EQ(r.notes, 3000);
  EXPECT_EQ(r.b.DesignStatus, "E");
}

TEST(RelationsEditing, FinishSavesOnlyAChange) {
  struct Case {
    const char* keys;
    bool saved;
    const char* line1;
  } cases[] = {
      {"{End}", false, "0 0 0 0 0 0 0 1 2 2 0"},
      {"{F2}", false, "0 0 0 0 0 0 0 1 2 2 0"},
      {"1{Enter}2{Enter}{End}", false, "0 0 0 0 0 0 0 1 2 2 0"},
      {"3{End}", false, "0 0 0 0 0 0 0 1 2 2 0"},  // typed, but not entered
      {"4{Enter}{End}", true, "0 0 0 0 0 0 0 4 2 2 0"},
      // A new type or DUP alone is a change too.
      {"{Enter*2}3{End}", true, "0 0 0 0 0 0 0 1 2 3 0"},
      {"{Enter*3}Y{End}", true, "0 0 0 0 0 0 0 1 2 2 1"},
      {"{Enter*2}6{End}", true, "0 0 0 0 0 0 0 1 2 6 1"},
  };
  for (const Case& c : cases) {
    RelationsRun r;
    r.storeRelations({{{1}, 2, 2, 0}});
    std::string stored = r.file();
    stored += std::string(200, 'x');  // a record after the count, left by an earlier save
    r.files.write(testing::kRelationFile, stored);
    EXPECT_EQ(r.run(std::string(c.keys) + " "), kHandedOver) << c.keys;
    EXPECT_EQ(r.b.DesignStatus, "E");
    EXPECT_EQ(lineCells(r.b, 1), c.line1) << c.keys;
    EXPECT_EQ(r.b.RelationCount, 1) << c.keys;
    const std::string after = r.file();
    if (!c.saved) {
      EXPECT_EQ(after, stored) << c.keys;
      EXPECT_TRUE(r.display.messages.empty()) << c.keys;
      continue;
    }
    EXPECT_EQ(r.display.messages, std::vector<std::string>{"RELATIONSHIPS SAVED IN C:ORDERS, PRESS ANY KEY TO PROCEED"})
        << c.keys;
    ASSERT_EQ(after.size(), stored.size()) << c.keys;
    EXPECT_EQ(after.substr(200), stored.substr(200)) << c.keys;
    SharedBlock again = relationsBlock();
    ASSERT_EQ(readRelationLines(after, 200, again), RelationLoad::Loaded);
    EXPECT_EQ(lineCells(again, 1), c.line1) << c.keys;
  }
}

// The messages of the checks, one key each, for the grid shapes the
// checks are about. Messages at the start come from the first redraw's gap
// check, before the finish.
TEST(RelationsEditing, CheckMessagesOnTheScreen) {
  const std::string broken = "| FILE CHAINING WAS BROKEN, PRESS ANY KEY TO PROCEED";
  const std::string gap2 = "130-BASIC RELATIONSHIP IN LINE 2  IS MISSING, PRESS ANY KEY TO PROCEED";
  struct Case {
    const char* what;
    std::initializer_list<GridLine> grid;
    int lines;  // RelationCount of the stored file (0: no file)
    std::vector<std::string> messages;
    bool finished;
  } cases[] = {
      {"line 3 moves up into the empty line 2", {{{1}, 2, 1}, {{}, 0}, {{2, 1}, 3, 1}}, 3, {gap2}, true},
      {"line 3 of three sources cannot move up",
       {{{1}, 2, 1}, {{}, 0}, {{1, 2, 2}, 3, 1}},
       3,
       {gap2, gap2, "129-DUPLICATE ENTRY IN LINE  3  POSITION  3 , PRESS ANY KEY TO PROCEED"},
       false},
      {"one file three times",
       {{{4}, 2, 1}, {{4, 2}, 3, 1}, {{4, 4, 4}, 5, 1}},
       3,
       {"129-DUPLICATE ENTRY IN LINE  3  POSITION  2 , PRESS ANY KEY TO PROCEED",
        "129-DUPLICATE ENTRY IN LINE  3  POSITION  3 , PRESS ANY KEY TO PROCEED"},
       false},
      {"a file outside the chain",
       {{{2}, 3, 1}, {{5}, 6, 1}},
       2,
       {" 103- RELATE  5   TO   6   IS INCORRECT" + broken},
       false},
      {"sources without a target",
       {{{1}, 2, 1}, {{2}, 0, 1}},
       2,
       {" 103- RELATE  2   TO   0   IS INCORRECT" + broken},
       false},
      {"a target without sources", {{{1}, 2, 1}, {{}, 3, 1}}, 2, {}, true},
      {"an empty grid", {}, 0, {"104- MISSING DATA IN LINE  1 , PRESS ANY KEY TO PROCEED"}, false},
      {"line 1 without a target",
       {{{1}, 0, 1}},
       1,
       {" 103- RELATE  1   TO   0   IS INCORRECT" + broken, "104- MISSING DATA IN LINE  1 , PRESS ANY KEY TO PROCEED"},
       false},
  };
  for (const Case& c : cases) {
    RelationsRun r;
    if (c.lines > 0) {
      SharedBlock g = r.b;
      testing::setGrid(g, c.grid);
      g.RelationCount = c.lines;
      r.files.write(testing::kRelationFile, writeRelationLines("", 200, g));
    }
    // A key for each message (the first redraw's come before the finish),
    // so that a run with errors ends waiting in the grid.
    const bool gapAtStart = !c.messages.empty() && c.messages[0] == gap2;
    std::string keys = gapAtStart ? " {End}" : "{End}";
    for (size_t i = gapAtStart ? 1 : 0; i < c.messages.size(); ++i) keys += " ";
    const Text result = r.run(keys);
    EXPECT_EQ(r.display.messages, c.messages) << c.what;
    EXPECT_EQ(result == kHandedOver, c.finished) << c.what << ": " << result;
    if (!c.finished) {
      // Back to editing at line 1, cell 8, the legend restored.
      EXPECT_EQ(r.d.Line, 1) << c.what;
      EXPECT_EQ(r.d.Cell, 8) << c.what;
      EXPECT_EQ(r.row(22).substr(0, 3), " 1.") << c.what;
    }
  }
}

}  // namespace
}  // namespace varnok
