// The fuzz input read byte by byte; past its end every byte reads as 0, so
// a harness never has to ask how much is left.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/keys.hpp"

namespace varnok::fuzzing {

struct FuzzBytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  int next() { return at < size ? data[at++] : 0; }
};

// A key from one input byte: one of `plain`'s characters, one of the
// extended keys by scan code, Enter or Backspace.
inline Key keyOfByte(int b, std::string_view plain, std::span<const int> extended) {
  const int nPlain = static_cast<int>(plain.size());
  const int nExtended = static_cast<int>(extended.size());
  b %= nPlain + nExtended + 2;
  if (b < nPlain) return plainKey(static_cast<unsigned char>(plain[b]));
  if (b < nPlain + nExtended) return extendedKey(extended[b - nPlain]);
  return plainKey(b == nPlain + nExtended ? 13 : 8);  // Enter, Backspace
}

}  // namespace varnok::fuzzing
