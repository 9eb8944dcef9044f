// The procedure file (".PRC"): one text line per entry, in table order, each
// the four fields as quoted items at their full widths, ended by CR LF.
// Nothing else is in the file: no header, no count.
#pragma once
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/shared_block.hpp"
#include "procedures/procedure_entry.hpp"

namespace varnok {

// DesignFileName with its extension replaced by ".PRC", as written in the
// design ("C:MONTHLY.PRC"); the drive prefix is that of new entry names.
Text procedureDesignName(const SharedBlock& b);
// The copy of a damaged procedure file kept before it is replaced.
Text backupFileName(const Text& procedureFile);

// What reading a procedure file found. A file that was there but could not
// be read to its end (unreadable, or ending inside an entry) is Damaged: the
// entries before the fault are kept, and the file must not be lost.
struct ProcedureRead {
  enum class State { Missing, Clean, Damaged };
  State state = State::Missing;
  std::vector<ProcedureEntry> entries;
};

// Reads at most `maxEntries` entries; lines after them are left unread.
ProcedureRead readProcedureFile(FileLayer& files, const Text& path, int maxEntries);

// Replaces the file with the entries, as one whole-file write.
void writeProcedureFile(FileLayer& files, const Text& path, const std::vector<ProcedureEntry>& entries);

}  // namespace varnok
