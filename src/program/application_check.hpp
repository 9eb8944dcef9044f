// The checks of a whole application without a dialog: the relation file,
// the procedure file and the form, each through its designer's own checks,
// and the checks across objects that no single designer makes. Every
// finding is kept, not only the first. Nothing is written.
//
// A finding is an error where a designer itself refuses the same thing
// (its message, or an entry it will not take); a rule across objects that
// is stricter than every designer gives a warning, since a design the
// designers accept must not fail the check.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/diagnostic.hpp"
#include "platform/admin_file.hpp"
#include "platform/files.hpp"
#include "platform/shared_block.hpp"
#include "platform/text.hpp"

namespace varnok {

enum class Severity { Error, Warning };

// "error" or "warning", as the findings show it.
std::string severityName(Severity s);

struct Finding {
  std::string object;  // "relations", "procedure", "form", "screen"
  std::string place;   // "line 2", "entry 3", "item 4", "field 1", or the file
  int number = 0;      // the design's message number; 0 when it has none
  Text text;           // the message text (CP437)
  Severity severity = Severity::Error;
  bool operator==(const Finding&) const = default;
};

// True when any finding is an error: only errors fail a check.
bool anyError(const std::vector<Finding>& findings);

// The finding of the messages one check gave one object at one place, in
// the order they are shown: what, where and the number of the first, the
// lines of all of them joined by `separator`.
Finding findingOf(const std::vector<Diagnostic>& messages, const Text& separator);

// A file a check needs cannot be read at all: bad input, not a finding.
class UnreadableInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The parts of an application a run of the checks covers.
struct CheckedParts {
  bool screen = false, relations = false, procedure = false, form = false;
};
// What `varnok-check --all` and the report check of a block: its own design
// and the relation file.
CheckedParts ownDesignParts(const SharedBlock& b);
// Refuses, with the block check's BlockError, a value in an item the checks
// of `parts` read that would take them outside a table or off the screen:
// they read more of a block than the designer it is for.
void requireUsableFor(const SharedBlock& b, CheckedParts parts);

// The checks run over the block as it came and the application's files:
// the block is never written, and a check only reads (give it a
// ReadOnceFiles, so that each file is read once however many entries need
// it). A file many entries need that is missing is one finding naming it.
class ApplicationCheck {
 public:
  ApplicationCheck(const SharedBlock& block, FileLayer& files);

  // What the relations designer tells of the stored relation file at its
  // start and at a finish: 130, 129, 103, 104 (a missing or empty file is an
  // empty grid: 104); a file of the chain that is not the application's
  // (the designer takes no file number beyond them). Only for an
  // application with files to relate.
  void checkRelations();
  // Errors: view name form and 03, table name form and 58, the output
  // option. Warnings: a view that message 03 lets pass by its access name
  // but that has no screen record in SCREEN.ADM; an instruction other than
  // the one the view's link gives (the designer never refuses one, it sets
  // it).
  void checkProcedure();
  // Errors: rules 82-85; a link to a data field the form's screen lacks or
  // that has no input area (the item dialog refuses both).
  void checkForm();
  // Warnings: every field with a LOOKUP finds its master in SCREEN.ADM and
  // a usable control file. Only a field the specification check accepted
  // gets here: one it reported keeps the designer's own message.
  void checkLookups();
  // A field whose specification check gave `messages`: one finding.
  void addScreenFinding(const std::vector<Diagnostic>& messages);

  std::vector<Finding> findings;

 private:
  // A designer's message: its rows joined by a blank.
  void add(const Diagnostic& d);
  // A fault of `object` at `place` the design has no message for.
  void add(std::string object, std::string place, Text text, Severity severity = Severity::Error);
  // SCREEN.ADM, read once; a failure to read it is bad input.
  const AdminFile& screenAdm();
  // One finding for a file that is missing, at the first place that needs
  // it, naming them all.
  void addMissing(const std::string& object, const Text& what, const Text& path, const std::vector<std::string>& places,
                  Severity severity);
  // Why the lookup of `field` would fail; nothing when it resolves.
  std::optional<Text> lookupFault(int field);
  const SharedBlock& b_;
  FileLayer& files_;
  const Text screenAdmPath_;
  std::optional<AdminFile> screenAdm_;
};

// One line per finding: object, place, severity, text (UTF-8).
std::string findingLine(const Finding& f);
// The findings as one JSON array.
std::string findingsJson(const std::vector<Finding>& findings);

}  // namespace varnok
