#include "platform/design_names.hpp"

namespace varnok {

bool sameName(const Text& a, const Text& b) {
  // Positions 3-10 of each name padded to the name width, compared in place:
  // the entry checks call this for every application file on every key, and
  // building the four padded copies was most of their cost.
  auto at = [](const Text& s, size_t i) { return i < s.size() ? s[i] : ' '; };
  for (size_t i = 2; i < static_cast<size_t>(kDesignNameWidth); ++i)
    if (at(a, i) != at(b, i)) return false;
  return true;
}

}  // namespace varnok
