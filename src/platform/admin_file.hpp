// The administration files SCREEN.ADM and FORM.ADM: 80-byte records laid out
// as AdminRecord, read by the scan rule (records 1, 2, ... up to the first
// whose first byte is below the blank; a missing file reads as empty). The
// procedure designer, the lookup checker and every tool read them through
// here.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/shared_block.hpp"

namespace varnok {

struct AdminRecord {
  Text EntryName;     // bytes 1-10
  Text SecondName;    // 11-20
  Text OwnerCode;     // 21-24
  Text EntryType;     // 25-26
  Text KeyFieldName;  // 27-38
  int ExtraCode = 0;  // 39-40, 16 bits, low byte first
  Text Description;   // 41-80
  static constexpr int kLength = 80;
  static AdminRecord fromBytes(const std::string& record);
  std::string toBytes() const;
};

// An administration file as a run finds it: its records before the end
// mark, or why there are none.
struct AdminFile {
  enum class State { Missing, Loaded, Unreadable };
  State state = State::Missing;
  std::vector<AdminRecord> records;
  std::optional<FileError> failure;  // Unreadable: what the file layer said
};

// Reads the file at `path` whole under the scan rule. Never throws for the
// file's sake: a missing file (no records) and a failure are the state.
AdminFile loadAdminFile(FileLayer& files, const Text& path);

// Reads the file record by record under the scan rule, calling `visit` for
// each record before the end mark; `visit` returns false to stop early.
// File failures propagate as FileError (the caller's trap decides).
void scanAdminFile(FileLayer& files, const Text& path, const std::function<bool(AdminRecord&)>& visit);

// The drive letter shown for administration records: AppDrive when it is
// not a blank, otherwise the first character of DesignFileName; it replaces
// the first character of EntryName and SecondName.
void normaliseDrive(const SharedBlock& b, AdminRecord& r);

// True when the file holds a screen or view ("DB") of the application
// AppCode whose SecondName agrees with `name` in characters 3-10. File
// failures propagate as FileError.
bool findScreenEntry(FileLayer& files, const Text& screenAdmPath, const SharedBlock& b, const Text& name);
// The same over a file already loaded.
bool holdsScreenEntry(const AdminFile& file, const SharedBlock& b, const Text& name);

}  // namespace varnok
