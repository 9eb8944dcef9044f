// The checks of a whole application without a dialog: the relation file,
// the procedure file and the form, each through its designer's own checks,
// and the checks across objects that no single designer makes. Every
// finding is kept, not only the first. Nothing is written.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/diagnostic.hpp"
#include "platform/text.hpp"

namespace varnok {

class Program;

struct Finding {
  std::string object;  // "relations", "procedure", "form", "screen"
  std::string place;   // "line 2", "entry 3", "item 4", "field 1", or the file
  int number = 0;      // the design's message number; 0 when it has none
  Text text;           // the message text (CP437)
  bool operator==(const Finding&) const = default;
};

// The finding of the messages one check gave one object at one place, in
// the order they are shown: what, where and the number of the first, the
// lines of all of them joined by `separator`.
Finding findingOf(const std::vector<Diagnostic>& messages, const Text& separator);

// A file a check needs cannot be read at all: bad input, not a finding.
class UnreadableInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ApplicationCheck {
 public:
  // The lookups of SCREEN.ADM need the prefixes start-up completes; the
  // block gets its own back at the end.
  explicit ApplicationCheck(Program& program);
  ~ApplicationCheck();
  ApplicationCheck(const ApplicationCheck&) = delete;
  ApplicationCheck& operator=(const ApplicationCheck&) = delete;

  void checkRelations();  // normalisation, 130, 129, 103, 104; chain files
  // Every entry: view (03), table (58), option, instruction; and its view
  // has a screen record in SCREEN.ADM, also one that message 03 lets pass
  // by its access name.
  void checkProcedure();
  void checkForm();  // rules 82-85; linked data fields
  // Every field with a LOOKUP finds its master in SCREEN.ADM and a usable
  // control file; a field the screen check already reported is left to
  // the designer's own message.
  void checkLookups();
  // A field whose specification check gave `messages`: one finding.
  void addScreenFinding(const std::vector<Diagnostic>& messages);

  std::vector<Finding> findings;

 private:
  // A designer's message: its rows joined by a blank.
  void add(const Diagnostic& d);
  // A fault of `object` at `place` the design has no message for.
  void add(std::string object, std::string place, Text text);
  bool hasScreenRecord(const Text& view);
  // Why the lookup of `field` would fail; nothing when it resolves.
  std::optional<Text> lookupFault(int field);
  Program& p_;
  Text dataPrefix_, programPrefix_;
};

// One line per finding: object, place, text (UTF-8).
std::string findingLine(const Finding& f);
// The findings as one JSON array.
std::string findingsJson(const std::vector<Finding>& findings);

}  // namespace varnok
