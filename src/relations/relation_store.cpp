// The relation file read at the start of a run and written when the
// designer finishes with changed relations.
#include "frame/varnok.hpp"
#include "platform/files.hpp"
#include "platform/optional_files.hpp"
#include "relations/relation_file.hpp"
#include "relations/relations_designer.hpp"

namespace varnok {

namespace {
constexpr char kNothingToRelate[] = " 101- NOTHING TO RELATE, USING CURRENT ACCESS NAME";
constexpr char kSaved[] = "RELATIONSHIPS SAVED IN ";
constexpr char kNotSaved[] = "RELATIONSHIPS NOT SAVED IN ";
constexpr char kLeftAsItWas[] = ", THE FILE IS LEFT AS IT WAS";
constexpr char kIsDamaged[] = ", IT IS LEFT AS IT WAS";
}  // namespace

Text RelationsDesigner::relationPath() const { return v_.appPath(v_.b.RelationFileName); }

bool RelationsDesigner::loadRelations() {
  SharedBlock& b = v_.b;
  FileLayer& files = v_.files;
  const Text path = relationPath();
  const RelationFile file = loadRelationFile(files, path, 2 * b.RelationRecordWords, b);
  b.RelationMatrix = file.grid;
  b.RelationCount = file.lineCount;
  // Something is there that is not a relation file this run may read (a
  // FIFO, a folder, a link out of the drive, a file it may not read): it is
  // told, as a damaged file is, and left alone. A name the file layer
  // refuses outright (no reason to give) names no file: the grid starts
  // empty and the save reports it.
  if (file.state == RelationFile::State::Unreadable && !file.reason.empty()) {
    showMessage(notReadWhole("RELATION", withoutExtension(b.RelationFileName)) + kIsDamaged,
                left(file.reason, b.WorkWidth));
    leave();
  }
  if (!file.holdsRelations()) {
    // No empty relation file is left behind (a first record that cannot be
    // read holds no relations). Should the delete fail, the grid starts
    // empty all the same; the next save replaces the file.
    tryRemove(files, path);
  }

  if (b.AppFileCount == 0) {
    showMessage(kNothingToRelate);
    leave();
  }
  if (file.state == RelationFile::State::Short) {
    // Editing an empty grid here could let a finish save over the user's
    // relations: the run ends and the file stays as it is.
    v_.prompts.showOwnNotice(notReadWhole("RELATION", withoutExtension(b.RelationFileName)) + kIsDamaged);
    leave();
  }
  return file.state == RelationFile::State::Loaded;
}

void RelationsDesigner::saveRelations() {
  SharedBlock& b = v_.b;
  FileLayer& files = v_.files;
  const Text name = withoutExtension(b.RelationFileName);
  try {
    // The records after RelationCount stay as an earlier save left them;
    // the file is replaced as a whole, so a failed write leaves it intact.
    std::string old = files.read(relationPath()).value_or(std::string());
    files.write(relationPath(), writeRelationLines(std::move(old), 2 * b.RelationRecordWords, b));
  } catch (const FileError& e) {
    // The system's reason on the row below, as far as the row holds it.
    showMessage(kNotSaved + name + kLeftAsItWas, left(e.reason(), b.WorkWidth));
    leave();
  }
  showMessage(kSaved + name);
}

}  // namespace varnok
