// fuzz-libraries: varnok_speclang
// The specification check on arbitrary screens and texts: a few fields with
// lengths, pictures and specifications from the input, the calculation
// limits from the input, every field checked in the list presentation
// (EditMode 0) and in the attribute editor's (EditMode 2). Every wait for a
// key is answered by a blank. Nothing may escape: an IndexError from the
// tables is a finding like any crash.
//
// Input: 8 header bytes (field count, statement/group/slot limits, flags,
// counter and step), 2 bytes per field (length, picture), then one
// specification per line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/format_code.hpp"
#include "frame/varnok.hpp"
#include "fuzz_guard.hpp"
#include "fuzz_input.hpp"
#include "platform/console.hpp"
#include "platform/field_view.hpp"
#include "platform/files.hpp"
#include "speclang/spec_checker.hpp"
#include "speclang/spec_presentation.hpp"
#include "support/standard_block.hpp"

namespace {

using namespace varnok;

using Bytes = fuzzing::FuzzBytes;

Text picture(int choice, int width) {
  int w = width > 0 ? width : 1;
  switch (choice % 16) {
    case 0:
      return "";
    case 1:
      return formatPair(w, 'Q');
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
      return formatPair(w, 'L');
    case 10:
      return formatPair(w, '*');
    case 11:
      return formatPair(1, 'N') + formatPair(w, 'A');
    case 12:
      return formatPair(w, 'I') + formatPair(3, 'N');
    case 13:
      return "%";  // odd length
    case 14:
      return chr(20) + "N" + chr(250) + "A";  // counts out of range
    default:
      return formatPair(w / 2 + 1, 'N');  // shorter than the field
  }
}

void runChecks(const SharedBlock& original, int editMode, int counter, int step) {
  SharedBlock b = original;
  b.EditMode = editMode;
  MemoryFiles files;
  files.put("C:\\SALES\\SCREEN.ADM", std::string(80, 'C'));
  files.put("C:\\SALES\\CUST.CTL", "1,0,0,0,5,0\r\n");
  NullDisplay display;
  ScriptedKeys keys{{}};
  keys.answerExhaustedWith(" ");
  Console con(display, keys);
  Varnok v(b, con, files);
  SpecChecker spec(v);
  spec.state.CalcCounter = counter;
  // The caller checks the fields its tables hold.
  for (int f = 1; f <= std::min(b.FieldCount, b.FieldSpecCode.sizeC()); ++f) {
    con.locate(b.PromptRow, b.WorkLeft);
    spec.state.CalcCountStep = step;
    showSpecMessages(v, f, spec.checkField(f).diagnostics);
  }
}

}  // namespace

VARNOK_FUZZ_TARGET(data, size) {
  Bytes in{data, size};
  SharedBlock b = testing::standardBlock();
  b.DataPrefix = "C:\\SALES\\";

  int fields = in.next() % 6 + 1;
  b.MaxCalcStatements = in.next() % 40 - 2;
  b.MaxCalcGroups = in.next() % 16 - 2;
  b.CalcSlotLimit = in.next() % 60 - 2;
  int flags = in.next();
  int counter = in.next() % 48 - 4;
  int step = in.next() % 3 - 1;
  int operators = in.next();
  b.HideHidden = flags & 1;
  b.FieldCount = fields;
  b.LookupMax = (flags >> 4) % 12;
  if (operators & 1) b.CalcOperators = "+-" + Text(1, static_cast<char>(operators >> 1)) + "/(#'";
  b.padToMinimumSizes();
  b.FeatureLevels(1) = (flags >> 1) & 1;
  // Limits above what the block's tables were sized for, as a block whose
  // limits the loader had to cap would have them.
  if (flags & 4) {
    b.MaxCalcStatements += 2000;
    b.MaxCalcGroups += 20;
    b.CalcSlotLimit += 200;
  }
  if (flags & 8) b.FieldCount += 3;  // more fields claimed than the tables hold

  for (int f = 1; f <= fields; ++f) {
    int length = in.next();
    int choice = in.next();
    int width = length < 200 ? length % 24 : length - 256;  // a few broken lengths
    const FieldView field = fieldView(b, f);
    field.row() = f + 2;
    field.column() = 2;
    field.inputLength() = width;
    field.labelLength() = 6;
    b.FieldLabel(f) = "FIELD" + std::to_string(f);
    b.FieldFormat(f) = picture(choice, width);
  }
  std::string rest(reinterpret_cast<const char*>(data) + in.at, size - in.at);
  std::size_t start = 0;
  for (int f = 1; f <= fields && start <= rest.size(); ++f) {
    std::size_t nl = rest.find('\n', start);
    if (nl == std::string::npos) nl = rest.size();
    b.FieldSpecs(f) = rest.substr(start, std::min<std::size_t>(nl - start, 120));
    start = nl + 1;
  }
  runChecks(b, 0, counter, step);
  runChecks(b, 2, counter, step);
  return 0;
}
