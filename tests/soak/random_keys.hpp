// Seeded random key sequences for the designers: every DOS key, printable
// characters and the words the designers understand, so that a short run
// gets past the first entry into the checks behind it. One seed always
// gives the same keys.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/keys.hpp"

namespace varnok::soak {

std::vector<Key> randomKeys(std::uint32_t seed, int maxKeys);

}  // namespace varnok::soak
