#include "platform/block_ranges.hpp"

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
    Range{"HintRow", 1, kScreenRows}, Range{"BottomRow", 1, kScreenRows}, Range{"DesignIndex", 1, 10},
    // Room for the work area's least width (below) right of it.
    Range{"WorkLeft", 1, kScreenColumns / 2}, Range{"FieldCount", 0, block_items::kMaxFields},
    // Not MaxProcedureReports: the procedure designer refuses a table that
    // does not fit on its screen itself, and the checker and the report read
    // procedures of any length with it.
};

std::optional<Range> rangeOf(const SharedBlock& b, std::string_view name) {
  // The work area runs from WorkLeft to the screen's right edge at most;
  // the note pad's lines run from WorkLeft + 1 to column WorkWidth, so that
  // column lies right of WorkLeft.
  if (name == "WorkWidth") return Range{"WorkWidth", b.WorkLeft + 1, kScreenColumns + 1 - b.WorkLeft};
  // The frame spans columns 1 to ScreenWidth, around the work area.
  if (name == "ScreenWidth") return Range{"ScreenWidth", b.WorkLeft + b.WorkWidth - 1, kScreenColumns};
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
