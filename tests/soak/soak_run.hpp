// One random-key run of a design function on a fresh copy of the demo, on
// the real file layer, and what it must not do: end other than by a
// hand-over whose block reads back or by running out of keys, take longer
// than a run can, or leave a demo file that its designer could not have
// written.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.hpp"
#include "platform/shared_block.hpp"

namespace varnok::soak {

// A design file a designer may write or remove, with its designer's own
// reader: true when the reader takes the bytes as the designer writes them.
struct OwnFile {
  const char* path;  // under the demo folder, '/' separated
  bool (*readsBack)(const std::string& bytes, const SharedBlock& block);
};

struct Design {
  const char* block;  // the demo's block file for the design function
  std::vector<OwnFile> own;
};

// The four design functions on the demo.
const std::vector<Design>& demoDesigns();

// Every file under `folder` by its '/' separated path relative to it.
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshotOf(const std::filesystem::path& folder);

// What is wrong with the demo's files after a run: nothing, or the first
// file changed, added or removed that is not the designer's own, or an own
// file its reader refuses.
std::optional<std::string> fileFault(const Design& design, const SharedBlock& block, const Snapshot& before,
                                     const Snapshot& after);

struct RunResult {
  bool handedOver = false;
  std::optional<std::string> fault;  // set when the run failed
};

// Runs the seed's keys (at most maxKeys) into the design on a copy of the
// demo in `work`, which is emptied first. A run that has not ended after
// `hang` is reported with its seed and the process ends.
RunResult soakRun(const Design& design, std::uint32_t seed, int maxKeys, const std::filesystem::path& demo,
                  const std::filesystem::path& work, std::chrono::seconds hang);
// The same with the keys given, which `label` names in a failure. The copy
// of the demo stays in `work`/demo, the block handed back in `work`/out.json.
RunResult soakRun(const Design& design, const std::vector<Key>& keys, const std::string& label,
                  const std::filesystem::path& demo, const std::filesystem::path& work, std::chrono::seconds hang);

}  // namespace varnok::soak
