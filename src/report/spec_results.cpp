/*
 * Runs the block's specification check, hands each field's messages to the application's check and
 * keeps the results by field number.
 */
#include "report/spec_results.hpp"

#include "program/application_check.hpp"
#include "program/batch_check.hpp"

namespace varnok {

std::map<int, SpecResult> checkFieldSpecsFor(const SharedBlock& block, FileLayer& files, ApplicationCheck& check) {
  std::map<int, SpecResult> results;
  for (FieldCheck& c : checkBlockSpecs(block, files)) {
    // The messages are passed on before the result is moved away.
    check.addScreenFinding(c.result.diagnostics);
    results[c.field] = std::move(c.result);
  }
  check.checkLookups();
  return results;
}

}  // namespace varnok
