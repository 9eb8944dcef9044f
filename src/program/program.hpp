// The whole program for one run: the context and every subsystem's working
// set, with the hooks through which the frame reaches the designers.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "attributes/attribute_editor.hpp"
#include "forms/form_designer.hpp"
#include "frame/varnok.hpp"
#include "help/help_viewer.hpp"
#include "help/note_pad.hpp"
#include "procedures/procedure_designer.hpp"
#include "relations/relations_designer.hpp"
#include "speclang/spec_checker.hpp"

namespace varnok {

class Program {
 public:
  Program(SharedBlock& block, Console& console, FileLayer& files);
  // Runs start-up to the hand-over; returns the program handed over to.
  Text run();
  // Instead of a run: `message` in the message area (the design is open in
  // another run, or cannot be locked) with `secondRow` below it (by default
  // that nothing is written), a key, and the hand-over with completion code
  // "E".
  Text refuse(const Text& message, const Text& secondRow = "");
  // Before the run of a design kept only in the block: the block cannot be
  // written (`reason`), so nothing edited would be kept. The designer goes
  // on (nullopt) or leaves with completion code "E" (the program handed
  // over to).
  std::optional<Text> askToGoOnUnkept(const Text& reason);

  Varnok v;
  NotePad notes;
  HelpViewer help;
  SpecChecker spec;
  AttributeEditor attributes;
  RelationsDesigner relations;
  ProcedureDesigner procedures;
  FormDesigner forms;
};

}  // namespace varnok
