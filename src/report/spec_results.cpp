/*
 * Checks a program's field specifications, handing each result's diagnostics to the application
 * check before the result is moved into the map, and checks lookups last.
 */
#include "report/spec_results.hpp"

#include "program/application_check.hpp"
#include "program/batch_check.hpp"

namespace varnok {

std::map<int, SpecResult> checkFieldSpecsFor(Program& program, ApplicationCheck& check) {
  std::map<int, SpecResult> results;
  for (FieldCheck& c : checkAllFieldSpecs(program)) {
    check.addScreenFinding(c.result.diagnostics);
    results[c.field] = std::move(c.result);
  }
  check.checkLookups();
  return results;
}

}  // namespace varnok
