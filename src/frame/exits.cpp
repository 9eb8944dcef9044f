#include "frame/exits.hpp"

#include <stdexcept>
#include <string>

#include "frame/varnok.hpp"
#include "platform/design_codes.hpp"

namespace varnok {

namespace {
// Runs a designer through the hook the program installed. Every design
// function has one; a missing hook is a fault in putting the program
// together, not something a user can cause.
void runDesigner(const std::function<void()>& designer, const char* name) {
  if (!designer) throw std::logic_error(std::string("no ") + name + " is installed");
  designer();
}
}  // namespace

Prefixes completedPrefixes(const SharedBlock& b) {
  if (instr(b.DataPrefix, b.AppDirectory) != 0) return {b.DataPrefix, b.ProgramPrefix};
  return {b.DataPrefix + b.AppDirectory, b.ProgramPrefix + b.AppDirectory};
}

Text screenAdmPath(const SharedBlock& b) { return completedPrefixes(b).data + "SCREEN.ADM"; }
Text formAdmPath(const SharedBlock& b) { return completedPrefixes(b).data + "FORM.ADM"; }

void Exits::completePrefixes() {
  SharedBlock& b = v_.b;
  const Prefixes completed = completedPrefixes(b);
  b.DataPrefix = completed.data;
  b.ProgramPrefix = completed.program;
}

void Exits::startUp() {
  SharedBlock& b = v_.b;
  completePrefixes();

  // The screen attribute editor ends the run itself; should it return, the
  // run ends the way it would have.
  if (b.EditMode < 0) {
    // DesignStatus keeps what the design menu program passed.
    runDesigner(v_.hooks.abortScreenDesign, "screen attribute editor");
    runDesigner(v_.hooks.runScreenDesign, "screen attribute editor");
    leaveToDesignMenu();
  }

  switch (designOf(b)) {
    case Design::Form:
      runDesigner(v_.hooks.runFormDesigner, "form designer");
      v_.paint(Colour::Message);
      setDesignFunction(b, Design::FormDone);
      leaveToDesignMenu();
    case Design::Relations:
      runDesigner(v_.hooks.runRelationsDesigner, "relations designer");
      // The relations designer ends the run itself; should it return, the
      // run ends the way it would have.
      setCompletion(b, Completion::Ended);
      leaveToDesignMenu();
    case Design::Procedure:
      runDesigner(v_.hooks.runProcedureDesigner, "procedure designer");
      leaveToDesignMenu();  // it hands over itself; this is only a safety net
    default:
      setCompletion(b, b.KeyLocked == 1 ? Completion::ScreenKeyLocked : Completion::Screen);
      runDesigner(v_.hooks.runScreenDesign, "screen attribute editor");
      leaveToDesignMenu();
  }
}

void Exits::leaveToDesignMenu() { handOver(v_.b.ProgramPrefix + "QUINTEL"); }

}  // namespace varnok
