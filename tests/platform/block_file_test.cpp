#include "platform/block_file.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/field_view.hpp"
#include "platform/files.hpp"

namespace varnok {
namespace {

using Json = nlohmann::ordered_json;

std::string example() { return readHostFile(std::string(VARNOK_TEST_DATA) + "/screen-block.json"); }

std::vector<std::string> keysOf(const std::string& text) {
  std::vector<std::string> keys;
  const Json j = Json::parse(text);
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

// The message of the BlockError a text raises ("" when it parses).
std::string refusal(const std::string& text) {
  try {
    parseBlock(text);
  } catch (const BlockError& e) {
    return e.what();
  }
  return "";
}

TEST(BlockFile, ExampleParsesIntoTheNamedItems) {
  SharedBlock b = parseBlock(example());
  EXPECT_EQ(b.FieldCount, 4);
  EXPECT_EQ(b.DataPrefix, "C:\\GEN\\");
  EXPECT_EQ(b.FrameChars(1), "\xC4");  // "─"
  EXPECT_EQ(b.FrameChars(6), "\xD9");  // "┘"
  EXPECT_EQ(b.FieldLabel(3), "-- ITEMS --");
  EXPECT_EQ(fieldView(b, 2).inputLength(), 20);  // field 2's input length
  EXPECT_EQ(fieldView(b, 3).labelLength(), 11);  // field 3's label length
  EXPECT_EQ(b.FieldFormat(4), "(Q");
  EXPECT_EQ(b.FeatureLevels(10), 3);
  ASSERT_EQ(b.foreign.size(), 1u);
  EXPECT_EQ(b.foreign[0].name, "QuintelOnlyItem");
  EXPECT_EQ(b.foreign[0].after, "DesignDescriptors");
}

TEST(BlockFile, ExampleWritesBackWithTheForeignItemUnchangedAndInPlace) {
  const std::string original = example();
  std::string written = formatBlock(parseBlock(original));
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.back(), '\n');

  Json in = Json::parse(original), out = Json::parse(written);
  EXPECT_EQ(out["QuintelOnlyItem"], in["QuintelOnlyItem"]);
  std::vector<std::string> keys = keysOf(written);
  auto pos = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) - keys.begin(); };
  EXPECT_EQ(pos("QuintelOnlyItem"), pos("DesignDescriptors") + 1);
  EXPECT_EQ(keys.front(), "EditMode");
  EXPECT_EQ(keys.back(), "RelationMatrix");
  // Every item the example gives comes back with the same value; only the
  // empty help layout is padded to the one display area the viewer reads.
  for (const auto& [k, v] : in.items())
    if (k != "HelpLayout") {
      EXPECT_EQ(out[k], v) << k;
    }
  EXPECT_EQ(out["HelpLayout"], Json::parse("[[0, 0, 0, 0, 0]]"));
  // Indented by one blank, like the example; a second round changes nothing.
  EXPECT_NE(written.find("\n \"EditMode\": 0,\n"), std::string::npos);
  EXPECT_EQ(formatBlock(parseBlock(written)), written);
}

TEST(BlockFile, EveryByteValueRoundTripsInATextAndJsonStaysValid) {
  SharedBlock b;
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  b.DataPrefix = all;
  b.FieldLabel.resize(1);
  b.FieldLabel(1) = std::string("\xFF\x7F\x00\x1F", 4);
  b.FieldCount = 1;
  std::string written = formatBlock(b);
  SharedBlock back = parseBlock(written);
  EXPECT_EQ(back.DataPrefix, all);
  EXPECT_EQ(back.FieldLabel(1), std::string("\xFF\x7F\x00\x1F", 4));
  // The code page's characters appear as themselves: byte 196 is "─".
  EXPECT_EQ(Json::parse(written)["DataPrefix"].get<std::string>().substr(0, 1), std::string(1, '\0'));
  EXPECT_NE(written.find("─"), std::string::npos);
}

TEST(BlockFile, TextsOutsideTheCodePageAreRefusedNamingTheItem) {
  EXPECT_NE(refusal(R"({"AppCode": "S€LE"})").find("AppCode"), std::string::npos);
  EXPECT_NE(refusal(R"({"FieldLabel": ["A", "日本"]})").find("FieldLabel(2)"), std::string::npos);
}

TEST(BlockFile, IntegersMustFitSixteenBits) {
  struct Case {
    const char* json;
    const char* named;  // "" when accepted
  } cases[] = {
      {R"({"EditMode": 32767})", ""},
      {R"({"EditMode": -32768})", ""},
      {R"({"EditMode": 32768})", "EditMode"},
      {R"({"EditMode": -32769})", "EditMode"},
      {R"({"EditMode": 18446744073709551615})", "EditMode"},
      {R"({"MenuItems": [1, 2, 70000]})", "MenuItems(3)"},
      {R"({"FieldTable": [[1, 2], [3, -40000]]})", "FieldTable(2, 2)"},
      {R"({"CalcSlots": [[[1]], [[1, 2, 99999]]]})", "CalcSlots(3, 1, 2)"},
  };
  for (const Case& c : cases) {
    std::string msg = refusal(c.json);
    if (*c.named == 0) {
      EXPECT_EQ(msg, "") << c.json;
    } else {
      EXPECT_NE(msg.find(c.named), std::string::npos) << c.json << " -> " << msg;
    }
  }
}

TEST(BlockFile, MalformedFilesAndWrongTypesAreRefusedNamingTheItem) {
  struct Case {
    const char* json;
    const char* named;
  } cases[] = {
      {R"({"EditMode": 0,)", "JSON"},
      {"", "JSON"},
      {"[1, 2]", "object"},
      {R"({"EditMode": 1.5})", "EditMode"},
      {R"({"EditMode": "1"})", "EditMode"},
      {R"({"EditMode": true})", "EditMode"},
      {R"({"EditMode": null})", "EditMode"},
      {R"({"DataPrefix": 5})", "DataPrefix"},
      {R"({"FrameChars": "-|++++"})", "FrameChars"},
      {R"({"FieldLabel": ["A", 3]})", "FieldLabel(2)"},
      {R"({"FieldTable": [1, 2]})", "FieldTable(1)"},
      {R"({"MenuTexts": [["1", "A", 7]]})", "MenuTexts(3, 1)"},
      {R"({"FieldSpecCode": [[1]]})", "FieldSpecCode"},
      {R"({"$drives": ["D"]})", "$drives"},
      {R"({"$drives": {"DD": "x"}})", "$drives"},
      {R"({"$drives": {"D": 1}})", "$drives"},
      // a drive is a letter, with or without its colon
      {R"({"$drives": {"1": "x"}})", "$drives"},
      {R"({"$drives": {"?:": "x"}})", "$drives"},
      {R"({"$drives": {"": "x"}})", "$drives"},
      {R"({"$drives": {"D;": "x"}})", "$drives"},
  };
  for (const Case& c : cases) {
    std::string msg = refusal(c.json);
    EXPECT_NE(msg.find(c.named), std::string::npos) << c.json << " -> \"" << msg << "\"";
  }
}

TEST(BlockFile, DeeplyNestedForeignItemsAreRefusedNotOverflowed) {
  std::string deep = R"({"Other": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_NE(refusal(deep), "");
}

TEST(BlockFile, TablesAreIndexedWithTheLastIndexOutermost) {
  SharedBlock b = parseBlock(R"({
    "FieldCount": 2,
    "FieldTable": [[11, 12, 13], [21, 22]],
    "MenuTexts": [["A", "ADD", "Y"], ["B", "BROWSE", "N"]],
    "LookupTable": [[1, 2, 3], [4, 5, 6]],
    "FieldSpecCode": [[[111, 211, 311], [121, 221, 321]], [[112], [122, 222, 322]]]
  })");
  EXPECT_EQ(fieldView(b, 1).row(), 11);
  EXPECT_EQ(fieldView(b, 1).inputLength(), 13);
  EXPECT_EQ(fieldView(b, 2).column(), 22);
  EXPECT_EQ(fieldView(b, 2).inputLength(), 0);  // ragged row padded
  EXPECT_EQ(b.MenuTexts(2, 2), "BROWSE");
  EXPECT_EQ(b.MenuTexts(3, 1), "Y");
  EXPECT_EQ(b.LookupTable(3, 1), 3);  // LookupTable(k, c) is LookupTable[c-1][k-1]
  EXPECT_EQ(b.LookupTable(1, 2), 4);
  EXPECT_EQ(b.FieldSpecCode(3, 1, 1), 311);  // FieldSpecCode(j, k, f) is [f-1][k-1][j-1]
  EXPECT_EQ(b.FieldSpecCode(1, 2, 1), 121);
  EXPECT_EQ(b.FieldSpecCode(1, 1, 2), 112);
  EXPECT_EQ(b.FieldSpecCode(2, 1, 2), 0);
  EXPECT_EQ(b.FieldSpecCode(3, 2, 2), 322);

  // Written back the same way round.
  Json out = Json::parse(formatBlock(b));
  EXPECT_EQ(out["FieldTable"][1][1], 22);
  EXPECT_EQ(out["FieldTable"][1][2], 0);
  EXPECT_EQ(out["FieldSpecCode"][1][1][2], 322);
  EXPECT_EQ(out["LookupTable"][1][0], 4);
  EXPECT_EQ(out["MenuTexts"][1][1], "BROWSE");
}

TEST(BlockFile, MissingItemsKeepDefaultsAndShortListsArePadded) {
  SharedBlock b = parseBlock(R"({"FieldCount": 3, "FieldLabel": ["ONE"], "FieldTable": [[1, 2]]})");
  EXPECT_EQ(b.PromptRow, 22);
  EXPECT_EQ(b.AccessNames, "READ WRITE");
  EXPECT_GE(b.FieldLabel.size(), 3);
  EXPECT_EQ(b.FieldLabel(1), "ONE");
  EXPECT_EQ(b.FieldLabel(3), "");
  EXPECT_GE(b.FieldTable.columns(), 16);
  EXPECT_GE(b.FieldTable.rows(), 3);
  EXPECT_EQ(fieldView(b, 1).column(), 2);
  EXPECT_EQ(fieldView(b, 3).selfReference(), 0);
  EXPECT_GE(b.FrameChars.size(), 6);
  EXPECT_GE(b.ColorBackground.size(), 8);
  // The writer writes the padded sizes.
  Json out = Json::parse(formatBlock(b));
  EXPECT_EQ(out["FieldLabel"].size(), static_cast<size_t>(b.FieldLabel.size()));
  EXPECT_EQ(out["FieldTable"][2].size(), static_cast<size_t>(b.FieldTable.columns()));
}

TEST(BlockFile, ForeignItemsAndDrivesStayWhereTheyWere) {
  std::string text = R"({"First": 1, "EditMode": 0, "$drives": {"D": "data", "e:": "data/../shared"},
    "FieldCount": 0, "Mid": {"x": [1, "é"]}, "Last": null})";
  SharedBlock b = parseBlock(text);
  std::map<char, std::string> drives = blockDrives(b);
  EXPECT_EQ(drives, (std::map<char, std::string>{{'D', "data"}, {'E', "data/../shared"}}));

  std::vector<std::string> keys = keysOf(formatBlock(b));
  auto pos = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) - keys.begin(); };
  EXPECT_EQ(pos("First"), 0);
  EXPECT_EQ(pos("EditMode"), 1);
  EXPECT_EQ(pos("$drives"), 2);
  EXPECT_EQ(pos("Mid"), pos("FieldCount") + 1);
  EXPECT_EQ(pos("Last"), pos("FieldCount") + 2);
  Json out = Json::parse(formatBlock(b));
  EXPECT_EQ(out["Mid"], Json::parse(R"({"x": [1, "é"]})"));
  EXPECT_TRUE(out["Last"].is_null());
  EXPECT_TRUE(blockDrives(parseBlock("{}")).empty());
}

// The reader takes the file as it streams by: what a tree of the whole file
// would have settled by itself is checked here.
TEST(BlockFile, StreamedReadingKeepsWhatATreeOfTheFileWouldGive) {
  // A name given twice: the last value, at the place of the first.
  SharedBlock twice = parseBlock(R"({"Other": 1, "EditMode": 3, "Other": [2], "Next": 0, "EditMode": 4})");
  EXPECT_EQ(twice.EditMode, 4);
  ASSERT_EQ(twice.foreign.size(), 2u);
  EXPECT_EQ(twice.foreign[0].name, "Other");
  EXPECT_EQ(twice.foreign[0].json, "[2]");
  EXPECT_EQ(twice.foreign[0].after, "");
  EXPECT_EQ(twice.foreign[1].after, "EditMode");
  EXPECT_EQ(parseBlock(R"({"EditMode": "x", "EditMode": 2})").EditMode, 2);  // only the last value counts
  EXPECT_NE(refusal(R"({"EditMode": 2, "EditMode": "x"})").find("EditMode"), std::string::npos);

  // Names and texts with escapes, one after another: each is decoded anew.
  const SharedBlock escaped = parseBlock(R"({"App\u0043ode": "S\u0041LE", "Data\u0050refix": "C:\\", "X\"": 1})");
  EXPECT_EQ(escaped.AppCode, "SALE");
  EXPECT_EQ(escaped.DataPrefix, "C:\\");
  ASSERT_EQ(escaped.foreign.size(), 1u);
  EXPECT_EQ(escaped.foreign[0].name, "X\"");

  // Every kind of value a foreign item can hold comes back as it was.
  const std::string value = R"({"a":[1,-2,2.5,1e+300,true,false,null,"x\u00e9"],"b":{"c":{}},"d":[]})";
  SharedBlock kinds = parseBlock(R"({"Kinds": )" + value + "}");
  ASSERT_EQ(kinds.foreign.size(), 1u);
  EXPECT_EQ(kinds.foreign[0].json, value);

  // Empty rows count as rows, the widest row gives the columns.
  SharedBlock ragged = parseBlock(R"({"LookupTable": [[], [7, 8, 9], []]})");
  EXPECT_GE(ragged.LookupTable.rows(), 3);
  EXPECT_EQ(ragged.LookupTable(3, 2), 9);
  EXPECT_EQ(ragged.LookupTable(1, 3), 0);

  struct Case {
    std::string json;
    const char* named;
  } refused[] = {
      {std::string("{\"EditMode\": \0 1}", 17), "JSON"},
      {R"({"EditMode": 1,})", "JSON"},
      {R"({"EditMode": "x", "AppCode": 1,})", "JSON"},     // the text is checked as JSON first
      {R"({"AppCode": 1, "EditMode": "x"})", "EditMode"},  // then the items in the block's order
      {R"({"EditMode": 1} // note)", "JSON"},
      {R"({"EditMode": 1} {})", "JSON"},
      {R"({"AppCode": "\ud800"})", "AppCode"},
      {R"({"AppCode": "A", "\ud800": 1})", "block file: a text holds a lone surrogate escape (line 1, column 19)"},
      {"{\"AppCode\": \"\xff\"}", "JSON"},
      {"{\"AppCode\": \"A TEXT CUT INSIDE A CHARACTER \xf0", "JSON"},  // read no further than the text
      {R"({"FieldTable": [[1, [2]]]})", "FieldTable(2, 1)"},
      {R"({"FieldTable": [[1], {"a": 2}]})", "FieldTable(2)"},
      {R"({"MenuItems": {"a": 1}})", "MenuItems"},
      {"7", "object"},
  };
  for (const Case& c : refused) {
    std::string msg = refusal(c.json);
    EXPECT_NE(msg.find(c.named), std::string::npos) << c.json << " -> \"" << msg << "\"";
  }
}

// A foreign item goes back as the file spelled it, even where no JSON
// library would write it so (an escaped name, a layout of its own); a block
// written so reads back to the same bytes.
TEST(BlockFile, ForeignItemsGoBackExactlyAsTheFileSpelledThem) {
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {
      {R"("QuintelExtra")", R"(["zA\uD83D\uDE00"])"},
      {R"("\u00C9")", "1"},
      {R"("Quintel\u0045xtra")", R"({ "b" :[1,2.50, -0e+1],"a":"\u00e9\/" })"},
      {R"("Nested")", "[\n  {\"x\": [[], {}]},\n  \"q\\\"uote\"\n ]"},
      {R"("Last")", "null"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("{\"EditMode\": 1, ") + c.key + " : " + c.value + ", \"FieldCount\": 0}";
    std::string written;
    try {
      written = formatBlock(parseBlock(text));
    } catch (const BlockError& e) {
      ADD_FAILURE() << text << " -> " << e.what();
      continue;
    }
    EXPECT_NE(written.find(std::string("\n \"EditMode\": 1,\n ") + c.key + ": " + c.value + ",\n \"DataPrefix\""),
              std::string::npos)
        << written.substr(0, 200);
    EXPECT_EQ(formatBlock(parseBlock(written)), written) << text;
  }
}

// Numbers of any length or exponent are read as the text they are: kept
// exactly in a foreign item, refused as no integer in a known one.
TEST(BlockFile, NumbersOfAnyLengthAreTakenAsTheirText) {
  const std::string longDecimal = "0." + std::string(348, '0') + "1";
  const std::string value = "[" + longDecimal + ", 0e55, -0E-0, 1e-999999999, 123456789012345678901234567890]";
  const SharedBlock b = parseBlock(R"({"EditMode": -0, "Extra": )" + value + "}");
  EXPECT_EQ(b.EditMode, 0);
  ASSERT_EQ(b.foreign.size(), 1u);
  EXPECT_EQ(b.foreign[0].json, value);
  EXPECT_NE(formatBlock(b).find(value), std::string::npos);
  for (const std::string& number : {longDecimal, std::string("0e55"), std::string("1.0"), std::string("2E1")})
    EXPECT_EQ(refusal(R"({"EditMode": )" + number + "}"), "EditMode: expected an integer, found number") << number;
  EXPECT_EQ(refusal(R"({"FieldTable": [[1, -)" + std::string(30, '9') + "]]}"),
            "FieldTable(2, 1): integer -" + std::string(23, '9') + "... outside -32768..32767");
}

// "$drives" maps letters to folders inside the block file's folder; any other
// setting is refused, naming the drive.
TEST(BlockFile, DriveFoldersStayInsideTheBlocksFolder) {
  struct Case {
    const char* drives;
    const char* refused;  // nullptr: accepted
  } cases[] = {
      {R"({"D": "data", "e:": "a/../b", "F": ".", "G": "x/./y/"})", nullptr},
      {R"({"C": ".."})", R"($drives.C: ".." is not a folder inside the block file's folder)"},
      {R"({"C": "../outside"})", R"($drives.C: "../outside" is not a folder inside the block file's folder)"},
      {R"({"C": "data/../../x"})", R"($drives.C: "data/../../x" is not a folder inside the block file's folder)"},
      {R"({"C": "/etc"})", R"($drives.C: "/etc" is not a folder inside the block file's folder)"},
      {R"({"C": "a\u0000b"})", R"($drives.C: "a b" is not a folder inside the block file's folder)"},
      {R"({"C": 1})", "$drives.C: expected a folder name"},
      {R"({"C": ["x"]})", "$drives.C: expected a folder name"},
      {R"({"CD": "x"})", R"($drives: "CD" is not a drive letter)"},
      {R"(["x"])", "$drives: expected an object"},
      {R"({"C": "\uDC00"})", "$drives: a text holds a lone surrogate escape (line 1, column 34)"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"({"EditMode": 0, "$drives": )") + c.drives + "}";
    EXPECT_EQ(refusal(text), c.refused ? c.refused : "") << c.drives;
  }
}

// The reader's own faults, each where it was found; what it takes, it takes
// whole, whatever the nesting or the escapes.
TEST(BlockFile, OnlyStrictJsonIsTakenAndEachFaultIsPlaced) {
  const std::string bad = "block file is not valid JSON: ";
  struct Case {
    std::string json;
    std::string refused;  // empty: accepted
  } cases[] = {
      {R"({"EditMode": 1, "X": [true, false, null, -0.5e-3, -0, 1E+2, 1e-99999, "\b\f\n\r\t\/\\\"\u00e9\uD83D\uDE00", {}]})",
       ""},
      {std::string("{\"EditMode\": 1}\0 junk", 21), ""},  // a NUL ends the text
      {" \t\r\n{\"EditMode\": 1} \t\r\n", ""},
      {"  ", bad + "no value (line 1, column 3)"},
      {"{} []", bad + "more text after the value (line 1, column 4)"},
      {R"({"EditMode": 1,})", bad + "a name in quotes expected (line 1, column 16)"},
      {R"({"X": [1,]})", bad + "not a value (line 1, column 10)"},
      {R"({"X" 1})", bad + "a colon expected after a name (line 1, column 6)"},
      {R"({"X": [1 2]})", bad + "a comma or ']' expected (line 1, column 10)"},
      {R"({"X": 1 "Y": 2})", bad + "a comma or '}' expected (line 1, column 9)"},
      {R"({"X": 01})", bad + "a comma or '}' expected (line 1, column 8)"},
      {R"({"X": nul})", bad + "not a value (line 1, column 10)"},
      {R"({"X": +1})", bad + "not a value (line 1, column 7)"},
      {R"({"X": 1.e5})", bad + "digits expected after the decimal point (line 1, column 9)"},
      {R"({"X": 1e+})", bad + "digits expected in the exponent (line 1, column 10)"},
      {R"({"X": 1e309})", bad + "a number too large (line 1, column 7)"},
      {R"({"X": "\q"})", bad + "an unknown escape in a text (line 1, column 8)"},
      {R"({"X": "\u12G4"})", bad + "four hex digits expected after \\u (line 1, column 8)"},
      {R"({"a":"\uD800\u)", bad + "four hex digits expected after \\u (line 1, column 7)"},
      {"{\"X\": \"a\tb\"}", bad + "an unknown escape in a text (line 1, column 9)"},
      {"{\"X\": \"abc", bad + "a text without its closing quote (line 1, column 11)"},
      {"{\"X\": \"\xed\xa0\x80\"}", bad + "bytes that are not UTF-8 (line 1, column 8)"},      // a surrogate
      {"{\"X\": \"\xc3(\"}", bad + "bytes that are not UTF-8 (line 1, column 8)"},             // cut short
      {"{\"X\": \"\xe0\x80\xaf\"}", bad + "bytes that are not UTF-8 (line 1, column 8)"},      // overlong
      {"{\"X\": \"\xf4\x90\x80\x80\"}", bad + "bytes that are not UTF-8 (line 1, column 8)"},  // past U+10FFFF
      {"{\"X\": \"\xf4\x8f\xbf\xbf\xef\xbf\xbf\xed\x9f\xbf\"}", ""},  // the highest of each length
      {R"({"X": "\uDBFF\u0041"})", "X: a text holds a lone surrogate escape (line 1, column 8)"},
      {R"({"X": "\uDC00"})", "X: a text holds a lone surrogate escape (line 1, column 7)"},
      {R"({"EditMode": -32768, "FieldCount": 32767})", ""},
      {R"({"EditMode": -0000})", bad + "a comma or '}' expected (line 1, column 16)"},
      {R"({"EditMode": 100000})", "EditMode: integer 100000 outside -32768..32767"},
      {R"({"EditMode": -9223372036854775808})", "EditMode: integer -9223372036854775808 outside -32768..32767"},
      {R"({"X": )" + std::string(600, '[') + std::string(600, ']') + "}",
       "block file is nested more than 256 levels deep"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal(c.json), c.refused) << c.json;
}

// The integers of an array are read by the run, in a loop of their own
// that guesses each element's place from the layout before it: every
// layout, every run length and every element that ends a run must give
// what reading element by element gives.
TEST(BlockFile, IntegerRunsGiveWhatEachElementWould) {
  // 150 rows of 3 (more than one run of 64), the blanks between elements
  // changing along the way, so that a guessed place is sometimes wrong.
  const char* const separators[] = {",", ", ", ",\n   ", ",\n  ", ",\n\t ", ",\r\n   ", " ,\n    ", ",\n   "};
  std::string table = "[";
  for (int k = 1; k <= 150; ++k) {
    table += k > 1 ? ",\n  [" : "\n  [";
    for (int c = 1; c <= 3; ++c)
      table += (c > 1 ? separators[(k * 3 + c) % 8] : "") + std::to_string((k % 2 == 0 ? -1 : 1) * (k * 10 + c));
    table += "]";
  }
  table += "\n ]";
  const SharedBlock b = parseBlock("{\n \"HelpLayout\": " + table + "\n}");
  ASSERT_EQ(b.HelpLayout.rows(), 150);
  for (int k = 1; k <= 150; ++k)
    for (int c = 1; c <= 3; ++c) ASSERT_EQ(b.HelpLayout(c, k), (k % 2 == 0 ? -1 : 1) * (k * 10 + c)) << c << ", " << k;

  std::string seventy;  // a run of 70: its 70th element comes after the first 64 were given
  for (int i = 1; i < 70; ++i) seventy += std::to_string(i) + ",\n  ";
  const std::string bad = "block file is not valid JSON: ";
  struct Case {
    std::string json;
    std::string refused;
  } cases[] = {
      {R"({"MenuItems": [)" + seventy + "40000]}", "MenuItems(70): integer 40000 outside -32768..32767"},
      {R"({"MenuItems": [)" + seventy + "-]}", bad + "not a value (line 70, column 4)"},
      {"{\"MenuItems\": [1,\n 2,\n 3.]}", bad + "digits expected after the decimal point (line 3, column 4)"},
      {"{\"MenuItems\": [1,\n 2,\n 3e]}", bad + "digits expected in the exponent (line 3, column 4)"},
      {R"({"MenuItems": [1, 2, 01]})", bad + "a comma or ']' expected (line 1, column 23)"},
      {R"({"MenuItems": [1, 2 3]})", bad + "a comma or ']' expected (line 1, column 21)"},
      {R"({"MenuItems": [1, 2, ]})", bad + "not a value (line 1, column 22)"},
      {R"({"MenuItems": [1, 2, "x", 4]})", "MenuItems(3): expected an integer, found string"},
      {R"({"MenuItems": [1, 2, 3.5]})", "MenuItems(3): expected an integer, found number"},
      {R"({"MenuItems": [1, 2, [3]]})", "MenuItems(3): expected an integer, found array"},
      {R"({"MenuItems": [1, 1234567890123456789]})", "MenuItems(2): integer 1234567890123456789 outside -32768..32767"},
      {R"({"MenuItems": [1, -123456789012345678]})", "MenuItems(2): integer -123456789012345678 outside -32768..32767"},
      {R"({"MenuItems": [1, 9999999999999999999]})", "MenuItems(2): integer 9999999999999999999 outside -32768..32767"},
      {R"({"MenuItems": [-32768, 32767, -0, 0]})", ""},
      {R"({"EditMode": [1, 2]})", "EditMode: expected an integer, found array"},
      {R"({"AppCode": [1, 2]})", "AppCode: expected a text, found array"},
      {R"({"FieldLabel": [1, 2]})", "FieldLabel(1): expected a text, found number"},
      {"[1, 2]", "block file must hold a JSON object, found array"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal(c.json), c.refused) << c.json;

  // A foreign item's integers come back as the text spelled them.
  const std::string foreign = "[1,2 , 3,\n    4,\n      -5,-0]";
  const SharedBlock kept = parseBlock("{\"Extra\": " + foreign + "}");
  ASSERT_EQ(kept.foreign.size(), 1u);
  EXPECT_EQ(kept.foreign[0].json, foreign);
}

TEST(BlockFile, BadJsonIsPlacedByLineAndColumn) {
  // The column counts characters: "é" is one.
  const std::string msg = refusal("{\n \"EditMode\": 1,\n \"AppCode\": \"\xc3\xa9\" x\n}");
  EXPECT_NE(msg.find("not valid JSON"), std::string::npos) << msg;
  EXPECT_NE(msg.find("(line 3, column 17)"), std::string::npos) << msg;
}

TEST(BlockFile, ForeignItemWithAnUnknownNeighbourIsWrittenLast) {
  SharedBlock b;
  b.foreign.push_back({"Orphan", "[1,2]", "NoSuchItem", ""});
  std::vector<std::string> keys = keysOf(formatBlock(b));
  EXPECT_EQ(keys.back(), "Orphan");
}

// An item the program made itself (no spelling kept from a file) is read by
// the block's own reader and written as the JSON library lays out what its
// own parser makes of the text: numbers as it converts them, a repeated
// name's last value in the first one's place, texts as it escapes them.
TEST(BlockFile, AnItemTheProgramMadeIsWrittenAsTheLibraryLaysItOut) {
  const std::string deepest = std::string(256, '[') + "1" + std::string(256, ']');
  const std::string deeper = std::string(257, '[') + "1" + std::string(257, ']');
  auto written = [](const std::string& json) {
    SharedBlock b;
    b.foreign.push_back({"Other", json, "", ""});
    try {
      const std::string text = formatBlock(b);
      const size_t start = text.find(": ") + 2;
      return text.substr(start, text.find(",\n \"EditMode\"") - start);
    } catch (const BlockError& e) {
      return std::string(e.what());
    }
  };
  for (const std::string& json :
       {std::string(R"({"b":[1,{},[]],"a":"x","c":{"d":null,"e":[true,false]}})"),
        std::string(R"({"a":1,"b":2,"a":{"c":3}})"), std::string(R"(["\u00e9\/\u001f\"\\\ud83d\ude00", "\u0000"])"),
        std::string("[1E2, -0, -0.0, 0.10, 1e-400, -1e-400, 2e23, 4.9e-324, 18446744073709551615]"),
        std::string("[18446744073709551616, -9223372036854775808, -9223372036854775809, 1.7976931348623157e308]"),
        std::string(" \"\" "), deepest}) {
    std::string layout;
    for (const char c : Json::parse(json).dump(1)) layout += c == '\n' ? "\n " : std::string(1, c);
    EXPECT_EQ(written(json), layout) << json;
  }
  const struct {
    std::string json;
    const char* refusal;
  } refused[] = {
      {R"(["\uDC00"])", "Other: not valid JSON"}, {R"({"\ud800x": 1})", "Other: not valid JSON"},
      {"[1e400]", "Other: not valid JSON"},       {"-1.8e308", "Other: not valid JSON"},
      {"[1,]", "Other: not valid JSON"},          {"{} {}", "Other: not valid JSON"},
      {"\"\xC3\"", "Other: not valid JSON"},      {"", "Other: not valid JSON"},
      {deeper, "Other: nested too deeply"},
  };
  for (const auto& r : refused) EXPECT_EQ(written(r.json), r.refusal) << r.json;
}

TEST(BlockFile, HugeTablesAreRefusedInsteadOfExhaustingMemory) {
  // A few kilobytes that would pad to billions of elements.
  std::string outer;
  for (int c = 0; c < 3000; ++c) outer += (c ? ",[[]]" : "[[]]");
  std::string middle;
  for (int b = 0; b < 3000; ++b) middle += (b ? ",[]" : "[]");
  std::string inner;
  for (int a = 0; a < 3000; ++a) inner += (a ? ",0" : "0");
  std::string text = R"({"CalcOperands": [[)" + middle + "], [[" + inner + "]], " + outer + "]}";
  EXPECT_NE(refusal(text).find("CalcOperands"), std::string::npos);
}

}  // namespace
}  // namespace varnok
