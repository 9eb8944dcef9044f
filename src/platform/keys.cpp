/*
 * Turns key-script text into a vector of Key and back. parseKeyScript walks the text and hands the
 * inside of each brace group to namedKey, which tries the mouse names, the kNames table and then
 * the numeric forms. formatKeys gathers equal neighbours into runs and asks keyName for what
 * cannot stand as plain characters. Both directions read kNames, so a name added there is parsed
 * and printed alike. A script that cannot be read ends in a KeyScriptError, with no partial
 * result.
 */
#include "platform/keys.hpp"

#include <cctype>
#include <optional>
#include <utility>

#include "platform/mouse.hpp"
#include "platform/screen.hpp"

namespace varnok {

// Built from a list of characters: a string made from a C string would end at the leading NUL.
Key extendedKey(int scanCode) { return Key{'\0', static_cast<char>(scanCode & 0xFF)}; }
Key plainKey(int code) { return Key(1, static_cast<char>(code & 0xFF)); }
bool isExtended(const Key& k) { return k.size() == 2 && k[0] == '\0'; }
// The cast to unsigned keeps codes above 127 positive, so F11 gives 133; -1 marks an empty key.
int keyCode(const Key& k) {
  if (k.empty()) return -1;
  return static_cast<unsigned char>(k.size() == 2 ? k[1] : k[0]);
}

namespace {

struct Named {
  const char* name;
  bool extended;
  int code;
};

// The extended flag is part of the match: plain 9 is Tab, while extended 9 has no entry and prints
// as Scan 9.
const Named kNames[] = {
    {"Enter", false, 13},
    {"Esc", false, 27},
    {"Tab", false, 9},
    {"Bksp", false, 8},
    {"F1", true, scan::F1},
    {"F2", true, scan::F2},
    {"F3", true, scan::F3},
    {"F4", true, scan::F4},
    {"F5", true, scan::F5},
    {"F6", true, scan::F6},
    {"F7", true, scan::F7},
    {"F8", true, scan::F8},
    {"F9", true, scan::F9},
    {"F10", true, scan::F10},
    {"Up", true, scan::Up},
    {"Down", true, scan::Down},
    {"Left", true, scan::Left},
    {"Right", true, scan::Right},
    {"Home", true, scan::Home},
    {"End", true, scan::End},
    {"PgUp", true, scan::PgUp},
    {"PgDn", true, scan::PgDn},
    {"Ins", true, scan::Ins},
    {"Del", true, scan::Del},
    {"Alt+F4", true, scan::AltF4},
    {"Alt+1", true, scan::Alt1},
    {"Alt+2", true, scan::Alt1 + 1},
    {"Alt+3", true, scan::Alt1 + 2},
    {"Alt+4", true, scan::Alt1 + 3},
    {"Alt+5", true, scan::Alt1 + 4},
    {"Alt+6", true, scan::Alt1 + 5},
    {"Alt+7", true, scan::Alt1 + 6},
    {"Alt+8", true, scan::Alt8},
};

// Takes digits only, so a sign is refused. Six digits at most keep the value at 999999 or below,
// which cannot overflow the int. `whole` serves only the error message.
int parseNumber(const std::string& s, const std::string& whole) {
  if (s.empty() || s.size() > 6) throw KeyScriptError("bad number in {" + whole + "}");
  int v = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) throw KeyScriptError("bad number in {" + whole + "}");
    v = v * 10 + (c - '0');
  }
  return v;
}

// Strips spaces but not tabs; a text of spaces alone becomes empty, which parseNumber then
// refuses.
std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// {Click ROW,COL}: a click at a cell of the screen, rows and columns from 1.
Key clickKey(const std::string& place, const std::string& whole) {
  const size_t comma = place.find(',');
  if (comma == std::string::npos) throw KeyScriptError("no ROW,COL in {" + whole + "}");
  const int row = parseNumber(trimmed(place.substr(0, comma)), whole);
  const int column = parseNumber(trimmed(place.substr(comma + 1)), whole);
  // mouseKey keeps each coordinate in one byte, so the range must be checked before it is called.
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns)
    throw KeyScriptError("place out of the screen in {" + whole + "}");
  return mouseKey({MouseEvent::Kind::Click, row, column});
}

Key namedKey(const std::string& name, const std::string& whole) {
  if (name == "WheelUp") return mouseKey({MouseEvent::Kind::WheelUp, 0, 0});
  if (name == "WheelDown") return mouseKey({MouseEvent::Kind::WheelDown, 0, 0});
  if (name.rfind("Click ", 0) == 0) return clickKey(name.substr(6), whole);
  for (const Named& n : kNames)
    if (name == n.name) return n.extended ? extendedKey(n.code) : plainKey(n.code);
  if (name.rfind("Scan ", 0) == 0) {
    int code = parseNumber(trimmed(name.substr(5)), whole);
    // Zero is refused because it would make the key NUL NUL, the lead of a mouse key; 255 is the
    // most one byte holds.
    if (code < 1 || code > 255) throw KeyScriptError("scan code out of range in {" + whole + "}");
    return extendedKey(code);
  }
  if (name.rfind("Char ", 0) == 0) {
    int code = parseNumber(trimmed(name.substr(5)), whole);
    if (code < 1 || code > 255) throw KeyScriptError("character code out of range in {" + whole + "}");
    return plainKey(code);
  }
  throw KeyScriptError("unknown key {" + whole + "}");
}

}  // namespace

std::vector<Key> parseKeyScript(const std::string& script) {
  std::vector<Key> keys;
  for (size_t i = 0; i < script.size(); ++i) {
    char c = script[i];
    // Only line breaks outside braces are dropped; spaces and tabs are typed as keys.
    if (c == '\n' || c == '\r') continue;
    if (c == '}') {
      if (i + 1 < script.size() && script[i + 1] == '}') {
        keys.push_back("}");
        ++i;
        continue;
      }
      throw KeyScriptError("unmatched '}' at offset " + std::to_string(i));
    }
    if (c != '{') {
      keys.push_back(Key(1, c));
      continue;
    }
    if (i + 1 < script.size() && script[i + 1] == '{') {
      keys.push_back("{");
      ++i;
      continue;
    }
    size_t close = script.find('}', i + 1);
    if (close == std::string::npos) throw KeyScriptError("unterminated '{' at offset " + std::to_string(i));
    std::string whole = script.substr(i + 1, close - i - 1);
    // Leaves i on the closing brace, and the loop's own step then moves past it.
    i = close;
    // Tested before the star is looked for, so a comment may hold a '*'. It ends at the first '}'.
    if (!whole.empty() && whole[0] == '#') continue;  // comment
    std::string name = whole;
    int count = 1;
    // {F1*3} splits into the name F1 and the count 3, giving extended key 59 three times. A count
    // of 0 adds no key, though the name must still be valid.
    size_t star = whole.rfind('*');
    if (star != std::string::npos) {
      name = whole.substr(0, star);
      count = parseNumber(trimmed(whole.substr(star + 1)), whole);
      if (count > 100000) throw KeyScriptError("repeat count too large in {" + whole + "}");
    }
    Key k = namedKey(trimmed(name), whole);
    for (int n = 0; n < count; ++n) keys.push_back(k);
  }
  return keys;
}

namespace {

std::string keyName(const Key& k) {
  // Mouse keys come first: one is five characters long and starts with NUL, so the code below
  // would call it Char 0.
  if (const std::optional<MouseEvent> event = mouseEventOf(k)) {
    switch (event->kind) {
      case MouseEvent::Kind::WheelUp:
        return "WheelUp";
      case MouseEvent::Kind::WheelDown:
        return "WheelDown";
      case MouseEvent::Kind::Click:
        break;
    }
    return "Click " + std::to_string(event->row) + "," + std::to_string(event->column);
  }
  bool ext = isExtended(k);
  int code = keyCode(k);
  for (const Named& n : kNames)
    if (n.extended == ext && n.code == code) return n.name;
  if (ext) return "Scan " + std::to_string(code);
  return "Char " + std::to_string(code);
}

}  // namespace

// Each pass takes the run from i up to j, which holds at least one key, so the loop always
// advances. Printable runs shorter than four stay as typed, with braces doubled: "aaa" stays
// "aaa", but "aaaa" becomes {Char 97*4}. Other keys go in braces at any length, as {F5} or {F5*2}.
std::string formatKeys(const std::vector<Key>& keys) {
  std::string out;
  for (size_t i = 0; i < keys.size();) {
    size_t j = i;
    while (j < keys.size() && keys[j] == keys[i]) ++j;
    size_t run = j - i;
    const Key& k = keys[i];
    bool printable = k.size() == 1 && static_cast<unsigned char>(k[0]) >= 32 && static_cast<unsigned char>(k[0]) < 127;
    if (printable && run < 4) {
      for (size_t n = 0; n < run; ++n) out += (k == "{" ? "{{" : k == "}" ? "}}" : k);
    } else {
      out += "{" + keyName(k) + (run > 1 ? "*" + std::to_string(run) : "") + "}";
    }
    i = j;
  }
  return out;
}

}  // namespace varnok
