#include "program/program.hpp"

#include "attributes/screen_design_end.hpp"
#include "platform/design_codes.hpp"

namespace varnok {

Program::Program(SharedBlock& block, Console& console, FileLayer& files)
    : v(block, console, files),
      notes(v),
      help(v, notes),
      spec(v),
      attributes(v, spec),
      relations(v),
      procedures(v),
      forms(v) {
  v.hooks.showHelp = [this](const Text& page) { help.showHelp(page); };
  v.hooks.takeNotes = [this] { notes.takeNotes(); };
  v.hooks.runScreenDesign = [this] { attributes.runScreenDesign(); };
  v.hooks.abortScreenDesign = [this] { abortScreenDesign(v); };
  v.hooks.runRelationsDesigner = [this] { relations.runRelationsDesigner(); };
  v.hooks.runProcedureDesigner = [this] { procedures.runProcedureDesigner(); };
  v.hooks.runFormDesigner = [this] { forms.runFormDesigner(); };
}

namespace {
const Text kNothingWritten = "NOTHING IS WRITTEN: TRY AGAIN WHEN THAT RUN HAS ENDED";
}  // namespace

Text Program::refuse(const Text& message) {
  SharedBlock& b = v.b;
  try {
    v.exits.completePrefixes();
    v.frame.drawFrame();
    v.prompts.showOwnNotice(left(message, b.WorkWidth), kNothingWritten);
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
