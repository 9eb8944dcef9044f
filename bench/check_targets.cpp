// check_targets: reads Google Benchmark's JSON reports and fails when a
// figure misses its target or a benchmark reported an error (a check inside
// it that failed). Every figure and its target is printed.
//   check_targets REPORT.json...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// A counter name as the benchmarks report it, with its limit. The limit itself still meets the
// target, whichever way the comparison goes.
struct Target {
  const char* counter;
  double bound;
  bool atLeast;  // else at most
  const char* meaning;
};

// The README's speed targets.
const Target kTargets[] = {
    {"M_keys_per_s", 2.0, true, "million keys per second through a designer, headless"},
    {"start_ratio", 1.5, false, "start to first screen over the floor"},
    {"memory_ratio", 1.17, false, "peak memory over the floor"},
    {"bytes_ratio", 1.0, false, "bytes for one typed character over plain curses"},
    {"report_s", 1.0, false, "seconds for the report of the 2,000-field application"},
    {"idle_wakeups", 0.0, false, "wake-ups of the key wait in 5 idle seconds"},
    {"check_us_per_entry", 5.0, false, "varnok-check --all per procedure entry of 3,200, in us"},
    {"report_3200_s", 1.0, false, "varnok-report of 2,000 fields and 3,200 entries, in s"},
    {"parse_us", 50.0, false, "the demo's ORDERS.json block parsed, in us"},
};

}  // namespace

// Returns 0 when every target is met, 1 when one is missed or a benchmark reported an error, and 2
// for wrong usage or a report that does not parse.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: check_targets REPORT.json...\n";
    return 2;
  }
  bool failed = false;
  // Counted across all the reports together, so a target's figure may come from any one of them.
  std::vector<int> seen(std::size(kTargets), 0);
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i]);
    nlohmann::json report;
    try {
      // A file that cannot be opened ends up here too: parsing its stream throws, and the run
      // stops with 2.
      report = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
      std::cerr << argv[i] << ": not a benchmark report: " << e.what() << "\n";
      return 2;
    }
    for (const nlohmann::json& run : report.value("benchmarks", nlohmann::json::array())) {
      const std::string name = run.value("name", "?");
      // A failed run's counters are not looked at, so its targets stay unseen unless another run
      // gives them.
      if (run.value("error_occurred", false)) {
        std::printf("FAILED %s: %s\n", name.c_str(), run.value("error_message", "").c_str());
        failed = true;
        continue;
      }
      for (size_t t = 0; t < std::size(kTargets); ++t) {
        const Target& target = kTargets[t];
        // One run can carry several targets, as the first-screen benchmark does with start_ratio
        // and memory_ratio.
        if (!run.contains(target.counter)) continue;
        ++seen[t];
        const double figure = run[target.counter].get<double>();
        // The unrounded figure is compared: a bytes_ratio of 1.0004 prints as 1.000 and is still
        // missed.
        const bool met = target.atLeast ? figure >= target.bound : figure <= target.bound;
        std::printf("%-6s %s %s = %.3f (%s, target %s %.2f)\n", met ? "ok" : "MISSED", name.c_str(), target.counter,
                    figure, target.meaning, target.atLeast ? "at least" : "at most", target.bound);
        failed = failed || !met;
      }
    }
  }
  // A figure that no run gave counts as a miss, so a benchmark that was left out or renamed cannot
  // pass unnoticed.
  for (size_t t = 0; t < std::size(kTargets); ++t)
    if (seen[t] == 0) {
      std::printf("MISSED no report gave %s (%s)\n", kTargets[t].counter, kTargets[t].meaning);
      failed = true;
    }
  std::puts(failed ? "bench-check: a target was missed" : "bench-check: every target met");
  return failed ? 1 : 0;
}
