// The frame around every screen: reverse-video border, the three-row message
// area below it and the hint bar. Holds only the one-shot frame mode.
#pragma once
#include "platform/text.hpp"

namespace varnok {

class Console;
class Varnok;

// One cell of a column (a side of the frame, a ruler) at (row, column) in
// the colour in force: a one-character text is set in place, as locating and
// printing cell by cell costs most of a redraw; any other text, or a cell off
// the screen, is located and printed. Leaves the cursor where it stood or
// after the text.
void putCell(Console& con, int row, int column, const Text& text);

// `n` blanks (none for n < 1), made in `kept` only when its width changes:
// rows of blanks are printed on nearly every key, and a fresh row each time
// was an allocation.
const Text& keptBlanks(Text& kept, int n);

class Frame {
 public:
  explicit Frame(Varnok& v) : v_(v) {}
  // 2 = draw only the lower part of the frame; set back to 0 by every drawing.
  int FrameMode = 0;
  void drawFrame();        // frame mode = FrameStyle, then draw
  void drawFramePreset();  // draw with the frame mode just set
  void clearMessageArea(); // three message rows blanked in the colour in force

 private:
  Varnok& v_;
  Text MessageBlank_;  // the message area's blank row
};

}  // namespace varnok
