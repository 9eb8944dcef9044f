/*
 * Reduces two checks to short answers: the fields of a block file whose specification was not
 * accepted, and the first layout finding of a block as one text.
 */
#include "program/run_review.hpp"

#include "forms/layout_check.hpp"
#include "platform/console.hpp"
#include "program/application_check.hpp"
#include "program/batch_check.hpp"
#include "program/block_run.hpp"

namespace varnok {

std::vector<int> fieldsWithSpecErrors(const std::filesystem::path& blockFile) {
  BlockRun run(blockFile);
  requireUsableFor(run.block(), {.screen = true});
  ReadOnceFiles files(run.files());
  std::vector<int> fields;
  for (const FieldCheck& c : checkBlockSpecs(run.block(), files))
    if (!c.result.accepted()) fields.push_back(c.field);
  return fields;
}

std::optional<Text> brokenLayoutRule(const SharedBlock& b) {
  LayoutCheck check;
  check.run(b);
  if (check.findings.empty()) return std::nullopt;
  Text rule;
  // The lines are joined with nothing between them, so a separating blank has to be part of the
  // message itself.
  for (const Text& line : layoutMessage(b, check.findings.front()).lines) rule += line;
  return rule;
}

}  // namespace varnok
