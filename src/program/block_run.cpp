#include "program/block_run.hpp"

#include <unistd.h>

#include "platform/block_file.hpp"
#include "platform/block_requirements.hpp"
#include "program/program.hpp"

namespace varnok {

BlockRun::BlockRun(std::filesystem::path blockFile)
    : blockFile_(std::move(blockFile)), screen_(std::make_unique<Screen>()) {
  block_ = parseDesignBlock(readHostFile(blockFile_));
  std::filesystem::path folder = blockFile_.parent_path();
  if (folder.empty()) folder = ".";
  std::map<char, std::filesystem::path> drives;
  for (const auto& [letter, where] : blockDrives(block_)) drives[letter] = folder / where;
  files_ = std::make_unique<HostFiles>(folder, drives);
}

std::optional<OpenElsewhere> BlockRun::lockForWriting(const std::filesystem::path& blockOut, bool designFiles) {
  std::vector<std::filesystem::path> files{blockOut};
  if (designFiles) {
    for (const Text& design : designFilesWritten(block_)) {
      try {
        files.push_back(files_->hostPath(design));
      } catch (const FileError&) {
        // A name the file layer refuses is never written: the designer's
        // own save reports it.
      }
    }
  }
  locks_.emplace(files);
  return locks_->refused();
}

void BlockRun::releaseLocks() {
  if (locks_) locks_->release();
}

RunOutcome BlockRun::run(Display& display, KeySource& keys) {
  Console console(display, keys);
  Program program(block_, console, *files_);
  RunOutcome outcome;
  if (locks_) outcome.openElsewhere = locks_->refused();
  try {
    outcome.program = outcome.openElsewhere
                          ? program.refuse(openElsewhereMessage(designName(block_), *outcome.openElsewhere))
                          : program.run();
    outcome.handedOver = true;
  } catch (const KeysExhausted&) {
    outcome.handedOver = false;
  }
  *screen_ = console.screen();
  return outcome;
}

void BlockRun::runWith(Display& display, KeySource& keys, const std::function<void(Program&)>& body) {
  Console console(display, keys);
  Program program(block_, console, *files_);
  body(program);
  *screen_ = console.screen();
}

void BlockRun::writeBlock(const std::filesystem::path& out) const { writeHostFileAtomically(out, formatBlock(block_)); }

std::optional<std::filesystem::path> BlockRun::executableFor(const Text& dosProgram) const {
  try {
    std::filesystem::path host = files_->hostPath(dosProgram);
    std::error_code ec;
    if (std::filesystem::is_regular_file(host, ec) && ::access(host.c_str(), X_OK) == 0) return host;
  } catch (const FileError&) {
    // A name no host path can be made of names no program to start.
  }
  return std::nullopt;
}

}  // namespace varnok
