// The procedure between runs: what the designer starts from (the file, the
// descriptor, the completion code) and how it leaves (the file written or
// removed, then the hand-over).
#include <algorithm>
#include <optional>

#include "frame/varnok.hpp"
#include "platform/design_codes.hpp"
#include "platform/optional_files.hpp"
#include "procedures/procedure_designer.hpp"

namespace varnok {

namespace {
Text notRecorded(const Text& file) { return "PROCEDURE FILE " + file + " COULD NOT BE WRITTEN - NOTHING RECORDED"; }

Text entriesRead(size_t count) { return ", " + std::to_string(count) + (count == 1 ? " ENTRY READ" : " ENTRIES READ"); }
}  // namespace

bool ProcedureDesigner::tableFitsScreen() const {
  const SharedBlock& b = v_.b;
  return b.MaxProcedureReports >= 1 && kTableTop + b.MaxProcedureReports + 1 < b.PromptRow - 2;
}

void ProcedureDesigner::refuseTableSize() {
  SharedBlock& b = v_.b;
  // The table would run into the entry line (or has no rows at all): the
  // design cannot be shown, so nothing is read or written.
  const int most = std::max(b.PromptRow - 2 - kTableTop - 2, 0);
  v_.frame.drawFrame();
  v_.paint(Colour::Message);
  // Written out, not as integer items, so that a negative limit keeps its blank.
  showMessage("MAXIMUM NUMBER OF REPORTS " + std::to_string(b.MaxProcedureReports) +
              " DOES NOT FIT ON THE SCREEN, AT MOST " + std::to_string(most));
  v_.paint(Colour::Normal);
  setCompletion(b, Completion::Ended);
  v_.exits.leaveToDesignMenu();
}

void ProcedureDesigner::loadProcedure() {
  SharedBlock& b = v_.b;
  ProcedureFileName = v_.appPath(procedureDesignName(b));
  ProcedureEntries = List<ProcedureEntry>("ProcedureEntries", b.MaxProcedureReports);
  EntryCount = 0;
  loadState_ = ProcedureRead::State::Missing;
  Text& stored = b.DesignDescriptors(b.DesignIndex);

  if (b.DesignExists == 0) {
    // A new procedure is named after its design; the file is not read.
    setCompletion(b, Completion::NewProcedure);
    const int length = static_cast<int>(b.DesignFileName.size());
    Descriptor = padTo(mid(b.DesignFileName, 3, length - 6), kDescriptorWidth);
    stored = Descriptor;
    return;
  }

  setCompletion(b, Completion::Ended);
  Descriptor = padTo(stored, kDescriptorWidth);
  ProcedureRead r = readProcedureFile(v_.files, ProcedureFileName, b.MaxProcedureReports);
  loadState_ = r.state;
  for (const ProcedureEntry& e : r.entries) ProcedureEntries(++EntryCount) = e;
  // A clean file without entries is a leftover; one that did not read
  // cleanly may hold what the designer needs and stays.
  if (EntryCount == 0 && r.state == ProcedureRead::State::Clean) tryRemove(v_.files, ProcedureFileName);
  if (r.state == ProcedureRead::State::Damaged) {
    // The designer is told before the entries are shown: what was read is
    // not all the file held, and a save replaces the file.
    const Text design = procedureDesignName(b);
    v_.prompts.showOwnNotice(notReadWhole("PROCEDURE", withoutExtension(design)) + entriesRead(r.entries.size()),
                             "THE WHOLE FILE IS KEPT AS " + backupFileName(design) + " WHEN THE PROCEDURE IS SAVED");
  }
}

void ProcedureDesigner::saveProcedure() {
  SharedBlock& b = v_.b;
  try {
    // A file that did not read cleanly is kept beside the new one before
    // it is replaced or removed.
    if (loadState_ == ProcedureRead::State::Damaged) {
      if (std::optional<std::string> old = v_.files.read(ProcedureFileName))
        v_.files.write(backupFileName(ProcedureFileName), *old);
    }
    if (EntryCount == 0) {
      tryRemove(v_.files, ProcedureFileName);
      setCompletion(b, Completion::Ended);
    } else {
      std::vector<ProcedureEntry> entries;
      for (int i = 1; i <= EntryCount; ++i) entries.push_back(ProcedureEntries(i));
      writeProcedureFile(v_.files, ProcedureFileName, entries);
    }
  } catch (const FileError& e) {
    // The old file stays as it was; the design menu is told that nothing
    // was recorded, and the user why, as far as the row holds it.
    v_.paint(Colour::Message);
    showMessage(notRecorded(ProcedureFileName), left(e.reason(), b.WorkWidth));
    v_.paint(Colour::Normal);
    setCompletion(b, Completion::Ended);
  }
  v_.exits.leaveToDesignMenu();
}

}  // namespace varnok
