// The batch check of a screen's specifications: every field with an input
// area, in order, checked as the list presentation checks them (EditMode 0,
// statements numbered from 1 by 1). The check draws nothing; each field's
// result comes back as a value.
//
// For a report or the demo's design menu, without a screen:
//
//   std::vector<FieldCheck> checked = checkBlockSpecs(block, files);
//   for (const FieldCheck& c : checked)
//     c.field, c.result.diagnostics (empty: accepted), c.result.statement
//
// varnok-check's default mode shows each result with SpecMessageList as it
// comes (onChecked); its findings mode keeps them.
#pragma once
#include <functional>
#include <vector>

#include "platform/files.hpp"
#include "platform/shared_block.hpp"
#include "program/application_check.hpp"
#include "program/program.hpp"
#include "speclang/spec_checker.hpp"

namespace varnok {

// The check of one field with an input area.
struct FieldCheck {
  int field = 0;
  SpecResult result;
};

// Checks every field with an input area, in order, in EditMode 0 (the
// block's own EditMode and prefixes are not touched); the compiled
// statements, FieldSpecCode and any rewritten specifications stay in the
// program's block. `onChecked` hears each field's
// check right after it, before the next field is checked.
std::vector<FieldCheck> checkAllFieldSpecs(Program& program,
                                           const std::function<void(const FieldCheck&)>& onChecked = {});

// The same, each field's messages shown in the list presentation right
// after its check (varnok-check's screens); true when any field had one.
bool listAllFieldSpecs(Program& program);

// The same on a copy of `block`, with its files, on no screen: the block
// itself is not changed.
std::vector<FieldCheck> checkBlockSpecs(const SharedBlock& block, FileLayer& files);

// The findings of the checks of `parts`, as varnok-check's findings mode
// gives them: each file read once through `files`, none written. A file a
// check cannot read at all throws UnreadableInput or FileError.
std::vector<Finding> checkApplicationParts(const SharedBlock& block, FileLayer& files, CheckedParts parts);

// True when any field's check has a message.
bool anyMessage(const std::vector<FieldCheck>& checked);

}  // namespace varnok
