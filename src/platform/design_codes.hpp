// The run-control values of the shared block by name: DesignFunction, what
// the design menu program asks this program to do (and what the form
// designer answers), DesignStatus, the completion code handed back, and
// EditMode, the context of the field editor's entries and of the checks. The
// block keeps the numbers and the one-character text; they are read and
// written only through these functions.
#pragma once
#include "platform/shared_block.hpp"
#include "platform/text.hpp"

namespace varnok {

enum class Design : int {
  Screen = 1,  // the screen attribute editor; so does any value not named here
  Form = 4,
  Relations = 6,
  Procedure = 7,
  FormRejected = 44,  // handed back: the form's layout check failed
  FormDone = 45,      // handed back: the form designer returned
};

enum class Completion : char {
  ScreenKeyLocked = '3',    // the screen attribute editor ran with KeyLocked 1
  Screen = '4',             // the screen attribute editor ran
  NewProcedure = '7',       // a new procedure to record
  DescriptorChanged = '8',  // an existing procedure's descriptor changed
  Ended = 'E',              // nothing to record, or the designer aborted
};

// DesignFunction as a design: a value the block does not name is the screen
// attribute editor's.
inline Design designOf(int designFunction) {
  switch (static_cast<Design>(designFunction)) {
    case Design::Form:
    case Design::Relations:
    case Design::Procedure:
    case Design::FormRejected:
    case Design::FormDone:
      return static_cast<Design>(designFunction);
    case Design::Screen:
      break;
  }
  return Design::Screen;
}
inline Design designOf(const SharedBlock& b) { return designOf(b.DesignFunction); }
// The design a block holds, as every tool reads it: a form handed back (44
// or 45) is still the form. Start-up's dispatch keeps to designOf.
inline Design heldDesign(int designFunction) {
  const Design d = designOf(designFunction);
  return d == Design::FormRejected || d == Design::FormDone ? Design::Form : d;
}
inline Design heldDesign(const SharedBlock& b) { return heldDesign(b.DesignFunction); }
constexpr int designFunctionCode(Design d) { return static_cast<int>(d); }
inline void setDesignFunction(SharedBlock& b, Design d) { b.DesignFunction = designFunctionCode(d); }

// A value not named here (9 and above, or one a caller made up) keeps its
// number and is none of these contexts.
enum class EditMode : int {
  Fields =
      0,  // the design menu program's walk through the fields: arrows, Home and F6 end an entry, statements compiled
  Picture = 2,       // kept for the rest of the run after a picture format entry
  Labels = 6,        // labels only, and the special keys of a one-character field
  MessageArea = 20,  // every entry in the message area: PgUp and PgDn end it
};
inline EditMode editModeOf(const SharedBlock& b) { return static_cast<EditMode>(b.EditMode); }
inline void setEditMode(SharedBlock& b, EditMode mode) { b.EditMode = static_cast<int>(mode); }
// A negative EditMode: the run starts with the screen attribute editor's
// abort question, whatever the design function.
inline bool startsWithAbortQuestion(const SharedBlock& b) { return b.EditMode < 0; }

inline Text completionCode(Completion c) { return Text(1, static_cast<char>(c)); }
inline void setCompletion(SharedBlock& b, Completion c) { b.DesignStatus = completionCode(c); }
inline bool hasCompletion(const SharedBlock& b, Completion c) { return b.DesignStatus == completionCode(c); }

}  // namespace varnok
