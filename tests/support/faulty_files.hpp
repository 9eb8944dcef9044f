// Files in memory whose reads or writes of chosen paths fail, as a disk or
// a share can fail under a run.
#pragma once
#include <optional>
#include <set>
#include <string>

#include "platform/files.hpp"

namespace varnok::testing {

class FaultyFiles : public MemoryFiles {
 public:
  std::optional<std::string> read(const Text& path) override {
    if (failReads_.count(key(path))) throw FileError("cannot read " + path);
    return MemoryFiles::read(path);
  }
  void write(const Text& path, const std::string& bytes) override {
    if (failWrites_.count(key(path))) throw FileError("cannot write " + path);
    MemoryFiles::write(path, bytes);
  }
  void failReading(const Text& path) { failReads_.insert(key(path)); }
  void failWriting(const Text& path) { failWrites_.insert(key(path)); }

 private:
  std::set<std::string> failReads_, failWrites_;
};

}  // namespace varnok::testing
