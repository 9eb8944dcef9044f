// Clicks and wheel turns through varnok-replay, designer by designer: each
// does exactly what the keys it stands for do, screen and colours alike (a
// key typed after it shows where the cursor went), and a click where a
// screen offers nothing does nothing at all.
#include <gtest/gtest.h>

#include "demo_folder.hpp"
#include "run_program.hpp"

namespace varnok::testing {
namespace {

struct Row {
  const char* what;
  std::string clicks;  // a script with mouse events
  std::string keys;    // the keys they stand for
};

class MouseReplay : public DemoFolder {
 protected:
  void expectSameAsKeys(const std::string& block, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
      SCOPED_TRACE(r.what);
      const ProgramResult clicked = runProgram("varnok-replay", {"--attrs", "-k", r.clicks, at(block).string()});
      const ProgramResult typed = runProgram("varnok-replay", {"--attrs", "-k", r.keys, at(block).string()});
      ASSERT_EQ(typed.exitCode, 3) << "the keys end before a hand-over: " << typed.err;
      EXPECT_EQ(clicked.exitCode, typed.exitCode) << clicked.err;
      // The first row that differs, not the whole of both screens.
      for (int row = 1; row <= 50; ++row) {
        if (printedRow(clicked.out, row) == printedRow(typed.out, row)) continue;
        ADD_FAILURE() << r.clicks << " vs " << r.keys << ": row " << row << " (rows 26-50: colours)\n"
                      << printedRow(clicked.out, row) << "\n"
                      << printedRow(typed.out, row);
        break;
      }
    }
  }
};

TEST_F(MouseReplay, ScreenAttributeEditor) {
  // The panel: FIELD NO at row 22 column 11, COLOR at row 23 column 8,
  // SPECS at row 24 from column 9; "(Y/N)" of the abort question from 40.
  expectSameAsKeys("ORDERS.json",
                   {
                       {"a field's input area", "{Click 10,25}X", "10X"},
                       {"a field's label", "{Click 6,24}X", " 5X"},
                       {"its number before the label", "{Click 14,3}X", "14X"},
                       {"the field shown: back to its number", "{Enter*4}{Click 3,8}X", "{Enter*4}{Bksp*4}X"},
                       {"a later item: Enter", "{Click 23,10}X", "{Enter*4}X"},
                       {"an earlier item: back", "{Enter*5}{Click 22,44}X", "{Enter*5}{Bksp*3}X"},
                       {"within the item", "{Enter*8}{Click 24,20}X", "{Enter*8}{Right*11}X"},
                       {"the frame", "{Click 1,40}{Click 20,70}X", "X"},
                       {"the question's letters", "{F3}{Click 22,43}X", "{F3}NX"},
                       {"the question's other cells", "{F3}{Click 22,42}{Click 22,10}N", "{F3}N"},
                       {"the wheel answers no question", "{F3}{WheelDown}N", "{F3}N"},
                       {"help: wheel and choices", "{F4}{WheelDown}{WheelDown}{WheelUp}", "{F4}NNP"},
                       {"help: a shown choice", "{F4}{Click 22,24}{Click 22,43}{Click 22,30}", "{F4}NP{Click 22,30}"},
                       {"the note pad's lines", "{Alt+F4}AB{Click 23,10}C{Click 22,5}D",
                        "{Alt+F4}AB{Enter}{Right*7}C{Left*9}{Right*2}D"},
                       {"back to the first note line", "{Alt+F4}A{Enter}B{Enter}C{Click 22,3}D",
                        "{Alt+F4}A{Enter}B{Enter}C{Left*2}D"},
                   });
}

TEST_F(MouseReplay, RelationsDesigner) {
  expectSameAsKeys("RELATIONS.json",
                   {
                       {"a cell further on", "{Click 14,55}5", "{Enter*12}5"},
                       {"a cell before", "{Enter*12}{Click 12,46}7", "{Enter*12}{Bksp*12}7"},
                       {"back from within a cell", "{Enter*12}4{Click 14,45}9", "{Enter*12}4{Bksp*2}9"},
                       {"the file list", "{Click 3,30}{Click 7,30}{Click 5,30}", "{PgUp}{PgDn}{PgDn}"},
                       {"the wheel", "{WheelDown}{WheelUp}", "{PgDn}{PgUp}"},
                       {"nothing there", "{Click 10,30}{Click 12,70}X", "X"},
                   });
}

TEST_F(MouseReplay, ProcedureDesigner) {
  expectSameAsKeys("MONTHLY.json", {
                                       {"a menu choice", "{Click 22,62}", "C"},
                                       {"a position asked", "C{Click 15,30}", "C2"},
                                       {"the table when none is asked", "{Click 15,30}", ""},
                                       {"within the column edited", "C2{Click 20,14}X", "C2{Right*3}X"},
                                       {"another column", "C2{Click 20,30}X", "C2X"},
                                       {"the deletion question", "D2{Click 22,38}", "D2Y"},
                                       {"the wheel", "{WheelDown}", "{PgDn}"},
                                   });
}

TEST_F(MouseReplay, FormDesigner) {
  // The item line: FIELD NO at column 15, the name at 27, the size at 44,
  // the section at 74.
  expectSameAsKeys("INVOICE.json", {
                                       {"an item in the window", "{Click 4,6}X", " 2X"},
                                       {"an input area", "{Click 10,16}X", " 9X"},
                                       {"the item's name entry", " 2{Click 22,28}X", " 2{Enter}X"},
                                       {"back to its number", " 2{Enter}{Click 22,15}X", " 2{Enter}{Bksp}X"},
                                       {"the size from the number: not by Enter", " 2{Click 22,44}X", " 2X"},
                                       {"the section from the size: Enter", " 2{Enter}{Enter}{Click 22,75}X",
                                        " 2{Enter}{Enter}{Enter}X"},
                                       {"the wheel", "{WheelDown}", "{PgDn}"},
                                       {"blank form", "{Click 8,40}X", "X"},
                                   });
}

}  // namespace
}  // namespace varnok::testing
