// A field's picture as format code: pairs of (a character whose code is the
// run length plus 35, a format letter). A quantity format is one pair whose
// letter is one of QuantityLetters; its run covers the whole field.
#pragma once
#include "platform/shared_block.hpp"
#include "platform/text.hpp"

namespace varnok {

// Expands the first n characters of field f's format code to one letter per
// position (FormatText).
Text expandFormat(const SharedBlock& b, int f, int n);
inline Text expandFormat(const SharedBlock& b, int f) {
  return expandFormat(b, f, static_cast<int>(b.FieldFormat(f).size()));
}
// True when c (one character) is one of QuantityLetters.
bool isQuantityLetter(const SharedBlock& b, char c);
// What a run's count character adds to the count.
inline constexpr int kRunCountBias = 35;
// The format code of one run: the character with code count + 35, then letter.
Text formatPair(int count, char letter);
// The count of the pair whose count character is at position i (1-based)
// of `code`; a quantity pair's count is its number of decimal places.
inline int runCount(const Text& code, int i) { return codeAt(code, i) - kRunCountBias; }

}  // namespace varnok
