// varnok-dump: a design file as stable readable text, and that text written
// back into the file.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/block_file.hpp"
#include "platform/file_lock.hpp"
#include "platform/files.hpp"
#include "program/design_dump.hpp"
#include "program/design_lock.hpp"

namespace {

const char* const kUsage =
    "usage: varnok-dump [--block BLOCK.json] FILE\n"
    "       varnok-dump --load TEXT FILE\n"
    "\n"
    "Prints a design file (help file, SCREEN.ADM and FORM.ADM, .CTR, .SEL,\n"
    ".SCR, .PRC) as text: a header naming its kind and record length, then\n"
    "one line per record or line with named fields (texts as JSON strings,\n"
    "binary integers as numbers). With --load the text is read from TEXT\n"
    "('-' for standard input) and FILE is replaced by the bytes it stands\n"
    "for, atomically; malformed text leaves FILE untouched.\n"
    "\n"
    "  --block BLOCK.json  the application's block: the help file's record\n"
    "                      length and index, the relation file's record length\n"
    "  --load TEXT         write FILE from TEXT\n"
    "\n"
    "Exit codes: 0 done, 2 bad usage, an unknown or unreadable file, or\n"
    "malformed text.\n";

int fail(const std::string& why) {
  std::cerr << "varnok-dump: " << why << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> blockFile, load;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--block" || a == "--load") {
      if (i + 1 >= argc) return fail(a + " needs a file\n" + kUsage);
      (a == "--block" ? blockFile : load) = argv[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      return fail("unknown option: " + a + "\n" + kUsage);
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 1)
    return fail(std::string(positional.empty() ? "no file given" : "one file only") + "\n" + kUsage);
  const std::filesystem::path file = positional[0];

  try {
    if (load) {
      // One writer per file: a designer or another load that has it open
      // keeps it.
      const varnok::FileLock lock(file);
      if (lock.state() == varnok::FileLock::State::Busy)
        return fail(varnok::openElsewhereLine({lock.file(), lock.holder()}));
      const std::string text =
          *load == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : varnok::readHostFile(*load);
      // The whole text is read before the file is touched.
      std::string bytes;
      try {
        bytes = varnok::loadDesignDump(text);
      } catch (const varnok::DumpError& e) {
        return fail(*load + ": " + e.what() + "; " + file.string() + " is left as it was");
      }
      varnok::writeHostFileAtomically(file, bytes);
      return 0;
    }
    std::optional<varnok::SharedBlock> block;
    if (blockFile) block = varnok::parseBlock(varnok::readHostFile(*blockFile));
    const varnok::SharedBlock* b = block ? &*block : nullptr;
    const std::optional<varnok::DumpKind> kind = varnok::dumpKindOf(file.filename().string(), b);
    if (!kind) return fail(file.string() + ": not a design file this program knows");
    const int length = varnok::dumpRecordLength(*kind, b);
    if (*kind == varnok::DumpKind::Help && length < 1)
      return fail(file.string() + ": a help file's record length is in the block; give --block BLOCK.json");
    std::cout << varnok::dumpDesignFile(*kind, length, varnok::readHostFile(file), b);
    return 0;
  } catch (const std::exception& e) {
    return fail(file.string() + ": " + e.what());
  }
}
