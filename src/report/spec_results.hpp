// The specification check of every field of a screen, as the report needs
// it: each checked field's result (its messages, or the statement it was
// compiled to), the failures also findings of the application's check.
#pragma once
#include <map>

#include "platform/files.hpp"
#include "platform/shared_block.hpp"
#include "speclang/spec_checker.hpp"

namespace varnok {

class ApplicationCheck;

// Checks every field's specification as `varnok-check --all` does, each
// failure a finding of `check`, then every LOOKUP; returns what each
// field's check gave.
std::map<int, SpecResult> checkFieldSpecsFor(const SharedBlock& block, FileLayer& files, ApplicationCheck& check);

}  // namespace varnok
