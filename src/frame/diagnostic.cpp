/*
 * Takes a message's number from its own text and flattens diagnostics into one string.
 */
#include "frame/diagnostic.hpp"

#include <cctype>

namespace varnok {

int messageNumber(const Text& line) {
  size_t at = line.find_first_not_of(' ');
  if (at == Text::npos) return 0;
  int number = 0;
  size_t digits = 0;
  // Digits past the third are counted but not added, so a long run cannot overflow: "103-" gives
  // 103, "1234-" gives 0.
  for (; at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])); ++at, ++digits)
    if (digits < 3) number = number * 10 + (line[at] - '0');
  if (digits == 0 || digits > 3 || at == line.size() || line[at] != '-') return 0;
  return number;
}

Diagnostic designMessage(std::vector<Text> lines, std::string object, std::string place) {
  // Read before lines is moved from below.
  const int number = lines.empty() ? 0 : messageNumber(lines.front());
  return {number, std::move(lines), std::move(object), std::move(place)};
}

Text diagnosticText(const std::vector<Diagnostic>& diagnostics, const Text& separator) {
  Text text;
  for (const Diagnostic& d : diagnostics)
    for (const Text& line : d.lines) {
      const Text t = trim(line);
      if (t.empty()) continue;
      // Tested on the text so far, so skipped blank lines leave no stray separator.
      if (!text.empty()) text += separator;
      text += t;
    }
  return text;
}

}  // namespace varnok
