#include "program/demo_copy.hpp"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

namespace varnok {

namespace {
constexpr const char* kProgramFolder = "GEN";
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
    fs::copy(shipped, *work, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  } else if (fs::is_directory(shipped / kProgramFolder)) {
    fs::copy(shipped / kProgramFolder, *work / kProgramFolder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  return *work / block;
}

}  // namespace varnok
