// What a run of VARNOK changed, as the demo's menu reports it. Before it
// starts VARNOK the menu notes the application folder's files and the
// screen's specifications in its own item of the block ("QuintelMenuState",
// which VARNOK carries across unchanged); when the block comes back it
// compares them with what is there now.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/shared_block.hpp"

namespace varnok {

// What the menu notes before a run.
struct RunNotes {
  // File (relative to the folder, '/'-separated) -> size, time and inode.
  std::map<std::string, std::string> files;
  // Per field: its specification text and compiled code.
  std::vector<std::string> specs;
};

// The files under `folder`, without `skip` (the block file the run writes
// anyway), the program folder and the dot-named lock files and temporaries.
std::map<std::string, std::string> folderFiles(const std::filesystem::path& folder, const std::filesystem::path& skip);
// Files that are new, changed or gone, in name order ("gone" ones marked).
std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after);

// Per field 1..FieldCount, its specification and compiled code as one text.
std::vector<std::string> specSignatures(const SharedBlock& b);
// Fields 1..FieldCount that carry a compiled specification.
std::vector<int> compiledFields(const SharedBlock& b);
// Fields whose specification or code differs from the notes.
std::vector<int> changedSpecs(const std::vector<std::string>& before, const SharedBlock& b);

// The notes in the block's menu item, and back. Other members of the item
// are kept.
void storeRunNotes(SharedBlock& b, const RunNotes& notes);
std::optional<RunNotes> runNotes(const SharedBlock& b);

// The lines the menu shows about the run that handed `b` back.
std::vector<std::string> describeRun(const SharedBlock& b, const std::optional<RunNotes>& notes,
                                     const std::map<std::string, std::string>& filesNow);

}  // namespace varnok
