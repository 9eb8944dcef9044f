// fuzz-libraries: varnok_core varnok_testsupport
// Whole runs of every designer on a demo block whose integer items the
// input sets to values at and past the edges of what the design knows
// (see fuzz_edges.hpp). The block goes through the block file and its
// check as a program reads it; a block the check refuses is fine, and one
// it accepts must run: any exception but the keys running out (an index
// error, an internal error), a crash or a hang is a finding.
//
// Input: the edge block's bytes, then one byte per key.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_edges.hpp"
#include "fuzz_guard.hpp"
#include "fuzz_input.hpp"
#include "fuzz_run.hpp"
#include "platform/block_file.hpp"
#include "platform/block_requirements.hpp"

VARNOK_FUZZ_TARGET(data, size) {
  varnok::fuzzing::FuzzBytes in{data, size};
  varnok::SharedBlock b = varnok::fuzzing::edgeBlock(in).block;
  // Through the file and its check, as every program takes a block.
  try {
    b = varnok::parseDesignBlock(varnok::formatBlock(b));
  } catch (const varnok::BlockError&) {
    return 0;
  }
  std::vector<varnok::Key> script;
  while (in.at < in.size && script.size() < 200) script.push_back(varnok::fuzzing::designerKey(in.next()));
  varnok::MemoryFiles files = varnok::fuzzing::demo().files;
  varnok::fuzzing::runSession(b, files, script);
  return 0;
}
