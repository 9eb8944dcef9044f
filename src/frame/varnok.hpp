// The context of one run: the shared block, the console, the file layer, the
// work arrays created at start-up and the working sets of the frame's own
// subsystems. It is passed by reference to every routine; nothing of a run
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
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/shared_block.hpp"

namespace varnok {

// Thrown by handOver: ends the run and unwinds to the front end, which writes
// the block and starts the named program. Caught only in the front ends.
struct HandOver {
  Text program;
};
[[noreturn]] void handOver(const Text& program);

// What the program installs so that the frame can reach the designers.
struct Hooks {
  std::function<void()> editFieldAttributes;   // screen attribute editor
  std::function<void()> runFormDesigner;
  std::function<void()> runRelationsDesigner;
  std::function<void()> runProcedureDesigner;
  std::function<void()> drawFormWindow;
  std::function<void()> showDataFieldList;
  std::function<void()> showHelp;              // page code in Varnok::HelpPageCode
  std::function<void()> takeNotes;
};

// The work arrays created at start-up (empty: 0 or ""), named as their users
// name them.
struct WorkArrays {
  List<Text> LookupControlName{"LookupControlName", 10};  // lookup definitions
  Table<int> GroupBounds{"GroupBounds", 2, 10};           // calculation checker
  Table<int> OperandTable{"OperandTable", 2, 20};
  List<int> GroupFill{"GroupFill", 10};
  List<Text> WindowWork{"WindowWork", 60};                // form window
  List<Text> EntryColumn1{"EntryColumn1", 7};             // procedure entry columns
  List<Text> EntryColumn2{"EntryColumn2", 7};
  List<Text> EntryColumn3{"EntryColumn3", 7};
  List<Text> EntryColumn4{"EntryColumn4", 7};
  List<int> ItemColumns{"ItemColumns", 9};                // attribute panel item places
  List<int> ItemWidths{"ItemWidths", 9};
  List<int> ProcedureWork{"ProcedureWork", 5};
  List<Text> AvailableViews{"AvailableViews", 100};
  List<Text> AvailableTables{"AvailableTables", 100};
  List<int> FormWork{"FormWork", 60};
  List<int> ColumnTable{"ColumnTable", 11};               // relations designer
  Table<Text> CellText{"CellText", 11, 8};
};

class Varnok {
 public:
  Varnok(SharedBlock& block, Console& console, FileLayer& files);
  Varnok(const Varnok&) = delete;
  Varnok& operator=(const Varnok&) = delete;

  SharedBlock& b;
  Console& con;
  FileLayer& files;
  WorkArrays w;
  Hooks hooks;

  // The key read last and why an entry ended (field editor and prompts).
  Text KeyText;
  int ExitKey = 0;
  // Page code handed to the help viewer.
  Text HelpPageCode;
  // Administration file paths, computed at start-up.
  Text ScreenAdmPath;
  Text FormAdmPath;

  Frame frame;
  Prompts prompts;
  FieldEditor editor;
  DesignScreen designScreen;
  Exits exits;

  // ColorNames characters 46-49 read "MONO": a monochrome display.
  bool mono() const;
  // A design file's path on disk: AppDirectory inserted after the name's
  // two-character drive prefix.
  Text appPath(const Text& name) const;
};

}  // namespace varnok
