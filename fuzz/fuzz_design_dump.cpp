// fuzz-libraries: varnok_program
// The dump text reader over arbitrary text: it gives bytes or a DumpError,
// nothing else. And the input taken as a design file of each kind: its dump
// loads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_guard.hpp"
#include "program/design_dump.hpp"

VARNOK_FUZZ_TARGET(data, size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  try {
    (void)varnok::loadDesignDump(input);
  } catch (const varnok::DumpError&) {
  }
  using K = varnok::DumpKind;
  for (K kind : {K::Help, K::Admin, K::Relations, K::Selection, K::ScreenDefinition, K::Procedure}) {
    const int length = kind == K::Help ? 40 : varnok::dumpRecordLength(kind, nullptr);
    if (varnok::loadDesignDump(varnok::dumpDesignFile(kind, length, input, nullptr)) != input) std::abort();
  }
  return 0;
}
