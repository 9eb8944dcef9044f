// The form window: a text image of the whole form (twice the screen's width,
// FormPages pages of PromptRow - 2 rows) and the window onto it in the work
// area, with the row ruler and the page map in the message area.
//
// The window's place is shared: FormTop, the form row on screen row 1, is
// always the top of a page; FormLeft, the window's horizontal position, is 1,
// ScreenWidth / 2 + 1 or ScreenWidth + 1. Form column x shows on screen
// column x - FormLeft + 1.
#pragma once
#include <array>

#include "platform/shared_block.hpp"
#include "platform/tables.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;

// The image has room for this many lines.
inline constexpr int kFormImageLines = 60;

// Lines of the form: (PromptRow - 2) x FormPages.
int formLines(const SharedBlock& b);
// Rows of one page: PromptRow - 2.
int pageRows(const SharedBlock& b);

// Why the block's form cannot be designed ("" when it can): the form must
// have room (at least one row per page, at least one page) and fit the
// image, and every item must lie on it.
Text formMisfit(const SharedBlock& b);

// The window's place: FormTop and FormLeft.
struct WindowPlace {
  int top = 1;
  int left = 1;
  bool operator==(const WindowPlace&) const = default;
};

// Where the window goes so that an item at (row, column) whose label ends
// at endColumn is visible, on a screen with promptRow and screenWidth; moved
// when any step of the way moved it.
struct WindowMove {
  WindowPlace place;
  bool moved = false;
};
WindowMove followPlace(WindowPlace from, int row, int column, int endColumn, int promptRow, int screenWidth);

// The page map cell that stands for the window's place.
struct MapCell {
  int row = 0;
  int column = 0;
  bool operator==(const MapCell&) const = default;
};
MapCell pageMapMarker(const SharedBlock& b);

// The dialog panels' colours: 15 on 2, or 0 on 7 on a monochrome display.
void setFormDialogColors(Varnok& v);
// The End key hint (kEndKeyHint) on the frame's bottom line, in reverse video;
// leaves 7 on 0.
void showFormDoneHint(Varnok& v);

class FormWindow {
 public:
  explicit FormWindow(Varnok& v) : v_(v) {}

  // Fills the image from the items: each label at its row and column, a
  // field's input area as underscores after it; nothing beyond a line's end.
  void buildFormImage();
  // The frame, the visible part of the image, the row ruler and the page map.
  void drawFormWindow();
  // The same without the page map, for a caller that clears the message
  // area next and draws the map there once.
  void drawWindowArea();
  // Moves the window so that item f is visible and redraws it (without the
  // page map) when it moved; true then (the caller puts its list box back,
  // clears the message area and shows the page map).
  bool followField(int f);
  // The page map with the window's marker and the End hint; leaves the
  // cursor at (PromptRow - 2, DialogLeft).
  void showPageMap();

  // Written by buildFormImage only: the window keeps where each line's text
  // lies.
  List<Text> FormImage{"FormImage", kFormImageLines};

 private:
  // Whether line r holds anything but blanks in its n bytes from position
  // p (1-based, as far as the line goes).
  bool showsInWindow(int r, int p, int n) const;

  Varnok& v_;
  // Each image line's first and last non-blank (0-based; npos when blank).
  struct TextSpan {
    size_t first = Text::npos, last = Text::npos;
  };
  std::array<TextSpan, kFormImageLines> textSpans_{};
  Text row_;              // a row of the page map, reused row by row
  Text rulerCell_ = " ";  // a cell of the ruler
};

}  // namespace varnok
