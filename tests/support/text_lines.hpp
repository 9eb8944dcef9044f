// A program's output or a file's text as its lines.
#pragma once
#include <string>
#include <vector>

namespace varnok::testing {

// The lines of `text`, without their line feeds; a last piece without a
// line feed is a line too.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    out.push_back(text.substr(start, nl - start));
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

}  // namespace varnok::testing
