// The checks of a procedure entry without a screen: the name form, the link
// kinds, the output option grammar, the instruction rule and the screen name
// recorded in a selection table.
#include "procedures/procedure_entry.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace varnok {
namespace {

TEST(ProcedureEntry, NameForm) {
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {
      {"C:ORDERS  ", true},  {"B:X       ", true},   // the shortest name the form lets through
      {"C:        ", false},                         // a drive prefix and blanks
      {"          ", false}, {"C: ORDERS ", false},  // a blank in the first three positions
      {"CXORDERS  ", false},                         // no colon
      {"ORDERS    ", false}, {"C:ORD ERS ", true},   // the name ends at its first blank
  };
  for (const Case& c : cases) EXPECT_EQ(hasNameForm(c.name), c.ok) << c.name;
  EXPECT_EQ(nameBeforeBlank("C:ORD ERS "), "C:ORD");
  EXPECT_EQ(nameBeforeBlank("C:CUSTCITY"), "C:CUSTCITY");
}

TEST(ProcedureEntry, NamesCompareWithoutTheirDrive) {
  EXPECT_TRUE(sameName("A:ORDERS  ", "C:ORDERS  "));
  EXPECT_TRUE(sameName("A:ORDERS", "C:ORDERS  "));  // short texts count as blank-padded
  EXPECT_FALSE(sameName("C:ORDERS  ", "C:ORDERS2 "));
}

TEST(ProcedureEntry, LinkKinds) {
  SharedBlock b = testing::standardBlock();
  const char* files[][2] = {
      // AppFileName, AppAccessName
      {"C:ORDERS  ", "C:ORDERS  "},  // own
      {"C:CUSTOMER", "C:CUSTCITY"},  // alternate
      {"C:STOCK   ", "C:STOCK   "},  // own ...
      {"C:ITEMS   ", "C:STOCK   "},  // ... and alternate: both
  };
  b.AppFileCount = 4;
  b.padToMinimumSizes();
  for (int k = 1; k <= 4; ++k) {
    b.AppFileName(k) = files[k - 1][0];
    b.AppAccessName(k) = files[k - 1][1];
  }
  EXPECT_EQ(linkKindOf(b, "D:ORDERS  "), LinkKind::Own);
  EXPECT_EQ(linkKindOf(b, "C:CUSTCITY"), LinkKind::Alternate);
  EXPECT_EQ(linkKindOf(b, "C:STOCK   "), LinkKind::Both);
  EXPECT_EQ(linkKindOf(b, "C:CUSTOMER"), LinkKind::None);  // a file name, not an access name
  EXPECT_EQ(linkKindOf(b, "C:ORDVIEW "), LinkKind::None);
  // Only the first AppFileCount files count.
  b.AppFileCount = 3;
  EXPECT_EQ(linkKindOf(b, "C:STOCK   "), LinkKind::Own);
}

TEST(ProcedureEntry, OutputOptionGrammar) {
  struct Case {
    const char* typed;
    bool accepted;
    const char* after;  // the buffer as the check leaves it
  } cases[] = {
      // Display.
      {"D", true, "D     "},
      {"DX-3", true, "D     "},
      {"D;F", true, "D;F   "},
      // Two kinds at once.
      {"DP", false, "DP    "},
      {"P-2W", false, "P-2W  "},
      {"DPW", false, "DPW   "},
      // Printer, with or without copies and the form suffix.
      {"P-2;F", true, "P-2;F "},
      {"P", true, "P     "},
      {"P-0", true, "P     "},
      {"P-;F", true, "P ;F  "},
      {"P-X", true, "P     "},  // a count that is no number counts 0
      {"P2", true, "P     "},   // the character after P is a separator
      {"P-12", true, "P-12  "},
      {"P--2", false, "P--2  "},
      {"P;X", false, "P;    "},  // a suffix without F is blanked
      {"P-2;XY", false, "P-2;  "},
      {"P    ;", true, "P     "},  // ";" in the last position is no suffix
      {";P-3", true, ";P-3  "},    // nor in the first
      // Wide print.
      {"W-3", true, "W-3   "},
      {"W", true, "W     "},
      {"W-0", true, "W     "},
      {"W--1", false, "W--1  "},
      {"W;F", true, "W;F   "},
      // Nothing to print on.
      {"F", false, "F     "},
      {"", false, "      "},
      {"X-2;F", false, "X-2;F "},
  };
  for (const Case& c : cases) {
    Text buffer = c.typed;
    EXPECT_EQ(checkOutputOption(buffer), c.accepted) << '"' << c.typed << '"';
    EXPECT_EQ(buffer, c.after) << '"' << c.typed << '"';
  }
}

TEST(ProcedureEntry, InstructionRule) {
  struct Case {
    LinkKind kind;
    const char* typed;
    const char* instruction;
  } cases[] = {
      {LinkKind::None, "B", "B"},      {LinkKind::None, "A", " "}, {LinkKind::None, " ", " "},
      {LinkKind::Both, "A", "A"},      {LinkKind::Both, "B", "M"}, {LinkKind::Both, " ", "M"},
      {LinkKind::Alternate, " ", "A"}, {LinkKind::Own, " ", "M"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(instructionFor(c.kind, c.typed), c.instruction) << static_cast<int>(c.kind) << " " << c.typed;
}

TEST(ProcedureEntry, ScreenNameRecordedInASelectionTable) {
  const Text mark = chr(255);
  auto record = [](const Text& s) { return padTo(s, 170); };
  EXPECT_EQ(recordedScreenName(record("OPENORD   " + mark + "C:ORDERS.SCR" + mark + "open")), "C:ORDERS.SCR");
  // A marker before position 11 is part of the table's own bytes.
  EXPECT_EQ(recordedScreenName(record("OPEN" + mark + "     " + mark + "X" + mark)), "X");
  EXPECT_EQ(recordedScreenName(record("OPENORD   " + mark + mark + "C:ORDERS.SCR" + mark)), std::nullopt);
  EXPECT_EQ(recordedScreenName(record("OPENORD   " + mark + "C:ORDERS.SCR")), std::nullopt);
  EXPECT_EQ(recordedScreenName(std::string(170, '\0')), std::nullopt);  // a missing file reads as zeros
}

}  // namespace
}  // namespace varnok
