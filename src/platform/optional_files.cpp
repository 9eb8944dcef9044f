/*
 * Wraps FileLayer calls so that a FileError becomes an ordinary answer, false or no value; other
 * exceptions still reach the caller.
 */
#include "platform/optional_files.hpp"

namespace varnok {

bool tryRemove(FileLayer& files, const Text& dosPath) {
  try {
    // A file already missing counts as removed.
    if (!files.exists(dosPath)) return true;
    files.remove(dosPath);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

bool isThere(FileLayer& files, const Text& dosPath) {
  try {
    return files.exists(dosPath);
  } catch (const FileError&) {
    return false;
  }
}

std::optional<std::string> readIfReadable(FileLayer& files, const Text& dosPath) {
  try {
    return files.read(dosPath);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace varnok
