/*
 * Checks an application's relations, procedure, form and lookups against the shared block and the
 * files, and gathers what is wrong in one list that can be written as text lines or JSON. Each
 * check appends to `findings` and goes on after a fault, but a relation file, procedure file or
 * SCREEN.ADM that cannot be read whole ends it with UnreadableInput. Missing files that several
 * places need are collected during a check and told once at its end. The specification findings
 * must be added before checkLookups runs, because it passes over fields already reported.
 */
#include "program/application_check.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "forms/data_screen.hpp"
#include "forms/form_items.hpp"
#include "forms/layout_check.hpp"
#include "frame/exits.hpp"
#include "frame/varnok.hpp"
#include "platform/admin_file.hpp"
#include "platform/block_requirements.hpp"
#include "platform/cp437.hpp"
#include "platform/design_codes.hpp"
#include "platform/field_view.hpp"
#include "procedures/entry_references.hpp"
#include "procedures/procedure_entry.hpp"
#include "procedures/procedure_file.hpp"
#include "relations/relation_checks.hpp"
#include "relations/relation_file.hpp"
#include "speclang/lookup_checker.hpp"

namespace varnok {

namespace {

// The result is compared as well as shown: checkLookups finds a field's earlier findings by the
// text "field 4", so the place given to a specification message must be worded the same way.
std::string numbered(const char* what, int n) { return std::string(what) + " " + std::to_string(n); }

// A designer's message is one finding whose rows read as one line; the
// messages of a specification check, shown one after another with their
// example lines, are told apart.
constexpr char kRowSeparator[] = " ";
constexpr char kMessageSeparator[] = " / ";

// `d` at the place the caller names.
Diagnostic at(Diagnostic d, std::string place) {
  d.place = std::move(place);
  return d;
}

}  // namespace

std::string severityName(Severity s) { return s == Severity::Warning ? "warning" : "error"; }

bool anyError(const std::vector<Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return f.severity == Severity::Error; });
}

// The severity is not set here and stays at its default, Error; a caller that wants a warning
// changes it afterwards. No messages give a blank finding, which is an Error too.
Finding findingOf(const std::vector<Diagnostic>& messages, const Text& separator) {
  if (messages.empty()) return {};
  const Diagnostic& first = messages.front();
  return {first.object, first.place, first.number, diagnosticText(messages, separator)};
}

// The relations are always included, the other parts only for the design the block holds: a form's
// block gives relations and form.
CheckedParts ownDesignParts(const SharedBlock& b) {
  const Design design = heldDesign(b);
  return {.screen = design == Design::Screen,
          .relations = true,
          .procedure = design == Design::Procedure,
          .form = design == Design::Form};
}

// Each part is turned into the designer whose needs its checks share, so a procedure's block with
// its relations is tested for Relations and Procedures together.
void requireUsableFor(const SharedBlock& b, CheckedParts parts) {
  std::vector<Designer> readers;
  if (parts.screen) readers.push_back(Designer::Attributes);
  if (parts.relations) readers.push_back(Designer::Relations);
  if (parts.procedure) readers.push_back(Designer::Procedures);
  if (parts.form) readers.push_back(Designer::Forms);
  requireUsableValues(b, readers);
}

// The block and the file layer are held by reference and must outlive this object. SCREEN.ADM is
// not opened until a check asks for it.
ApplicationCheck::ApplicationCheck(const SharedBlock& block, FileLayer& files)
    : b_(block), files_(files), screenAdmPath_(screenAdmPath(block)) {}

void ApplicationCheck::add(const Diagnostic& d) { findings.push_back(findingOf({d}, kRowSeparator)); }

void ApplicationCheck::add(std::string object, std::string place, Text text, Severity severity) {
  add(designMessage({std::move(text)}, std::move(object), std::move(place)));
  // The call above has just appended the finding as an Error, so the last one in the list is the
  // one to change.
  findings.back().severity = severity;
}

const AdminFile& ApplicationCheck::screenAdm() {
  // The result is kept even when loading failed, so a later call throws again without another
  // read. A missing file does not throw: it shows in `state`, and the callers decide what it
  // costs.
  if (!screenAdm_) screenAdm_ = loadAdminFile(files_, screenAdmPath_);
  if (screenAdm_->failure) throw UnreadableInput(screenAdmPath_ + ": " + screenAdm_->failure->what());
  return *screenAdm_;
}

// Places "entry 2" and "entry 5" give one finding at entry 2 that ends in "(needed by entry 2,
// entry 5)". An empty list gives none, so callers need not test for it.
void ApplicationCheck::addMissing(const std::string& object, const Text& what, const Text& path,
                                  const std::vector<std::string>& places, Severity severity) {
  if (places.empty()) return;
  Text needed;
  for (const std::string& place : places) needed += (needed.empty() ? "" : ", ") + place;
  // Told at the first place that needs it, so that it stands beside that
  // object wherever findings are shown by place.
  add(object, places.front(), what + " " + path + " does not exist (needed by " + needed + ")", severity);
}

void ApplicationCheck::checkRelations() {
  // The relation file's name comes from the control file's: a block that
  // names none (a procedure's) cannot say where its application's relations
  // are, and one without files has nothing to relate (the designer stops
  // there with message 101).
  if (b_.AppFileCount <= 0 || trim(b_.ControlFileName).empty()) return;
  const Text name = relationFileName(b_.ControlFileName);
  // The block counts the record in words of two bytes: 64 words make 128 bytes. A length too short
  // for the layout is refused before the file is opened.
  const int length = 2 * b_.RelationRecordWords;
  if (length < kMinRelationRecordLength) throw UnreadableInput(name + ": records too short for the relation layout");
  const RelationFile file = loadRelationFile(files_, appPath(b_, name), length, b_);
  if (file.state == RelationFile::State::Unreadable) throw UnreadableInput(name + ": " + file.reason);
  if (file.state == RelationFile::State::Short)
    throw UnreadableInput(name + ": the relation file cannot be read whole");
  for (const UnknownSlot& s : file.unknown)
    add("relations", numbered("line", s.line),
        "file " + trim(s.name) + " of the relation chain is not an application file");
  const std::string place = withoutExtension(name);
  for (const Diagnostic& d : designerRelationFindings(file.grid, b_)) add(at(d, place));
}

void ApplicationCheck::checkProcedure() {
  const Text path = appPath(b_, procedureDesignName(b_));
  // Entries beyond MaxProcedureReports are not read and so not checked; the designer loads no more
  // than that either.
  const ProcedureRead r = readProcedureFile(files_, path, b_.MaxProcedureReports);
  if (r.state == ProcedureRead::State::Damaged)
    throw UnreadableInput(path + ": the procedure file cannot be read whole");
  // What a missing SCREEN.ADM or selection table costs each entry is told
  // once, for the file.
  std::vector<std::string> needAdm;
  // One finding stands for all entries that need SCREEN.ADM, so it takes the gravest severity
  // among them: if entry 1 would only get a warning and entry 2 has a view the designer refuses,
  // it is an error naming both.
  Severity admSeverity = Severity::Warning;
  std::vector<std::pair<Text, std::vector<std::string>>> missingTables;
  int n = 0;
  for (const ProcedureEntry& e : r.entries) {
    const std::string place = numbered("entry", ++n);
    if (!hasNameForm(e.ViewName)) {
      add("procedure", place, "view " + trim(e.ViewName) + " has no drive prefix and name");
      // The link and the screen file name both come from the view name, so without one the rest of
      // the entry cannot be judged.
      continue;
    }
    const LinkKind link = linkKindOf(b_, e.ViewName);
    const std::optional<Diagnostic> unknownView = viewReferenceMessage(screenAdm(), b_, e.ViewName, link);
    const bool admMissing = screenAdm().state == AdminFile::State::Missing;
    if (unknownView && admMissing) {
      needAdm.push_back(place);
      admSeverity = Severity::Error;
    } else if (unknownView) {
      add(at(*unknownView, place));
    } else if (!holdsScreenEntry(screenAdm(), b_, e.ViewName)) {
      // The view was accepted without a message, so a lacking record is only worth a warning, and
      // admSeverity is left as it stands.
      if (admMissing)
        needAdm.push_back(place);
      else
        add("procedure", place, "view " + trim(e.ViewName) + " has no screen record in SCREEN.ADM", Severity::Warning);
    }
    // A blank table name is valid, as it is in checkTable.
    if (!trim(e.TableName).empty()) {
      if (!hasNameForm(e.TableName)) {
        add("procedure", place, "selection table " + trim(e.TableName) + " has no drive prefix and name");
      } else {
        const Text table = appPath(b_, selectionTableFile(b_, e.TableName));
        // It stays true when the read throws, which sends an unreadable table on to
        // tableReferenceMessage; only a read that returns nothing counts as missing.
        bool exists = true;
        try {
          exists = files_.read(table).has_value();
        } catch (const FileError&) {
          // Unreadable: message 58, as the designer says.
        }
        if (!exists) {
          auto it = std::find_if(missingTables.begin(), missingTables.end(),
                                 [&](const auto& missing) { return missing.first == table; });
          // Tables are grouped by full path in the order they are first met, so entries 1 and 4
          // naming the same one share a finding. The iterator is taken from insert because growing
          // the vector can invalidate the old one.
          if (it == missingTables.end()) it = missingTables.insert(missingTables.end(), {table, {}});
          it->second.push_back(place);
        } else if (auto m = tableReferenceMessage(files_, table, e.TableName, nameBeforeBlank(e.ViewName) + ".SCR")) {
          add(at(*m, place));
        }
      }
    }
    // checkOutputOption may blank parts of what it is given, so it works on a copy and the finding
    // quotes the option as the file holds it.
    Text option = e.OutputOption;
    if (!checkOutputOption(option)) add("procedure", place, "output option \"" + e.OutputOption + "\" is not accepted");
    // The entry editor fills the field through the same function, so a different result means the
    // stored text is not what this view's link and that first letter give.
    if (instructionFor(link, left(e.Instruction, 1)) != e.Instruction)
      add("procedure", place, "instruction \"" + e.Instruction + "\" does not fit the view", Severity::Warning);
  }
  addMissing("procedure", "the administration file", screenAdmPath_, needAdm, admSeverity);
  for (const auto& [table, places] : missingTables)
    addMissing("procedure", "the selection table", table, places, Severity::Error);
}

void ApplicationCheck::checkForm() {
  LayoutCheck check;
  check.run(b_);
  for (const LayoutFinding& f : check.findings) add(layoutMessage(b_, f));
  const Text screenFile = dataScreenFileName(b_.FormScreenName);
  const Text screenPath = appPath(b_, screenFile);
  bool screenExists = true;
  try {
    screenExists = files_.read(screenPath).has_value();
  } catch (const FileError&) {
    // An unreadable definition reads as the fields before the failure.
  }
  const std::vector<DataField> data = readDataScreen(files_, screenPath);
  std::vector<std::string> linked;
  for (int f = 1; f <= b_.FieldCount; ++f) {
    if (!isFormField(b_, f)) continue;
    const int j = fieldView(b_, f).linkedField();
    // Zero or less means the item has no link. A missing screen is therefore no finding at all for
    // a form without linked items.
    if (j <= 0) continue;
    if (!screenExists)
      linked.push_back(numbered("item", f));
    else if (j > static_cast<int>(data.size()))
      add("form", numbered("item", f), "data field " + std::to_string(j) + " is not in " + screenFile);
    else if (data[static_cast<size_t>(j - 1)].length <= 0)
      add("form", numbered("item", f), "data field " + std::to_string(j) + " of " + screenFile + " has no input area");
  }
  addMissing("form", "the screen definition", screenPath, linked, Severity::Error);
}

std::optional<Text> ApplicationCheck::lookupFault(int field) {
  const SharedBlock& b = b_;
  // Only the key field and the master file matter here, not the copy list.
  const LookupParse s = parseLookup(b.FieldSpecs(field), left(b.DesignFileName, 2), b.AppDrive, 1);
  if (s.fault != LookupFault::None) return Text("the lookup statement names no key field and master file");
  // The trimmed master name is for the messages only; the search below gets the name as it was
  // parsed.
  const Text key = s.definition.keyField, master = trimRight(s.definition.masterFile);
  const std::optional<AdminRecord> record = findLookupMaster(files_, screenAdmPath_, b, key, s.definition.masterFile);
  if (!record) return "master " + master + " with key " + key + " has no record in SCREEN.ADM";
  // The drive letter the record is shown with is no name.
  if (trim(mid(record->SecondName, 3, 8)).empty())
    return "the SCREEN.ADM record of " + master + " names no control file";
  const Text control = lookupControlFile(*record);
  const Text path = appPath(b, control);
  bool exists = false;
  try {
    exists = files_.exists(path);
  } catch (const FileError&) {
    // A path the file layer refuses is no file.
  }
  if (!exists) return "control file " + control + " of " + master + " does not exist";
  if (!usableControlFile(files_, path)) return "control file " + control + " of " + master + " is not usable";
  return std::nullopt;
}

void ApplicationCheck::checkLookups() {
  const SharedBlock& b = b_;
  // The smallest of the three bounds the loop, because the field number indexes both tables: a
  // count of 40 with 30 specifications stops at 30.
  const int fields = std::min({b.FieldCount, b.FieldSpecs.size(), b.FieldTable.rows()});
  // Asking here means that an unreadable SCREEN.ADM throws even when no field has a lookup.
  const bool admMissing = screenAdm().state == AdminFile::State::Missing;
  std::vector<std::string> needAdm;
  for (int f = 1; f <= fields; ++f) {
    // The blank after the word belongs to the search, so "LOOKUPS" does not match. Fields without
    // an input length are passed over.
    if (fieldView(b, f).inputLength() <= 0 || instr(b.FieldSpecs(f), "LOOKUP ") == 0) continue;
    const std::string place = numbered("field", f);
    bool reported = false;
    for (const Finding& found : findings) reported = reported || (found.object == "screen" && found.place == place);
    if (reported) continue;
    if (admMissing)
      needAdm.push_back(place);
    else if (auto fault = lookupFault(f))
      add("screen", place, *fault, Severity::Warning);
  }
  addMissing("screen", "the administration file", screenAdmPath_, needAdm, Severity::Warning);
}

void ApplicationCheck::addScreenFinding(const std::vector<Diagnostic>& messages) {
  // An empty list has to stop here: the blank finding made from it would count as an error and
  // make anyError true.
  if (!messages.empty()) findings.push_back(findingOf(messages, kMessageSeparator));
}

// The message number is left out of the line; only the JSON carries it.
std::string findingLine(const Finding& f) {
  return f.object + ": " + f.place + ": " + severityName(f.severity) + ": " + cp437ToUtf8(f.text);
}

std::string findingsJson(const std::vector<Finding>& findings) {
  // Starting from an explicit array makes an empty list come out as [] and not as null.
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const Finding& f : findings) {
    nlohmann::ordered_json j;
    j["object"] = f.object;
    j["place"] = f.place;
    // A finding without a message number gets null, so that a reader cannot take 0 for a real one.
    j["number"] = f.number == 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(f.number);
    // The message text is CP437, and dump throws on bytes that are not valid UTF-8, so it is
    // converted first.
    j["text"] = cp437ToUtf8(f.text);
    j["severity"] = severityName(f.severity);
    a.push_back(j);
  }
  return a.dump(2);
}

}  // namespace varnok
