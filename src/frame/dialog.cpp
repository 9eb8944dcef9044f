#include "frame/dialog.hpp"

#include <exception>
#include <utility>

#include "frame/varnok.hpp"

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

EditModeGuard::EditModeGuard(SharedBlock& b, int mode, ModeAfter after)
    : b_(b), saved_(b.EditMode), after_(after), unwinding_(std::uncaught_exceptions()) {
  b.EditMode = mode;
}

EditModeGuard::~EditModeGuard() {
  const bool ended = std::uncaught_exceptions() > unwinding_;
  b_.EditMode = after_ == ModeAfter::Picture && !ended ? PictureMode : saved_;
}

DialogEntry editDialogField(Varnok& v, int start, int end, Text text, bool helpEnabled, ModeAfter after) {
  EditResult result;
  {
    EditModeGuard mode(v.b, MessageAreaMode, after);
    result = v.editor.editField(start, end, std::move(text));
  }
  const EntryEnd ended = entryEnd(result, helpEnabled);
  return {std::move(result), ended};
}

bool askAbort(Varnok& v, const AbortQuestion& q) {
  Console& con = v.con;
  for (;;) {
    if (q.prepare) q.prepare();
    if (q.clearFirst) {
      v.frame.clearMessageArea();
      con.setColor(15, 0);
    } else {
      con.setColor(15, 0);
      v.frame.clearMessageArea();
    }
    con.print(q.question);
    if (q.echoInGrey) con.setColor(7, 0);
    const AnswerResult answer = v.prompts.readAnswer();
    if (answer.answer == Answer::F4 && v.b.HelpEnabled > 0) {
      v.showHelp(q.helpPage);
      if (q.redraw) q.redraw();
      continue;
    }
    if (answer.key == "Y") {
      // Assigned as a Text: g++ 12 warns falsely (-Wrestrict) on the literal here.
      v.b.DesignStatus = Text(1, 'E');
      return true;
    }
    return false;
  }
}

}  // namespace varnok
