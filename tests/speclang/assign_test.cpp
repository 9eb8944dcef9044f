// The assignment statement: positions of the values, the kind of
// assignment, the blank added after a final ADD/UPDATE, and messages 09, 10
// and 96 in the attribute editor's message area.
#include <gtest/gtest.h>

#include "spec_fixture.hpp"

namespace varnok::testing {
namespace {

const std::string kExample = " EXAPMLE:  ASSIGN  abc  ON-ADD/UPDATE  ELSE  xyz/SKIP";

struct AssignCase {
  int width;
  std::string format;
  std::string spec;
  std::string codes;    // FieldSpecCode (1,1) (2,1) (3,1) (1,2) (2,2) (3,2)
  std::string stored;   // FieldSpecs afterwards
  std::string message;  // row PromptRow, "" when none
};

TEST(Assign, ValuesKindsAndMessages) {
  const std::string m10 = " 10-ASSIGNMENT OF FIELD # 1  IS INCORRECT";
  const std::string m96 = " 96-EDIT SPECS. OF FIELD 1  ARE INCORRECT/INCOMPATIBLE WITH FORMAT";
  const AssignCase cases[] = {
      {1, "", "ASSIGN 5", "8 8 3 0 0 0 ", "ASSIGN 5", ""},
      {3, "", "ASSIGN  'AB'", "10 11 3 0 0 0 ", "ASSIGN  'AB'", ""},
      {3, "", "ASSIGN ' A '", "9 11 3 0 0 0 ", "ASSIGN ' A '", ""},
      {3, "", "ASSIGN ''", "9 8 3 0 0 0 ", "ASSIGN ''", ""},
      {3, "", "ASSIGN   AB   ", "10 11 3 0 0 0 ", "ASSIGN   AB   ", ""},
      // Clauses; a final ADD or UPDATE gets its blank.
      {2, "", "ASSIGN 'AB' ON-ADD", "9 10 1 0 0 0 ", "ASSIGN 'AB' ON-ADD ", ""},
      {7, "", "ASSIGN ADDRESS ON-ADD", "8 14 1 0 0 0 ", "ASSIGN ADDRESS ON-ADD ", ""},
      {2, "", "ASSIGN AB ON-UPDATE", "8 9 2 0 0 0 ", "ASSIGN AB ON-UPDATE ", ""},
      {2, "", "ASSIGN 'AB' ON-UPDATE ELSE SKIP", "9 10 2 -1 0 0 ", "ASSIGN 'AB' ON-UPDATE ELSE SKIP", ""},
      {3, "", "ASSIGN 'AB' ON-ADD ELSE 'XYZ'", "9 10 1 26 28 0 ", "ASSIGN 'AB' ON-ADD ELSE 'XYZ'", ""},
      // The clause word found first decides.
      {3, "", "ASSIGN 1 ON-UPDATE ADD ELSE 2", "8 8 2 29 29 0 ", "ASSIGN 1 ON-UPDATE ADD ELSE 2", ""},
      {3, "", "ASSIGN 1 ON-ADD UPDATE ELSE 2", "8 8 1 29 29 0 ", "ASSIGN 1 ON-ADD UPDATE ELSE 2", ""},
      // Six characters after the clause word are too few for an ELSE part.
      {1, "", "ASSIGN X ON-ADD ELSE Y", "8 8 1 0 0 0 ", "ASSIGN X ON-ADD ELSE Y", ""},
      {1, "", "ASSIGN X ON-ADD  ELSE Y", "8 8 1 23 23 0 ", "ASSIGN X ON-ADD  ELSE Y", ""},
      {1, "", "ASSIGN X ON-ADD OTHER Y", "8 8 1 0 0 0 ", "ASSIGN X ON-ADD OTHER Y", ""},
      // Date masks are not tested against the picture.
      {8, run(8, 'N'), "ASSIGN 'MM/DD/YY'", "-1 16 3 0 0 0 ", "ASSIGN 'MM/DD/YY'", ""},
      {10, "", "ASSIGN 1 ON-UPDATE ELSE MM-DD-YYYY", "8 8 2 -1 34 0 ", "ASSIGN 1 ON-UPDATE ELSE MM-DD-YYYY", ""},
      {9, "", "ASSIGN MM/DD/YY9", "8 16 3 0 0 0 ", "ASSIGN MM/DD/YY9", ""},
      // Message 09 with the excess.
      {6, "", "ASSIGN 'MM/DD/YY'", "9 16 0 0 0 0 ", "ASSIGN 'MM/DD/YY'",
       " 09-STRING LENGTH EXCEEDS LENGTH OF FIELD # 1  BY 2"},
      {2, "", "ASSIGN AB ON-UPDATE ELSE XYZW", "8 9 2 26 29 0 ", "ASSIGN AB ON-UPDATE ELSE XYZW",
       " 09-STRING LENGTH EXCEEDS LENGTH OF FIELD # 1  BY 2"},
      // Message 10.
      {5, "", "ASSIGN 'ABC", "0 0 0 0 0 0 ", "ASSIGN 'ABC", m10},
      {5, "", "ASSIGN     ", "0 0 0 0 0 0 ", "ASSIGN     ", m10},
      {3, "", "ASSIGN 5 ON-X", "8 8 0 0 0 0 ", "ASSIGN 5 ON-X", m10},
      {3, "", "ASSIGN 5 ON-ADD ELSE 'XY", "8 8 1 0 0 0 ", "ASSIGN 5 ON-ADD ELSE 'XY", m10},
      {3, "", "ASSIGN 5 ON-ADD ELSE      ", "8 8 1 0 0 0 ", "ASSIGN 5 ON-ADD ELSE      ", m10},
      // The picture: 96, and the statement goes on after it.
      {2, run(2, 'N'), "ASSIGN AB", "8 9 3 0 0 0 ", "ASSIGN AB", m96},
      {2, run(2, 'N'), "ASSIGN 12", "8 9 3 0 0 0 ", "ASSIGN 12", ""},
      {3, run(3, 'A'), "ASSIGN A*", "8 9 3 0 0 0 ", "ASSIGN A*", ""},
      {2, run(2, 'N'), "ASSIGN AB ON-ADD ELSE 'XYZ'", "8 9 1 24 26 0 ", "ASSIGN AB ON-ADD ELSE 'XYZ'",
       " 09-STRING LENGTH EXCEEDS LENGTH OF FIELD # 1  BY 1"},
      // " ON-" before the keyword: checked as a value list of the text as
      // typed (the blank added for the final ADD is dropped by the rewrite).
      {7, "", " ON-ADD/ASSIGN ", "0 0 0 0 0 0 ", " ON-ADD/ASSIGN ", ""},
      {7, quantity(7), " ON-ADD/ASSIGN /ADD", "0 0 0 0 0 0 ", " ON-ADD/ASSIGN /    ADD", m96},
  };
  for (const AssignCase& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width) + " [" + c.spec + "]");
    SharedBlock b = standardBlock();
    b.EditMode = 2;
    addField(b, 1, 3, 2, c.width, "F1", c.format);
    SpecRun r(b, "xyz");
    r.check(1, c.spec);
    EXPECT_EQ(r.codes(1), c.codes);
    EXPECT_EQ(r.b().FieldSpecs(1), c.stored);
    EXPECT_EQ(r.promptRow(), c.message);
    EXPECT_EQ(r.failed(), !c.message.empty());
    bool withExample = c.message == m10;
    EXPECT_EQ(r.promptRow(1), withExample ? kExample : "");
    // Messages 09 and 10 wait for a key; 96 leaves it to the caller.
    bool waits = !c.message.empty() && c.message != m96;
    EXPECT_EQ(r.h.keys.remaining(), waits ? 2u : 3u);
  }
}

}  // namespace
}  // namespace varnok::testing
