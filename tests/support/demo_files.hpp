// The built demo in memory, for runs that must not touch it: its blocks by
// file name and every other file under it on drive C, by its DOS path.
#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "platform/block_file.hpp"
#include "platform/files.hpp"
#include "platform/shared_block.hpp"
#include "support/temp_files.hpp"

namespace varnok::testing {

struct DemoFiles {
  std::map<std::string, SharedBlock> blocks;
  MemoryFiles files;
};

// SALES/X.DAT is C:\SALES\X.DAT.
inline std::string dosPathOf(const std::filesystem::path& relative) {
  std::string path = "C:\\" + relative.generic_string();
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

inline DemoFiles readDemo(const std::filesystem::path& root) {
  DemoFiles demo;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::filesystem::path relative = entry.path().lexically_relative(root);
    if (relative.extension() == ".json")
      demo.blocks[relative.string()] = parseBlock(readHostFile(entry.path()));
    else
      demo.files.put(dosPathOf(relative), readFile(entry.path()));  // the demo menu's program too
  }
  return demo;
}

}  // namespace varnok::testing
