/*
 * Turns a procedure's entries into text lines and back, and derives the names of the files that
 * hold them. Reading reports trouble through the returned state and keeps the entries that were
 * complete, while writing leaves a FileError to the caller.
 */
#include "procedures/procedure_file.hpp"

#include <optional>

namespace varnok {

Text procedureDesignName(const SharedBlock& b) { return withoutExtension(b.DesignFileName) + ".PRC"; }

Text backupFileName(const Text& procedureFile) { return withoutExtension(procedureFile) + ".BAK"; }

ProcedureRead readProcedureFile(FileLayer& files, const Text& path, int maxEntries) {
  ProcedureRead r;
  try {
    if (!files.read(path)) return r;
  } catch (const FileError&) {
    r.state = ProcedureRead::State::Damaged;
    return r;
  }
  // Damaged is set beforehand and gives way to Clean after close(), so a FileError anywhere
  // between leaves the right state. An entry is added after its fourth item: a fault inside entry
  // 3 keeps entries 1 and 2.
  r.state = ProcedureRead::State::Damaged;
  try {
    TextFile file = TextFile::openForReading(files, path);
    while (static_cast<int>(r.entries.size()) < maxEntries && !file.atEnd()) {
      ProcedureEntry e;
      e.ViewName = file.readItem();
      e.TableName = file.readItem();
      e.OutputOption = file.readItem();
      e.Instruction = file.readItem();
      r.entries.push_back(e);
    }
    file.close();
    r.state = ProcedureRead::State::Clean;
  } catch (const FileError&) {
    // The entries completed before the fault stay.
  }
  return r;
}

void writeProcedureFile(FileLayer& files, const Text& path, const std::vector<ProcedureEntry>& entries) {
  TextFile file = TextFile::openForWriting(files, path);
  for (const ProcedureEntry& e : entries) file.writeLine({e.ViewName, e.TableName, e.OutputOption, e.Instruction});
  file.close();
}

}  // namespace varnok
