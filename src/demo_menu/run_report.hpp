// What a run of VARNOK changed, as the demo's menu reports it. Before it
// starts VARNOK the menu notes the application folder's files and the
// screen's specifications in its own item of the block ("QuintelMenuState",
// which VARNOK carries across unchanged); when the block comes back it
// compares them with what is there now.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/shared_block.hpp"

namespace varnok {

// What the menu notes before a run.
struct RunNotes {
  // File (relative to the folder, '/'-separated) -> size, time and inode.
  std::map<std::string, std::string> files;
  // Per field: its specification text and compiled code.
  std::vector<std::string> specs;
  // Names the one run these notes were made for: the copy the menu keeps
  // carries the same notes, so a block whose notes no copy shares was not
  // handed back by a run this menu started.
  std::string runId;
};

// A new run id, different for every run of every menu.
std::string newRunId();

// The files under `folder`, without `skip` (the block file the run writes
// anyway), the program folder, the menu's own folder and the dot-named lock
// files and temporaries.
std::map<std::string, std::string> folderFiles(const std::filesystem::path& folder, const std::filesystem::path& skip);
// Files that are new, changed or gone, in name order ("gone" ones marked).
std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after);
// Of the files changed since `notes`, those the designer that handed `b`
// back writes (the relation file, the procedure file and its backup): a
// file another run wrote in the same folder meanwhile is none of its own.
std::vector<std::string> filesWrittenBy(const SharedBlock& b, const RunNotes& notes,
                                        const std::map<std::string, std::string>& filesNow);

// Per field 1..FieldCount, its specification and compiled code as one text.
std::vector<std::string> specSignatures(const SharedBlock& b);
// Fields 1..FieldCount that carry a compiled specification.
std::vector<int> compiledFields(const SharedBlock& b);
// Fields whose specification or code differs from the notes.
std::vector<int> changedSpecs(const std::vector<std::string>& before, const SharedBlock& b);

// The copy of a design's block the menu keeps while VARNOK runs on it, in
// its own folder beside the block file, so that a run which keeps nothing
// can be undone.
std::filesystem::path beforeRunCopy(const std::filesystem::path& blockFile);
// The block as this menu's run on it began: the copy, when there is one and
// its notes are the notes `handedBack` carries (the same run id); nothing
// for a run the menu did not start, whose changes no copy can undo.
std::optional<SharedBlock> beforeRunBlock(const std::filesystem::path& blockFile, const SharedBlock& handedBack);
// Drops the copy: the run has come back.
void dropBeforeRunCopy(const std::filesystem::path& blockFile);
// Puts the block file back as `before` held it, with the note pad's lines
// of `handedBack` (the notes belong to the designer, not to the design).
void restoreBeforeRun(const std::filesystem::path& blockFile, SharedBlock before, const SharedBlock& handedBack);

// The notes in the block's menu item, and back. Other members of the item
// are kept.
void storeRunNotes(SharedBlock& b, const RunNotes& notes);
std::optional<RunNotes> runNotes(const SharedBlock& b);

// What the menu found out about a run besides its block and the files.
struct RunFindings {
  // The design was put back as it was before the run (see keptNothing).
  bool keptNothing = false;
  // Fields whose specification fails its check, in the block handed back.
  std::vector<int> specsWithErrors;
  // After a rejected form layout: the rule broken, as the designer said it.
  std::optional<std::string> brokenRule;
};

// Whether the run that handed `b` back, having written the files `written`,
// leaves nothing of its design to keep: an abort of the attribute editor or
// the form designer (the completion code says so), or a relations or
// procedure run that ended with "E" and wrote no file (an abort, or nothing
// to record; an abort of these never writes a file).
bool keptNothing(const SharedBlock& b, const std::vector<std::string>& written);

// The lines the menu shows about the run that handed `b` back. Each says
// what this run did: the files it wrote, the specifications it changed and
// compiled. Without notes (a run the menu did not start) only what the
// block itself says is told.
std::vector<std::string> describeRun(const SharedBlock& b, const std::optional<RunNotes>& notes,
                                     const std::map<std::string, std::string>& filesNow, const RunFindings& found = {});

}  // namespace varnok
