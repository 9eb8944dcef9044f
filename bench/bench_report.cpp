// varnok-report on a generated application, as a ratio to varnok-check
// --all on the same blocks: a screen of 2,000 fields (a value list, a
// calculation or an assignment each), a relation file of 8 lines,
// procedures of 100 entries in all (or as many as asked) and a form of 60
// lines, each a block of its own. The entries are procedures of 5, the
// demo's MaxProcedureReports. Both programs run as the user runs them; reported: the
// report's seconds, the checks' seconds and their ratio.
//
// With 3,200 entries (640 procedures): the application check of every
// procedure, in one process over the blocks read beforehand, per entry
// (check_us_per_entry, the processor time of the fastest pass, at most
// 5 us), and the
// report of the whole
// application (report_3200_s, below 1 s).
#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "frame/format_code.hpp"
#include "platform/admin_file.hpp"
#include "platform/block_file.hpp"
#include "platform/files.hpp"
#include "procedures/procedure_file.hpp"
#include "program/application_check.hpp"
#include "program/block_run.hpp"
#include "relations/relation_file.hpp"
#include "support/temp_files.hpp"

namespace {

using namespace varnok;
namespace fs = std::filesystem;

constexpr int kFields = 2000, kRelationLines = 8, kEntries = 100, kFormLines = 60;
constexpr int kManyEntries = 3200, kEntriesPerProcedure = 5;

// Each caller gets its own block and raises the counts it needs. It then pads again before writing
// its numbered entries, and that order has to be kept.
SharedBlock common() {
  SharedBlock b;
  b.DataPrefix = "C:\\";
  b.ProgramPrefix = "C:\\GEN\\";
  b.AppCode = "BIG";
  b.AppDirectory = "APP\\";
  // Eight names of five characters run together; the blanks after BLUE, CYAN and RED keep the
  // later names in their places.
  b.ColorNames = "BLACKBLUE GREENCYAN RED  MAGENBROWNWHITE";
  b.padToMinimumSizes();
  return b;
}

// The application's blocks and files under `dir`; returns the blocks.
std::vector<fs::path> writeApplication(const fs::path& dir, int entryCount = kEntries) {
  fs::create_directories(dir / "APP");
  std::vector<fs::path> blocks;
  auto put = [&](const char* name, const SharedBlock& b) {
    blocks.push_back(dir / name);
    writeHostFileAtomically(blocks.back(), formatBlock(b));
  };

  SharedBlock screen = common();
  screen.DesignFunction = 1;
  screen.DesignFileName = "C:ORDERS.SCR";
  screen.FieldCount = kFields;
  screen.padToMinimumSizes();
  const Text specs[] = {"1/2/3/4-9", "COMPUTE #1 + 10", "ASSIGN 'AB' ON-ADD ", "11-99"};
  for (int f = 1; f <= kFields; ++f) {
    screen.FieldTable(1, f) = 2 + (f - 1) % 18;
    screen.FieldTable(2, f) = 2 + (f - 1) / 18 % 8 * 9;
    screen.FieldTable(3, f) = 4;
    screen.FieldTable(4, f) = 3;
    screen.FieldTable(6, f) = 2;
    screen.FieldTable(7, f) = 1;
    screen.FieldTable(8, f) = 8;
    screen.FieldTable(9, f) = 1;
    screen.FieldLabel(f) = "F" + std::to_string(f % 100) + ":";
    screen.FieldFormat(f) = formatPair(4, 'Q');
    screen.FieldSpecs(f) = specs[f % 4];
  }
  put("SCREEN.json", screen);

  SharedBlock relations = common();
  relations.DesignFunction = 6;
  relations.DesignFileName = "C:ORDERS.REL";
  relations.ControlFileName = "C:ORDERS.CTL";
  relations.AppFileCount = 9;
  relations.padToMinimumSizes();
  for (int k = 1; k <= relations.AppFileCount; ++k) {
    relations.AppFileName(k) = "C:FILE" + std::to_string(k);
    relations.AppAccessName(k) = "C:KEY" + std::to_string(k);
  }
  for (int k = 1; k <= kRelationLines; ++k) {
    for (int j = 9 - k; j <= 8; ++j) relations.RelationMatrix(j, k) = j - (8 - k);
    relations.RelationMatrix(9, k) = k + 1;
    relations.RelationMatrix(10, k) = 1 + k % 7;
  }
  relations.RelationCount = kRelationLines;
  writeHostFileAtomically(dir / "APP/ORDERS.CTR", writeRelationLines({}, 2 * relations.RelationRecordWords, relations));
  relations.RelationMatrix.fill(0);
  relations.RelationCount = 0;
  put("RELATIONS.json", relations);

  AdminRecord record;
  record.EntryName = record.SecondName = "C:ORDERS";
  record.OwnerCode = "BIG ";
  record.EntryType = "DB";
  writeHostFileAtomically(dir / "APP/SCREEN.ADM", record.toBytes());
  HostFiles files(dir, {});
  for (int first = 1, n = 1; first <= entryCount; first += kEntriesPerProcedure, ++n) {
    const std::string name = "P" + std::string(4 - std::to_string(n).size(), '0') + std::to_string(n);
    SharedBlock procedure = common();
    procedure.DesignFunction = 7;
    procedure.DesignFileName = "C:" + name + ".PRC";
    procedure.MaxProcedureReports = kEntriesPerProcedure;
    procedure.DesignExists = 1;
    procedure.padToMinimumSizes();
    std::vector<ProcedureEntry> entries(static_cast<size_t>(std::min(kEntriesPerProcedure, entryCount - first + 1)));
    for (ProcedureEntry& e : entries) {
      e.ViewName = "C:ORDERS  ";
      e.OutputOption = "P     ";
    }
    writeProcedureFile(files, "C:\\APP\\" + name + ".PRC", entries);
    put((name + ".json").c_str(), procedure);
  }

  SharedBlock form = common();
  form.DesignFunction = 4;
  form.DesignFileName = "C:INVOICE.FRM";
  form.FormScreenName = "C:ORDERS.SCR";
  form.FormPages = 3;  // 3 pages of PromptRow - 2 = 20 rows
  form.FieldCount = kFormLines;
  form.padToMinimumSizes();
  for (int f = 1; f <= kFormLines; ++f) {
    form.FieldTable(1, f) = f;
    form.FieldTable(2, f) = 1 + f % 4 * 30;
    form.FieldTable(3, f) = f % 3 ? 8 : 0;
    form.FieldTable(6, f) = 1;
    form.FieldTable(7, f) = f <= 10 ? 1 : f <= 50 ? 2 : 3;
    form.FieldLabel(f) = "ITEM " + std::to_string(f) + ":";
  }
  put("INVOICE.json", form);
  return blocks;
}

// The processor time this process has used.
double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs the command through the shell and waits for it, so the time includes starting the shell and
// the program as well as the work itself.
double seconds(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const auto end = std::chrono::steady_clock::now();
  // 0 or 1: the programs found something or nothing; anything else is a
  // failure the figure must not hide.
  if (status == -1 || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 1)) std::abort();
  return std::chrono::duration<double>(end - start).count();
}

void BM_ReportAgainstCheckAll(benchmark::State& state) {
  varnok::testing::TempDir dir;
  const std::vector<fs::path> blocks = writeApplication(dir.path());
  const std::string bin = VARNOK_BINARY_DIR;
  std::string report = bin + "/varnok-report --out '" + (dir.path() / "report").string() + "'";
  std::vector<std::string> checks;
  for (const fs::path& b : blocks) {
    report += " '" + b.string() + "'";
    checks.push_back(bin + "/varnok-check --all '" + b.string() + "' >/dev/null");
  }
  report += " 2>/dev/null";
  double reportSeconds = 0, checkSeconds = 0;
  for (auto _ : state) {
    const double r = seconds(report);
    double c = 0;
    for (const std::string& check : checks) c += seconds(check);
    reportSeconds += r;
    checkSeconds += c;
    state.SetIterationTime(r);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["report_s"] = reportSeconds / n;
  state.counters["check_all_s"] = checkSeconds / n;
  state.counters["report_per_check"] = reportSeconds / checkSeconds;
  // What the report held, so that the figure is the whole application's.
  const std::string page = varnok::testing::readFile(dir.path() / "report" / "BIG.html");
  auto rows = [&](const std::string& id) {
    double found = 0;
    for (size_t p = page.find(id); p != std::string::npos; p = page.find(id, p + 1)) ++found;
    return found;
  };
  state.counters["fields"] = rows("<tr id=\"screen-ORDERS-field-");
  state.counters["relation_lines"] = rows("<tr id=\"relations-C_ORDERS_CTR-line-");
  state.counters["entries"] = rows("<tr id=\"procedure-P");
  state.counters["form_items"] = rows("<tr id=\"form-INVOICE-item-");
}
BENCHMARK(BM_ReportAgainstCheckAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The application check of every procedure of 3,200 entries in one process
// (the blocks read beforehand, the files through one reader, as the report
// reads them), per entry; and the report of every block, as a user runs it.
void BM_ManyEntries(benchmark::State& state) {
  varnok::testing::TempDir dir;
  const std::vector<fs::path> blocks = writeApplication(dir.path(), kManyEntries);
  std::vector<std::unique_ptr<BlockRun>> procedures;
  for (const fs::path& b : blocks)
    if (b.filename().string().front() == 'P') procedures.push_back(std::make_unique<BlockRun>(b));
  const std::string bin = VARNOK_BINARY_DIR;
  std::string report = bin + "/varnok-report --out '" + (dir.path() / "report").string() + "'";
  for (const fs::path& b : blocks) report += " '" + b.string() + "'";
  report += " 2>/dev/null";
  // The check's cost is the processor time of its fastest pass: the wall
  // clock of a shared machine also counts the other programs running.
  double checkSeconds = 1e9, reportSeconds = 0;
  long findings = 0;
  for (auto _ : state) {
    const double start = processSeconds();
    HostReads reads;
    for (const std::unique_ptr<BlockRun>& run : procedures) {
      ReadOnceFiles files(run->files(), reads);
      ApplicationCheck check(run->block(), files);
      check.checkProcedure();
      findings += static_cast<long>(check.findings.size());
    }
    const double c = processSeconds() - start;
    checkSeconds = std::min(checkSeconds, c);
    reportSeconds += seconds(report);
    state.SetIterationTime(c);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["check_us_per_entry"] = checkSeconds / kManyEntries * 1e6;
  state.counters["report_3200_s"] = reportSeconds / n;
  if (findings != 0) state.SkipWithError("the generated procedures are not clean");
  const std::string page = varnok::testing::readFile(dir.path() / "report" / "BIG.html");
  double entries = 0;
  for (size_t p = page.find("<tr id=\"procedure-P"); p != std::string::npos;
       p = page.find("<tr id=\"procedure-P", p + 1))
    ++entries;
  if (entries != kManyEntries) state.SkipWithError("the report does not hold every entry");
}
BENCHMARK(BM_ManyEntries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
