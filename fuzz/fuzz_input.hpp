// The fuzz input read byte by byte; past its end every byte reads as 0, so
// a harness never has to ask how much is left.
#pragma once
#include <cstddef>
#include <cstdint>

namespace varnok::fuzzing {

struct FuzzBytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  int next() { return at < size ? data[at++] : 0; }
};

}  // namespace varnok::fuzzing
