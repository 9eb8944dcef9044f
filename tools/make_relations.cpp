// make-relations LINES BLOCK OUTPUT
//
// Builds a relation file (".CTR") from a readable list of relation lines
// over the application files of BLOCK. Each line of LINES is one relation
// line, in order from line 1:
//   SOURCE... -> TARGET TYPE [DUP]
// where SOURCE and TARGET are file numbers of the block's AppFileName list
// (line k names at most k source files), TYPE is 1-7 and DUP, when present,
// keeps duplicates. Empty lines and lines starting with # are skipped. The
// records are laid out exactly as the relations designer saves them, with
// the block's RelationRecordWords.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/block_file.hpp"
#include "platform/files.hpp"
#include "relations/relation_file.hpp"
#include "relations/relation_grid.hpp"

namespace {

using varnok::SharedBlock;

struct SourceError {
  std::string message;
};

void parseLine(const std::string& text, int k, SharedBlock& b) {
  std::istringstream in(text);
  std::vector<int> sources;
  std::string word;
  while (in >> word && word != "->") sources.push_back(std::stoi(word));
  if (word != "->") throw SourceError{"missing \"->\""};
  if (sources.empty() || static_cast<int>(sources.size()) > k)
    throw SourceError{"line " + std::to_string(k) + " takes 1 to " + std::to_string(k) + " source files"};
  int target = 0, type = 0;
  if (!(in >> target >> type)) throw SourceError{"expected TARGET TYPE after \"->\""};
  std::string dup;
  in >> dup;
  if (!dup.empty() && dup != "DUP") throw SourceError{"expected DUP or nothing after the type"};
  if (type < 1 || type > varnok::kRelationTypes) throw SourceError{"TYPE must be 1 to 7"};
  sources.push_back(target);
  for (int f : sources)
    if (f < 1 || f > b.AppFileCount) throw SourceError{"file " + std::to_string(f) + " is not in the block"};
  // Sources stand right-aligned, ending in cell 8; the target is cell 9.
  int cell = varnok::kTargetCell + 1 - static_cast<int>(sources.size());
  for (int f : sources) b.RelationMatrix(cell++, k) = f;
  b.RelationMatrix(varnok::kTypeCell, k) = type;
  b.RelationMatrix(varnok::kDupCell, k) = dup.empty() ? 0 : 1;
}

int fail(const std::string& message) {
  std::cerr << "make-relations: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string usage = "usage: make-relations LINES BLOCK OUTPUT\n";
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << usage
              << "Builds a relation file from LINES, one relation line per row:\n"
                 "  SOURCE... -> TARGET TYPE [DUP]\n"
                 "with file numbers of BLOCK's application files. Empty lines and lines\n"
                 "starting with # are skipped.\n";
    return 0;
  }
  if (argc != 4) {
    std::cerr << usage;
    return 2;
  }
  SharedBlock b;
  try {
    b = varnok::parseBlock(varnok::readHostFile(argv[2]));
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  if (2 * b.RelationRecordWords < varnok::kMinRelationRecordLength)
    return fail("RelationRecordWords below 99 in " + std::string(argv[2]));

  std::ifstream in(argv[1], std::ios::binary);
  if (!in) return fail(std::string("cannot read ") + argv[1]);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (varnok::trim(line).empty() || line[0] == '#') continue;
    if (b.RelationCount == varnok::kRelationLines) return fail("more than 8 relation lines");
    try {
      parseLine(line, b.RelationCount + 1, b);
    } catch (const SourceError& e) {
      std::cerr << argv[1] << ":" << lineNumber << ": " << e.message << "\n";
      return 1;
    } catch (const std::exception&) {
      std::cerr << argv[1] << ":" << lineNumber << ": not a file number\n";
      return 1;
    }
    ++b.RelationCount;
  }
  if (b.RelationCount == 0) return fail("no relation lines in " + std::string(argv[1]));

  try {
    varnok::writeHostFileAtomically(argv[3], varnok::writeRelationLines("", 2 * b.RelationRecordWords, b));
  } catch (const varnok::FileError& e) {
    return fail(e.what());
  }
  return 0;
}
