/*
 * Both ways out end in leaveToDesignMenu, which does not return.
 */
#include "forms/form_design_end.hpp"

#include "frame/dialog.hpp"
#include "frame/varnok.hpp"
#include "platform/design_codes.hpp"

namespace varnok {

void abortFormDesign(Varnok& v, const std::function<void()>& redraw) {
  AbortQuestion q;
  q.question = kAbortFormDesignQuestion;
  q.redraw = redraw;
  if (askAbort(v, q)) v.exits.leaveToDesignMenu();
}

void formDesignEarlyExit(Varnok& v) {
  // The code must be in the block first: nothing after the leave call runs.
  setDesignFunction(v.b, Design::FormRejected);
  v.exits.leaveToDesignMenu();
}

}  // namespace varnok
