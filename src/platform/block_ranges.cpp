#include "platform/block_ranges.hpp"

#include <algorithm>
#include <array>

#include "platform/block_items.hpp"

namespace varnok {

namespace {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

struct Range {
  const char* name;
  int lo, hi;
};

// Ranges that depend on no other item.
constexpr std::array kRanges = {
    Range{"PromptRow", 1, kScreenRows - 3},  // the prompt and the three rows below it
    Range{"HintRow", 1, kScreenRows},
    Range{"BottomRow", 1, kScreenRows},
    Range{"DesignIndex", 1, 10},
    Range{"WorkLeft", 1, kScreenColumns},
    Range{"FieldCount", 0, block_items::kMaxFields},
    // The procedure designer keeps its working entry in slot
    // MaxProcedureReports + 2 of lists of seven.
    Range{"MaxProcedureReports", 0, 5},
};

std::optional<Range> rangeOf(const SharedBlock& b, std::string_view name) {
  // The work area runs from WorkLeft to the screen's right edge at most.
  if (name == "WorkWidth") return Range{"WorkWidth", 1, std::max(1, kScreenColumns + 1 - b.WorkLeft)};
  for (const Range& r : kRanges)
    if (name == r.name) return r;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> rangeRefusal(const SharedBlock& b, std::string_view name, int value) {
  const std::optional<Range> range = rangeOf(b, name);
  if (!range) return std::nullopt;
  if (value >= range->lo && value <= range->hi) return std::nullopt;
  return std::string(name) + ": " + std::to_string(value) + " is outside its allowed range " +
         std::to_string(range->lo) + ".." + std::to_string(range->hi);
}

}  // namespace varnok
