// What every designer's dialogs share: the keys that end an entry alike in
// every designer, the edit mode of entries in the message area, and the abort
// question. A designer switches on these small results instead of on bare
// exit codes, so the keys mean the same everywhere.
#pragma once
#include <functional>
#include <optional>

#include "frame/exit_codes.hpp"
#include "frame/field_editor.hpp"
#include "platform/design_codes.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;
struct SharedBlock;

// How an entry ended, as far as the keys every designer shares are
// concerned. Accepted is everything else (Enter, a full field, a key the
// caller reads from the entry's exit itself); F4 without help is Accepted
// too, as the designs treat it as a key with no meaning.
enum class EntryEnd { Accepted, Restart, Finish, Abort, Help, Notes, PageUp, PageDown, Previous };

// F1 Restart; F2 and End Finish; F3 Abort; F4 Help when `helpEnabled`;
// Alt+F4 Notes; PgUp/PgDn; Back (before the first position) Previous.
EntryEnd entryEnd(const EditResult& entry, bool helpEnabled);

// What EditMode an entry leaves behind: the mode in force before it, or
// EditMode::Picture, which a picture format entry leaves for the rest of the
// run (the form item dialog and the procedure entry leave it too).
enum class ModeAfter { Restored, Picture };

// Runs the entries of its scope in EditMode `mode` and restores the mode in
// force before, unless `leave` has named the mode the scope leaves. An entry
// that ends the run unwinds past `leave` and finds the old mode restored.
class EditModeGuard {
 public:
  explicit EditModeGuard(SharedBlock& b, EditMode mode = EditMode::MessageArea);
  ~EditModeGuard();
  EditModeGuard(const EditModeGuard&) = delete;
  EditModeGuard& operator=(const EditModeGuard&) = delete;
  // Called once the entries have returned.
  void leave(ModeAfter after);

 private:
  SharedBlock& b_;
  EditMode saved_;
  EditMode left_;  // the mode the scope leaves
};

// A designer's entry in the message area and what its key means.
struct DialogEntry {
  EditResult result;
  EntryEnd end;
};

// HelpEnabled above 0: F4 shows a help page.
bool helpEnabled(const SharedBlock& b);

// Edits `text` from column `start` to `end` on the cursor row in the
// message area's mode, leaves the mode `after` names and reads the key that
// ended the entry with entryEnd (F4 as Help when the block's helpEnabled).
DialogEntry editDialogField(Varnok& v, int start, int end, const Text& text, ModeAfter after = ModeAfter::Restored);

// Where a dialog's shared keys lead, in the designer's own steps: F1
// (restart), F2 and End (finish), F3 (abort), F4 with help (the page shown,
// then `afterHelp`) and Alt+F4 (the note pad, then `afterNotes`). A key
// without a step here is left to the caller, as are Previous, PageUp,
// PageDown and Accepted.
template <class Step>
struct EntryRoutes {
  std::optional<Step> restart{}, finish{}, abort{};
  std::optional<Step> help{};
  Text helpPage{};
  std::function<void()> afterHelp{};
  std::optional<Step> notes{};
  std::function<void()> afterNotes{};
  // False: End accepts the entry as Enter does, and only F2 finishes.
  bool endFinishes = true;
};

// The help page, then `redraw` (if any): what a routed F4 does.
void showDialogHelp(Varnok& v, const Text& page, const std::function<void()>& redraw);
// The note pad, then `redraw` (if any): what a routed Alt+F4 does.
void takeDialogNotes(Varnok& v, const std::function<void()>& redraw);

// The step `routes` gives the key that ended `entry`, after its help page or
// note pad; nothing when the key is the caller's.
template <class Step>
std::optional<Step> routeEntryEnd(Varnok& v, const DialogEntry& entry, const EntryRoutes<Step>& routes) {
  switch (entry.end) {
    case EntryEnd::Restart:
      return routes.restart;
    case EntryEnd::Finish:
      if (!routes.endFinishes && entry.result.exit == EditExit::End) return std::nullopt;
      return routes.finish;
    case EntryEnd::Abort:
      return routes.abort;
    case EntryEnd::Help:
      if (routes.help) showDialogHelp(v, routes.helpPage, routes.afterHelp);
      return routes.help;
    case EntryEnd::Notes:
      if (routes.notes) takeDialogNotes(v, routes.afterNotes);
      return routes.notes;
    case EntryEnd::Accepted:
    case EntryEnd::PageUp:
    case EntryEnd::PageDown:
    case EntryEnd::Previous:
      break;
  }
  return std::nullopt;
}

inline constexpr char kAbortDesignQuestion[] = "DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)";
inline constexpr char kAbortHelpPage[] = "0.03.9";
// The hint on the frame's bottom line while a designer's dialog waits.
inline constexpr char kEndKeyHint[] = "PRESS End Key WHEN DONE";

// One abort question. The designs differ only in what is drawn before the
// question, in the order of colour and clearing, in the colour of the echoed
// answer and in what is redrawn after a help page.
struct AbortQuestion {
  Text question = kAbortDesignQuestion;
  Text helpPage = kAbortHelpPage;
  // Drawn each time before the question is asked.
  std::function<void()> prepare;
  // Clear the message area in the colour in force, then ask in 15 on 0
  // (otherwise 15 on 0 first, then clear).
  bool clearFirst = false;
  // The answer is echoed in 7 on 0 instead of the question's colour.
  bool echoInGrey = false;
  // The designer's screen after a help page, before the question again.
  std::function<void()> redraw;
};

// Asks until the answer is not F4 with help enabled. Returns true for "Y"
// (after readAnswer's translation), with DesignStatus set to "E": the caller
// then leaves its own way. Any other answer returns false.
bool askAbort(Varnok& v, const AbortQuestion& q);

}  // namespace varnok
