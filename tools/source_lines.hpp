// The readable sources of the demo's design files: one item per line, its
// fields separated by "|"; empty lines and lines starting with "#" skipped.
#pragma once
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/text.hpp"

namespace tools {

inline std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t bar = line.find('|', start);
    fields.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return fields;
    start = bar + 1;
  }
}

// Calls `take` with the fields and the line number of each item line; false
// when the source cannot be read. `take` returns false to stop.
inline bool forEachSourceLine(const std::string& path,
                              const std::function<bool(const std::vector<std::string>&, int)>& take) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (varnok::trim(line).empty() || line[0] == '#') continue;
    if (!take(splitFields(line), number)) break;
  }
  return true;
}

}  // namespace tools
