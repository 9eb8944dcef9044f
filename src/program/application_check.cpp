#include "program/application_check.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "forms/data_screen.hpp"
#include "forms/form_items.hpp"
#include "forms/layout_check.hpp"
#include "platform/cp437.hpp"
#include "platform/field_view.hpp"
#include "procedures/admin_file.hpp"
#include "procedures/entry_references.hpp"
#include "procedures/procedure_entry.hpp"
#include "procedures/procedure_file.hpp"
#include "program/program.hpp"
#include "relations/relation_checks.hpp"
#include "relations/relation_file.hpp"
#include "speclang/lookup_checker.hpp"

namespace varnok {

namespace {

std::string numbered(const char* what, int n) { return std::string(what) + " " + std::to_string(n); }

// A designer's message is one finding whose rows read as one line; the
// messages of a specification check, shown one after another with their
// example lines, are told apart.
const Text kRowSeparator = " ";
const Text kMessageSeparator = " / ";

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

Finding findingOf(const std::vector<Diagnostic>& messages, const Text& separator) {
  if (messages.empty()) return {};
  const Diagnostic& first = messages.front();
  return {first.object, first.place, first.number, diagnosticText(messages, separator)};
}

ApplicationCheck::ApplicationCheck(Program& program)
    : p_(program), dataPrefix_(program.v.b.DataPrefix), programPrefix_(program.v.b.ProgramPrefix) {
  p_.v.exits.completePrefixes();
}

ApplicationCheck::~ApplicationCheck() {
  p_.v.b.DataPrefix = dataPrefix_;
  p_.v.b.ProgramPrefix = programPrefix_;
}

void ApplicationCheck::add(const Diagnostic& d) { findings.push_back(findingOf({d}, kRowSeparator)); }

void ApplicationCheck::add(std::string object, std::string place, Text text, Severity severity) {
  add(designMessage({std::move(text)}, std::move(object), std::move(place)));
  findings.back().severity = severity;
}

void ApplicationCheck::checkRelations() {
  Varnok& v = p_.v;
  // Without a control file or files to relate there is no relation file
  // (the designer itself stops there with message 101).
  if (trim(v.b.ControlFileName).empty() || v.b.AppFileCount == 0) return;
  SharedBlock b = v.b;  // the check rewrites the grid; the block stays as it came
  const Text name = relationFileName(b.ControlFileName);
  const Text path = v.appPath(name);
  const int length = 2 * b.RelationRecordWords;
  if (length < kMinRelationRecordLength) throw UnreadableInput(name + ": records too short for the relation layout");
  std::string bytes;
  try {
    bytes = v.files.read(path).value_or(std::string());
  } catch (const FileError& e) {
    throw UnreadableInput(name + ": " + e.what());
  }
  b.RelationMatrix.fill(0);
  b.RelationCount = 0;
  if (!holdsRelations(relationRecord(bytes, 1, length))) return;
  if (readRelationLines(bytes, length, b) == RelationLoad::Damaged)
    throw UnreadableInput(name + ": the relation file cannot be read whole");
  const std::string place = withoutExtension(name);
  for (const UnknownSlot& s : unknownRelationSlots(bytes, length, b))
    add("relations", numbered("line", s.line),
        "file " + trim(s.name) + " of the relation chain is not an application file");
  normaliseGrid(b.RelationMatrix);
  for (const auto& found : {gapFindings(b.RelationMatrix), duplicateFindings(b.RelationMatrix), chainFindings(b)})
    for (const Diagnostic& d : found) add(at(d, place));
}

void ApplicationCheck::checkProcedure() {
  Varnok& v = p_.v;
  const SharedBlock& b = v.b;
  const Text path = v.appPath(procedureDesignName(b));
  const ProcedureRead r = readProcedureFile(v.files, path, b.MaxProcedureReports);
  if (r.state == ProcedureRead::State::Damaged)
    throw UnreadableInput(path + ": the procedure file cannot be read whole");
  int n = 0;
  for (const ProcedureEntry& e : r.entries) {
    const std::string place = numbered("entry", ++n);
    if (!hasNameForm(e.ViewName)) {
      add("procedure", place, "view " + trim(e.ViewName) + " has no drive prefix and name");
      continue;
    }
    if (auto m = viewReferenceMessage(v.files, v.screenAdmPath(), b, e.ViewName))
      add(at(*m, place));
    else if (!hasScreenRecord(e.ViewName))
      add("procedure", place, "view " + trim(e.ViewName) + " has no screen record in SCREEN.ADM", Severity::Warning);
    if (!trim(e.TableName).empty()) {
      if (!hasNameForm(e.TableName)) {
        add("procedure", place, "selection table " + trim(e.TableName) + " has no drive prefix and name");
      } else if (auto m = tableReferenceMessage(v.files, v.appPath(selectionTableFile(b, e.TableName)), e.TableName,
                                                nameBeforeBlank(e.ViewName) + ".SCR")) {
        add(at(*m, place));
      }
    }
    Text option = e.OutputOption;
    if (!checkOutputOption(option)) add("procedure", place, "output option \"" + e.OutputOption + "\" is not accepted");
    const LinkKind link = linkKindOf(b, e.ViewName);
    if (instructionFor(link, left(e.Instruction, 1)) != e.Instruction)
      add("procedure", place, "instruction \"" + e.Instruction + "\" does not fit the view", Severity::Warning);
  }
}

void ApplicationCheck::checkForm() {
  Varnok& v = p_.v;
  SharedBlock b = v.b;  // the check joins rows and gives sections
  LayoutCheck check;
  check.run(b);
  for (const LayoutFinding& f : check.findings) add(layoutMessage(b, f));
  const Text screenFile = dataScreenFileName(b.FormScreenName);
  const std::vector<DataField> data = readDataScreen(v.files, v.appPath(screenFile));
  for (int f = 1; f <= b.FieldCount; ++f) {
    if (!isFormField(v.b, f)) continue;
    const int j = fieldView(v.b, f).linkedField();
    if (j <= 0) continue;
    if (j > static_cast<int>(data.size()))
      add("form", numbered("item", f), "data field " + std::to_string(j) + " is not in " + screenFile);
    else if (data[static_cast<size_t>(j - 1)].length <= 0)
      add("form", numbered("item", f), "data field " + std::to_string(j) + " of " + screenFile + " has no input area");
  }
}

bool ApplicationCheck::hasScreenRecord(const Text& view) {
  try {
    return findScreenEntry(p_.v.files, p_.v.screenAdmPath(), p_.v.b, view);
  } catch (const FileError& e) {
    throw UnreadableInput(p_.v.screenAdmPath() + ": " + e.what());
  }
}

std::optional<Text> ApplicationCheck::lookupFault(int field) {
  Varnok& v = p_.v;
  const SharedBlock& b = v.b;
  // Only the key field and the master file matter here, not the copy list.
  const LookupParse s = parseLookup(b.FieldSpecs(field), left(b.DesignFileName, 2), b.AppDrive, 1);
  if (s.fault != LookupFault::None) return Text("the lookup statement names no key field and master file");
  const Text key = s.definition.keyField, master = trimRight(s.definition.masterFile);
  const std::optional<AdminRecord> record =
      findLookupMaster(v.files, v.screenAdmPath(), b, key, s.definition.masterFile);
  if (!record) return "master " + master + " with key " + key + " has no record in SCREEN.ADM";
  // The drive letter the record is shown with is no name.
  if (trim(mid(record->SecondName, 3, 8)).empty())
    return "the SCREEN.ADM record of " + master + " names no control file";
  const Text control = lookupControlFile(*record);
  const Text path = v.appPath(control);
  bool exists = false;
  try {
    exists = v.files.exists(path);
  } catch (const FileError&) {
    // A path the file layer refuses is no file.
  }
  if (!exists) return "control file " + control + " of " + master + " does not exist";
  if (!usableControlFile(v.files, path)) return "control file " + control + " of " + master + " is not usable";
  return std::nullopt;
}

void ApplicationCheck::checkLookups() {
  const SharedBlock& b = p_.v.b;
  const int fields = std::min({b.FieldCount, b.FieldSpecs.size(), b.FieldTable.rows()});
  for (int f = 1; f <= fields; ++f) {
    if (fieldView(b, f).inputLength() <= 0 || instr(b.FieldSpecs(f), "LOOKUP ") == 0) continue;
    const std::string place = numbered("field", f);
    bool reported = false;
    for (const Finding& found : findings) reported = reported || (found.object == "screen" && found.place == place);
    if (reported) continue;
    if (auto fault = lookupFault(f)) add("screen", place, *fault, Severity::Warning);
  }
}

void ApplicationCheck::addScreenFinding(const std::vector<Diagnostic>& messages) {
  if (!messages.empty()) findings.push_back(findingOf(messages, kMessageSeparator));
}

std::string findingLine(const Finding& f) {
  return f.object + ": " + f.place + ": " + severityName(f.severity) + ": " + cp437ToUtf8(f.text);
}

std::string findingsJson(const std::vector<Finding>& findings) {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const Finding& f : findings) {
    nlohmann::ordered_json j;
    j["object"] = f.object;
    j["place"] = f.place;
    j["number"] = f.number == 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(f.number);
    j["text"] = cp437ToUtf8(f.text);
    j["severity"] = severityName(f.severity);
    a.push_back(j);
  }
  return a.dump(2);
}

}  // namespace varnok
