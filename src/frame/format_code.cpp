#include "frame/format_code.hpp"

#include <algorithm>

#include "platform/field_view.hpp"

namespace varnok {

namespace {
// The expansion is written into a line of 80 positions, as wide as a screen
// row: a run that would reach further is cut there.
constexpr int kExpansionWidth = 80;
}  // namespace

bool isQuantityLetter(const SharedBlock& b, char c) { return b.QuantityLetters.find(c) != Text::npos; }

Text formatPair(int count, char letter) { return chr(count + kRunCountBias) + Text(1, letter); }

Text expandFormat(const SharedBlock& b, int f, int n) {
  const Text& code = b.FieldFormat(f);
  // A quantity format is told by the letter of the code's first pair; its
  // run always covers the whole field, whatever count the pair carries.
  bool quantity = code.size() >= 2 && isQuantityLetter(b, code[1]);
  Text line = spaces(kExpansionWidth);
  int q = 1;
  int last = std::min(n, static_cast<int>(code.size()));
  for (int i = 1; i <= last; i += 2) {
    int run = quantity ? fieldView(b, f).inputLength() : runCount(code, i);
    Text letter = charAt(code, i + 1);
    if (!letter.empty())
      for (int pos = std::max(q, 1); pos < q + run && pos <= kExpansionWidth; ++pos)
        line[static_cast<size_t>(pos - 1)] = letter[0];
    q += run;
  }
  return left(line, std::min(q - 1, kExpansionWidth));
}

}  // namespace varnok
