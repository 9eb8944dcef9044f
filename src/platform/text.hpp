// Byte-string helpers that count from 1, the way every routine of the design
// speaks of positions in a text. Texts are code page 437 bytes.
#pragma once
#include <string>

namespace varnok {

using Text = std::string;

// Substring from position p (1-based) of at most n characters; positions
// outside the text yield what overlaps (possibly nothing).
Text mid(const Text& s, int p, int n);
// Substring from position p to the end.
Text mid(const Text& s, int p);
Text left(const Text& s, int n);
Text right(const Text& s, int n);
// Position (1-based) of the first occurrence of sub at or after position
// `from`; 0 when there is none. An empty sub is found at `from` when that lies
// within the text (or just past its end).
int instr(const Text& s, const Text& sub, int from = 1);
// The character at position p as a one-character text ("" outside).
Text charAt(const Text& s, int p);
// Code of the character at position p (0 outside the text).
int codeAt(const Text& s, int p);
Text chr(int code);
Text spaces(int n);
Text repeatText(const Text& unit, int n);
Text trimRight(const Text& s);  // drops trailing blanks
Text trimLeft(const Text& s);   // drops leading blanks
Text trim(const Text& s);
// Blank-pads or cuts s to exactly n characters.
Text padTo(const Text& s, int n);
bool startsWith(const Text& s, const Text& prefix);
// A file name without its last four characters (the extension and its
// point), as the design's messages name files.
Text withoutExtension(const Text& fileName);
bool endsWith(const Text& s, const Text& suffix);

// Number to text: a leading blank for values not below zero, "-" otherwise
// ("5" -> " 5", -3 -> "-3"). Non-integral values print with their fraction
// ("7.5" -> " 7.5").
Text numberText(long value);
Text numberText(double value);
// An integer item as the console prints it: number-to-text plus one blank.
Text integerItem(long value);
Text integerItem(double value);
// Right-aligns value in a picture of '#' characters ("##").
Text picturedNumber(long value, const Text& picture);
// The same appended to out, for a line made in a kept buffer.
void appendPictured(Text& out, long value, const Text& picture);
// Text to number: the leading numeric part (blanks skipped, optional sign,
// digits, one point); 0 when there is none.
double leadingNumber(const Text& s);
// Rounds half away from zero, as the design's integer conversions do.
long roundNumber(double v);

}  // namespace varnok
