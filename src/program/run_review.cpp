#include "program/run_review.hpp"

#include "forms/layout_check.hpp"
#include "platform/console.hpp"
#include "program/batch_check.hpp"
#include "program/block_run.hpp"

namespace varnok {

std::vector<int> fieldsWithSpecErrors(const std::filesystem::path& blockFile) {
  BlockRun run(blockFile);
  NullDisplay display;
  ScriptedKeys keys({});
  keys.answerExhaustedWith(" ");
  std::vector<int> fields;
  run.runWith(display, keys, [&](Program& p) {
    for (const FieldCheck& c : checkAllFieldSpecs(p))
      if (!c.result.accepted()) fields.push_back(c.field);
  });
  return fields;
}

std::optional<Text> brokenLayoutRule(const SharedBlock& b) {
  // The check joins lines into the column block as it goes: it runs on a
  // copy, so the block stays as it came back.
  SharedBlock form = b;
  LayoutCheck check;
  check.run(form);
  if (check.findings.empty()) return std::nullopt;
  Text rule;
  for (const Text& line : layoutMessage(form, check.findings.front()).lines) rule += line;
  return rule;
}

}  // namespace varnok
