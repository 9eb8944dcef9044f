// Every harness's entry: an exception the code under test is not meant to
// let out (each harness catches the ones it is) is a finding, and stops the
// run at once with its message, so that it is never mistaken for a refusal
// and libFuzzer records the input.
//   VARNOK_FUZZ_TARGET(data, size) { ...; return 0; }
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>

namespace varnok::fuzzing {

template <class Body>
int guarded(Body&& body) {
  try {
    return body();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "an exception escaped the harness: %s\n", e.what());
  } catch (...) {
    std::fputs("an exception of no standard type escaped the harness\n", stderr);
  }
  __builtin_trap();
}

}  // namespace varnok::fuzzing

#define VARNOK_FUZZ_TARGET(data, size)                                                \
  static int fuzzOneInput(const std::uint8_t* data, std::size_t size);                \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    return varnok::fuzzing::guarded([&] { return fuzzOneInput(data, size); });        \
  }                                                                                   \
  static int fuzzOneInput(const std::uint8_t* data, std::size_t size)
