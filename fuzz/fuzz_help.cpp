// fuzz-libraries: varnok_core
// The help viewer over a hostile help file and index: the block's help items
// (layout areas, record length, code area, page index and record numbers,
// negative, zero, huge or out of order), the viewer's menu texts and the page
// code come from the input, the rest of it is the help file. A short key
// script leafs, selects by code and takes notes; once it is used up every
// wait is answered by F2, which leaves the viewer from wherever it stands.
// Nothing may escape showHelp: the viewer catches its own file failures, an
// IndexError or std::invalid_argument is a finding like any crash or hang.
//
// Input: a flags byte, the help numbers, the layout areas, the last code,
// the index, the four menu items, the page code, the key script (one byte
// per key), then the help file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_guard.hpp"
#include "fuzz_input.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/screen_text.hpp"
#include "program/program.hpp"
#include "support/standard_block.hpp"

namespace {

using namespace varnok;

struct Bytes : fuzzing::FuzzBytes {
  int number(int span, int low) {
    const int b = next();
    if (b < 224) return b % span + low;
    static const int extremes[] = {-32768, -1000, -1, 0, 1000, 32767, 255, 81};
    return extremes[b % 8];
  }
  // A short text of characters a page code or caption is made of.
  Text text(int maxLength) {
    static const char alphabet[] = "0123456789..NPSEQ Y{}-";
    const int n = next() % (maxLength + 1);
    Text t;
    for (int i = 0; i < n; ++i) {
      const int b = next();
      t += b < 240 ? alphabet[b % (sizeof alphabet - 1)] : static_cast<char>(b);
    }
    return t;
  }
};

Key helpKey(int b) {
  static const int extended[] = {scan::F1,    scan::F2,  scan::F3,  scan::F4,  scan::AltF4, scan::Left,
                                 scan::Right, scan::End, scan::Del, scan::Ins, scan::Up,    scan::PgDn};
  return fuzzing::keyOfByte(b, "NPSEQ0123456789. ", extended);
}

SharedBlock baseBlock() {
  SharedBlock b = testing::standardBlock();
  b.HelpFileName = "C:VARNOK.HLP";
  return b;
}

}  // namespace

VARNOK_FUZZ_TARGET(data, size) {
  Bytes in{{data, size}};
  SharedBlock b = baseBlock();
  const int flags = in.next();
  if (flags & 1) b.ColorNames = padTo(b.ColorNames, 45) + "MONO";
  b.HelpEnabled = in.number(8, -1);
  b.HelpRecordLength = in.number(120, -4);
  b.HelpCodeArea = in.number(6, -1);
  const int areas = in.next() % 7;
  b.HelpLayout.resize(5, areas);
  for (int a = 1; a <= areas; ++a) {
    b.HelpLayout(1, a) = in.number(30, -2);   // row
    b.HelpLayout(2, a) = in.number(90, -5);   // column
    b.HelpLayout(3, a) = in.number(90, -5);   // length
    b.HelpLayout(4, a) = in.number(20, -5);   // offset
    b.HelpLayout(5, a) = in.number(130, -5);  // position in the record
  }
  b.HelpLastCode = in.text(8);
  b.HelpIndexInfo.resize(2);
  b.HelpIndexInfo(2) = in.number(24, -3);
  const int listed = in.next() % 24;
  b.padToMinimumSizes();
  // The index lists are padded to the page count by the loader; a flag makes
  // them shorter than it, as a block edited after loading may have them.
  if (flags & 2) {
    b.HelpPageCodes.resize(listed);
    b.HelpPageRecords.resize(listed);
  } else {
    b.HelpPageCodes.ensure(listed);
    b.HelpPageRecords.ensure(listed);
  }
  for (int i = 1; i <= listed; ++i) {
    Text code = in.text(8);
    int record = in.number(30, -3);
    if (i <= b.HelpPageCodes.size()) b.HelpPageCodes(i) = code;
    if (i <= b.HelpPageRecords.size()) b.HelpPageRecords(i) = record;
  }
  const int items[4] = {60, 61, 34, 78};
  for (int n : items) {
    b.MenuTexts(1, n) = in.text(2);
    b.MenuTexts(2, n) = in.text(14);
    b.MenuTexts(3, n) = in.next() % 5 == 0 ? "N" : "Y";
  }
  const Text pageCode = in.text(8);
  std::vector<Key> script;
  const int keys = in.next() % 40;
  for (int i = 0; i < keys; ++i) script.push_back(helpKey(in.next()));
  const std::string helpFile(reinterpret_cast<const char*>(data) + in.at, size - in.at);

  MemoryFiles files;
  NullDisplay display;
  ScriptedKeys scripted(script);
  scripted.answerExhaustedWith(extendedKey(scan::F2));
  Console con(display, scripted);
  Program program(b, con, files);
  if (!(flags & 4)) files.put(program.v.appPath(b.HelpFileName), helpFile);
  program.help.showHelp(pageCode);
  // Reproducing a finding: the viewer's last screen.
  if (std::getenv("VARNOK_FUZZ_SHOW"))
    std::fprintf(stderr, "%sHelpFound %d, %zu keys left\n", screenText(con.screen()).c_str(), b.HelpFound,
                 scripted.remaining());
  return 0;
}
