// Keys as DOS delivers them: one character, or two (NUL, scan code) for an
// extended key; and the key-script notation that names them both ways, so a
// failing test can print the keys it sent.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace varnok {

using Key = std::string;

namespace scan {
constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68;
constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81,
              Ins = 82, Del = 83;
constexpr int AltF4 = 107, Alt1 = 120, Alt8 = 127;
}  // namespace scan

Key extendedKey(int scanCode);
Key plainKey(int code);
bool isExtended(const Key& k);
// Scan code of an extended key, character code of an ordinary one.
int keyCode(const Key& k);

class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a key script: ordinary characters type themselves, {Name} a special
// key, {Name*N} N times, {Scan N} / {Char N} by code, {{ and }} a brace,
// {# ...} a comment; line breaks are ignored.
std::vector<Key> parseKeyScript(const std::string& script);
// Prints keys back in the same notation (runs of one key as {Name*N}).
std::string formatKeys(const std::vector<Key>& keys);

}  // namespace varnok
