// varnok-check: checks every field's specification of a screen design in
// one go, as the list presentation shows the messages, and writes the block
// with the compiled statements on request; with its options, the
// application's relation file, procedure file and form as well, every
// finding on a line of its own or as JSON.
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/exit_code.hpp"
#include "platform/screen_text.hpp"
#include "platform/shared_block.hpp"
#include "program/application_check.hpp"
#include "program/batch_check.hpp"
#include "program/block_run.hpp"
#include "program/command_line.hpp"
#include "program/program.hpp"

using varnok::ExitCode;
using varnok::exitValue;

namespace {

// Two modes share one block and one exit scheme. Without options main replays the list
// presentation through a display that prints to standard output and keys that answer by
// themselves, and --out then saves the block. With any other option nothing is drawn: the
// selection becomes a set of parts, and their findings are collected first and printed afterwards.
// Either way the block is loaded and tested for the chosen parts before a check starts.
const char* const kUsage =
    "usage: varnok-check [--out FILE] [--relations] [--procedure] [--form] [--all]\n"
    "                    [--json] BLOCK.json\n"
    "\n"
    "Checks the edit specification of every field with an input area, in field\n"
    "order, as the list presentation shows it (statements numbered from 1).\n"
    "Every wait for a key is answered with a blank; each screen that a wait\n"
    "shows is printed once, followed by a line of 80 '='.\n"
    "\n"
    "  --out FILE   write the block with the compiled statements to FILE\n"
    "  --relations  check the relation file (.CTR): messages 130, 129, 103, 104\n"
    "               and that its files are the application's\n"
    "  --procedure  check every entry of the procedure file (.PRC): messages 03,\n"
    "               58, the output option and the instruction, and that its\n"
    "               view has a screen record in SCREEN.ADM\n"
    "  --form       check the form's layout (messages 82-85) and its links to\n"
    "               the data fields of its .SCR\n"
    "  --all        what the block's DesignFunction designs (4, 44, 45 form,\n"
    "               6 relations, 7 procedure, else the screen's specifications)\n"
    "               and the relation file whenever the block names one\n"
    "  --json       the findings as one JSON array\n"
    "  -h, --help   this text\n"
    "  --version    the version\n"
    "\n"
    "Where the screen's specifications are checked in this mode (--json alone,\n"
    "or --all on a screen design), every LOOKUP is also checked for its master's\n"
    "record in SCREEN.ADM and a usable control file; a field the specification\n"
    "check already reported keeps the designer's message only.\n"
    "\n"
    "With any of these options every finding is one line,\n"
    "OBJECT: PLACE: SEVERITY: TEXT, and no screen is printed. SEVERITY is error\n"
    "where a designer itself refuses the same thing, warning for a rule across\n"
    "objects that is stricter than the designers. No design file is ever written.\n";

// Prints each screen that is about to wait for a key, once: the default
// mode's output is the list presentation's screens.
class PrintingDisplay : public varnok::Display {
 public:
  void show(const varnok::Screen& screen) override {
    // Only a repeat directly after the same screen is dropped: shows of A, A, B, A print A, B, A.
    if (any_ && screen == last_) return;
    any_ = true;
    last_ = screen;
    std::cout << varnok::screenText(screen) << std::string(80, '=') << "\n";
  }

 private:
  // Holds the screen printed last; it means nothing until any_ is set.
  varnok::Screen last_;
  // Without this flag a first screen equal to a default-constructed one would be taken for a
  // repeat and lost.
  bool any_ = false;
};

// What a run checks.
struct Selection {
  bool relations = false, procedure = false, form = false, all = false, json = false;
  // Chooses the findings mode in main. --out is no member here, so on its own it keeps the
  // screen-printing mode.
  bool any() const { return relations || procedure || form || all || json; }
};

// What a run checks: the screen's specifications alone without options;
// with them what they name, and with --all what the block designs.
varnok::CheckedParts partsChecked(Selection sel, const varnok::SharedBlock& b) {
  // The screen is the fallback when no single part is named: no options, or --json alone, give
  // screen only, while --form --json gives form only.
  varnok::CheckedParts parts{.screen = !sel.relations && !sel.procedure && !sel.form,
                             .relations = sel.relations,
                             .procedure = sel.procedure,
                             .form = sel.form};
  if (sel.all) {
    const varnok::CheckedParts own = varnok::ownDesignParts(b);
    // Assigned, not or-ed as the form and procedure are: with --all alone the fallback above has
    // already set screen to true, and a block that designs something else must be able to clear
    // it. Parts named beside --all stay selected.
    parts.screen = own.screen;
    parts.form = parts.form || own.form;
    parts.procedure = parts.procedure || own.procedure;
    parts.relations = true;
  }
  return parts;
}

// The checks of the findings mode.
int checkApplication(varnok::BlockRun& run, varnok::CheckedParts parts, bool json) {
  std::vector<varnok::Finding> findings;
  // The checks hand back their findings: nothing is drawn, and each file is
  // read once and none written.
  varnok::ReadOnceFiles files(run.files());
  try {
    // Findings are printed only after this returns, so a check that throws part way leaves
    // standard output empty instead of holding half a list or broken JSON.
    findings = varnok::checkApplicationParts(run.block(), files, parts);
  } catch (const varnok::UnreadableInput& e) {
    std::cerr << "varnok-check: " << e.what() << "\n";
    return exitValue(ExitCode::BadInput);
  } catch (const std::exception& e) {
    std::cerr << "varnok-check: check failed: " << varnok::errorText(e) << "\n";
    return exitValue(ExitCode::BadInput);
  }
  // With no findings the JSON branch still writes its line, while the plain branch writes nothing.
  if (json)
    std::cout << varnok::findingsJson(findings) << "\n";
  else
    for (const varnok::Finding& f : findings) std::cout << varnok::findingLine(f) << "\n";
  // Findings without an error among them, such as warnings alone, still end with Done.
  return exitValue(varnok::anyError(findings) ? ExitCode::Findings : ExitCode::Done);
}

}  // namespace

int main(int argc, char** argv) {
  const varnok::CommandLine line = varnok::parseCommandLine(argc, argv,
                                                            {.options = {{"--out", "--out needs a file"},
                                                                         {"--relations", ""},
                                                                         {"--procedure", ""},
                                                                         {"--form", ""},
                                                                         {"--all", ""},
                                                                         {"--json", ""}}});
  const varnok::Usage usage{"varnok-check", kUsage};
  // Comes before the operand count is tested, so a request answered here needs no block file.
  if (std::optional<int> done = usage.answer(line)) return *done;
  const std::optional<std::string> out = line.value("--out");
  Selection sel;
  sel.relations = line.has("--relations");
  sel.procedure = line.has("--procedure");
  sel.form = line.has("--form");
  sel.all = line.has("--all");
  sel.json = line.has("--json");
  const std::vector<std::string>& positional = line.operands;
  // The parser was given no operand limit, so none and too many are both refused here; everything
  // below may rely on positional[0].
  if (positional.size() != 1) return usage.error(positional.empty() ? "no block file given" : "one block file only");

  // Optional so that the block can be opened inside the try and still be used after it.
  std::optional<varnok::BlockRun> run;
  varnok::CheckedParts parts;
  try {
    run.emplace(positional[0]);
    parts = partsChecked(sel, run->block());
    // Needs the parts worked out from the block just loaded, so it has to follow partsChecked.
    varnok::requireUsableFor(run->block(), parts);
  } catch (const std::exception& e) {
    std::cerr << "varnok-check: " << varnok::fileFault(positional[0], e) << "\n";
    return exitValue(ExitCode::BadInput);
  }
  if (sel.any()) {
    // Tested after the block is read, so an unusable block is reported ahead of this wrong mix of
    // options.
    if (out) return usage.error("--out writes the block of the screen check only; give it without the other options");
    return checkApplication(*run, parts, sel.json);
  }
  if (out) {
    // The output file is locked before the check runs, so a file held elsewhere is refused before
    // any screen is printed.
    if (std::optional<varnok::OpenElsewhere> busy = run->lockForWriting(*out, false)) {
      std::cerr << "varnok-check: " << varnok::openElsewhereLine(*busy) << "\n";
      return exitValue(ExitCode::BadInput);
    }
    // The return value above tells only of a file open elsewhere; a lock that failed for another
    // reason is asked for separately.
    if (const std::optional<varnok::LockFailed>& failed = run->lockFailed()) {
      std::cerr << "varnok-check: " << failed->line << "\n";
      return 2;
    }
  }
  // The list presentation of every field's messages, each screen that
  // waits for a key printed once.
  PrintingDisplay display;
  varnok::ScriptedKeys keys({});
  // The script itself is empty, so every wait gets this blank and the listing runs through without
  // a user.
  keys.answerExhaustedWith(" ");
  bool anyMessage = false;
  try {
    // The result leaves the callback through the captured anyMessage, which settles the exit code
    // at the end.
    run->runWith(display, keys, [&](varnok::Program& p) { anyMessage = varnok::listAllFieldSpecs(p); });
  } catch (const std::exception& e) {
    std::cerr << "varnok-check: check failed: " << varnok::errorText(e) << "\n";
    return exitValue(ExitCode::BadInput);
  }
  // Has to follow the run, which compiles the statements to be saved. Messages do not prevent the
  // write, but a run that threw has already returned. If the write fails, the screens are already
  // printed and only the exit code and the error line tell of it.
  if (out) {
    try {
      run->writeBlock(*out);
    } catch (const std::exception& e) {
      std::cerr << "varnok-check: " << varnok::fileFault(*out, e) << "\n";
      return exitValue(ExitCode::BadInput);
    }
  }
  // Any message counts here, with no split by severity as in the findings mode.
  return exitValue(anyMessage ? ExitCode::Findings : ExitCode::Done);
}
