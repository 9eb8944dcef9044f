#include "frame/exits.hpp"

#include <stdexcept>
#include <string>

#include "frame/dialog.hpp"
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

void Exits::completePrefixes() {
  SharedBlock& b = v_.b;
  if (instr(b.DataPrefix, b.AppDirectory) == 0) {
    b.DataPrefix += b.AppDirectory;
    b.ProgramPrefix += b.AppDirectory;
  }
  v_.ScreenAdmPath = b.DataPrefix + "SCREEN.ADM";
  v_.FormAdmPath = b.DataPrefix + "FORM.ADM";
}

void Exits::startUp() {
  SharedBlock& b = v_.b;
  v_.w = WorkArrays{};
  completePrefixes();

  if (b.EditMode < 0) {
    // DesignStatus keeps what the design menu program passed.
    abortScreenDesign();
    runDesigner(v_.hooks.editFieldAttributes, "screen attribute editor");
    finishScreenDesign();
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
      runDesigner(v_.hooks.editFieldAttributes, "screen attribute editor");
      finishScreenDesign();
  }
}

void Exits::leaveToDesignMenu() { handOver(v_.b.ProgramPrefix + "QUINTEL"); }

void Exits::finishScreenDesign() {
  SharedBlock& b = v_.b;
  v_.frame.clearMessageArea();
  v_.paint(Colour::Reverse);
  v_.con.locate(b.HintRow, b.WorkLeft);
  v_.con.print(spaces(b.WorkWidth));
  v_.paint(Colour::Normal);
  leaveToDesignMenu();
}

void Exits::abortScreenDesign() {
  SharedBlock& b = v_.b;
  AbortQuestion q;
  // The question replaces the key hint on the frame's bottom line.
  q.prepare = [&] {
    v_.paint(Colour::Reverse);
    v_.con.locate(b.PromptRow - 1, b.WorkLeft);
    v_.con.print(repeatText(b.FrameChars(1), b.WorkWidth));
  };
  q.redraw = [&] { v_.designScreen.showDesignScreen(); };
  if (askAbort(v_, q)) finishScreenDesign();
}

void Exits::abortFormDesign(const std::function<void()>& redraw) {
  AbortQuestion q;
  q.question = AbortFormDesignQuestion;
  q.redraw = redraw;
  if (askAbort(v_, q)) leaveToDesignMenu();
}

void Exits::formDesignEarlyExit() {
  setDesignFunction(v_.b, Design::FormRejected);
  leaveToDesignMenu();
}

}  // namespace varnok
