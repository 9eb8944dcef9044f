// Lookup statements: LOOKUP key IN FILE name [COPY f1, f2, ...], recorded in
// the lookup tables of the block and checked against SCREEN.ADM and the
// master's control file (messages 18 and 19).
#pragma once
#include <optional>
#include <vector>

#include "frame/diagnostic.hpp"
#include "platform/files.hpp"
#include "platform/tables.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;
struct AdminRecord;
struct SharedBlock;

// What the text of a LOOKUP statement names.
struct LookupDefinition {
  Text keyField;                // at most 12 characters
  Text masterFile;              // drive and name without extension, padded to 10
  bool copies = false;          // a COPY list follows the file name
  std::vector<Text> copyNames;  // its non-blank items, trimmed; the first always, then up to the copy limit
};

// Where a statement's text is refused (message 18). A statement refused at
// its master file has named its key field, which the block records all the
// same.
enum class LookupFault { None, KeyField, MasterFile };

struct LookupParse {
  LookupFault fault = LookupFault::None;
  LookupDefinition definition;  // as far as the text was read
};

// Reads a LOOKUP statement without looking at any file. A master file
// without a drive takes `designDrive` (the design file's "C:"); a non-blank
// `appDrive` replaces the drive letter.
LookupParse parseLookup(const Text& spec, const Text& designDrive, const Text& appDrive, int copyLimit);

// The master's record in SCREEN.ADM: its own record wins, otherwise the last
// match; nothing when there is none or the file fails before a match.
std::optional<AdminRecord> findLookupMaster(FileLayer& files, const Text& screenAdmPath, const SharedBlock& b,
                                            const Text& keyField, const Text& masterFile);

// The control file of a master record, with its extension: ".CTL" for the
// file's own record, ".CTS" when reached through another record.
Text lookupControlFile(const AdminRecord& master);

// A control file is usable when it opens, is not empty and the fifth of its
// first six items is above 1.
bool usableControlFile(FileLayer& files, const Text& dosPath);

class LookupChecker {
 public:
  explicit LookupChecker(Varnok& v) : v_(v) {}
  // Records the lookup of field f in its slot and resolves its master file
  // (the driver of parseLookup); its messages in order: 19 for each copy
  // field not found, then 19 for the master or 18 after copy errors.
  std::vector<Diagnostic> checkLookup(int f);
  // Resolves the master file of slot k for field f: message 19 when the
  // lookup is rejected there.
  std::optional<Diagnostic> resolveLookupFile(int f, int k);

  // The control file name of each lookup slot, kept between checks.
  List<Text> LookupControlName{"LookupControlName", 10};

 private:
  Varnok& v_;

  // Most lookup slots and copy fields the tables can hold for this block.
  int slotLimit() const;
  int copyLimit() const;
  Diagnostic syntaxError(int f) const;            // message 18 with its example line
  Diagnostic lookupNotFound(int f, int k) const;  // message 19 for the key and master file
};

}  // namespace varnok
