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
// The scan codes by the names of their keys.
enum Code : int {
  F1 = 59,
  F2 = 60,
  F3 = 61,
  F4 = 62,
  F5 = 63,
  F6 = 64,
  F7 = 65,
  F8 = 66,
  F9 = 67,
  F10 = 68,
  Home = 71,
  Up = 72,
  PgUp = 73,
  Left = 75,
  Right = 77,
  End = 79,
  Down = 80,
  PgDn = 81,
  Ins = 82,
  Del = 83,
  AltF4 = 107,
  Alt1 = 120,
  Alt8 = 127,
  // The rest of the extended keys a PC keyboard delivers, which the terminal
  // front end decodes: Shift+Tab, keypad 5, Alt with the top row and "[",
  // Shift/Ctrl/Alt with F1-F10 (blocks of ten), F11 and F12 with their
  // Shift, Ctrl and Alt forms (pairs).
  BackTab = 15,
  AltLeftBracket = 26,
  Center = 76,
  ShiftF1 = 84,
  CtrlF1 = 94,
  AltF1 = 104,
  F11 = 133,
  ShiftF11 = 135,
  CtrlF11 = 137,
  AltF11 = 139,
  Alt0 = 129,
  AltMinus = 130,
  AltEquals = 131,
};
// Alt+A .. Alt+Z: the keyboard's rows.
inline constexpr int kAltLetter[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A-M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N-Z
};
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
// {# ...} a comment; line breaks are ignored. {Click ROW,COL}, {WheelUp}
// and {WheelDown} are the mouse (see mouse.hpp).
std::vector<Key> parseKeyScript(const std::string& script);
// Prints keys back in the same notation (runs of one key as {Name*N}).
std::string formatKeys(const std::vector<Key>& keys);

}  // namespace varnok
