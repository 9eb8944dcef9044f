// varnok-dump: a design file as stable readable text, and that text written
// back into the file.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/block_file.hpp"
#include "platform/exit_code.hpp"
#include "platform/file_lock.hpp"
#include "platform/files.hpp"
#include "program/command_line.hpp"
#include "program/design_dump.hpp"
#include "program/design_lock.hpp"

using varnok::ExitCode;
using varnok::exitValue;

namespace {

const char* const kUsage =
    "usage: varnok-dump [--block BLOCK.json] FILE\n"
    "       varnok-dump [--block BLOCK.json] --load TEXT FILE\n"
    "       varnok-dump --textconv [--block BLOCK.json] FILE\n"
    "\n"
    "Prints a design file (help file, SCREEN.ADM and FORM.ADM, .CTR, .SEL,\n"
    ".SCR, .PRC) as text: a header naming its kind and record length, then\n"
    "one line per record or line with named fields (texts as JSON strings,\n"
    "binary integers as numbers). With --load the text is read from TEXT\n"
    "('-' for standard input) and FILE is replaced by the bytes it stands\n"
    "for, atomically; malformed text, or a dump of another kind (or record\n"
    "length) than FILE's, leaves FILE untouched.\n"
    "\n"
    "  --block BLOCK.json  the application's block: the help file's record\n"
    "                      length and index, the relation file's record length\n"
    "  --load TEXT         write FILE from TEXT\n"
    "  --textconv          as a git textconv driver: without --block the block\n"
    "                      is looked for beside FILE, in the folder above it and\n"
    "                      in the current folder (a help file needs the one that\n"
    "                      names it); a file no layout reads is shown as bytes\n"
    "                      (\"varnok-dump bytes\"), with exit code 0\n"
    "  -h, --help          this text\n"
    "  --version           the version\n";

// A dump is a few times the size of its design file: a record a line of
// named fields, bytes no layout reads as hex.
constexpr size_t kMaxDumpTextBytes = 4 * varnok::kMaxDesignFileBytes;

// The dump text given on standard input, refused once it is longer than a
// dump can be (a pipe from /dev/zero must not fill the memory).
std::string dumpFromStandardInput() {
  std::string text;
  char chunk[65536];
  while (std::cin.read(chunk, sizeof chunk) || std::cin.gcount() > 0) {
    text.append(chunk, static_cast<size_t>(std::cin.gcount()));
    if (text.size() > kMaxDumpTextBytes)
      throw varnok::FileError("cannot read standard input: too large (more than " + std::to_string(kMaxDumpTextBytes) +
                              " bytes)");
  }
  return text;
}

int fail(const std::string& why) {
  std::cerr << "varnok-dump: " << why << "\n";
  return exitValue(ExitCode::BadInput);
}

// A block of the application beside the file: one that names the file as
// its help file, else (for the record lengths) the first block there.
std::optional<varnok::SharedBlock> blockBeside(const std::filesystem::path& file, const std::string& name) {
  std::vector<std::filesystem::path> folders = {file.parent_path(), file.parent_path().parent_path(), "."};
  std::optional<varnok::SharedBlock> first;
  for (const std::filesystem::path& folder : folders) {
    std::error_code ec;
    std::vector<std::filesystem::path> blocks;
    for (const auto& e : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec))
      if (e.path().extension() == ".json") blocks.push_back(e.path());
    std::sort(blocks.begin(), blocks.end());
    for (const std::filesystem::path& b : blocks) {
      try {
        varnok::SharedBlock block = varnok::parseBlock(varnok::readHostFile(b, varnok::kMaxBlockFileBytes));
        if (varnok::dumpKindOf(name, &block) == varnok::DumpKind::Help && block.HelpRecordLength > 0) return block;
        if (!first) first = std::move(block);
      } catch (const std::exception&) {
        // Not a block: other JSON files may stand beside design files.
      }
    }
  }
  if (varnok::dumpKindOf(name, nullptr) == varnok::DumpKind::Help) return std::nullopt;
  return first;
}

// The name a file stands for: git hands a textconv driver a copy named
// "XXXXXX_NAME" in a temporary folder. NAME is taken when it is a design
// file by its name alone, or the help file a block beside names, whatever
// that name is ("C:VARNOK.TXT").
std::string designFileName(const std::filesystem::path& file, bool textconv) {
  std::string name = file.filename().string();
  if (textconv && name.size() > 7 && name[6] == '_') {
    std::string bare = name.substr(7);
    if (varnok::dumpKindOf(bare, nullptr)) return bare;
    const std::optional<varnok::SharedBlock> block = blockBeside(file, bare);
    if (block && varnok::dumpKindOf(bare, &*block) == varnok::DumpKind::Help) return bare;
  }
  return name;
}

// Why a dump of `header`'s kind may not be written into `file`: the kind
// (and the record length, where the kind has one that is known) must be
// what this program would dump the file as.
std::optional<std::string> refusedLoad(const varnok::DumpHeader& header, const std::filesystem::path& file,
                                       const varnok::SharedBlock* block) {
  const std::string name = file.filename().string();
  const std::optional<varnok::DumpKind> target = varnok::dumpKindOf(name, block);
  const std::string given = "a dump of kind " + varnok::dumpKindName(header.kind);
  if (!target) return given + " cannot be loaded into " + name + ", which is no design file this program knows";
  if (*target != header.kind)
    return given + " cannot be loaded into " + name + ", a file of kind " + varnok::dumpKindName(*target);
  const int length = varnok::dumpRecordLength(*target, block);
  if (length > 0 && header.recordLength != length)
    return given + " with records of " + std::to_string(header.recordLength) + " bytes cannot be loaded into " + name +
           ", whose records are " + std::to_string(length) + " bytes";
  return std::nullopt;
}

// The block --block names, when one is named, or the line that says why it
// cannot be read.
struct GivenBlock {
  std::optional<varnok::SharedBlock> block;
  std::optional<std::string> fault;
};

GivenBlock readGivenBlock(const std::optional<std::string>& blockFile) {
  if (!blockFile) return {};
  try {
    return {varnok::parseBlock(varnok::readHostFile(*blockFile, varnok::kMaxBlockFileBytes)), std::nullopt};
  } catch (const std::exception& e) {
    return {std::nullopt, varnok::fileFault(*blockFile, e)};
  }
}

}  // namespace

int main(int argc, char** argv) {
  const varnok::CommandLine line = varnok::parseCommandLine(
      argc, argv,
      {.options = {{"--block", "--block needs a file"}, {"--load", "--load needs a file"}, {"--textconv", ""}},
       .maxOperands = 1,
       .tooManyOperands = "one file only"});
  const varnok::Usage usage{"varnok-dump", kUsage};
  if (std::optional<int> done = usage.answer(line)) return *done;
  if (line.operands.empty()) return usage.error("no file given");
  const std::optional<std::string> blockFile = line.value("--block"), load = line.value("--load");
  const std::filesystem::path file = line.operands[0];
  const bool textconv = line.has("--textconv");
  if (load && textconv) return usage.error("--textconv shows a file; it does not load one");

  try {
    if (load) {
      // One writer per file: a designer or another load that has it open
      // keeps it.
      const varnok::FileLock lock(file);
      if (lock.state() == varnok::FileLock::State::Busy)
        return fail(varnok::openElsewhereLine({lock.file(), lock.holder()}));
      if (lock.state() == varnok::FileLock::State::Failed)
        return fail(lock.failure() + "; " + file.string() + " is left as it was");
      const std::string text = *load == "-" ? dumpFromStandardInput() : varnok::readHostFile(*load, kMaxDumpTextBytes);
      GivenBlock given = readGivenBlock(blockFile);
      if (given.fault) return fail(*given.fault);
      const std::optional<varnok::SharedBlock>& block = given.block;
      const std::string leftAsItWas = "; " + file.string() + " is left as it was";
      // The whole text is read before the file is touched.
      std::string bytes;
      try {
        bytes = varnok::loadDesignDump(text);
        const varnok::DumpHeader header = varnok::dumpHeaderOf(text);
        if (std::optional<std::string> refused = refusedLoad(header, file, block ? &*block : nullptr))
          return fail(*load + ": " + *refused + leftAsItWas);
        if (bytes.empty() && !varnok::emptyFileIsWhole(header.kind))
          return fail(*load + ": holds no " + varnok::dumpKindName(header.kind) +
                      " record or line, and an empty file is no such file" + leftAsItWas);
      } catch (const varnok::DumpError& e) {
        return fail(*load + ": " + e.what() + leftAsItWas);
      }
      varnok::writeHostFileAtomically(file, bytes);
      return exitValue(ExitCode::Done);
    }
    const std::string name = designFileName(file, textconv);
    GivenBlock given = readGivenBlock(blockFile);
    if (given.fault) return fail(*given.fault);
    std::optional<varnok::SharedBlock> block = std::move(given.block);
    if (!blockFile && textconv) block = blockBeside(file, name);
    // A file that cannot be read is told as such, whatever its name.
    const std::string bytes = varnok::readHostFile(file);
    const varnok::SharedBlock* b = block ? &*block : nullptr;
    const std::optional<varnok::DumpKind> kind = varnok::dumpKindOf(name, b);
    const int length = kind ? varnok::dumpRecordLength(*kind, b) : 0;
    const bool readable = kind && (*kind != varnok::DumpKind::Help || length >= 1);
    if (textconv && !readable) {
      std::cout << varnok::dumpBytes(bytes);
      return exitValue(ExitCode::Done);
    }
    if (!kind) return fail(file.string() + ": not a design file this program knows");
    if (!readable && !b)
      return fail(file.string() + ": a help file's record length is in the block; give --block BLOCK.json");
    if (!readable)
      return fail(file.string() + ": the block's HelpRecordLength is " + std::to_string(b->HelpRecordLength) +
                  ", and a help file's records are at least 1 byte long");
    std::cout << varnok::dumpDesignFile(*kind, length, bytes, b);
    return exitValue(ExitCode::Done);
  } catch (const std::exception& e) {
    return fail(varnok::fileFault(file, e));
  }
}
