#include "forms/form_window.hpp"

#include <algorithm>

#include "forms/form_items.hpp"
#include "frame/dialog.hpp"
#include "frame/varnok.hpp"
#include "platform/design_codes.hpp"
#include "platform/field_view.hpp"

namespace varnok {

namespace {
constexpr char kNoRoom[] = "THE FORM HAS NO ROOM FOR ITS ITEMS";
constexpr char kTooLong[] = "FORM TOO LONG:";
constexpr char kLinesAtMost[] = " LINES, AT MOST";
constexpr char kItem[] = "ITEM";
constexpr char kOutside[] = " LIES OUTSIDE THE FORM (ROW";
constexpr char kColumn[] = ", COLUMN";

// CharMapTo holds the ruler's and the page map's characters from here on.
constexpr int kRulerChars = 27;
constexpr int kRulerLength = 10;
constexpr int kRulerRows = 20;
constexpr int kMapWidth = 3;
constexpr int kDoneHintColumn = 25;
constexpr char kMarker = 4;  // the diamond of the PC character set

const Text kBlanks(64, ' ');

int middlePlace(int screenWidth) { return static_cast<int>(roundNumber(screenWidth / 2.0)) + 1; }
}  // namespace

int pageRows(const SharedBlock& b) { return b.PromptRow - 2; }

int formLines(const SharedBlock& b) { return pageRows(b) * b.FormPages; }

Text formMisfit(const SharedBlock& b) {
  if (pageRows(b) < 1 || b.FormPages < 1 || b.ScreenWidth < 2) return kNoRoom;
  const int lines = formLines(b);
  if (lines > kFormImageLines)
    return kTooLong + numberText(static_cast<long>(lines)) + kLinesAtMost +
           numberText(static_cast<long>(kFormImageLines));
  for (int f = 1; f <= b.FieldCount; ++f) {
    const int row = itemRow(b, f), column = itemColumn(b, f);
    if (row < 1 || row > lines || column < 1 || column > 2 * b.ScreenWidth)
      return kItem + numberText(static_cast<long>(f)) + kOutside + numberText(static_cast<long>(row)) + kColumn +
             numberText(static_cast<long>(column)) + ")";
  }
  return {};
}

WindowMove followPlace(WindowPlace from, int row, int column, int endColumn, int promptRow, int screenWidth) {
  WindowMove m{from, false};
  WindowPlace& at = m.place;
  const int page = promptRow - 2;
  const int middle = middlePlace(screenWidth), rightmost = screenWidth + 1;
  while (row < at.top) {
    at.top -= page;
    m.moved = true;
  }
  // The window shows the rows top .. top + page - 1: the first row of the
  // next page is below it.
  while (row > at.top + page - 1) {
    at.top += page;
    m.moved = true;
  }
  if (column < at.left) {
    m.moved = true;
    at.left = at.left == rightmost && endColumn > screenWidth ? middle : 1;
    return m;
  }
  while (column > at.left + screenWidth / 2.0 && at.left < rightmost) {
    if (at.left == 1 && endColumn > screenWidth) {
      at.left = middle;
      m.moved = true;
    } else if (at.left == middle) {
      at.left = rightmost;
      m.moved = true;
      break;
    } else {
      break;
    }
  }
  return m;
}

MapCell pageMapMarker(const SharedBlock& b) {
  return {b.PromptRow + b.FormTop / pageRows(b), b.WorkLeft + 2 * b.FormLeft / b.ScreenWidth};
}

void setFormDialogColors(Varnok& v) { v.paint(Colour::Dialog); }

void showFormDoneHint(Varnok& v) {
  v.paint(Colour::Reverse);
  v.con.locate(v.b.PromptRow - 1, v.b.WorkLeft + kDoneHintColumn);
  v.con.print(kEndKeyHint);
  v.paint(Colour::Normal);
}

bool FormWindow::showsInWindow(int r, int p, int n) const {
  const Text& line = FormImage(r);
  size_t at = static_cast<size_t>(p - 1);
  if (n <= 0 || at >= line.size()) return false;
  size_t left = std::min(static_cast<size_t>(n), line.size() - at);
  // A move of the window asks this of every row: the line's first and last
  // non-blank answer it at once unless both lie outside the part asked of.
  const TextSpan span = textSpans_[static_cast<size_t>(r - 1)];
  if (span.first == Text::npos || span.last < at || span.first >= at + left) return false;
  if (span.first >= at || span.last < at + left) return true;
  while (left > 0) {
    const size_t block = std::min(left, kBlanks.size());
    if (line.compare(at, block, kBlanks, 0, block) != 0) return true;
    at += block;
    left -= block;
  }
  return false;
}

void FormWindow::buildFormImage() {
  const SharedBlock& b = v_.b;
  const int lines = formLines(b);
  const int width = 2 * b.ScreenWidth;
  for (int r = 1; r <= kFormImageLines; ++r) FormImage(r) = r <= lines ? spaces(width) : Text();
  for (int f = 1; f <= b.FieldCount; ++f) {
    Text& line = FormImage(itemRow(b, f));
    const int length = static_cast<int>(line.size());
    const Text& label = b.FieldLabel(f);
    int p = itemColumn(b, f);
    for (size_t i = 0; i < label.size() && p <= length; ++i, ++p) line[static_cast<size_t>(p - 1)] = label[i];
    if (!isFormField(b, f)) continue;
    for (int i = 0; i < fieldView(b, f).inputLength() && p <= length; ++i, ++p) line[static_cast<size_t>(p - 1)] = '_';
  }
  for (int r = 1; r <= kFormImageLines; ++r)
    textSpans_[static_cast<size_t>(r - 1)] = {FormImage(r).find_first_not_of(' '), FormImage(r).find_last_not_of(' ')};
}

void FormWindow::drawFormWindow() {
  drawWindowArea();
  showPageMap();
}

void FormWindow::drawWindowArea() {
  const SharedBlock& b = v_.b;
  Console& con = v_.con;
  // The frame clears the screen in the colour in force; when the window
  // follows an item the dialog's colours are, and the form's empty rows
  // would take them.
  v_.paint(Colour::Normal);
  v_.frame.drawFrame();
  con.locate(1, b.WorkLeft);
  // The window's part of a line: WorkWidth bytes from form column FormLeft
  // on, as far as the line goes.
  const int from = b.WorkLeft + b.FormLeft - 1, start = std::max(from, 1), count = b.WorkWidth - (start - from);
  const int lastLine = b.FormTop + b.PromptRow - 3;
  for (int r = b.FormTop, row = 1; r <= lastLine; ++r, ++row) {
    // Most of a form's lines are blank and are not printed (whatever the
    // frame drew there stays); a line that shows is printed straight from
    // the image.
    if (r >= 1 && r <= kFormImageLines && showsInWindow(r, start, count)) {
      const Text& line = FormImage(r);
      const size_t at = static_cast<size_t>(start - 1);
      con.locate(row, b.WorkLeft);
      con.print(line.data() + at, std::min(static_cast<size_t>(count), line.size() - at));
    }
  }
  // The cursor below the window's last row, where printing row by row
  // would leave it.
  if (lastLine >= b.FormTop) con.locate(lastLine - b.FormTop + 2, b.WorkLeft);
  if (frameModeOf(b.FrameStyle) == FrameMode::Whole) {
    v_.paint(Colour::Reverse);
    for (int i = 0; i < kRulerRows; ++i) {
      // One character of CharMapTo, none past its end, in the kept
      // one-character text: the ruler is drawn again on every move.
      const size_t at = static_cast<size_t>(kRulerChars + i % kRulerLength - 1);
      if (at < b.CharMapTo.size()) {
        rulerCell_[0] = b.CharMapTo[at];
        putCell(con, 1 + i, 1, rulerCell_);
      }
    }
    v_.paint(Colour::Normal);
    if (designOf(b) == Design::Form && b.FormLeft > 1) {
      con.locate(1, 1);
      v_.paint(Colour::FieldNumber);
      con.printPictured(b.FormLeft, kNumberPicture);
      v_.paint(Colour::Normal);
    }
  }
}

bool FormWindow::followField(int f) {
  SharedBlock& b = v_.b;
  const int endColumn = itemColumn(b, f) + static_cast<int>(b.FieldLabel(f).size());
  const WindowMove m =
      followPlace({b.FormTop, b.FormLeft}, itemRow(b, f), itemColumn(b, f), endColumn, b.PromptRow, b.ScreenWidth);
  b.FormTop = m.place.top;
  b.FormLeft = m.place.left;
  if (m.moved) drawWindowArea();
  return m.moved;
}

void FormWindow::showPageMap() {
  const SharedBlock& b = v_.b;
  Console& con = v_.con;
  setFormDialogColors(v_);
  // Every item shows the map: its rows are made in the one row buffer.
  for (int i = 1; i <= b.FormPages; ++i) {
    const size_t from = static_cast<size_t>((i - 1) * b.FormPages + kRulerChars - 1);
    row_.assign(static_cast<size_t>(kMapWidth) + 1, ' ');
    for (size_t k = 0; k < static_cast<size_t>(kMapWidth) && from + k < b.CharMapTo.size(); ++k)
      row_[k] = b.CharMapTo[from + k];
    con.locate(b.PromptRow + i - 1, b.WorkLeft);
    con.print(row_);
  }
  const MapCell marker = pageMapMarker(b);
  con.locate(marker.row, marker.column);
  con.print(Text(1, kMarker));
  showFormDoneHint(v_);
  con.locate(b.PromptRow - 2, b.DialogLeft);
}

}  // namespace varnok
