// make-selection SOURCE FOLDER
//
// Builds selection table files (".SEL") from a readable source, one file per
// line:
//
//   FILE|SCREENFILE|Description
//
// Each file gets one 170-byte record: the table's name (FILE without its
// extension, blank-padded to 10), then the screen file name it was built for
// between two characters 255, then the description, blank-padded to the end
// of the record. Empty lines and lines starting with "#" are skipped.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "source_lines.hpp"

namespace {
constexpr size_t kRecordLength = 170;
const char* const kUsage = "usage: make-selection SOURCE FOLDER\n";
}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << kUsage
              << "Builds one selection table file in FOLDER per line of SOURCE:\n"
                 "  FILE|SCREENFILE|Description\n"
                 "Empty lines and lines starting with # are skipped.\n";
    return 0;
  }
  if (argc != 3) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string source = argv[1];
  int status = 0;
  const bool read = tools::forEachSourceLine(source, [&](const std::vector<std::string>& f, int line) {
    const std::string file = f.empty() ? "" : varnok::trim(f[0]);
    const std::string name = file.substr(0, file.find('.'));
    std::string record;
    if (f.size() == 3) record = varnok::padTo(name, 10) + "\xFF" + varnok::trim(f[1]) + "\xFF" + f[2];
    if (f.size() != 3 || file.empty() || name.size() > 8 || record.size() > kRecordLength) {
      std::cerr << source << ":" << line << ": expected FILE|SCREENFILE|Description within " << kRecordLength
                << " bytes\n";
      status = 1;
      return false;
    }
    try {
      varnok::writeHostFileAtomically(std::filesystem::path(argv[2]) / file,
                                      varnok::padTo(record, static_cast<int>(kRecordLength)));
    } catch (const varnok::FileError& e) {
      std::cerr << "make-selection: " << e.what() << "\n";
      status = 1;
      return false;
    }
    return true;
  });
  if (!read) {
    std::cerr << "make-selection: cannot read " << source << "\n";
    return 2;
  }
  return status;
}
