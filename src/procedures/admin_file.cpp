#include "procedures/admin_file.hpp"

#include "procedures/procedure_entry.hpp"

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

void scanAdminFile(FileLayer& files, const Text& path, const std::function<bool(AdminRecord&)>& visit) {
  RecordFile file(files, path, AdminRecord::kLength);
  // The list ends at the first record that starts below the blank; a record
  // past the end of the file is all zeros, so a file without its end mark
  // (or a missing one) still ends.
  for (int n = 1;; ++n) {
    std::string bytes = file.getRecord(n);
    if (codeAt(bytes, 1) < 32) break;
    AdminRecord r = AdminRecord::fromBytes(bytes);
    if (!visit(r)) break;
  }
  file.close();
}

void normaliseDrive(const SharedBlock& b, AdminRecord& r) {
  Text letter = b.AppDrive.empty() || b.AppDrive[0] == ' ' ? left(b.DesignFileName, 1) : left(b.AppDrive, 1);
  if (letter.empty()) return;  // no drive known: keep the stored one
  if (!r.EntryName.empty()) r.EntryName[0] = letter[0];
  if (!r.SecondName.empty()) r.SecondName[0] = letter[0];
}

bool findScreenEntry(FileLayer& files, const Text& screenAdmPath, const SharedBlock& b, const Text& name) {
  const Text owner = padTo(b.AppCode, 4);
  bool found = false;
  scanAdminFile(files, screenAdmPath, [&](AdminRecord& r) {
    found = r.EntryType == "DB" && r.OwnerCode == owner && sameName(r.SecondName, name);
    return !found;
  });
  return found;
}

}  // namespace varnok
