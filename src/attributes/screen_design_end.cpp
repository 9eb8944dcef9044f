/*
 * Ends a run of the screen attribute editor, either straight away or after the abort question;
 * both ways meet in finishScreenDesign, which never returns.
 */
#include "attributes/screen_design_end.hpp"

#include "frame/dialog.hpp"
#include "frame/varnok.hpp"

namespace varnok {

void finishScreenDesign(Varnok& v) {
  SharedBlock& b = v.b;
  v.frame.clearMessageArea();
  v.paint(Colour::Reverse);
  // The hint row is blanked in reverse video so that it stays a bar.
  v.con.locate(b.HintRow, b.WorkLeft);
  v.con.print(spaces(b.WorkWidth));
  v.paint(Colour::Normal);
  v.exits.leaveToDesignMenu();
}

void abortScreenDesign(Varnok& v) {
  SharedBlock& b = v.b;
  AbortQuestion q;
  // The question replaces the key hint on the frame's bottom line.
  q.prepare = [&] {
    v.paint(Colour::Reverse);
    v.con.locate(b.PromptRow - 1, b.WorkLeft);
    v.con.print(repeatText(b.FrameChars(1), b.WorkWidth));
  };
  q.redraw = [&] { v.designScreen.showDesignScreen(); };
  if (askAbort(v, q)) finishScreenDesign(v);
}

}  // namespace varnok
