// The list box of the data screen's fields, at the right of the work area,
// and its paging.
#include <algorithm>

#include "forms/form_designer.hpp"
#include "frame/varnok.hpp"

namespace varnok {

namespace {
const Text kListHeading = " #.   NAME    ";
const Text kListRule = " --  ------   ";
constexpr int kTop = 10, kColumn = 65, kInner = 14;
constexpr int kLastRow = 18;  // the bottom border
constexpr int kPerPage = 5;
constexpr int kLabelWidth = 10;
const Text kInnerBlank = spaces(kInner);
}  // namespace

int listTopAfterPageDown(int listTop, int count) {
  const int next = listTop + kPerPage;
  return next > count ? 1 : next;
}

int listTopAfterPageUp(int listTop, int count) {
  const int next = listTop - kPerPage;
  if (next >= 1) return next;
  if (next >= 2 - kPerPage) return 1;  // -3 .. 0: back to the start
  // It was on its first page: the last page follows.
  return std::max(count - (kPerPage - 1), 1);
}

void FormDesigner::showDataFieldList() {
  const SharedBlock& b = v_.b;
  Console& con = v_.con;
  const Text& horizontal = b.FrameChars(1);
  const Text& vertical = b.FrameChars(2);
  const int last = std::min(ListTop + kPerPage - 1, DataFieldCount);
  setFormDialogColors(v_);
  // The list is drawn again after every move of the window: its rows are
  // printed piece by piece (each piece goes on where the last one ended)
  // rather than joined first.
  con.locate(kTop, kColumn);
  con.print(b.FrameChars(3));
  con.print(repeatText(horizontal, kInner));
  con.locate(kTop + 1, kColumn);
  con.print(vertical);
  con.print(kListHeading);
  con.locate(kTop + 2, kColumn);
  con.print(vertical);
  con.print(kListRule);
  int row = kTop + 2;
  // Texts cannot be linked, so they are not offered: a page may show fewer
  // than five numbers.
  for (int j = std::max(ListTop, 1); j <= last; ++j) {
    if (DataFieldLengths(j) <= 0) continue;
    Text& line = line_;
    line.assign(vertical).append(picturedNumber(j, "##")).append(". ");
    const size_t labelAt = line.size();
    line.append(dataFieldLabel(j), 0, kLabelWidth).resize(labelAt + kLabelWidth, ' ');
    con.locate(++row, kColumn);
    con.print(line);
  }
  while (++row < kLastRow) {
    con.locate(row, kColumn);
    con.print(vertical);
    con.print(kInnerBlank);
  }
  con.locate(kLastRow, kColumn);
  con.print(b.FrameChars(5));
  con.print(repeatText(horizontal, kInner));
  con.setColor(7, 0);
}

}  // namespace varnok
