// varnok-dump: a design file as stable readable text, and that text written
// back into the file.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/block_file.hpp"
#include "platform/files.hpp"
#include "program/command_line.hpp"
#include "program/design_dump.hpp"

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
    "  -h, --help          this text\n"
    "  --version           the version\n"
    "\n"
    "Exit codes: 0 done, 2 bad usage, an unknown or unreadable file, or\n"
    "malformed text.\n";

int fail(const std::string& why) {
  std::cerr << "varnok-dump: " << why << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const varnok::CommandLine line =
      varnok::parseCommandLine(argc, argv,
                               {.options = {{"--block", "--block needs a file"}, {"--load", "--load needs a file"}},
                                .maxOperands = 1,
                                .tooManyOperands = "one file only"});
  const varnok::Usage usage{"varnok-dump", kUsage};
  if (std::optional<int> done = usage.answer(line)) return *done;
  if (line.operands.empty()) return usage.error("no file given");
  const std::optional<std::string> blockFile = line.value("--block"), load = line.value("--load");
  const std::filesystem::path file = line.operands[0];

  try {
    if (load) {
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
    if (blockFile) {
      try {
        block = varnok::parseBlock(varnok::readHostFile(*blockFile));
      } catch (const std::exception& e) {
        return fail(varnok::fileFault(*blockFile, e));
      }
    }
    // A file that cannot be read is told as such, whatever its name.
    const std::string bytes = varnok::readHostFile(file);
    const varnok::SharedBlock* b = block ? &*block : nullptr;
    const std::optional<varnok::DumpKind> kind = varnok::dumpKindOf(file.filename().string(), b);
    if (!kind) return fail(file.string() + ": not a design file this program knows");
    const int length = varnok::dumpRecordLength(*kind, b);
    if (*kind == varnok::DumpKind::Help && length < 1)
      return fail(file.string() + ": a help file's record length is in the block; give --block BLOCK.json");
    std::cout << varnok::dumpDesignFile(*kind, length, bytes, b);
    return 0;
  } catch (const std::exception& e) {
    return fail(varnok::fileFault(file, e));
  }
}
