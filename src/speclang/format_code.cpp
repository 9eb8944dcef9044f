#include "speclang/format_code.hpp"

namespace varnok {

bool isQuantityLetter(const SharedBlock& b, char c) {
  return b.QuantityLetters.find(c) != Text::npos;
}

Text formatPair(int count, char letter) { return chr(count + 35) + Text(1, letter); }

Text expandFormat(const SharedBlock& b, int f, int n) {
  const Text& code = b.FieldFormat(f);
  Text out;
  for (int i = 1; i + 1 <= n && i + 1 <= static_cast<int>(code.size()); i += 2) {
    char letter = code[static_cast<size_t>(i)];
    int run = isQuantityLetter(b, letter) ? b.FieldTable(3, f) : codeAt(code, i) - 35;
    // A run may not reach past the 80 positions the expansion starts from.
    for (int r = 0; r < run && out.size() < 80; ++r) out += letter;
  }
  return out;
}

}  // namespace varnok
