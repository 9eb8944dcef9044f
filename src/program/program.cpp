/*
 * Wires the subsystems of one run together and turns each way out into the name of the program to
 * start next. The subsystems share the context v, whose hooks lead back to the designers. Leaving
 * is done by throwing HandOver from inside the run; run, refuse and askToGoOnUnkept catch it and
 * return its program.
 */
#include "program/program.hpp"

#include "attributes/screen_design_end.hpp"
#include "platform/design_codes.hpp"

namespace varnok {

// v is declared first and so built first; the other members are built from it, and help and
// attributes also need notes and spec, so the member order matters.
Program::Program(SharedBlock& block, Console& console, FileLayer& files)
    : v(block, console, files),
      notes(v),
      help(v, notes),
      spec(v),
      attributes(v, spec),
      relations(v),
      procedures(v),
      forms(v) {
  // The hooks hold this, so the object must stay at its address while v may call them.
  v.hooks.showHelp = [this](const Text& page) { help.showHelp(page); };
  v.hooks.takeNotes = [this] { notes.takeNotes(); };
  v.hooks.runScreenDesign = [this] { attributes.runScreenDesign(); };
  v.hooks.abortScreenDesign = [this] { abortScreenDesign(v); };
  v.hooks.runRelationsDesigner = [this] { relations.runRelationsDesigner(); };
  v.hooks.runProcedureDesigner = [this] { procedures.runProcedureDesigner(); };
  v.hooks.runFormDesigner = [this] { forms.runFormDesigner(); };
}

namespace {
constexpr char kNothingWritten[] = "NOTHING IS WRITTEN: TRY AGAIN WHEN THAT RUN HAS ENDED";
constexpr char kBlockNotWritable[] = "THE BLOCK FILE CANNOT BE WRITTEN: ";
constexpr char kGoOnUnkept[] = "NOTHING EDITED NOW CAN BE KEPT. GO ON ANYWAY ? (Y/N)";
}  // namespace

std::optional<Text> Program::askToGoOnUnkept(const Text& reason) {
  SharedBlock& b = v.b;
  try {
    v.exits.completePrefixes();
    v.frame.drawFrame();
    v.paint(Colour::Message);
    v.frame.clearMessageArea();
    v.con.print(left(kBlockNotWritable + reason, b.WorkWidth));
    v.con.locate(b.PromptRow + 1, b.WorkLeft);
    v.con.print(kGoOnUnkept);
    const AnswerResult answer = v.prompts.readAnswer();
    v.paint(Colour::Normal);
    if (answer.key == "Y") return std::nullopt;
    // The completion code has to be set before leaving, because control is expected to go from the
    // next call straight to the catch below.
    setCompletion(b, Completion::Ended);
    v.exits.leaveToDesignMenu();
  } catch (const HandOver& h) {
    return h.program;
  }
}

Text Program::refuse(const Text& message, const Text& secondRow) {
  SharedBlock& b = v.b;
  try {
    v.exits.completePrefixes();
    v.frame.drawFrame();
    v.prompts.showOwnNotice(left(message, b.WorkWidth),
                            left(secondRow.empty() ? kNothingWritten : secondRow, b.WorkWidth));
    setCompletion(b, Completion::Ended);
    v.exits.leaveToDesignMenu();
  } catch (const HandOver& h) {
    return h.program;
  }
}

Text Program::run() {
  try {
    v.exits.startUp();
  } catch (const HandOver& h) {
    return h.program;
  }
}

}  // namespace varnok
