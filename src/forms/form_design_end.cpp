#include "forms/form_design_end.hpp"

#include "frame/dialog.hpp"
#include "frame/varnok.hpp"

namespace varnok {

void abortFormDesign(Varnok& v, const std::function<void()>& redraw) {
  AbortQuestion q;
  q.question = AbortFormDesignQuestion;
  q.redraw = redraw;
  if (askAbort(v, q)) v.exits.leaveToDesignMenu();
}

void formDesignEarlyExit(Varnok& v) {
  v.b.DesignFunction = 44;
  v.exits.leaveToDesignMenu();
}

}  // namespace varnok
