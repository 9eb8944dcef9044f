// make-procedure SOURCE OUTPUT
//
// Builds a procedure file (".PRC") from a readable source, one entry per
// line, in table order:
//
//   ViewName|TableName|OutputOption|Instruction
//
// Each field is blank-padded to its width (10, 10, 6, 1); a longer one is
// refused. Empty lines and lines starting with "#" are skipped. The file is
// written as the procedure designer writes it.
#include <iostream>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "procedures/procedure_file.hpp"
#include "source_lines.hpp"

namespace {
const char* const kUsage = "usage: make-procedure SOURCE OUTPUT\n";
}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << kUsage
              << "Builds a procedure file from SOURCE, one entry per line:\n"
                 "  ViewName|TableName|OutputOption|Instruction\n"
                 "Empty lines and lines starting with # are skipped.\n";
    return 0;
  }
  if (argc != 3) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string source = argv[1];
  std::vector<varnok::ProcedureEntry> entries;
  bool valid = true;
  const bool read = tools::forEachSourceLine(source, [&](const std::vector<std::string>& f, int line) {
    constexpr int widths[] = {10, 10, 6, 1};
    valid = f.size() == 4;
    for (size_t i = 0; valid && i < 4; ++i) valid = static_cast<int>(varnok::trimRight(f[i]).size()) <= widths[i];
    if (!valid) {
      std::cerr << source << ":" << line
                << ": expected ViewName|TableName|OutputOption|Instruction of at most 10, 10, 6 and 1 characters\n";
      return false;
    }
    varnok::ProcedureEntry e;
    e.ViewName = varnok::padTo(f[0], widths[0]);
    e.TableName = varnok::padTo(f[1], widths[1]);
    e.OutputOption = varnok::padTo(f[2], widths[2]);
    e.Instruction = varnok::padTo(f[3], widths[3]);
    entries.push_back(e);
    return true;
  });
  if (!read) {
    std::cerr << "make-procedure: cannot read " << source << "\n";
    return 2;
  }
  if (!valid) return 1;
  try {
    // Formatted by the designer's own writer, then put on the host as a whole.
    varnok::MemoryFiles files;
    varnok::writeProcedureFile(files, "C:OUT.PRC", entries);
    varnok::writeHostFileAtomically(argv[2], files.read("C:OUT.PRC").value_or(""));
  } catch (const varnok::FileError& e) {
    std::cerr << "make-procedure: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
