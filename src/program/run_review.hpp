// What the demo's design menu learns from the designers' own checks about a
// block handed back: the screen specifications that fail the check the
// batch checker makes, and the form layout rule that is broken. Nothing is
// written; the block file stays as it is.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/shared_block.hpp"

namespace varnok {

// The fields of the block file's screen whose specification check shows a
// message, in field order. Throws what reading the block file throws.
std::vector<int> fieldsWithSpecErrors(const std::filesystem::path& blockFile);

// The first rule the block's form breaks, as the form designer shows it
// (its number and text on one line, CP437); nothing when the layout holds.
std::optional<Text> brokenLayoutRule(const SharedBlock& b);

}  // namespace varnok
