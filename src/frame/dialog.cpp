/*
 * Runs message-area entries and the abort question for the designers, and reduces the editor's
 * exit codes to the few meanings they share. editDialogField holds an EditModeGuard around the
 * editor call, then passes the result through entryEnd. The help and note pad functions redraw the
 * caller's screen afterwards if given a way to.
 */
#include "frame/dialog.hpp"

#include "frame/varnok.hpp"
#include "platform/design_codes.hpp"

namespace varnok {

EntryEnd entryEnd(const EditResult& entry, bool helpEnabled) {
  switch (entry.exit) {
    case EditExit::F1:
      return EntryEnd::Restart;
    case EditExit::F2:
    case EditExit::End:
      return EntryEnd::Finish;
    case EditExit::F3:
      return EntryEnd::Abort;
    case EditExit::F4:
      return helpEnabled ? EntryEnd::Help : EntryEnd::Accepted;
    case EditExit::AltF4:
      return EntryEnd::Notes;
    case EditExit::PgUp:
      return EntryEnd::PageUp;
    case EditExit::PgDn:
      return EntryEnd::PageDown;
    case EditExit::Back:
      return EntryEnd::Previous;
    default:
      return EntryEnd::Accepted;
  }
}

// saved_ must be declared before left_, which is initialised from it; the body changes the mode
// only after both are set.
EditModeGuard::EditModeGuard(SharedBlock& b, EditMode mode) : b_(b), saved_(editModeOf(b)), left_(saved_) {
  setEditMode(b, mode);
}

EditModeGuard::~EditModeGuard() { setEditMode(b_, left_); }

void EditModeGuard::leave(ModeAfter after) { left_ = after == ModeAfter::Picture ? EditMode::Picture : saved_; }

bool helpEnabled(const SharedBlock& b) { return b.HelpEnabled > 0; }

DialogEntry editDialogField(Varnok& v, int start, int end, const Text& text, ModeAfter after) {
  // Built in place: an entry is made for every cell or item the designer
  // passes, and moving the result out again cost as much as a key.
  EditModeGuard mode(v.b);
  // Accepted is a placeholder until entryEnd has read the finished result.
  DialogEntry entry{v.editor.editField(start, end, text), EntryEnd::Accepted};
  // Only records the choice; the guard's destructor sets the mode when the function returns.
  mode.leave(after);
  entry.end = entryEnd(entry.result, helpEnabled(v.b));
  return entry;
}

void showDialogHelp(Varnok& v, const Text& page, const std::function<void()>& redraw) {
  v.showHelp(page);
  if (redraw) redraw();
}

void takeDialogNotes(Varnok& v, const std::function<void()>& redraw) {
  v.takeNotes();
  if (redraw) redraw();
}

bool askAbort(Varnok& v, const AbortQuestion& q) {
  Console& con = v.con;
  for (;;) {
    // Runs again after a help page, since `continue` restarts the whole loop.
    if (q.prepare) q.prepare();
    if (q.clearFirst) {
      v.frame.clearMessageArea();
      v.paint(Colour::Message);
    } else {
      v.paint(Colour::Message);
      v.frame.clearMessageArea();
    }
    con.print(q.question);
    // The question is already printed, so this colour reaches only the echo.
    if (q.echoInGrey) v.paint(Colour::Normal);
    const AnswerResult answer = v.prompts.readAnswer();
    // With help off, F4 goes on to the "Y" test like other keys.
    if (answer.answer == Answer::F4 && helpEnabled(v.b)) {
      v.showHelp(q.helpPage);
      if (q.redraw) q.redraw();
      continue;
    }
    if (answer.key == "Y") {
      // Assigned as a Text: g++ 12 warns falsely (-Wrestrict) on the literal here.
      setCompletion(v.b, Completion::Ended);
      return true;
    }
    return false;
  }
}

}  // namespace varnok
