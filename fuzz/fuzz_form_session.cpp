// fuzz-libraries: varnok_core
// Whole form-designer sessions: a form of up to ten items whose places,
// lengths, labels, links, sizes and sections come from the input (now and
// then off the form, or beyond their ranges), the form's geometry (pages,
// prompt row, monochrome, help), the data screen's definition file (fields
// from the input, or any bytes at all) and a key script of at most 300 keys
// typed from start-up. A run ends at its hand-over or when the script is
// used up; any other exception escaping, a crash or a hang is a finding.
//
// Input: a flags byte, an item count, 7 bytes per item, the definition
// file (a count byte, then 2 bytes per field, or raw bytes), then one byte
// per key.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_guard.hpp"
#include "fuzz_input.hpp"
#include "fuzz_run.hpp"
#include "platform/console.hpp"
#include "platform/field_view.hpp"
#include "platform/files.hpp"
#include "platform/screen_text.hpp"
#include "program/program.hpp"
#include "support/standard_block.hpp"

namespace {

using namespace varnok;

using Bytes = fuzzing::FuzzBytes;

const char* const kLabels[] = {"", "QTY:", "ORDER NO:", "SKIP", "-- UNDERLINE --", "TOTAL AMOUNT DUE:", "PRICE"};
constexpr int kLabelCount = sizeof kLabels / sizeof kLabels[0];

void addItem(SharedBlock& b, int f, Bytes& in) {
  const FieldView field = fieldView(b, f);
  field.row() = in.next() % 66 - 2;      // rows -2 .. 63: a few off the form
  field.column() = in.next() % 170 - 2;  // columns -2 .. 167
  const int length = in.next();
  field.inputLength() = length >= 250 ? -1 : length % 3 == 0 ? 0 : length % 45;
  b.FieldLabel(f) = kLabels[in.next() % kLabelCount];
  field.linkedField() = in.next() % 70 - 3;
  field.sizeCode() = in.next() % 7 - 1;
  const int section = in.next();
  field.sectionCode() = section % 6 - 1;
  b.FieldFormat(f) = section >= 128 ? kLabels[section % kLabelCount] : "";
}

std::string definitionFile(Bytes& in) {
  std::string out;
  const int count = in.next();
  if (count >= 200) {  // any bytes at all
    for (int n = in.next(); n > 0; --n) out += static_cast<char>(in.next());
    return out;
  }
  for (int j = 1; j <= count % 70; ++j) {
    const int length = in.next() % 12 - 1;
    out += "1,5," + std::to_string(length) + ",4,0,0,0,0,0,0,0,0,0,0,0,0,\"" + kLabels[in.next() % kLabelCount] +
           std::to_string(j) + "\",\"\",\"\",\"\"\r\n";
  }
  return out;
}

void addKeys(std::vector<Key>& keys, int b) {
  static const char plain[] = "CDHLNTY0123456789 _?!QUS";
  constexpr int nPlain = sizeof plain - 1;
  static const int extended[] = {scan::Left, scan::Right, scan::Del, scan::Ins,  scan::End,  scan::F1,   scan::F2,
                                 scan::F3,   scan::F4,    scan::F5,  scan::PgUp, scan::PgDn, scan::AltF4};
  constexpr int nExtended = sizeof extended / sizeof extended[0];
  b %= nPlain + nExtended + 2;
  if (b < nPlain) return keys.push_back(plainKey(static_cast<unsigned char>(plain[b])));
  b -= nPlain;
  if (b < nExtended) return keys.push_back(extendedKey(extended[b]));
  keys.push_back(plainKey(b == nExtended ? 13 : 8));  // Enter, Backspace
}

}  // namespace

VARNOK_FUZZ_TARGET(data, size) {
  Bytes in{data, size};
  SharedBlock b = testing::standardBlock();
  b.DesignFunction = 4;
  b.FormScreenName = "C:ORDERS.FRM";
  b.DialogLeft = 6;
  b.CharMapFrom += "1234567890";
  b.CharMapTo += "1234567890";
  const int flags = in.next();
  b.FormPages = flags % 5;
  const int promptRows[4] = {22, 12, 3, 2};
  b.PromptRow = promptRows[(flags / 5) % 4];
  if ((flags / 20) % 2) b.ColorNames = padTo(b.ColorNames, 45) + "MONO";
  b.HelpEnabled = (flags / 40) % 2;
  b.FieldCount = in.next() % 11;
  b.padToMinimumSizes();
  for (int f = 1; f <= b.FieldCount; ++f) addItem(b, f, in);

  MemoryFiles files;
  files.put("C:SALES\\ORDERS.SCR", definitionFile(in));
  std::vector<Key> script;
  while (in.at < in.size && script.size() < 300) addKeys(script, in.next());

  fuzzing::runSession(b, files, script);
  return 0;
}
