#include "speclang/lookup_checker.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "frame/varnok.hpp"
#include "platform/admin_file.hpp"
#include "platform/field_view.hpp"
#include "speclang/spec_messages.hpp"

namespace varnok {

namespace {

constexpr char kFileKeyword[] = "IN FILE ";
constexpr char kFileKeywordAlt[] = "IN-FILE ";
constexpr char kCopyKeyword[] = "COPY ";

// The block's integers are 16-bit; the master's code plus 2 wraps the way
// the 16-bit arithmetic of the other programs does, so the block stays
// writable whatever SCREEN.ADM holds.
int wrap16(int v) { return static_cast<int>(static_cast<short>(static_cast<unsigned short>(v & 0xFFFF))); }

bool isBlank(const Text& s) { return trim(s).empty(); }

// Key field: from the first non-blank after "LOOKUP " to the file keyword.
// Returns the keyword's position (0: refused).
int parseKeyField(const Text& s, Text& key) {
  const int len = static_cast<int>(s.size());
  int i = instr(s, "LOOKUP ") + 7;
  while (i <= len && charAt(s, i) == " ") ++i;
  if (i > len) return 0;
  int keyword = instr(s, kFileKeyword, i);
  if (keyword == 0) keyword = instr(s, kFileKeywordAlt, i);
  if (keyword == 0 || keyword == i) return 0;
  key = left(trimRight(mid(s, i, keyword - i)), 12);
  return keyword;
}

// Master file between the keyword and COPY: drive prefix (the design's when
// none is given, the letter appDrive when that is set), at most 8.3 with the
// prefix, no extension. False when refused.
bool parseMasterFile(const Text& s, int keyword, int copy, const Text& designDrive, const Text& appDrive,
                     Text& master) {
  const int nameStart = keyword + static_cast<int>(std::string_view(kFileKeyword).size());
  const int nameEnd = copy > 0 ? copy - 1 : static_cast<int>(s.size());
  Text name = trim(mid(s, nameStart, nameEnd - nameStart + 1));
  if (name.empty()) return false;
  for (int p = instr(name, ":"); p > 0; p = instr(name, ":", p + 1))
    if (p != 2) return false;
  if (instr(name, ":") == 0) name = designDrive + name;
  if (!isBlank(appDrive) && !name.empty()) name[0] = appDrive[0];
  if (name.size() > 10) return false;
  const int dot = instr(name, ".");
  if (dot >= 4)
    name = left(name, dot - 1);
  else if (dot > 0)
    return false;
  master = padTo(name, 10);
  return true;
}

// The comma-separated items after COPY; blank items are skipped.
std::vector<Text> parseCopyNames(const Text& s, int copy, int limit) {
  std::vector<Text> names;
  const int len = static_cast<int>(s.size());
  int pos = copy + static_cast<int>(std::string_view(kCopyKeyword).size());
  while (pos <= len) {
    const int comma = instr(s, ",", pos);
    const int itemEnd = comma > 0 ? comma - 1 : len;
    const Text item = mid(s, pos, itemEnd - pos + 1);
    pos = comma > 0 ? comma + 1 : len + 1;
    if (isBlank(item)) continue;
    names.push_back(trim(item));
    if (static_cast<int>(names.size()) >= limit) break;  // the first copy field is always taken
  }
  return names;
}

}  // namespace

LookupParse parseLookup(const Text& spec, const Text& designDrive, const Text& appDrive, int copyLimit) {
  LookupParse r;
  LookupDefinition& d = r.definition;
  const int keyword = parseKeyField(spec, d.keyField);
  if (keyword == 0) {
    r.fault = LookupFault::KeyField;
    return r;
  }
  const int copy = instr(spec, kCopyKeyword, keyword);
  if (!parseMasterFile(spec, keyword, copy, designDrive, appDrive, d.masterFile)) {
    r.fault = LookupFault::MasterFile;
    return r;
  }
  d.copies = copy > 0;
  if (d.copies) d.copyNames = parseCopyNames(spec, copy, copyLimit);
  return r;
}

// LookupControlName is a work list of ten entries, and the block's tables
// may have been supplied smaller than LookupMax asks for: a slot beyond any
// of them is refused like a full table.
int LookupChecker::slotLimit() const {
  const SharedBlock& b = v_.b;
  return std::min({b.LookupMax, LookupControlName.size(), b.LookupTable.columns(), b.LookupNames.columns(),
                   b.LookupCopyFields.sizeA()});
}

int LookupChecker::copyLimit() const {
  const SharedBlock& b = v_.b;
  return std::min({b.LookupMax / 2, b.LookupNames.rows() - 2, b.LookupCopyFields.sizeB()});
}

Diagnostic LookupChecker::syntaxError(int f) const { return lookupSyntaxMessage(f, v_.b.LookupMax); }

Diagnostic LookupChecker::lookupNotFound(int f, int k) const {
  const SharedBlock& b = v_.b;
  return specMessage(
      f, {"19-EITHER " + b.LookupNames(k, 1) + " OR " + b.LookupNames(k, 2) + " IS NOT FOUND (LOOKUP SPECS.)"});
}

std::optional<AdminRecord> findLookupMaster(FileLayer& files, const Text& screenAdmPath, const SharedBlock& b,
                                            const Text& keyField, const Text& masterFile) {
  // The file's own record (EntryName and SecondName name the same file)
  // wins; otherwise the last record found.
  const Text master = mid(masterFile, 3, 8);
  std::optional<AdminRecord> match;
  try {
    scanAdminFile(files, screenAdmPath, [&](AdminRecord& r) {
      normaliseDrive(b, r);
      if (r.EntryType == "DB" || r.EntryType == "PC") return true;
      if (mid(r.EntryName, 3, 8) != master || !startsWith(r.KeyFieldName, keyField)) return true;
      match = r;
      return mid(r.EntryName, 3, 8) != mid(r.SecondName, 3, 8);
    });
  } catch (const FileError&) {
    // A damaged or unreadable SCREEN.ADM ends the search; what was found
    // before the failure still counts.
  }
  return match;
}

Text lookupControlFile(const AdminRecord& master) {
  // The file's own control file is a .CTL; a master reached through another
  // record's control file is a .CTS.
  return trimRight(master.SecondName) + (master.EntryName == master.SecondName ? ".CTL" : ".CTS");
}

bool usableControlFile(FileLayer& files, const Text& dosPath) {
  try {
    TextFile file = TextFile::openForReading(files, dosPath);
    bool usable = false;
    if (!file.atEnd()) {
      long items[6];
      for (long& item : items) item = file.readInteger();
      usable = items[4] > 1;
    }
    file.close();
    return usable;
  } catch (const FileError&) {
    return false;
  }
}

std::vector<Diagnostic> LookupChecker::checkLookup(int f) {
  SharedBlock& b = v_.b;
  if (b.FeatureLevels(1) > 0) return {};
  // A count below zero (a damaged block) records nothing: the next slot is
  // the first one, not one before it.
  if (b.LookupCount < 0) b.LookupCount = 0;

  // A field keeps its slot whatever the sign its entry carries.
  int k = 0;
  const int recorded = std::min(b.LookupCount, b.LookupTable.columns());
  for (int i = 1; i <= recorded && k == 0; ++i)
    if (std::abs(b.LookupTable(i, 1)) == f) k = i;
  if (k == 0) {
    if (b.LookupCount >= slotLimit()) return {syntaxError(f)};
    ++b.LookupCount;
    k = b.LookupCount;
  }

  const LookupParse parsed = parseLookup(b.FieldSpecs(f), left(b.DesignFileName, 2), b.AppDrive, copyLimit());
  const LookupDefinition& d = parsed.definition;
  if (parsed.fault == LookupFault::KeyField) return {syntaxError(f)};
  b.LookupNames(k, 1) = d.keyField;
  if (parsed.fault == LookupFault::MasterFile) return {syntaxError(f)};
  b.LookupNames(k, 2) = d.masterFile;
  b.LookupTable(k, 1) = f;

  if (!d.copies) {
    b.LookupTable(k, 4) = 0;
    if (auto rejected = resolveLookupFile(f, k)) return {*rejected};
    return {};
  }

  // Each copy field is the first field with an input area whose label
  // starts with the name.
  std::vector<Diagnostic> messages;
  int m = 0;
  const int fields = std::min({b.FieldCount, b.FieldLabel.size(), b.FieldTable.rows()});
  for (const Text& copyName : d.copyNames) {
    ++m;
    b.LookupNames(k, m + 2) = copyName;
    int found = 0;
    for (int field = 1; field <= fields && found == 0; ++field)
      if (startsWith(b.FieldLabel(field), copyName) && fieldView(b, field).inputLength() > 0) found = field;
    if (found > 0) {
      b.LookupCopyFields(k, m, 1) = found;
      b.LookupCopyFields(k, m, 2) = fieldView(b, found).inputLength();
    } else {
      messages.push_back(specMessage(f, {"19- " + copyName + " IS NOT FOUND"}));
    }
  }

  if (auto rejected = resolveLookupFile(f, k)) {
    messages.push_back(std::move(*rejected));
    return messages;
  }
  b.LookupTable(k, 4) = m;
  if (!messages.empty()) messages.push_back(syntaxError(f));
  return messages;
}

std::optional<Diagnostic> LookupChecker::resolveLookupFile(int f, int k) {
  SharedBlock& b = v_.b;

  // Another lookup of the same key in the same master already knows the
  // control file.
  if (b.LookupCount > 1) {
    const int recorded = std::min({b.LookupCount, b.LookupTable.columns(), b.LookupNames.columns()});
    for (int i = 1; i <= recorded; ++i) {
      if (i == k || b.LookupNames(i, 1) != b.LookupNames(k, 1) || b.LookupNames(i, 2) != b.LookupNames(k, 2)) continue;
      if (i <= LookupControlName.size()) LookupControlName(k) = LookupControlName(i);
      b.LookupTable(k, 2) = b.LookupTable(i, 2);
      if (b.LookupTable(i, 1) <= 0) b.LookupTable(k, 1) = -b.LookupTable(k, 1);
      return std::nullopt;
    }
  }

  const std::optional<AdminRecord> match =
      findLookupMaster(v_.files, v_.screenAdmPath(), b, b.LookupNames(k, 1), b.LookupNames(k, 2));
  if (!match || isBlank(match->SecondName)) return lookupNotFound(f, k);
  LookupControlName(k) = trimRight(match->SecondName);
  b.LookupTable(k, 2) = wrap16(match->ExtraCode + 2);
  // A master reached through another record's control file (a .CTS) is
  // marked by the negative field number.
  if (match->EntryName != match->SecondName) b.LookupTable(k, 1) = -b.LookupTable(k, 1);
  if (!usableControlFile(v_.files, v_.appPath(lookupControlFile(*match)))) return lookupNotFound(f, k);
  return std::nullopt;
}

}  // namespace varnok
