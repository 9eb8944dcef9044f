/*
 * Reports what a run changed by comparing the state noted before it with the state found after it.
 * File stamps, specification signatures and a run id travel inside the block as one JSON item; on
 * return they are read back and set against the folder and the block, and describeRun turns the
 * differences into menu lines. The run id also ties the block to the copy kept on disk, so the
 * copy has to hold the same notes as the block VARNOK gets. Notes that are absent or malformed
 * count as a run this menu did not start.
 */
#include "demo_menu/run_report.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "demo_menu/design_choice.hpp"
#include "platform/block_file.hpp"
#include "platform/cp437.hpp"
#include "platform/design_codes.hpp"
#include "platform/json_tree.hpp"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace varnok {

namespace {

constexpr const char* kMenuItem = "QuintelMenuState";
constexpr const char* kProgramFolder = "GEN";
constexpr const char* kMenuFolder = ".quintel";

std::string fieldList(const std::vector<int>& fields) {
  if (fields.empty()) return "NONE";
  std::string out = fields.size() == 1 ? "FIELD" : "FIELDS";
  for (int f : fields) out += " " + std::to_string(f);
  return out;
}

constexpr const char* kAborted = "ABORTED, NOTHING KEPT";
constexpr const char* kAbortedKept = "ABORTED, THE BLOCK KEEPS THIS RUN'S CHANGES";
// On an 80-column screen the menu cuts each report line at this same width, so wrapped text is not
// cut again.
constexpr size_t kLineWidth = 74;
constexpr const char* kRuleHead = "BROKEN RULE:     ";

// What a completion code means after each designer. The relations and the
// procedure designer hand back "E" both after an abort and after a finish
// with nothing to record; the files the run wrote tell them apart where
// the menu knows them (`wroteFiles` empty: a run it did not start). An
// abort of the screen or the form keeps the run's changes in the block
// unless the menu put the design back.
std::string outcomeText(const SharedBlock& b, std::optional<bool> wroteFiles, bool putBack) {
  const auto is = [&b](Completion c) { return hasCompletion(b, c); };
  const char* aborted = putBack ? kAborted : kAbortedKept;
  switch (designOf(b)) {
    case Design::FormDone:
      return "LAYOUT ACCEPTED";
    case Design::FormRejected:
      return "LAYOUT REJECTED: A RULE IS BROKEN";
    case Design::Form:
      return is(Completion::Ended) ? aborted : "NOT RUN YET";
    case Design::Relations:
      if (!is(Completion::Ended)) return "NOT RUN YET";
      if (!wroteFiles) return "ENDED (SAVED OR NOT: NOT STARTED FROM THIS MENU)";
      return *wroteFiles ? "FINISHED, THE RELATIONS ARE SAVED" : "NOTHING SAVED (NO CHANGE, OR ABORTED)";
    case Design::Procedure:
      // These two codes speak for themselves and are tested first; the written files are consulted
      // only for a plain end.
      if (is(Completion::NewProcedure)) return "A NEW PROCEDURE TO RECORD";
      if (is(Completion::DescriptorChanged)) return "THE PROCEDURE'S DESCRIPTOR CHANGED";
      if (!is(Completion::Ended)) return "NOT RUN YET";
      if (!wroteFiles) return "ENDED, NOTHING NEW TO RECORD";
      return *wroteFiles ? "FINISHED, THE PROCEDURE IS SAVED" : "NOTHING NEW TO RECORD, OR ABORTED";
    // The screen's codes are judged below the switch.
    case Design::Screen:
      break;
  }
  if (is(Completion::Screen)) return "FINISHED";
  if (is(Completion::ScreenKeyLocked)) return "FINISHED (KEY LOCKED)";
  return is(Completion::Ended) ? aborted : "NOT RUN YET";
}

// The extensions of the files a designer writes besides its block.
std::vector<std::string> writtenKinds(const SharedBlock& b) {
  switch (designOf(b)) {
    case Design::Relations:
      return {".CTR"};
    case Design::Procedure:
      return {".PRC", ".BAK"};
    // The screen and form designers get an empty list, so no changed file is ever credited to
    // them.
    default:
      return {};
  }
}

bool hasExtension(const std::string& file, const std::string& extension) {
  // A deleted file is listed with its mark after the name.
  const std::string name = file.substr(0, file.find(' '));
  if (name.size() < extension.size()) return false;
  // Compares from the end and raises only the name to upper case, so the extension must be passed
  // in upper case: "orders.ctr (DELETED)" matches ".CTR".
  return std::equal(extension.rbegin(), extension.rend(), name.rbegin(),
                    [](char e, char n) { return e == std::toupper(static_cast<unsigned char>(n)); });
}

// `text` after `head`, broken at blanks into lines of the menu's width, the
// lines after the first indented under the first.
void addWrapped(std::vector<std::string>& lines, const std::string& head, const std::string& text) {
  std::string line = head;
  size_t p = 0;
  while (p < text.size()) {
    // The head must be shorter than the line width, or no room is left to advance. The
    // 17-character rule head leaves 57.
    size_t room = kLineWidth - line.size();
    size_t n = text.size() - p;
    if (n > room) {
      // The search includes the position just past the room, so a word that ends exactly at the
      // edge still fits. A word longer than the room has no usable blank and is cut hard, which
      // keeps the loop moving.
      const size_t blank = text.rfind(' ', p + room);
      n = blank != std::string::npos && blank > p ? blank - p : room;
    }
    line += text.substr(p, n);
    p += n;
    while (p < text.size() && text[p] == ' ') ++p;
    lines.push_back(line);
    line = std::string(head.size(), ' ');
  }
}

std::vector<int> without(std::vector<int> fields, const std::vector<int>& others) {
  fields.erase(std::remove_if(fields.begin(), fields.end(),
                              [&](int f) { return std::find(others.begin(), others.end(), f) != others.end(); }),
               fields.end());
  return fields;
}

std::vector<int> within(const std::vector<int>& fields, const std::vector<int>& others) {
  std::vector<int> out;
  for (int f : fields)
    if (std::find(others.begin(), others.end(), f) != others.end()) out.push_back(f);
  return out;
}

}  // namespace

// Maps each file to a stamp that is only compared for equality. A folder that can't be opened
// gives an empty map, and an error while walking ends the walk with what was gathered so far.
std::map<std::string, std::string> folderFiles(const fs::path& folder, const fs::path& skip) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  const fs::path skipped = fs::weakly_canonical(skip, ec);
  fs::recursive_directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::path rel = it->path().lexically_relative(folder);
    // Only folders directly under the root are left out; one of the same name deeper down is
    // walked. The recursion has to be switched off before the iterator moves on.
    if (it.depth() == 0 && it->is_directory() && (rel == kProgramFolder || rel == kMenuFolder)) {
      it.disable_recursion_pending();
      continue;
    }
    // Both paths are made canonical, so the block file is recognised however its path is spelled.
    if (!it->is_regular_file() || fs::weakly_canonical(it->path(), ec) == skipped) continue;
    // Lock files and save temporaries: no DOS name starts with a dot.
    if (it->path().filename().string().front() == '.') continue;
    struct stat st {};
    // A file that vanished since it was listed is left out.
    if (::stat(it->path().c_str(), &st) != 0) continue;
    // The inode reveals a file replaced by another of the same size and time.
    files[rel.generic_string()] = std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
                                  std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_ino);
  }
  return files;
}

// With A.CTR and B.PRC before, and a restamped A.CTR and a new C.PRC after, the result is A.CTR,
// "B.PRC (DELETED)", C.PRC.
std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [name, stamp] : after) {
    auto was = before.find(name);
    if (was == before.end() || was->second != stamp) changed.push_back(name);
  }
  for (const auto& [name, stamp] : before)
    if (!after.count(name)) changed.push_back(name + " (DELETED)");
  // Deleted names were appended last, so the whole list is sorted again.
  std::sort(changed.begin(), changed.end());
  return changed;
}

std::vector<std::string> filesWrittenBy(const SharedBlock& b, const RunNotes& notes,
                                        const std::map<std::string, std::string>& filesNow) {
  std::vector<std::string> written;
  const std::vector<std::string> kinds = writtenKinds(b);
  for (const std::string& file : changedFiles(notes.files, filesNow))
    if (std::any_of(kinds.begin(), kinds.end(), [&](const std::string& k) { return hasExtension(file, k); }))
      written.push_back(file);
  return written;
}

// The process id separates menus running side by side, the clock separates the runs of one menu.
std::string newRunId() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return std::to_string(::getpid()) + "-" + std::to_string(now.tv_sec) + "." + std::to_string(now.tv_nsec);
}

std::vector<std::string> specSignatures(const SharedBlock& b) {
  std::vector<std::string> out;
  const Table3<int>& code = b.FieldSpecCode;
  for (int f = 1; f <= b.FieldCount; ++f) {
    // The signatures are stored as JSON, whose dump throws on text that isn't UTF-8, hence the
    // conversion. A missing text counts as empty and a missing code as 0, so merely enlarging the
    // tables with such values is no change. Text "X" with codes 5 and 0 gives "X,5,0".
    std::string sig = cp437ToUtf8(f <= b.FieldSpecs.size() ? b.FieldSpecs(f) : Text());
    for (int k = 1; k <= code.sizeB(); ++k)
      for (int j = 1; j <= code.sizeA(); ++j) sig += "," + std::to_string(f <= code.sizeC() ? code(j, k, f) : 0);
    out.push_back(sig);
  }
  return out;
}

// A single code other than 0 makes a field compiled; fields beyond the code table can't be.
std::vector<int> compiledFields(const SharedBlock& b) {
  std::vector<int> out;
  const Table3<int>& code = b.FieldSpecCode;
  for (int f = 1; f <= b.FieldCount && f <= code.sizeC(); ++f) {
    bool any = false;
    for (int k = 1; k <= code.sizeB(); ++k)
      for (int j = 1; j <= code.sizeA(); ++j) any = any || code(j, k, f) != 0;
    if (any) out.push_back(f);
  }
  return out;
}

// Position i stands for field i + 1. With two signatures before and three now, field 3 is reported
// as changed; fields that are gone are not reported.
std::vector<int> changedSpecs(const std::vector<std::string>& before, const SharedBlock& b) {
  const std::vector<std::string> now = specSignatures(b);
  std::vector<int> out;
  for (size_t i = 0; i < now.size(); ++i)
    if (i >= before.size() || before[i] != now[i]) out.push_back(static_cast<int>(i) + 1);
  return out;
}

// For app/ORDERS.json this is app/.quintel/ORDERS.json, in a folder that folderFiles leaves out of
// the comparison.
fs::path beforeRunCopy(const fs::path& blockFile) {
  return blockFile.parent_path() / kMenuFolder / blockFile.filename();
}

std::optional<SharedBlock> beforeRunBlock(const fs::path& blockFile, const SharedBlock& handedBack) {
  const fs::path copy = beforeRunCopy(blockFile);
  std::error_code ec;
  if (!fs::is_regular_file(copy, ec)) return std::nullopt;
  const std::optional<RunNotes> ours = runNotes(handedBack);
  // Notes lacking an id read back with an empty one. Two such blocks would compare as equal, so an
  // empty id is refused before the copy is even read.
  if (!ours || ours->runId.empty()) return std::nullopt;
  SharedBlock before = parseBlock(readHostFile(copy, kMaxBlockFileBytes));
  const std::optional<RunNotes> kept = runNotes(before);
  if (!kept || kept->runId != ours->runId) return std::nullopt;
  return before;
}

// A copy that is already gone is no error, and a failed removal is ignored.
void dropBeforeRunCopy(const fs::path& blockFile) {
  std::error_code ec;
  fs::remove(beforeRunCopy(blockFile), ec);
}

void restoreBeforeRun(const fs::path& blockFile, SharedBlock before, const SharedBlock& handedBack) {
  // Must precede the write; everything but the note lines, the run notes included, comes from the
  // copy.
  before.NoteLines = handedBack.NoteLines;
  writeHostFileAtomically(blockFile, formatBlock(before));
}

void storeRunNotes(SharedBlock& b, const RunNotes& notes) {
  Json state = Json::object();
  auto item = std::find_if(b.foreign.begin(), b.foreign.end(),
                           [](const SharedBlock::Foreign& f) { return f.name == kMenuItem; });
  if (item != b.foreign.end()) {
    // Starting from the stored object keeps its other members. A stored value that isn't an object
    // is replaced.
    Json kept = readJsonTree(item->json);
    if (kept.is_object()) state = std::move(kept);
  }
  state["lastRunFiles"] = notes.files;
  state["lastRunSpecs"] = notes.specs;
  state["runId"] = notes.runId;
  const std::string text = state.dump();
  // An existing item keeps its place in the block; a new one is placed after RelationMatrix.
  if (item != b.foreign.end())
    *item = {kMenuItem, text, item->after, ""};  // the menu's own now: written in the block's layout
  else
    b.foreign.push_back({kMenuItem, text, "RelationMatrix", ""});
}

std::optional<RunNotes> runNotes(const SharedBlock& b) {
  for (const SharedBlock::Foreign& f : b.foreign) {
    if (f.name != kMenuItem) continue;
    const Json state = readJsonTree(f.json);
    if (!state.is_object() || !state.contains("lastRunFiles") || !state.contains("lastRunSpecs")) return std::nullopt;
    // A member of the wrong type makes the conversion throw, which is taken as having no notes. A
    // missing run id is accepted here as empty.
    try {
      return RunNotes{state["lastRunFiles"].get<std::map<std::string, std::string>>(),
                      state["lastRunSpecs"].get<std::vector<std::string>>(), state.value("runId", std::string())};
    } catch (const Json::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

bool keptNothing(const SharedBlock& b, const std::vector<std::string>& written) {
  // Any other completion code means there is something to keep, whatever files were written.
  if (!hasCompletion(b, Completion::Ended)) return false;
  switch (designOf(b)) {
    case Design::FormRejected:
    case Design::FormDone:
      return false;
    case Design::Relations:
    case Design::Procedure:
      return written.empty();
    case Design::Screen:
    case Design::Form:
      return true;
  }
  return true;
}

std::vector<std::string> describeRun(const SharedBlock& b, const std::optional<RunNotes>& notes,
                                     const std::map<std::string, std::string>& filesNow, const RunFindings& found) {
  const DesignChoice& ran = choiceForFunction(b.DesignFunction);
  // Without notes there is nothing to compare, and the empty list must not be read as "wrote
  // nothing"; outcomeText is therefore given no value instead of false.
  const std::vector<std::string> written = notes ? filesWrittenBy(b, *notes, filesNow) : std::vector<std::string>{};
  std::vector<std::string> lines;
  lines.push_back("DESIGN FUNCTION: " + std::to_string(b.DesignFunction) + " (" + ran.caption + ")");
  lines.push_back("COMPLETION CODE: \"" + b.DesignStatus + "\" " +
                  outcomeText(b, notes ? std::optional<bool>(!written.empty()) : std::nullopt, found.keptNothing));
  if (found.brokenRule) addWrapped(lines, kRuleHead, *found.brokenRule);
  if (!notes) {
    lines.emplace_back("FILES WRITTEN:   NOT KNOWN (NOT STARTED FROM THIS MENU)");
    return lines;
  }
  std::string list;
  for (const std::string& f : written) list += (list.empty() ? "" : ", ") + f;
  lines.push_back("FILES WRITTEN:   " + (list.empty() ? std::string("NONE") : list));
  // Once the design has been put back, the run's specification changes are no longer part of it,
  // so they are not listed.
  if (designOf(ran.designFunction) == Design::Screen && !found.keptNothing) {
    // Compiled by this run: a specification it changed that now carries
    // code and passes its check.
    const std::vector<int> specs = changedSpecs(notes->specs, b);
    lines.push_back("SPECS CHANGED:   " + fieldList(specs));
    // With fields 2, 3 and 5 changed, 1, 2 and 3 carrying code and 3 failing its check, this says
    // FIELD 2: field 1 was compiled earlier and field 5 has no code.
    lines.push_back("SPECS COMPILED:  " + fieldList(without(within(specs, compiledFields(b)), found.specsWithErrors)));
    // Lists every failing field, including those this run did not touch.
    if (!found.specsWithErrors.empty()) lines.push_back("SPECS WITH ERRORS: " + fieldList(found.specsWithErrors));
  }
  return lines;
}

}  // namespace varnok
