// Specifications checked per second, headless: a screen whose fields carry
// a mix of every kind (value lists, assignments, calculations, date
// calculations, tallies, a lookup, and a few with errors), checked field by
// field as the attribute editor (EditMode 2) and the list presentation
// (EditMode 0, which also compiles the calculations) run the check.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "frame/format_code.hpp"
#include "frame/varnok.hpp"
#include "platform/console.hpp"
#include "platform/field_view.hpp"
#include "platform/files.hpp"
#include "speclang/spec_checker.hpp"
#include "speclang/spec_presentation.hpp"

namespace {

using namespace varnok;

// One field to set up: its input width, its picture and the specification to be checked. An empty
// format leaves the field without a picture.
struct FieldSetup {
  int width;
  Text format;
  Text spec;
};

// The counts add up to 2 + 1 + 2 + 1 + 2 = 8, the width given to the fields that use this picture.
Text datePicture() {
  return formatPair(2, 'N') + formatPair(1, 'L') + formatPair(2, 'N') + formatPair(1, 'L') + formatPair(2, 'N');
}

// Position matters: the first entry becomes field 1 and the last field 13. The fifth specification
// names #8, and the eighth entry has a date picture too, so add new entries at the end.
std::vector<FieldSetup> mix() {
  return {
      {6, formatPair(6, 'Q'), "COMPUTE #2 * (#3 + 10) - #4 / 2"},
      {6, formatPair(2, 'Q'), "TALLY #1 + #3"},
      {4, formatPair(4, 'N'), "1000/2000/3000/4000-5000"},
      {6, formatPair(6, 'Q'), "   1-  99/ 100- 200/500"},
      {8, datePicture(), "COMPUTE-DATE #8 + 30"},
      {2, formatPair(2, 'A'), "AA-MZ/NA-ZZ/**"},
      {10, "", "ASSIGN 'MM/DD/YY' ON-UPDATE ELSE SKIP"},
      {8, datePicture(), "ASSIGN 'ABC' ON-ADD ELSE 'XYZ'"},
      {6, formatPair(6, 'Q'), "COMPUTE ((#1 + #2) * (#3 - #4)) + '12/31/90'"},
      {5, formatPair(5, 'B'), "ASSIGN A1 B2"},
      {6, formatPair(6, 'Q'), "COMPUTE #1 + #0"},  // message 17
      {3, formatPair(3, 'N'), "12/AB"},            // message 96
      {6, "", "LOOKUP CUSTNO IN FILE CUST COPY NAME, CITY"},
  };
}

class SpecBench {
 public:
  explicit SpecBench(int editMode) : v(b, con, files), spec(v) {
    // The script holds no keys, so a wait for a key during a check gets a space instead of running
    // out.
    keys.answerExhaustedWith(" ");
    b.EditMode = editMode;
    b.DataPrefix = "C:\\SALES\\";
    b.DesignFileName = "C:ORDERS.SCR";
    b.AppDirectory = "SALES\\";
    std::vector<FieldSetup> fields = mix();
    b.FieldCount = static_cast<int>(fields.size());
    // The count is set before the padding, and both come before the loop writes any field's data.
    b.padToMinimumSizes();
    for (int f = 1; f <= b.FieldCount; ++f) {
      // Fields count from 1 and the vector from 0: field 1 takes fields[0].
      const FieldSetup& s = fields[static_cast<size_t>(f - 1)];
      const FieldView field = fieldView(b, f);
      field.row() = f + 1;
      field.column() = 2;
      field.inputLength() = s.width;
      field.labelLength() = 6;
      b.FieldLabel(f) = "FIELD" + std::to_string(f);
      b.FieldFormat(f) = s.format;
      b.FieldSpecs(f) = s.spec;
    }
  }
  void checkAll() {
    // Set back on each pass, so that a pass starts from the same count as the one before and the
    // iterations stay comparable.
    spec.state.CalcCounter = 1;
    for (int f = 1; f <= b.FieldCount; ++f) {
      con.locate(b.PromptRow, b.WorkLeft);
      // This one starts again for each field, while CalcCounter is set only once per pass.
      spec.state.CalcCountStep = 1;
      showSpecMessages(v, f, spec.checkField(f).diagnostics);
    }
  }
  // Members are built in the order declared: con needs display and keys, v needs b, con and files,
  // and spec needs v. Keep that order.
  SharedBlock b;
  MemoryFiles files;
  NullDisplay display;
  ScriptedKeys keys{{}};
  Console con{display, keys};
  Varnok v;
  SpecChecker spec;
};

void checkMix(benchmark::State& state, int editMode) {
  SpecBench run(editMode);
  for (auto _ : state) {
    run.checkAll();
    benchmark::DoNotOptimize(run.b.CalcSlots(1, 1, 1));
  }
  // An item is one field checked, so 1,000 passes over 13 fields count as 13,000 items.
  state.SetItemsProcessed(static_cast<long>(state.iterations()) * run.b.FieldCount);
}

void BM_SpecCheckAttributeEditor(benchmark::State& state) { checkMix(state, 2); }
void BM_SpecCheckListPresentation(benchmark::State& state) { checkMix(state, 0); }

}  // namespace

BENCHMARK(BM_SpecCheckAttributeEditor);
BENCHMARK(BM_SpecCheckListPresentation);
BENCHMARK_MAIN();
