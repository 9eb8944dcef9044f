// The frame around every screen: reverse-video border, the three-row message
// area below it and the hint bar. Keeps the last frame drawn.
#pragma once
#include <array>

#include "platform/design_codes.hpp"
#include "platform/screen.hpp"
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

// What of the frame a drawing draws: all of it, or only its lower part (the
// bottom border, the message area's sides and the hint bar) below a cleared
// work area. The block's FrameStyle keeps the mode as a number, 2 for the
// lower part.
enum class FrameMode { Whole, LowerPart };
FrameMode frameModeOf(int frameStyle);

class Frame {
 public:
  explicit Frame(Varnok& v) : v_(v) {}
  void drawFrame();  // in the mode the block's FrameStyle names
  void drawFrame(FrameMode mode);
  void clearMessageArea();  // three message rows blanked in the colour in force

 private:
  // Everything a drawing reads: equal inputs draw equal screens.
  struct Inputs {
    Attr clearColor;
    FrameMode mode;
    int screenWidth, hintRow, promptRow, bottomRow;
    EditMode editMode;
    int workLeft;
    std::array<Text, 6> chars;
    bool operator==(const Inputs&) const = default;
  };
  Inputs inputs(FrameMode mode) const;
  void draw(FrameMode mode);

  Varnok& v_;
  Text messageBlank_;  // the message area's blank row
  // The screen as the last drawing left it and what it was drawn from: some
  // designers draw the frame again on every move of their window, and a
  // copy of the cells costs a fraction of drawing them.
  bool drawn_ = false;
  Inputs drawnFrom_{};
  Screen drawnScreen_;
};

}  // namespace varnok
