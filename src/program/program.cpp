#include "program/program.hpp"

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
  v.hooks.showHelp = [this] { help.showHelp(); };
  v.hooks.takeNotes = [this] { notes.takeNotes(); };
  v.hooks.editFieldAttributes = [this] { attributes.editFieldAttributes(); };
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
    v.con.setColor(15, 0);
    v.frame.clearMessageArea();
    v.con.print(left(message, b.WorkWidth));
    v.con.locate(b.PromptRow + 1, b.WorkLeft);
    v.con.print(kNothingWritten);
    v.prompts.pressAnyKey();
    v.con.setColor(7, 0);
    b.DesignStatus = Text(1, 'E');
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
