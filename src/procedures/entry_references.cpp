#include "procedures/entry_references.hpp"

#include <string_view>

#include "platform/admin_file.hpp"
#include "procedures/procedure_entry.hpp"

namespace varnok {

namespace {
constexpr char kNoReference[] = " HAS NO REFERENCE IN THE ADMINSTRATION FILE";
constexpr char kIncompatibleTable[] = " TABLE IS INCOMPATIBLE WITH DATA FILE";
constexpr int kSelectionRecordLength = 170;

// A file name from its third character on (the drive prefix left out),
// viewed in place: the table column is checked on every entry.
std::string_view afterDrive(const Text& name) {
  return name.size() > 2 ? std::string_view(name).substr(2) : std::string_view();
}
}  // namespace

std::optional<Diagnostic> viewReferenceMessage(FileLayer& files, const Text& screenAdmPath, const SharedBlock& b,
                                               const Text& view) {
  return viewReferenceMessage(files, screenAdmPath, b, view, linkKindOf(b, view));
}

std::optional<Diagnostic> viewReferenceMessage(FileLayer& files, const Text& screenAdmPath, const SharedBlock& b,
                                               const Text& view, LinkKind link) {
  if (link != LinkKind::None) return std::nullopt;
  return viewReferenceMessage(loadAdminFile(files, screenAdmPath), b, view, link);
}

std::optional<Diagnostic> viewReferenceMessage(const AdminFile& screenAdm, const SharedBlock& b, const Text& view,
                                               LinkKind link) {
  // An unreadable SCREEN.ADM knows no view.
  if (link != LinkKind::None || holdsScreenEntry(screenAdm, b, view)) return std::nullopt;
  return designMessage({"03- " + view + kNoReference}, "procedure");
}

Text selectionTableFile(const SharedBlock& b, const Text& table) {
  Text tableFile = nameBeforeBlank(table) + ".SEL";
  const Text& drive = b.AppDrive;
  if (!drive.empty() && drive[0] != ' ') tableFile[0] = drive[0];
  return tableFile;
}

std::optional<Diagnostic> tableReferenceMessage(FileLayer& files, const Text& tablePath, const Text& table,
                                                const Text& screenFileName) {
  std::optional<Text> recorded;
  try {
    // Only read, and only record 1, taken from the file's bytes as they are
    // (cut or zero-padded to the record length, as a record file reads it):
    // a missing table has no record and no file is left behind.
    if (std::optional<std::string> bytes = files.read(tablePath)) {
      bytes->resize(kSelectionRecordLength, '\0');
      recorded = recordedScreenName(*bytes);
    }
  } catch (const FileError&) {
    // An unreadable table records no screen, which the message below says.
  }
  if (recorded && afterDrive(*recorded) == afterDrive(screenFileName)) return std::nullopt;
  return designMessage({"58- " + table + kIncompatibleTable}, "procedure");
}

}  // namespace varnok
