/*
 * Draws the frame and keeps a copy of the finished screen with the inputs it came from. A request
 * with the same inputs puts the copy back; any other goes through the full drawing, which renews
 * both. Drawing ends in the normal colour at row 2 of the work area, and callers get that state
 * either way. The message area is blanked apart from this, without touching the copy.
 */
#include "frame/frame.hpp"

#include <algorithm>

#include "frame/varnok.hpp"

namespace varnok {

namespace {
constexpr char kBlankSide[] = " ";
}  // namespace

void putCell(Console& con, int row, int column, const Text& text) {
  if (text.size() == 1 && row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns) {
    Screen& screen = con.screen();
    screen.cell(row, column) = Cell{static_cast<std::uint8_t>(text[0]), screen.color()};
    return;
  }
  con.locate(row, column);
  con.print(text);
}

const Text& keptBlanks(Text& kept, int n) {
  const size_t width = n > 0 ? static_cast<size_t>(n) : 0;
  // Only the width is compared, so `kept` must hold nothing but blanks between calls.
  if (kept.size() != width) kept.assign(width, ' ');
  return kept;
}

FrameMode frameModeOf(int frameStyle) { return frameStyle == 2 ? FrameMode::LowerPart : FrameMode::Whole; }

void Frame::drawFrame() { drawFrame(frameModeOf(v_.b.FrameStyle)); }

Frame::Inputs Frame::inputs(FrameMode mode) const {
  const SharedBlock& b = v_.b;
  return {v_.con.screen().color(),
          mode,
          b.ScreenWidth,
          b.HintRow,
          b.PromptRow,
          b.BottomRow,
          editModeOf(b),
          b.WorkLeft,
          {b.FrameChars(1), b.FrameChars(2), b.FrameChars(3), b.FrameChars(4), b.FrameChars(5), b.FrameChars(6)}};
}

void Frame::drawFrame(FrameMode mode) {
  Screen& screen = v_.con.screen();
  // Taken before drawing, which changes the colour in force that the clearing starts from.
  Inputs now = inputs(mode);
  if (drawn_ && now == drawnFrom_) {
    // The cursor's visibility and shape are not the frame's: they stay.
    const Cursor kept = screen.cursor();
    screen = drawnScreen_;
    screen.cursor().visible = kept.visible;
    screen.cursor().firstLine = kept.firstLine;
    screen.cursor().lastLine = kept.lastLine;
  } else {
    draw(mode);
    // Copied only after the drawing, so that it holds the final cursor and colour as well.
    drawnScreen_ = screen;
    drawnFrom_ = std::move(now);
    drawn_ = true;
  }
}

void Frame::draw(FrameMode mode) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  con.clearScreen();
  v_.paint(Colour::Reverse);
  con.locate(b.HintRow, 1);
  con.print(spaces(b.ScreenWidth));

  int firstSideRow = 2;
  if (mode == FrameMode::LowerPart) {
    firstSideRow = b.PromptRow;
  } else {
    con.locate(1, 1);
    con.print(b.FrameChars(3) + repeatText(b.FrameChars(1), b.ScreenWidth - 2) + b.FrameChars(4));
  }

  // Below row 24 the sides stop short of the last row's corner cells: the
  // right one is never written, the left one only while a picture format is
  // entered (EditMode 2).
  for (int side = 0; side < 2; ++side) {
    int column = side == 0 ? 1 : b.ScreenWidth;
    for (int r = firstSideRow; r <= b.BottomRow; ++r) {
      if (r == b.BottomRow && b.BottomRow > 24 && (side == 1 || editModeOf(b) != EditMode::Picture)) continue;
      putCell(con, r, column, r >= b.PromptRow ? kBlankSide : b.FrameChars(2));
    }
  }

  // Printed after the sides, since in a whole frame their loop has put side characters on this row
  // too, where the corners belong.
  con.locate(b.PromptRow - 1, 1);
  con.print(b.FrameChars(5) + repeatText(b.FrameChars(1), b.ScreenWidth - 2) + b.FrameChars(6));
  v_.paint(Colour::Normal);
  con.locate(2, b.WorkLeft);
}

void Frame::clearMessageArea() {
  SharedBlock& b = v_.b;
  const Text& blank = keptBlanks(messageBlank_, b.WorkWidth);
  for (int r = b.PromptRow; r <= b.PromptRow + 2; ++r) {
    v_.con.locate(r, b.WorkLeft);
    v_.con.print(blank);
  }
  // Prompts::noticeRows prints its text from here without locating it first.
  v_.con.locate(b.PromptRow, b.WorkLeft);
}

}  // namespace varnok
