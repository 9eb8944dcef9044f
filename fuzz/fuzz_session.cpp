// fuzz-libraries: varnok_core
// Whole attribute-editor sessions: a screen of one to eight fields whose
// places, lengths, labels, pictures, specifications and attributes come from
// the input (now and then a hostile one: an input area past the row's end, a
// label length that is not the label's, a picture of odd length or with run
// counts below 35), the run's mode and key lock, and a key script of at most
// 300 keys typed into the program from its start-up. A run ends at its
// hand-over or when the script is used up; any other exception escaping, a
// crash or a hang is a finding.
//
// Input: a flags byte, a field count, 11 bytes per field (some followed by
// a picture or specification of their own), then one byte per key.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/format_code.hpp"
#include "fuzz_guard.hpp"
#include "fuzz_input.hpp"
#include "fuzz_run.hpp"
#include "platform/admin_file.hpp"
#include "platform/console.hpp"
#include "platform/field_view.hpp"
#include "platform/files.hpp"
#include "platform/screen_text.hpp"
#include "program/program.hpp"
#include "support/standard_block.hpp"

namespace {

using namespace varnok;

using Bytes = fuzzing::FuzzBytes;

Text picture(int choice, int length) {
  const int w = length > 0 ? length : 1;
  switch (choice % 14) {
    case 0:
      return "";
    case 1:
      return formatPair(w, 'L');
    case 2:
      return formatPair(2, 'Q');
    case 3:
      return formatPair(w, 'N');
    case 4:
      return formatPair(w, 'A');
    case 5:
      return formatPair(2, 'N') + formatPair(1, 'L') + formatPair(2, 'N') + formatPair(1, 'L') + formatPair(2, 'N');
    case 6:
      return formatPair(2, 'N') + formatPair(1, 'L') + formatPair(2, 'N') + formatPair(1, 'L') + formatPair(4, 'N');
    case 7:
      return formatPair(w, 'B');
    case 8:
      return formatPair(w, '$');
    case 9:
      return formatPair(1, 'N') + formatPair(w + 5, 'A');  // longer than the field
    case 10:
      return formatPair(w, 'I');
    case 11:
      return "%";  // odd length
    case 12:
      return chr(20) + "N" + chr(250) + "A";  // counts out of range
    default:
      return formatPair(w / 2 + 1, 'N') + "X";  // shorter, and a stray letter
  }
}

const char* const kSpecs[] = {
    "",
    "1,2,3",
    "100-50",
    "AB/CD-",
    "COMPUTE #1+#2",
    "COMPUTE ((#1))-#3*'12/31/90'",
    "COMPUTE-DATE #1+30",
    "TALLY #2",
    "LOOKUP FIELD1 IN FILE CUST COPY FIELD2",
    "ASSIGN 'MM/DD/YY' ON-UPDATE ELSE SKIP",
    "ASSIGN AB ON-ADD",
};
constexpr int kSpecCount = sizeof kSpecs / sizeof kSpecs[0];

// A specification put together from words and characters of the language.
Text specText(Bytes& in) {
  static const char* const tokens[] = {"COMPUTE ",
                                       "COMPUTE-DATE ",
                                       "TALLY ",
                                       "LOOKUP ",
                                       "ASSIGN ",
                                       " IN FILE ",
                                       " IN-FILE ",
                                       " COPY ",
                                       " ON-ADD",
                                       " ON-UPDATE",
                                       " ON-ASSIGN ",
                                       " ELSE ",
                                       "SKIP",
                                       "CUST",
                                       "C:CUST.DAT",
                                       "FIELD",
                                       "'12/31/90'",
                                       "'MM/DD/YY'",
                                       "#",
                                       "+",
                                       "-",
                                       "*",
                                       "/",
                                       "(",
                                       ")",
                                       "'",
                                       ",",
                                       ".",
                                       ":",
                                       " ",
                                       "0",
                                       "1",
                                       "2",
                                       "3",
                                       "5",
                                       "9",
                                       "A",
                                       "Z",
                                       "_"};
  constexpr int nTokens = sizeof tokens / sizeof tokens[0];
  Text t;
  for (int n = in.next() % 24; n > 0; --n) t += tokens[in.next() % nTokens];
  return t;
}

// The keys a designer types, and a few words of the specification language
// so that a short script reaches the checks behind them.
void addKeys(std::vector<Key>& keys, int b) {
  static const char plain[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _#+-*/()'.,$";
  constexpr int nPlain = sizeof plain - 1;
  static const int extended[] = {scan::Left, scan::Right, scan::Del, scan::Ins,   scan::End, scan::F1,
                                 scan::F2,   scan::F3,    scan::F4,  scan::AltF4, scan::Up,  scan::Down};
  constexpr int nExtended = sizeof extended / sizeof extended[0];
  static const char* const words[] = {"COMPUTE ", "TALLY ",  "COMPUTE-DATE ", "LOOKUP ", " IN FILE CUST",
                                      " COPY ",   "ASSIGN ", " ON-ADD",       " ELSE "};
  constexpr int nWords = sizeof words / sizeof words[0];
  b %= nPlain + nExtended + 2 + nWords;
  if (b < nPlain) return keys.push_back(plainKey(static_cast<unsigned char>(plain[b])));
  b -= nPlain;
  if (b < nExtended) return keys.push_back(extendedKey(extended[b]));
  b -= nExtended;
  if (b < 2) return keys.push_back(plainKey(b == 0 ? 13 : 8));  // Enter, Backspace
  for (const char* p = words[b - 2]; *p; ++p) keys.push_back(plainKey(static_cast<unsigned char>(*p)));
}

void addField(SharedBlock& b, int f, Bytes& in) {
  const int row = 2 + in.next() % 19;
  const int column = 3 + in.next() % 68;
  const int lengthByte = in.next();
  const int labelByte = in.next();
  const int formatByte = in.next();
  const int specByte = in.next();
  int length = lengthByte % 41;
  if (lengthByte >= 240) {
    const int hostile[] = {-1, -40, 81 - column + 3, 78, 120};
    length = hostile[lengthByte % 5];
  }
  const Text label = left("FIELD" + std::to_string(f) + ":NAME", labelByte % 12);
  int labelLength = static_cast<int>(label.size());
  if (labelByte >= 232) labelLength = labelByte % 2 == 0 ? 0 : labelLength + 30;
  const FieldView field = fieldView(b, f);
  field.row() = row;
  field.column() = column;
  field.inputLength() = length;
  field.labelLength() = labelLength;
  b.FieldLabel(f) = label;
  if (formatByte < 240) {
    b.FieldFormat(f) = picture(formatByte, length);
  } else {  // any bytes at all
    Text code;
    for (int n = in.next() % 9; n > 0; --n) code += static_cast<char>(in.next());
    b.FieldFormat(f) = code;
  }
  b.FieldSpecs(f) = specByte < 208 ? Text(kSpecs[specByte % kSpecCount]) : specText(in);
  // Access, intensity, colour, background, full, key, auto-duplicate: a
  // little beyond their ranges on either side.
  field.access() = in.next() % 4 - 1;
  field.intensity() = in.next() % 5 - 1;
  field.colourNumber() = in.next() % 12 - 1;
  field.backgroundNumber() = in.next() % 11 - 1;
  const int small = in.next();
  field.full() = small % 3 - 1;
  field.key() = (small / 3) % 4 - 1;
  field.autoDuplicate() = (small / 12) % 3 - 1;
}

}  // namespace

VARNOK_FUZZ_TARGET(data, size) {
  Bytes in{data, size};
  SharedBlock b = testing::standardBlock();
  const int flags = in.next();
  const int modes[3] = {0, 2, -1};
  b.EditMode = modes[flags % 3];
  b.KeyLocked = (flags / 3) % 2;
  b.FeatureLevels(10) = (flags / 6) % 2 == 0 ? 3 : 2;
  if ((flags / 12) % 2) b.ColorNames = padTo(b.ColorNames, 45) + "MONO";
  b.HelpEnabled = 0;
  b.FieldCount = 1 + in.next() % 8;
  b.padToMinimumSizes();
  for (int f = 1; f <= b.FieldCount; ++f) addField(b, f, in);

  std::vector<Key> script;
  while (in.at < in.size && script.size() < 300) addKeys(script, in.next());

  MemoryFiles files;
  AdminRecord master;
  master.EntryName = "C:CUST";
  master.SecondName = "C:CUST";
  master.EntryType = "FL";
  master.KeyFieldName = "FIELD1";
  master.ExtraCode = 3;
  files.put("C:\\GEN\\SALES\\SCREEN.ADM", master.toBytes());
  files.put("C:\\SALES\\CUST.CTL", "1,0,0,0,5,0\r\n");

  fuzzing::runSession(b, files, script);
  return 0;
}
