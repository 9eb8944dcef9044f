#include "platform/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

namespace varnok {

namespace fs = std::filesystem;

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

// Characters no DOS name can hold, and the host's own separator: a name
// carrying one of them could never be a file of the design.
bool forbiddenInName(unsigned char c) {
  // A switch, not a search of the list: every file access checks each
  // character of its path.
  switch (c) {
    case '/':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
    case 127:
      return true;
    default:
      return c < 32;
  }
}

FileError systemFailure(const std::string& what, const fs::path& path, int err) {
  return FileError(what + " " + path.string() + ": " + std::strerror(err), err);
}

// True when `inner` lies strictly below `outer` (both already canonical).
bool below(const fs::path& inner, const fs::path& outer) {
  fs::path rel = inner.lexically_relative(outer);
  return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

}  // namespace

// ---------------------------------------------------------------- DosPath

DosPath DosPath::parse(const Text& path) {
  DosPath p;
  // Taken apart in place (views of the path, a copy only per component
  // kept): every file access parses its path.
  std::string_view rest = path;
  if (rest.size() >= 2 && rest[1] == ':') {
    char d = upper(rest[0]);
    if (d < 'A' || d > 'Z') throw FileError("bad drive in file name \"" + path + "\"");
    p.drive = d;
    rest.remove_prefix(2);
  }
  // "C:\X" and "C:X" both start in the drive's folder, which is also its
  // current directory.
  if (!rest.empty() && rest[0] == '\\') rest.remove_prefix(1);
  if (rest.empty()) throw FileError("empty file name \"" + path + "\"");
  size_t start = 0;
  while (true) {
    size_t end = rest.find('\\', start);
    std::string_view part = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty()) throw FileError("empty name component in \"" + path + "\"");
    if (part == "..") throw FileError("file name leaves the drive's folder: \"" + path + "\"");
    for (char c : part)
      if (forbiddenInName(static_cast<unsigned char>(c)))
        throw FileError("character not allowed in file name \"" + path + "\"");
    if (part != ".") p.components.emplace_back(part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (p.components.empty()) throw FileError("empty file name \"" + path + "\"");
  return p;
}

// ---------------------------------------------------------------- HostFiles

HostFiles::HostFiles(fs::path defaultFolder, const std::map<char, fs::path>& drives, SystemCalls calls)
    : defaultFolder_(std::move(defaultFolder)), calls_(std::move(calls)) {
  for (const auto& [letter, folder] : drives) drives_[upper(letter)] = folder;
}

fs::path HostFiles::folderOf(char drive) const {
  auto it = drives_.find(drive == 0 ? kCurrentDrive : upper(drive));
  return it != drives_.end() ? it->second : defaultFolder_;
}

fs::path HostFiles::hostPath(const Text& dosPath) const {
  DosPath p = DosPath::parse(dosPath);
  const fs::path base = folderOf(p.drive);
  fs::path host = base;
  bool matching = true;  // existing directories are searched until a component is new
  for (const std::string& part : p.components) {
    std::error_code ec;
    if (matching && fs::is_directory(host, ec)) {
      std::string found;
      if (fs::exists(host / part, ec)) {
        found = part;
      } else {
        // Several spellings may exist on a case-sensitive host; take the
        // first in name order so the choice never depends on the directory.
        for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
          std::string name = it->path().filename().string();
          if (sameName(name, part) && (found.empty() || name < found)) found = name;
        }
      }
      if (found.empty()) {
        matching = false;
        host /= part;
      } else {
        host /= found;
      }
    } else {
      matching = false;
      host /= part;
    }
  }
  // Links inside the folder may point anywhere; only what stays inside it is
  // a file of this drive.
  std::error_code ec1, ec2;
  fs::path realBase = fs::weakly_canonical(base, ec1);
  fs::path realHost = fs::weakly_canonical(host, ec2);
  if (ec1 || ec2 || !below(realHost, realBase))
    throw FileError("file name leaves the drive's folder: \"" + dosPath + "\"",
                    Text("LINK LEADS OUT OF THE DRIVE'S FOLDER"));
  return host;
}

std::optional<std::string> HostFiles::read(const Text& dosPath) {
  fs::path host = hostPath(dosPath);
  std::error_code ec;
  auto status = fs::status(host, ec);
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (ec) throw systemFailure("cannot read", host, ec.value());
  return readHostFile(host, kMaxDesignFileBytes, calls_);
}

void HostFiles::write(const Text& dosPath, const std::string& bytes) {
  DosPath p = DosPath::parse(dosPath);
  fs::path host = hostPath(dosPath);
  fs::path base = folderOf(p.drive);
  std::error_code ec;
  if (!fs::is_directory(base, ec)) throw FileError("drive folder missing: " + base.string(), ENOENT);
  // Directories below the drive's folder are made as needed; hostPath has
  // already made sure the parent lies inside it.
  fs::create_directories(host.parent_path(), ec);
  try {
    if (ec) throw systemFailure("cannot create folder", host.parent_path(), ec.value());
    writeHostFileAtomically(host, bytes, calls_);
  } catch (const FileError& e) {
    failedWrites_.emplace_back(e.what());
    throw;
  }
}

void HostFiles::remove(const Text& dosPath) {
  fs::path host = hostPath(dosPath);
  std::error_code ec;
  if (!fs::is_regular_file(host, ec)) throw FileError("file not found: " + dosPath);
  if (!fs::remove(host, ec) || ec) throw systemFailure("cannot delete", host, ec.value());
}

bool HostFiles::exists(const Text& dosPath) {
  std::error_code ec;
  return fs::is_regular_file(hostPath(dosPath), ec);
}

// ---------------------------------------------------------------- MemoryFiles

std::string MemoryFiles::key(const Text& dosPath) {
  DosPath p = DosPath::parse(dosPath);
  std::string k(1, p.drive == 0 ? kCurrentDrive : p.drive);
  k += ':';
  for (const std::string& part : p.components) {
    k += '\\';
    for (char c : part) k += upper(c);
  }
  return k;
}

std::optional<std::string> MemoryFiles::read(const Text& dosPath) {
  auto it = files_.find(key(dosPath));
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

void MemoryFiles::write(const Text& dosPath, const std::string& bytes) { files_[key(dosPath)] = bytes; }

void MemoryFiles::remove(const Text& dosPath) {
  if (files_.erase(key(dosPath)) == 0) throw FileError("file not found: " + dosPath);
}

bool MemoryFiles::exists(const Text& dosPath) { return files_.count(key(dosPath)) != 0; }

// ---------------------------------------------------------------- TextFile

namespace {

constexpr char kEndOfFileMark = '\x1A';  // DOS editors end text files with Ctrl+Z

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

TextFile TextFile::openForReading(FileLayer& files, const Text& dosPath) {
  std::optional<std::string> bytes = files.read(dosPath);
  if (!bytes) throw FileError("file not found: " + dosPath);
  TextFile f;
  f.files_ = &files;
  f.path_ = dosPath;
  f.open_ = true;
  f.data_ = std::move(*bytes);
  size_t mark = f.data_.find(kEndOfFileMark);
  if (mark != std::string::npos) f.data_.resize(mark);
  return f;
}

TextFile TextFile::openForWriting(FileLayer& files, const Text& dosPath) {
  DosPath::parse(dosPath);  // a bad name fails at the open, as on DOS
  TextFile f;
  f.files_ = &files;
  f.path_ = dosPath;
  f.open_ = true;
  f.writing_ = true;
  return f;
}

bool TextFile::atEnd() const {
  if (!open_ || writing_) return true;
  for (size_t i = pos_; i < data_.size(); ++i)
    if (!isBlank(data_[i]) && !isLineEnd(data_[i])) return false;
  return true;
}

Text TextFile::readItem() {
  if (!open_ || writing_) throw FileError("file not open for reading: " + path_);
  // Blanks and line ends before an item are skipped; an item can start on a
  // later line.
  while (pos_ < data_.size() && (isBlank(data_[pos_]) || isLineEnd(data_[pos_]))) ++pos_;
  if (pos_ >= data_.size()) throw FileError("read past end of file: " + path_);

  Text item;
  if (data_[pos_] == '"') {
    // A quoted item ends at its closing quote (or, unclosed, at the line
    // end); anything between the quote and the separator is dropped.
    size_t start = ++pos_;
    while (pos_ < data_.size() && data_[pos_] != '"' && !isLineEnd(data_[pos_])) ++pos_;
    item = data_.substr(start, pos_ - start);
    if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
  } else {
    size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
    item = data_.substr(start, pos_ - start);
    while (!item.empty() && isBlank(item.back())) item.pop_back();
  }
  // The separator: a comma, or one line end (CR LF, LF or a lone CR).
  if (pos_ < data_.size()) {
    if (data_[pos_] == ',') {
      ++pos_;
    } else if (data_[pos_] == '\r') {
      ++pos_;
      if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    } else if (data_[pos_] == '\n') {
      ++pos_;
    }
  }
  return item;
}

long TextFile::readInteger() {
  double v = leadingNumber(readItem());
  if (!(std::fabs(v) < 1e18)) throw FileError("number too large in " + path_);
  return roundNumber(v);
}

void TextFile::writeLine(const std::vector<TextItem>& items) {
  if (!open_ || !writing_) throw FileError("file not open for writing: " + path_);
  bool first = true;
  for (const TextItem& item : items) {
    if (!first) data_ += ',';
    first = false;
    if (const Text* t = std::get_if<Text>(&item)) {
      data_ += '"';
      data_ += *t;
      data_ += '"';
    } else {
      data_ += std::to_string(std::get<long>(item));
    }
  }
  data_ += "\r\n";
}

void TextFile::close() {
  if (!open_) return;
  open_ = false;
  if (writing_) files_->write(path_, data_);
}

TextFile::~TextFile() {
  try {
    close();
  } catch (...) {
    // A destructor cannot report; callers that care close explicitly.
  }
}

TextFile::TextFile(TextFile&& o) noexcept
    : files_(o.files_),
      path_(std::move(o.path_)),
      writing_(o.writing_),
      open_(o.open_),
      data_(std::move(o.data_)),
      pos_(o.pos_) {
  o.open_ = false;
}

TextFile& TextFile::operator=(TextFile&& o) noexcept {
  if (this != &o) {
    try {
      close();
    } catch (...) {
      // As in the destructor: a move cannot report; callers that care
      // close explicitly before they assign.
    }
    files_ = o.files_;
    path_ = std::move(o.path_);
    writing_ = o.writing_;
    open_ = o.open_;
    data_ = std::move(o.data_);
    pos_ = o.pos_;
    o.open_ = false;
  }
  return *this;
}

// ---------------------------------------------------------------- RecordFile

namespace {

// Record files of the design are small; a record number that would make one
// larger than this is a fault, not a file to build in memory.
constexpr unsigned long long kMaxRecordFileBytes = 1ull << 31;

}  // namespace

RecordFile::RecordFile(FileLayer& files, const Text& dosPath, int recordLength)
    : files_(&files), path_(dosPath), length_(recordLength) {
  if (recordLength < 1) throw FileError("bad record length " + std::to_string(recordLength) + ": " + dosPath);
  data_ = files.read(dosPath).value_or(std::string());
}

std::string RecordFile::getRecord(int n) {
  if (!open_) throw FileError("record file not open: " + path_);
  if (n < 1) throw FileError("bad record number " + std::to_string(n) + ": " + path_);
  std::string record(static_cast<size_t>(length_), '\0');
  unsigned long long offset = static_cast<unsigned long long>(n - 1) * static_cast<unsigned long long>(length_);
  if (offset < data_.size()) {
    size_t count = std::min(static_cast<size_t>(length_), data_.size() - static_cast<size_t>(offset));
    record.replace(0, count, data_, static_cast<size_t>(offset), count);
  }
  return record;
}

void RecordFile::putRecord(int n, const std::string& record) {
  if (!open_) throw FileError("record file not open: " + path_);
  if (n < 1) throw FileError("bad record number " + std::to_string(n) + ": " + path_);
  unsigned long long offset = static_cast<unsigned long long>(n - 1) * static_cast<unsigned long long>(length_);
  unsigned long long end = offset + static_cast<unsigned long long>(length_);
  if (end > kMaxRecordFileBytes) throw FileError("record number too large " + std::to_string(n) + ": " + path_);
  if (data_.size() < end) data_.resize(static_cast<size_t>(end), '\0');
  std::string fixed = record.substr(0, static_cast<size_t>(length_));
  fixed.resize(static_cast<size_t>(length_), '\0');
  data_.replace(static_cast<size_t>(offset), fixed.size(), fixed);
  dirty_ = true;
}

void RecordFile::close() {
  if (!open_) return;
  open_ = false;
  if (dirty_) {
    dirty_ = false;
    files_->write(path_, data_);
  }
}

RecordFile::~RecordFile() {
  try {
    close();
  } catch (...) {
    // A destructor cannot report; callers that care close explicitly.
  }
}

// ---------------------------------------------------------------- record fields

namespace {

void checkField(const std::string& record, int offset, int width) {
  if (offset < 1 || width < 0 || static_cast<size_t>(offset - 1) + static_cast<size_t>(width) > record.size())
    throw FileError("record field " + std::to_string(offset) + ", " + std::to_string(width) + " outside a record of " +
                    std::to_string(record.size()) + " bytes");
}

}  // namespace

Text recordText(const std::string& record, int offset, int width) {
  checkField(record, offset, width);
  return record.substr(static_cast<size_t>(offset - 1), static_cast<size_t>(width));
}

void setRecordText(std::string& record, int offset, int width, const Text& value) {
  checkField(record, offset, width);
  record.replace(static_cast<size_t>(offset - 1), static_cast<size_t>(width), padTo(value, width));
}

int recordInt16(const std::string& record, int offset) {
  checkField(record, offset, 2);
  auto lo = static_cast<unsigned char>(record[static_cast<size_t>(offset - 1)]);
  auto hi = static_cast<unsigned char>(record[static_cast<size_t>(offset)]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void setRecordInt16(std::string& record, int offset, int value) {
  checkField(record, offset, 2);
  if (value < -32768 || value > 32767) throw FileError("integer out of range: " + std::to_string(value));
  auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  record[static_cast<size_t>(offset - 1)] = static_cast<char>(u & 0xFF);
  record[static_cast<size_t>(offset)] = static_cast<char>(u >> 8);
}

// ---------------------------------------------------------------- host helpers

namespace {

// The message area's spelling of a reason of our own.
Text shouted(const std::string& text) {
  Text out;
  for (char c : text) out += upper(c);
  return out;
}

std::string fileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "not a regular file";
}

}  // namespace

// Plain descriptor reads: a file stream would bring the C++ locale machinery
// into the program, whose pages were a sixth of its peak memory. The bytes go
// straight into the result, sized from the file's length, so a block file is
// read in one call without a bounce buffer.
//
// Opened without blocking: a FIFO or a terminal given for a file would
// otherwise hold the open (or the read) for ever. Only a regular file is
// read, and only one no longer than its format allows; the limit is checked
// again while reading, for a file that grows under us.
std::string readHostFile(const fs::path& path, size_t maxBytes, const SystemCalls& calls) {
  auto notRegular = [&](mode_t mode) {
    const std::string why = fileKind(mode) + ", not a regular file";
    return FileError("cannot read " + path.string() + ": " + why, shouted(why));
  };
  struct stat st {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    // A socket cannot be opened at all: it is still named for what it is.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw notRegular(st.st_mode);
    throw systemFailure("cannot read", path, error);
  }
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    throw systemFailure("cannot read", path, error);
  }
  auto refuse = [&](const std::string& why) {
    ::close(fd);
    throw FileError("cannot read " + path.string() + ": " + why, shouted(why));
  };
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw notRegular(st.st_mode);
  }
  const auto tooLarge = [&](unsigned long long size) {
    refuse("too large (" + std::to_string(size) + " bytes, at most " + std::to_string(maxBytes) + ")");
  };
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) tooLarge(static_cast<unsigned long long>(st.st_size));
  // One to spare: the read that finds the end.
  std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
  size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (used > maxBytes) tooLarge(used);
      // One past the limit is enough to tell a file too large (and no limit
      // at all must not wrap round to none).
      bytes.resize(std::min(bytes.size() * 2, std::max(maxBytes, maxBytes + 1)));
    }
    const ssize_t n = calls.read ? calls.read(fd, bytes.data() + used, bytes.size() - used)
                                 : ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      throw systemFailure("cannot read", path, error);
    }
    used += static_cast<size_t>(n);
  }
  ::close(fd);
  if (used > maxBytes) tooLarge(used);
  bytes.resize(used);
  return bytes;
}

namespace {

// "ORDERS.CTR" is saved through ".ORDERS.CTR.tmp<pid>-<n>".
std::string temporaryPrefix(const fs::path& path) { return "." + path.filename().string() + ".tmp"; }

bool isTemporaryOf(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
  const std::string_view rest = name.substr(prefix.size());
  const size_t dash = rest.find('-');
  auto digits = [](std::string_view d) {
    return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return dash != std::string_view::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

// The kill test stretches every save with this pause, so that a kill lands
// inside one; nothing else sets it.
std::chrono::milliseconds testSaveDelay() {
  static const std::chrono::milliseconds kDelay = [] {
    const char* text = std::getenv("VARNOK_TEST_SAVE_DELAY_MS");
    return std::chrono::milliseconds(text ? std::strtol(text, nullptr, 10) : 0);
  }();
  return kDelay;
}

void pauseForTest() {
  if (testSaveDelay().count() > 0) std::this_thread::sleep_for(testSaveDelay());
}

// Writes all of `bytes`; false with errno set when the system refuses.
bool writeAll(int fd, std::string_view bytes, const WriteCall& writeCall) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = writeCall ? writeCall(fd, bytes.data() + done, bytes.size() - done)
                                : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

namespace {

// The file a write of `requested` replaces: writing through a link replaces
// the file it names, not the link.
fs::path writtenPath(const fs::path& requested) {
  std::error_code ec;
  if (fs::symlink_status(requested, ec).type() != fs::file_type::symlink) return requested;
  fs::path path = fs::weakly_canonical(requested, ec);
  if (ec) throw systemFailure("cannot write", requested, ec.value());
  return path;
}

// What may be replaced: a regular file whose owner may write it, or none. A
// file without its owner's write permission is read-only, as DOS had it,
// whoever runs the program (root included).
void checkReplaceable(const fs::path& path, const struct stat& old) {
  auto refuse = [&](const std::string& why) {
    throw FileError("cannot write " + path.string() + ": " + why, shouted(why));
  };
  if (!S_ISREG(old.st_mode)) refuse(fileKind(old.st_mode) + ", not a regular file");
  if ((old.st_mode & S_IWUSR) == 0) refuse("read-only file");
}

}  // namespace

void checkWritable(const fs::path& requested) {
  // Asked at every start: a file that is no link is looked at once.
  struct stat old {};
  fs::path path = requested;
  int looked = ::lstat(requested.c_str(), &old);
  if (looked == 0 && S_ISLNK(old.st_mode)) {
    path = writtenPath(requested);
    looked = ::stat(path.c_str(), &old);
  }
  if (looked == 0) {
    checkReplaceable(path, old);
  } else if (errno != ENOENT) {
    throw systemFailure("cannot write", path, errno);
  }
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) throw systemFailure("cannot write", path, errno);
}

void writeHostFileAtomically(const fs::path& requested, const std::string& bytes, const SystemCalls& calls) {
  const fs::path path = writtenPath(requested);
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing) checkReplaceable(path, old);
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";

  static std::atomic<unsigned> counter{0};
  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder / (temporaryPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw systemFailure("cannot write", path, errno);

  auto fail = [&](int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    throw systemFailure("cannot write", path, err);
  };
  // A rewritten file keeps its owner and its permissions (the owner first:
  // a change of owner clears the set-id bits). One this run cannot give
  // back to its owner is not replaced.
  if (replacing) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) fail(errno);
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
      fail(errno);
    if (::fchmod(fd, old.st_mode & 07777) != 0) fail(errno);
  }
  const std::string_view all(bytes);
  const size_t half = bytes.size() / 2;
  if (!writeAll(fd, all.substr(0, half), calls.write)) fail(errno);
  pauseForTest();
  if (!writeAll(fd, all.substr(half), calls.write)) fail(errno);
  // Without the sync a crash after the rename could leave an empty file in
  // place of the old one.
  if ((calls.sync ? calls.sync(fd) : ::fsync(fd)) != 0) fail(errno);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) fail(errno);
  pauseForTest();
  if ((calls.rename ? calls.rename(temp.c_str(), path.c_str()) : ::rename(temp.c_str(), path.c_str())) != 0)
    fail(errno);
  // Make the rename itself durable; a folder that cannot be synced is no
  // reason to report a failed save.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void removeLeftoverTemporaries(const fs::path& path) {
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const std::string prefix = temporaryPrefix(path);
  // Read with readdir: the run's start comes here on every design it will
  // write, and a directory_iterator costs two more system calls and several
  // times the instructions.
  std::vector<std::string> leftovers;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (isTemporaryOf(entry->d_name, prefix)) leftovers.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  // One that cannot be removed stays; it is never read as a design file.
  for (const std::string& name : leftovers) std::remove((folder / name).c_str());
}

// ---------------------------------------------------------------- reasons

Text systemReason(int systemCode) {
  if (systemCode == 0) return Text();
  // The untranslated description: strerror follows LC_MESSAGES.
  const char* description = ::strerrordesc_np(systemCode);
  const std::string text = description ? description : "error " + std::to_string(systemCode);
  Text reason;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127) reason += upper(c);
  return reason;
}

Text FileError::reason() const { return reason_.empty() ? systemReason(systemCode_) : reason_; }

std::string HostFiles::mappingKey() const {
  std::string key = defaultFolder_.lexically_normal().string();
  for (const auto& [letter, folder] : drives_)
    key += std::string("\n") + letter + '=' + folder.lexically_normal().string();
  return key;
}

FileRead ReadOnceFiles::readThrough(const Text& dosPath) {
  FileRead r;
  try {
    if (!shared_) {
      r.bytes = files_.read(dosPath);
      return r;
    }
    const std::string key = mapping_ + '\n' + MemoryFiles::key(dosPath);
    auto it = shared_->find(key);
    if (it == shared_->end()) {
      try {
        r.bytes = files_.read(dosPath);
      } catch (const FileError& e) {
        r.failure = e;
      }
      it = shared_->emplace(key, std::move(r)).first;
    }
    return it->second;
  } catch (const FileError& e) {
    r.failure = e;
  }
  return r;
}

std::optional<std::string> ReadOnceFiles::read(const Text& dosPath) {
  auto it = read_.find(dosPath);
  if (it == read_.end()) it = read_.emplace(dosPath, readThrough(dosPath)).first;
  if (it->second.failure) throw FileError(*it->second.failure);
  return it->second.bytes;
}

void ReadOnceFiles::write(const Text& dosPath, const std::string&) {
  throw FileError(dosPath + ": a check writes no file");
}

void ReadOnceFiles::remove(const Text& dosPath) { throw FileError(dosPath + ": a check removes no file"); }

bool ReadOnceFiles::exists(const Text& dosPath) {
  const auto it = read_.find(dosPath);
  if (it != read_.end() && !it->second.failure) return it->second.bytes.has_value();
  return files_.exists(dosPath);
}

}  // namespace varnok
