// The context of one run: the shared block, the console, the file layer and
// the working sets of the frame's own subsystems. It is passed by reference to every routine; nothing of a run
// lives in globals, so a test can run many programs in one process.
//
// Designers do not reach into each other, and the frame does not know them:
// where the frame must run a designer, the help viewer or the note pad, it
// calls the hook the program installed (see program/program.hpp).
#pragma once
#include <functional>

#include "frame/design_screen.hpp"
#include "frame/exits.hpp"
#include "frame/field_editor.hpp"
#include "frame/frame.hpp"
#include "frame/prompts.hpp"
#include "platform/app_path.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/palette.hpp"
#include "platform/shared_block.hpp"

namespace varnok {

// Thrown by handOver: ends the run and unwinds to the front end, which writes
// the block and starts the named program. Caught only in the front ends.
struct HandOver {
  Text program;
};
[[noreturn]] void handOver(const Text& program);

// What the program installs so that the frame can reach the designers: one
// run entry per design function, the help viewer and the note pad. An empty
// run entry is a design function this build does not contain. A design
// function ends the run itself; the form designer returns, and start-up
// ends the run after it.
struct Hooks {
  std::function<void()> runScreenDesign;  // the screen attribute editor to its end
  // The screen attribute editor's abort question: "Y" ends the run, any
  // other answer returns.
  std::function<void()> abortScreenDesign;
  std::function<void()> runFormDesigner;
  std::function<void()> runRelationsDesigner;
  std::function<void()> runProcedureDesigner;
  std::function<void(const Text& page)> showHelp;
  std::function<void()> takeNotes;
};

class Varnok {
 public:
  Varnok(SharedBlock& block, Console& console, FileLayer& files);
  Varnok(const Varnok&) = delete;
  Varnok& operator=(const Varnok&) = delete;

  SharedBlock& b;
  Console& con;
  FileLayer& files;
  Hooks hooks;

  Frame frame;
  Prompts prompts;
  FieldEditor editor;
  DesignScreen designScreen;
  Exits exits;

  // Shows help page `page` when the program has a help viewer; the caller
  // redraws its own screen afterwards.
  void showHelp(const Text& page);
  // Runs the note pad when the program has one.
  void takeNotes();

  // ColorNames characters 46-49 read "MONO": a monochrome display.
  bool mono() const { return isMonochrome(b.ColorNames); }
  // Draws on in the role's colours for this display.
  void paint(Colour role) const { varnok::paint(con, role, mono()); }
  // The administration files, where start-up finds them (whether or not the
  // block's prefixes have been completed yet).
  Text screenAdmPath() const { return varnok::screenAdmPath(b); }
  Text formAdmPath() const { return varnok::formAdmPath(b); }
  // A design file's path on disk: AppDirectory inserted after the name's
  // two-character drive prefix.
  Text appPath(const Text& name) const;
};

}  // namespace varnok
