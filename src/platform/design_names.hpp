// The design's ten-character names (data files, screens, views, selection
// tables, administration entries): a two-character drive prefix and an
// eight-character name, blank-padded.
#pragma once
#include "platform/text.hpp"

namespace varnok {

inline constexpr int kDesignNameWidth = 10;

// Names compare by their characters 3-10: the drive prefix is ignored,
// blanks count.
bool sameName(const Text& a, const Text& b);

}  // namespace varnok
