/*
 * Drives the editor's key numbering directly, without the panel: each test fills a block, hands a
 * copy to an EditorRun, calls assignKeyPositions and reads the result from the run's own block.
 * The first test compares fields and return value, the second the screen left by an overlong key.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor_run.hpp"
#include "platform/field_view.hpp"

namespace varnok {
namespace {

using testing::addField;
using testing::EditorRun;
using testing::standardBlock;

TEST(KeyPositions, AssignedInFieldOrder) {
  struct Field {
    // A nonzero key only marks the field as part of the key; its old value is not kept. With
    // lengths 3 and 2, marks 4 and 9 become positions 1 and 4.
    int length, key, intensity;
  };
  struct Case {
    const char* name;
    std::vector<Field> fields;
    int keyLocked;
    bool ends;
    // Expected values per field, indexed like fields, so each list needs the same length.
    std::vector<int> keys, access, intensity;
  };
  const Case cases[] = {
      {"no key: the first input field", {{5, 0, 1}, {3, 0, 1}}, 0, true, {1, 0}, {2, 1}, {1, 1}},
      {"lengths 6 and 4 on fields 2 and 5",
       {{0, 0, 1}, {6, 1, 1}, {3, 0, 1}, {2, 0, 1}, {4, 1, 1}},
       0,
       true,
       {0, 1, 0, 0, 7},
       {1, 2, 1, 1, 2},
       {1, 1, 1, 1, 1}},
      {"a hidden key is shown normal", {{5, 1, 3}, {3, 0, 3}}, 0, true, {1, 0}, {2, 1}, {1, 3}},
      {"label-only key adds nothing", {{0, 1, 1}, {4, 0, 1}, {3, 0, 1}}, 0, true, {1, 1, 0}, {2, 2, 1}, {1, 1, 1}},
      {"old positions recomputed", {{3, 4, 1}, {2, 9, 1}}, 0, true, {1, 4}, {2, 2}, {1, 1}},
      {"exactly the screen width", {{50, 1, 1}, {30, 1, 1}}, 0, true, {1, 51}, {2, 2}, {1, 1}},
      {"too long: positions stay", {{50, 1, 1}, {35, 1, 1}}, 0, false, {1, 51}, {2, 2}, {1, 1}},
      {"KeyLocked: nothing changes", {{5, 0, 3}, {3, 7, 3}}, 1, true, {0, 7}, {1, 1}, {3, 3}},
  };
  for (const Case& c : cases) {
    SharedBlock b = standardBlock();
    for (size_t i = 0; i < c.fields.size(); ++i) {
      int f = static_cast<int>(i) + 1;
      addField(b, f, 2 + f, 5, c.fields[i].length, "F:");
      const FieldView field = fieldView(b, f);
      // Starting from 1 makes the 2 expected on key fields provably the call's work.
      field.access() = 1;
      field.intensity() = c.fields[i].intensity;
      field.key() = c.fields[i].key;
    }
    b.KeyLocked = c.keyLocked;
    // The one key answers the prompt of the overlong case, which would otherwise throw
    // KeysExhausted.
    EditorRun r(b, "x");
    EXPECT_EQ(r.ed.assignKeyPositions(), c.ends) << c.name;
    // Expected in every row, even where KeyLocked began as 1.
    EXPECT_EQ(r.h.b.KeyLocked, 0) << c.name;
    for (size_t i = 0; i < c.fields.size(); ++i) {
      int f = static_cast<int>(i) + 1;
      EXPECT_EQ(fieldView(r.h.b, f).key(), c.keys[i]) << c.name << " field " << f;
      EXPECT_EQ(fieldView(r.h.b, f).access(), c.access[i]) << c.name << " field " << f;
      EXPECT_EQ(fieldView(r.h.b, f).intensity(), c.intensity[i]) << c.name << " field " << f;
    }
  }
}

TEST(KeyPositions, TooLongMessage) {
  SharedBlock b = standardBlock();
  b.ScreenWidth = 60;
  addField(b, 1, 3, 5, 40, "A:");
  // 40 + 33 = 73, which is 13 over the width of 60.
  addField(b, 2, 4, 5, 33, "B:");
  fieldView(b, 2).key() = 1;
  // With no scripted keys the run stops at the prompt, leaving the message on screen to be read.
  EditorRun r(b);
  EXPECT_THROW(r.ed.assignKeyPositions(), KeysExhausted);  // waits at the press-any-key prompt
  // Past column WorkWidth - 28 the prompt goes to the next row.
  EXPECT_EQ(r.at(22, 2, 49), "80-TOTAL LENGTH OF  KEY FIELDS EXCEED 60  BY  13 ");
  EXPECT_EQ(r.at(23, 2, 26), ", PRESS ANY KEY TO PROCEED");
}

}  // namespace
}  // namespace varnok
