#include "platform/admin_file.hpp"

#include <algorithm>

#include "platform/design_names.hpp"

namespace varnok {

AdminRecord AdminRecord::fromBytes(const std::string& record) {
  // A short last record (a file cut off mid-record) reads as if its missing
  // bytes were zeros, like a record beyond the end.
  std::string r = record.substr(0, kLength);
  r.resize(kLength, '\0');
  AdminRecord a;
  a.EntryName = recordText(r, 1, 10);
  a.SecondName = recordText(r, 11, 10);
  a.OwnerCode = recordText(r, 21, 4);
  a.EntryType = recordText(r, 25, 2);
  a.KeyFieldName = recordText(r, 27, 12);
  a.ExtraCode = recordInt16(r, 39);
  a.Description = recordText(r, 41, 40);
  return a;
}

std::string AdminRecord::toBytes() const {
  std::string r(kLength, ' ');
  setRecordText(r, 1, 10, EntryName);
  setRecordText(r, 11, 10, SecondName);
  setRecordText(r, 21, 4, OwnerCode);
  setRecordText(r, 25, 2, EntryType);
  setRecordText(r, 27, 12, KeyFieldName);
  setRecordInt16(r, 39, ExtraCode);
  setRecordText(r, 41, 40, Description);
  return r;
}

AdminFile loadAdminFile(FileLayer& files, const Text& path) {
  AdminFile file;
  std::optional<std::string> bytes;
  try {
    bytes = files.read(path);
  } catch (const FileError& e) {
    file.state = AdminFile::State::Unreadable;
    file.failure = e;
    return file;
  }
  if (!bytes) return file;
  file.state = AdminFile::State::Loaded;
  // The list ends at the first record that starts below the blank; a record
  // past the end of the file is all zeros, so a file without its end mark
  // still ends.
  const size_t length = AdminRecord::kLength;
  for (size_t offset = 0; offset < bytes->size(); offset += length) {
    if (static_cast<unsigned char>((*bytes)[offset]) < 32) break;
    file.records.push_back(AdminRecord::fromBytes(bytes->substr(offset, length)));
  }
  return file;
}

void scanAdminFile(FileLayer& files, const Text& path, const std::function<bool(AdminRecord&)>& visit) {
  AdminFile file = loadAdminFile(files, path);
  if (file.failure) throw FileError(*file.failure);
  for (AdminRecord& r : file.records)
    if (!visit(r)) break;
}

void normaliseDrive(const SharedBlock& b, AdminRecord& r) {
  Text letter = b.AppDrive.empty() || b.AppDrive[0] == ' ' ? left(b.DesignFileName, 1) : left(b.AppDrive, 1);
  if (letter.empty()) return;  // no drive known: keep the stored one
  if (!r.EntryName.empty()) r.EntryName[0] = letter[0];
  if (!r.SecondName.empty()) r.SecondName[0] = letter[0];
}

bool findScreenEntry(FileLayer& files, const Text& screenAdmPath, const SharedBlock& b, const Text& name) {
  AdminFile file = loadAdminFile(files, screenAdmPath);
  if (file.failure) throw FileError(*file.failure);
  return holdsScreenEntry(file, b, name);
}

bool holdsScreenEntry(const AdminFile& file, const SharedBlock& b, const Text& name) {
  const Text owner = padTo(b.AppCode, 4);
  return std::any_of(file.records.begin(), file.records.end(), [&](const AdminRecord& r) {
    return r.EntryType == "DB" && r.OwnerCode == owner && sameName(r.SecondName, name);
  });
}

}  // namespace varnok
