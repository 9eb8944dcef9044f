// fuzz-libraries: varnok_platform
// The block file reader on arbitrary text: it refuses with BlockError or
// yields a block whose written form reads back to the same written form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_guard.hpp"
#include "platform/block_file.hpp"

VARNOK_FUZZ_TARGET(data, size) {
  using namespace varnok;
  std::string text(reinterpret_cast<const char*>(data), size);
  SharedBlock block;
  try {
    block = parseBlock(text);
  } catch (const BlockError&) {
    return 0;
  }
  std::string once = formatBlock(block);
  std::string twice = formatBlock(parseBlock(once));  // a written block must read back
  if (once != twice) std::abort();
  blockDrives(block);  // validated at load: must not throw now
  return 0;
}
