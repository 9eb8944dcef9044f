#include "program/demo_copy.hpp"

#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/files.hpp"

namespace fs = std::filesystem;

namespace varnok {

namespace {
constexpr const char* kProgramFolder = "GEN";
// The program folder holds the design menu's programs, no design file: one
// is copied whatever its size.
constexpr size_t kAnySize = std::numeric_limits<size_t>::max();

// Whether `file` holds `text` already: the program folder is refreshed at
// every start, and a file that would be written as it is stays untouched.
bool holds(const fs::path& file, const std::string& text) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(file, ec)) || fs::file_size(file, ec) != text.size() || ec) return false;
  try {
    return readHostFile(file) == text;
  } catch (const std::exception&) {
    return false;
  }
}

// The bytes and permission bits of the file `from` at `to`, in place of
// what was there. (Not fs::copy_file: its way of copying without sendfile
// brings the C++ streams and their locale machinery into the program, most
// of the read-only data the dynamic linker relocates at every start.)
void copyFile(const fs::path& from, const fs::path& to) {
  writeHostFileAtomically(to, readHostFile(from, kAnySize));
  fs::permissions(to, fs::status(from).permissions());
}

// `from` at `to`: a folder with all it holds (each folder made with its
// original's permissions), a file as copyFile.
void copyInto(const fs::path& from, const fs::path& to) {
  if (!fs::is_directory(from)) return copyFile(from, to);
  if (!fs::is_directory(to)) fs::create_directory(to, from);
  // A folder comes before what it holds.
  for (const fs::directory_entry& e :
       fs::recursive_directory_iterator(from, fs::directory_options::follow_directory_symlink)) {
    const fs::path target = to / e.path().lexically_relative(from);
    if (!e.is_directory())
      copyFile(e.path(), target);
    else if (!fs::is_directory(target))
      fs::create_directory(target, e.path());
  }
}

// A program the shipped folder links to is started through a script that
// runs it by its own path: a link out of the application's folder is no
// file the design's paths may reach, and the program finds its sibling
// programs beside itself.
void writeStarter(const fs::path& program, const fs::path& file) {
  std::string quoted = "'";
  for (char c : program.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  const std::string text = "#!/bin/sh\nexec " + quoted + " \"$@\"\n";
  if (holds(file, text)) return;
  fs::remove_all(file);
  writeHostFileAtomically(file, text);
  fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
}

// Makes `to` a copy of the program folder `from`. A file already as it
// should be is left alone; what lies in the way is removed before anything
// is written: a link left by an earlier copy must never be written through
// into the program it names.
void copyProgramFolder(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / e.path().lexically_relative(from);
    if (e.is_symlink()) {
      writeStarter(fs::canonical(e.path()), target);
    } else if (e.is_directory()) {
      if (!fs::is_directory(fs::symlink_status(target))) fs::remove_all(target);
      fs::create_directories(target);
    } else if (!holds(target, readHostFile(e.path(), kAnySize))) {
      fs::remove_all(target);
      copyFile(e.path(), target);
    }
  }
}
}  // namespace

std::optional<fs::path> programFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) return std::nullopt;
  return self.parent_path();
}

fs::path shippedDemo(const fs::path& installed, const fs::path& built, const fs::path& block) {
  if (std::optional<fs::path> folder = programFolder()) {
    fs::path demo = (*folder / installed).lexically_normal();
    if (fs::is_regular_file(demo / block)) return demo;
  }
  return built;
}

fs::path siblingProgram(const std::string& name, const fs::path& fallback) {
  if (std::optional<fs::path> folder = programFolder()) {
    fs::path program = *folder / name;
    if (fs::is_regular_file(program) && ::access(program.c_str(), X_OK) == 0) return program;
  }
  return fallback;
}

std::optional<fs::path> demoWorkFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "varnok" / "demo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "varnok" / "demo";
  return std::nullopt;
}

fs::path prepareDemoCopy(const fs::path& shipped, const fs::path& block) {
  if (!fs::is_regular_file(shipped / block))
    throw std::runtime_error("the bundled demo is missing (" + (shipped / block).string() + "); give a block file");
  std::optional<fs::path> work = demoWorkFolder();
  if (!work) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; give a block file");
  if (!fs::exists(*work / block)) {
    fs::create_directories(*work);
    for (const fs::directory_entry& e : fs::directory_iterator(shipped))
      if (e.path().filename() != kProgramFolder) copyInto(e.path(), *work / e.path().filename());
  }
  if (fs::is_directory(shipped / kProgramFolder)) copyProgramFolder(shipped / kProgramFolder, *work / kProgramFolder);
  return *work / block;
}

}  // namespace varnok
