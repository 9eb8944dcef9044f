// make-admin SOURCE OUTPUT
//
// Builds an administration file (SCREEN.ADM, FORM.ADM) from a readable
// source: one 80-byte record per line, in the order of the lines, fields
// separated by "|":
//
//   EntryName|SecondName|OwnerCode|EntryType|KeyFieldName|ExtraCode|Description
//
// Each text field is taken as written and blank-padded to its width
// (10, 10, 4, 2, 12, -, 40); a longer text is refused rather than cut.
// ExtraCode is an integer (-32768..65535; stored as 16 bits, low byte
// first; empty means 0). Empty lines and lines starting with "#" are
// skipped. The source is UTF-8 and is stored as code page 437. An empty
// source makes an empty file, which readers take as a list without records.
// No end record is written: reading past the last record gives zeros,
// which end the list.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/admin_file.hpp"
#include "platform/cp437.hpp"
#include "platform/files.hpp"
#include "source_lines.hpp"

namespace {

using varnok::AdminRecord;

struct SourceError {
  std::string message;
};

using tools::splitFields;

std::string textField(const std::string& utf8, const char* name, size_t width) {
  std::optional<std::string> bytes = varnok::utf8ToCp437(utf8);
  if (!bytes) throw SourceError{std::string(name) + " is not UTF-8 or holds a character outside code page 437"};
  std::string text = varnok::trimRight(*bytes);
  if (text.size() > width)
    throw SourceError{std::string(name) + " \"" + utf8 + "\" is longer than " + std::to_string(width) + " characters"};
  return text;
}

int extraCode(const std::string& text) {
  std::string t = varnok::trim(text);
  if (t.empty()) return 0;
  long value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size() || value < -32768 || value > 65535)
    throw SourceError{"ExtraCode \"" + text + "\" is not an integer from -32768 to 65535"};
  return static_cast<int>(value);
}

AdminRecord parseLine(const std::string& line) {
  std::vector<std::string> f = splitFields(line);
  if (f.size() != 7) throw SourceError{"expected 7 fields separated by \"|\", found " + std::to_string(f.size())};
  AdminRecord r;
  r.EntryName = textField(f[0], "EntryName", 10);
  r.SecondName = textField(f[1], "SecondName", 10);
  r.OwnerCode = textField(f[2], "OwnerCode", 4);
  r.EntryType = textField(f[3], "EntryType", 2);
  r.KeyFieldName = textField(f[4], "KeyFieldName", 12);
  r.ExtraCode = extraCode(f[5]);
  r.Description = textField(f[6], "Description", 40);
  // A record that starts below the blank would end the list early and hide
  // every record after it.
  if (r.EntryName.empty() || static_cast<unsigned char>(r.EntryName[0]) <= 32)
    throw SourceError{"EntryName must start with a character above the blank"};
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << "usage: make-admin SOURCE OUTPUT\n"
                 "Builds an 80-byte-record administration file from SOURCE, one record per line:\n"
                 "  EntryName|SecondName|OwnerCode|EntryType|KeyFieldName|ExtraCode|Description\n"
                 "Empty lines and lines starting with # are skipped.\n";
    return 0;
  }
  if (argc != 3) {
    std::cerr << "usage: make-admin SOURCE OUTPUT\n";
    return 2;
  }
  const std::string sourcePath = argv[1];
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) {
    std::cerr << "make-admin: cannot read " << sourcePath << "\n";
    return 2;
  }

  std::string out;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (varnok::trim(line).empty() || line[0] == '#') continue;
    try {
      out += parseLine(line).toBytes();
    } catch (const SourceError& e) {
      std::cerr << sourcePath << ":" << lineNumber << ": " << e.message << "\n";
      return 1;
    }
  }

  try {
    varnok::writeHostFileAtomically(argv[2], out);
  } catch (const varnok::FileError& e) {
    std::cerr << "make-admin: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
