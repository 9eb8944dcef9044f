// The file layer: DOS paths ("C:\SALES\ORDERS.CTR", "C:ORDERS.CTS") mapped
// onto the host, and the two kinds of file the design uses, text files of
// comma-separated items and fixed-record files. Every failure is a FileError;
// the routines catch it exactly where their recovery point is.
//
// Mapping: every drive letter maps to the folder that holds the block file,
// unless a drive table maps a letter to another folder. "C:\X\Y.DAT" is
// X/Y.DAT under the drive's folder; "C:Y.DAT" is relative to the drive's
// current directory, which is its folder. Each component is matched
// case-insensitively against what exists; new files take the name as given.
// A path that would leave the drive's folder ("..") is a failure.
//
// Whole-file writes are atomic: a temporary file beside the target, renamed
// over it, so a failed save never leaves a half-written file behind. A file
// without its owner's write permission is read-only and never replaced; a
// replaced file keeps its owner and mode. The
// temporary's name starts with a dot, which no DOS name does, so it is never
// taken for a file of the design.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/text.hpp"

namespace varnok {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // A failure the system gave a reason for (its errno).
  FileError(const std::string& message, int systemCode) : std::runtime_error(message), systemCode_(systemCode) {}
  // The program's own refusal with the reason the message area shows for it
  // ("READ-ONLY FILE").
  FileError(const std::string& message, Text reason) : std::runtime_error(message), reason_(std::move(reason)) {}
  int systemCode() const { return systemCode_; }  // 0: the program's own refusal
  // The reason as the message area shows it ("PERMISSION DENIED"); empty
  // when the failure has none.
  Text reason() const;

 private:
  int systemCode_ = 0;
  Text reason_;
};

// The system's description of an errno in upper case, the same in every
// locale (the message area holds code page 437, not the user's language).
Text systemReason(int systemCode);

// The system calls a read or a save makes, each replaceable so that a test
// can make the system refuse at that step: a read that fails part way, a
// disk that fills up part way through a save, a sync or a rename that fails.
// An empty member is the system's own call.
using ReadCall = std::function<ssize_t(int fd, char* data, size_t size)>;
using WriteCall = std::function<ssize_t(int fd, const char* data, size_t size)>;
using SyncCall = std::function<int(int fd)>;
using RenameCall = std::function<int(const char* from, const char* to)>;
struct SystemCalls {
  ReadCall read{};
  WriteCall write{};
  SyncCall sync{};
  RenameCall rename{};
};

// The drive a path without a drive letter is on: the program runs on C:.
inline constexpr char kCurrentDrive = 'C';

// A DOS path taken apart: drive letter (upper case; 0 when none was given)
// and the components below the drive's folder. Throws FileError for an empty
// name, ".." components or characters a DOS name cannot hold.
struct DosPath {
  char drive = 0;
  std::vector<std::string> components;
  static DosPath parse(const Text& path);
};

class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // The file's bytes; nullopt when there is no such file.
  virtual std::optional<std::string> read(const Text& dosPath) = 0;
  // Replaces the whole file (atomically on the host).
  virtual void write(const Text& dosPath, const std::string& bytes) = 0;
  // Removes the file; a missing file is a failure.
  virtual void remove(const Text& dosPath) = 0;
  virtual bool exists(const Text& dosPath) = 0;
};

// Files on the host, under the block file's folder (or the drive table's).
class HostFiles : public FileLayer {
 public:
  explicit HostFiles(std::filesystem::path defaultFolder, const std::map<char, std::filesystem::path>& drives = {},
                     SystemCalls calls = {});
  std::optional<std::string> read(const Text& dosPath) override;
  void write(const Text& dosPath, const std::string& bytes) override;
  void remove(const Text& dosPath) override;
  bool exists(const Text& dosPath) override;
  // The host path a DOS path maps to (existing components matched without
  // regard to case, new ones as given).
  std::filesystem::path hostPath(const Text& dosPath) const;
  // Every write that failed in this run, one line each with the host path
  // and the system's reason, for the front end to print once the screen is
  // gone.
  const std::vector<std::string>& failedWrites() const { return failedWrites_; }
  // The folders the drives map to, as one text: two layers with the same
  // key map every DOS path to the same host file.
  std::string mappingKey() const;

 private:
  std::filesystem::path folderOf(char drive) const;
  std::filesystem::path defaultFolder_;
  std::map<char, std::filesystem::path> drives_;
  SystemCalls calls_;
  std::vector<std::string> failedWrites_;
};

// Files in memory, for tests and fuzzing. Names are compared without regard
// to case and drive letter differences are kept; a name without a drive is
// on kCurrentDrive.
class MemoryFiles : public FileLayer {
 public:
  std::optional<std::string> read(const Text& dosPath) override;
  void write(const Text& dosPath, const std::string& bytes) override;
  void remove(const Text& dosPath) override;
  bool exists(const Text& dosPath) override;
  // Direct access for fixtures: key is the normalised path "C:\DIR\NAME.EXT".
  void put(const Text& dosPath, const std::string& bytes) { write(dosPath, bytes); }
  std::map<std::string, std::string>& all() { return files_; }
  static std::string key(const Text& dosPath);

 private:
  std::map<std::string, std::string> files_;
};

// One read of a file: its bytes (none: no such file) or the failure.
struct FileRead {
  std::optional<std::string> bytes;
  std::optional<FileError> failure;
};
// Reads of host files, shared by the readers of several blocks of one run
// (the report), so that a file they all need is read once: keyed by the
// drive mapping and the DOS path, so that no path is looked up on the host
// again.
using HostReads = std::map<std::string, FileRead>;

// What the tools that only look at an application read through: each file
// of `files` read once (a later read of the same path answers from the
// first, a failure included), and nothing written: write and remove fail.
// Over host files with `shared`, reads are also shared by host path with
// the other readers of the run.
class ReadOnceFiles : public FileLayer {
 public:
  explicit ReadOnceFiles(FileLayer& files) : files_(files) {}
  ReadOnceFiles(HostFiles& files, HostReads& shared) : files_(files), shared_(&shared), mapping_(files.mappingKey()) {}
  std::optional<std::string> read(const Text& dosPath) override;
  void write(const Text& dosPath, const std::string& bytes) override;
  void remove(const Text& dosPath) override;
  bool exists(const Text& dosPath) override;

 private:
  FileRead readThrough(const Text& dosPath);
  FileLayer& files_;
  HostReads* shared_ = nullptr;
  std::string mapping_;
  std::map<Text, FileRead> read_;
};

// One item of a text-file line: a string (written in double quotes, trailing
// blanks kept) or a number (written as text).
using TextItem = std::variant<Text, long>;

// A text file opened for reading or for writing. Reading takes one item at a
// time: a quoted item yields its content, an unquoted one runs to the next
// comma or line end; blanks and line ends before an item are skipped, and a
// Ctrl+Z ends the text as DOS editors leave it. A write puts one line, items
// separated by commas, ended by CR LF; the file is written as a whole when it
// is closed.
class TextFile {
 public:
  static TextFile openForReading(FileLayer& files, const Text& dosPath);  // missing: FileError
  static TextFile openForWriting(FileLayer& files, const Text& dosPath);
  Text readItem();     // FileError past the end
  long readInteger();  // an item read as a number (its leading numeric part)
  bool atEnd() const;
  void writeLine(const std::vector<TextItem>& items);
  void close();  // writes a file opened for writing
  ~TextFile();

  TextFile(TextFile&&) noexcept;
  TextFile& operator=(TextFile&&) noexcept;

 private:
  TextFile() = default;
  FileLayer* files_ = nullptr;
  Text path_;
  bool writing_ = false;
  bool open_ = false;
  std::string data_;
  size_t pos_ = 0;
};

// A fixed-record file. Record n counts from 1; a record read beyond the end
// is all zero bytes. Opening a missing file makes an empty one, created on
// disk only when something is written, so a read-only look leaves nothing.
class RecordFile {
 public:
  RecordFile(FileLayer& files, const Text& dosPath, int recordLength);  // recordLength < 1: FileError
  std::string getRecord(int n);
  void putRecord(int n, const std::string& record);  // cut or zero-padded to the record length
  int recordLength() const { return length_; }
  void close();  // writes the file when a record was put
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;  // two copies would both write the file
  RecordFile& operator=(const RecordFile&) = delete;

 private:
  FileLayer* files_;
  Text path_;
  int length_;
  std::string data_;
  bool dirty_ = false;
  bool open_ = true;
};

// The most a file of each format may hold; a longer one is refused before
// it is read. A block of the largest design the designers can index is a
// few hundred kilobytes (the demo's biggest is 53 kB): the rest is room for
// the design menu's own items. A design file is a record file of at most
// 32767 records (record numbers are 16-bit) of a few hundred bytes, or a
// text file of far less. A key script is typed one key per wait.
inline constexpr size_t kMaxBlockFileBytes = size_t{16} << 20;
inline constexpr size_t kMaxDesignFileBytes = size_t{16} << 20;
inline constexpr size_t kMaxKeyScriptBytes = size_t{4} << 20;

// Host helpers for the front ends: a whole file read, and a whole file
// written atomically (temporary file beside it, synced, renamed over it).
// They go through `calls` where one is given. A read takes only a regular
// file of at most `maxBytes` (a FIFO, device, socket or directory is refused
// without waiting on it, naming what it is); FileError when unreadable, even
// part way.
std::string readHostFile(const std::filesystem::path& path, size_t maxBytes = kMaxDesignFileBytes,
                         const SystemCalls& calls = {});
void writeHostFileAtomically(const std::filesystem::path& path, const std::string& bytes,
                             const SystemCalls& calls = {});
// Throws the FileError a write of `path` would fail with before anything
// is written, as far as it can be told beforehand: a file that is not a
// regular file or is read-only, a folder this run cannot write in.
void checkWritable(const std::filesystem::path& path);
// Removes the temporaries a killed save of `path` left beside it. Only the
// holder of the file's lock (platform/file_lock.hpp) may call it: any other
// writer of the file could be in the middle of its save.
void removeLeftoverTemporaries(const std::filesystem::path& path);

// Fixed-width fields laid over a record, offsets counted from 1.
Text recordText(const std::string& record, int offset, int width);
void setRecordText(std::string& record, int offset, int width, const Text& value);  // left-aligned, blank-padded
int recordInt16(const std::string& record, int offset);                             // two bytes, low byte first, signed
void setRecordInt16(std::string& record, int offset, int value);

}  // namespace varnok
