// File operations for the places where a missing or unreachable file is a
// normal answer rather than a fault: a leftover that may or may not be
// there, a file whose absence the caller reports in its own words.
#pragma once
#include <optional>
#include <string>

#include "platform/files.hpp"
#include "platform/text.hpp"

namespace varnok {

// Removes the file when it is there. False when it is still there or could
// not be reached (held open, read-only, a path no DOS name can have): the
// callers' next save replaces the file or leaves it unread.
bool tryRemove(FileLayer& files, const Text& dosPath);

// Whether the file is there; a path no DOS name can have names no file.
bool isThere(FileLayer& files, const Text& dosPath);

// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> readIfReadable(FileLayer& files, const Text& dosPath);

}  // namespace varnok
