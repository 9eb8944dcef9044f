// What every designer's dialogs share: the keys that end an entry alike in
// every designer, the edit mode of entries in the message area, and the abort
// question. A designer switches on these small results instead of on bare
// exit codes, so the keys mean the same everywhere.
#pragma once
#include <functional>

#include "frame/exit_codes.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;
struct SharedBlock;

// How an entry ended, as far as the keys every designer shares are
// concerned. Accepted is everything else (Enter, a full field, a key the
// caller reads from ExitKey itself); F4 without help is Accepted too, as
// the designs treat it as a key with no meaning.
enum class EntryEnd { Accepted, Restart, Finish, Abort, Help, Notes, PageUp, PageDown, Previous };

// F1 Restart; F2 and End Finish; F3 Abort; F4 Help when `helpEnabled`;
// Alt+F4 Notes; PgUp/PgDn; Back (before the first position) Previous.
EntryEnd entryEnd(EditExit exit, bool helpEnabled);

// Runs the entries of its scope in EditMode `mode` (20, the message area's
// mode, unless told otherwise) and restores the mode in force before, also
// when an entry ends the run.
class EditModeGuard {
 public:
  explicit EditModeGuard(SharedBlock& b, int mode = 20);
  ~EditModeGuard();
  EditModeGuard(const EditModeGuard&) = delete;
  EditModeGuard& operator=(const EditModeGuard&) = delete;

 private:
  SharedBlock& b_;
  int saved_;
};

inline const Text AbortDesignQuestion = "DO YOU WANT TO ABORT CURRENT DESIGN ? (Y/N)";
inline const Text AbortFormDesignQuestion = "DO YOU WANT TO ABORT CURRENT FORM DESIGN ? (Y/N)";
inline const Text AbortHelpPage = "0.03.9";
// The hint on the frame's bottom line while a designer's dialog waits.
inline const Text EndKeyHint = "PRESS End Key WHEN DONE";

// One abort question. The designs differ only in what is drawn before the
// question, in the order of colour and clearing, in the colour of the echoed
// answer and in what is redrawn after a help page.
struct AbortQuestion {
  Text question = AbortDesignQuestion;
  Text helpPage = AbortHelpPage;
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
