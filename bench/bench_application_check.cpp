// varnok-check --all on a generated application: a screen of 2,000 fields
// (a value list, a calculation or an assignment each, some of them wrong),
// a relation file of 8 lines with a duplicate, a procedure of 100 entries
// (every tenth with a view SCREEN.ADM does not know) and a form of 60 lines
// with misplaced TOTAL fields. Reported: findings per second and the peak
// resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "frame/format_code.hpp"
#include "platform/admin_file.hpp"
#include "platform/console.hpp"
#include "platform/field_view.hpp"
#include "platform/files.hpp"
#include "procedures/procedure_file.hpp"
#include "program/application_check.hpp"
#include "program/batch_check.hpp"
#include "program/program.hpp"
#include "relations/relation_file.hpp"

namespace {

using namespace varnok;

constexpr int kFields = 2000, kRelationLines = 8, kEntries = 100, kFormLines = 60;

SharedBlock application(MemoryFiles& files) {
  SharedBlock b;
  b.DataPrefix = "C:\\";
  b.DesignFileName = "C:MONTHLY.PRC";
  b.ControlFileName = "C:ORDERS.CTL";
  b.FormScreenName = "C:ORDERS.FRM";
  b.MaxProcedureReports = kEntries;
  b.FieldCount = kFields;
  b.AppFileCount = 9;
  b.padToMinimumSizes();
  const Text specs[] = {"1/2/3/4-9", "COMPUTE #1 + 10", "ASSIGN 'AB' ON-ADD ", "ZZ-AA"};
  for (int f = 1; f <= kFields; ++f) {
    const FieldView field = fieldView(b, f);
    field.row() = f <= kFormLines ? f : kFormLines;
    field.column() = 1;
    field.inputLength() = f <= kFormLines ? 6 : 0;  // the form's items have input areas
    field.sectionCode() = f % 7 == 0 ? 3 : 2;       // TOTAL fields inside the COLUMN rows
    b.FieldLabel(f) = "F" + std::to_string(f);
    b.FieldFormat(f) = formatPair(6, 'Q');
    b.FieldSpecs(f) = specs[f % 4];
  }
  for (int k = 1; k <= b.AppFileCount; ++k) {
    b.AppFileName(k) = "C:FILE" + std::to_string(k);
    b.AppAccessName(k) = "C:KEY" + std::to_string(k);
  }
  // Line k relates the chain so far to file k + 1; line 8 names file 1 twice.
  for (int k = 1; k <= kRelationLines; ++k) {
    for (int j = 9 - k; j <= 8; ++j) b.RelationMatrix(j, k) = j - (8 - k);
    b.RelationMatrix(9, k) = k + 1;
    b.RelationMatrix(10, k) = 2;
  }
  b.RelationMatrix(2, 8) = 1;
  b.RelationCount = kRelationLines;
  files.put("C:ORDERS.CTR", writeRelationLines({}, 2 * b.RelationRecordWords, b));
  AdminRecord screen;
  screen.EntryName = screen.SecondName = "C:ORDERS";
  screen.EntryType = "DB";
  files.put("C:SCREEN.ADM", screen.toBytes());
  std::vector<ProcedureEntry> entries(kEntries);
  for (int n = 0; n < kEntries; ++n) {
    entries[static_cast<size_t>(n)].ViewName = n % 10 ? "C:ORDERS  " : "C:GONE    ";
    entries[static_cast<size_t>(n)].OutputOption = "P     ";
  }
  writeProcedureFile(files, "C:MONTHLY.PRC", entries);
  return b;
}

long peakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

void BM_CheckAll(benchmark::State& state) {
  MemoryFiles files;
  const SharedBlock original = application(files);
  long found = 0;
  for (auto _ : state) {
    ReadOnceFiles once(files);
    ApplicationCheck check(original, once);
    for (const FieldCheck& c : checkBlockSpecs(original, once)) check.addScreenFinding(c.result.diagnostics);
    check.checkRelations();
    check.checkProcedure();
    check.checkForm();
    found += static_cast<long>(check.findings.size());
    benchmark::DoNotOptimize(check.findings.data());
  }
  state.counters["findings_per_second"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kIsRate);
  state.counters["peak_rss_kb"] = static_cast<double>(peakKilobytes());
}
BENCHMARK(BM_CheckAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
