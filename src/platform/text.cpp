/*
 * Cuts, searches, pads and converts byte texts, turning positions counted from 1 into string
 * offsets. Positions and counts are checked or clipped before they reach substr, which throws on
 * an offset past the end. No state is kept between calls, and only appendPictured changes an
 * argument. Number output is layered: integerItem extends numberText, and picturedNumber wraps
 * appendPictured.
 */
#include "platform/text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace varnok {

Text mid(const Text& s, int p, int n) {
  if (n <= 0) return {};
  long start = p < 1 ? 1 : p;
  // Positions before the text use up part of the count: mid("ABC", -1, 3) has start 1 and count 3
  // - 2 = 1, giving "A".
  long count = static_cast<long>(n) - (start - p);
  if (count <= 0 || start > static_cast<long>(s.size())) return {};
  return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

Text mid(const Text& s, int p) { return mid(s, p, static_cast<int>(s.size()) + 1); }

Text left(const Text& s, int n) { return n <= 0 ? Text{} : s.substr(0, static_cast<size_t>(n)); }

// The last four characters go without a look for a point; a name of four or fewer gives an empty
// text, since left accepts a negative count.
Text withoutExtension(const Text& fileName) { return left(fileName, static_cast<int>(fileName.size()) - 4); }

Text right(const Text& s, int n) {
  if (n <= 0) return {};
  // Returning here keeps the subtraction below from wrapping around, as sizes are unsigned.
  if (static_cast<size_t>(n) >= s.size()) return s;
  return s.substr(s.size() - static_cast<size_t>(n));
}

int instr(const Text& s, const Text& sub, int from) {
  if (from < 1) from = 1;
  // One past the end is still allowed, so an empty sub is found there: instr("AB", "", 3) gives 3.
  if (static_cast<size_t>(from) > s.size() + 1) return 0;
  size_t pos = s.find(sub, static_cast<size_t>(from - 1));
  return pos == Text::npos ? 0 : static_cast<int>(pos) + 1;
}

Text charAt(const Text& s, int p) { return mid(s, p, 1); }

int codeAt(const Text& s, int p) {
  if (p < 1 || static_cast<size_t>(p) > s.size()) return 0;
  // Without the unsigned step, codes from 128 up could come out negative where char is signed.
  return static_cast<unsigned char>(s[static_cast<size_t>(p - 1)]);
}

Text chr(int code) { return Text(1, static_cast<char>(code & 0xFF)); }

Text spaces(int n) { return n > 0 ? Text(static_cast<size_t>(n), ' ') : Text{}; }

Text repeatText(const Text& unit, int n) {
  // Frame lines repeat one character: made in one fill, not n appends.
  if (unit.size() == 1) return n > 0 ? Text(static_cast<size_t>(n), unit[0]) : Text{};
  Text out;
  // Frames repeat their line character on every redraw: one allocation.
  if (n > 0) out.reserve(unit.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out += unit;
  return out;
}

// Only the blank character is dropped; tabs and zero bytes stay.
Text trimRight(const Text& s) {
  size_t end = s.find_last_not_of(' ');
  return end == Text::npos ? Text{} : s.substr(0, end + 1);
}

Text trimLeft(const Text& s) {
  size_t start = s.find_first_not_of(' ');
  return start == Text::npos ? Text{} : s.substr(start);
}

Text trim(const Text& s) { return trimLeft(trimRight(s)); }

Text padTo(const Text& s, int n) {
  if (n <= 0) return {};
  Text out = s.substr(0, static_cast<size_t>(n));
  out.resize(static_cast<size_t>(n), ' ');
  return out;
}

bool startsWith(const Text& s, const Text& prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const Text& s, const Text& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

Text numberText(long value) { return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value); }

Text numberText(double value) {
  // Whole values take the integer path; the size limit keeps huge ones and infinity away from the
  // cast.
  if (std::floor(value) == value && std::fabs(value) < 1e15) return numberText(static_cast<long>(value));
  char buf[64];
  // The sign is left off so that the "0." test below also matches negative values: -0.5 becomes
  // "-.5".
  std::snprintf(buf, sizeof buf, "%.7g", std::fabs(value));
  Text digits = buf;
  if (startsWith(digits, "0.")) digits = digits.substr(1);  // " .5" as DOS prints it
  return (value < 0 ? "-" : " ") + digits;
}

Text integerItem(long value) { return numberText(value) + " "; }
Text integerItem(double value) { return numberText(value) + " "; }

Text picturedNumber(long value, const Text& picture) {
  Text out;
  appendPictured(out, value, picture);
  return out;
}

void appendPictured(Text& out, long value, const Text& picture) {
  // Lists and dialog lines number every row they draw: the digits are made
  // on the stack, not in a text of their own.
  char digits[24];
  // to_chars writes no terminating zero, so the length comes from its end pointer.
  const size_t n = static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  // Only the length of the picture matters: with "##", 7 gives " 7" and 123 gives "%123", wider
  // than the picture.
  if (n > picture.size())
    out += '%';  // overflow mark
  else
    out.append(picture.size() - n, ' ');
  out.append(digits, n);
}

double leadingNumber(const Text& s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  double sign = 1;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') sign = -1;
    ++i;
  }
  double value = 0;
  bool point = false;
  double scale = 1;
  for (; i < s.size(); ++i) {
    char c = s[i];
    // Blanks are skipped between digits too, so "1 2" reads as 12.
    if (c == ' ') continue;  // DOS number parsing skips embedded blanks
    if (c >= '0' && c <= '9') {
      if (point) {
        // Each decimal digit weighs a tenth of the one before: "2.25" adds 2 * 0.1 and then 5 *
        // 0.01 to 2.
        scale /= 10;
        value += (c - '0') * scale;
      } else {
        value = value * 10 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      // A second point ends the number like any other foreign character.
      break;
    }
  }
  return sign * value;
}

// Each sign needs its own direction: -2.5 goes through ceil(-3.0) to -3, while floor(v + 0.5)
// would give -2.
long roundNumber(double v) { return static_cast<long>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

}  // namespace varnok
