#include "frame/diagnostic.hpp"

#include <cctype>

namespace varnok {

int messageNumber(const Text& line) {
  const Text t = trimLeft(line);
  size_t digits = 0;
  while (digits < t.size() && std::isdigit(static_cast<unsigned char>(t[digits]))) ++digits;
  if (digits == 0 || digits > 3 || digits == t.size() || t[digits] != '-') return 0;
  return std::stoi(t.substr(0, digits));
}

Diagnostic designMessage(std::vector<Text> lines, std::string object, std::string place) {
  const int number = lines.empty() ? 0 : messageNumber(lines.front());
  return {number, std::move(lines), std::move(object), std::move(place)};
}

Text diagnosticText(const std::vector<Diagnostic>& diagnostics, const Text& separator) {
  Text text;
  for (const Diagnostic& d : diagnostics)
    for (const Text& line : d.lines) {
      const Text t = trim(line);
      if (t.empty()) continue;
      if (!text.empty()) text += separator;
      text += t;
    }
  return text;
}

}  // namespace varnok
