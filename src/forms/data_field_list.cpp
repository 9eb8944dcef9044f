// The list box of the data screen's fields, at the right of the work area,
// and its paging.
#include <algorithm>

#include "forms/form_designer.hpp"
#include "forms/form_items.hpp"
#include "frame/varnok.hpp"

namespace varnok {

namespace {
constexpr char kListHeading[] = " #.   NAME    ";
constexpr char kListRule[] = " --  ------   ";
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
  // The list is drawn again after every move of the window: each of its
  // rows is made in the one kept line and printed at once.
  Text& line = line_;
  int row = kTop;
  const auto printLine = [&] {
    con.locate(row++, kColumn);
    con.print(line);
  };
  line.assign(b.FrameChars(3)).append(repeatText(horizontal, kInner));
  printLine();
  line.assign(vertical).append(kListHeading);
  printLine();
  line.assign(vertical).append(kListRule);
  printLine();
  // Texts cannot be linked, so they are not offered: a page may show fewer
  // than five numbers.
  for (int j = std::max(ListTop, 1); j <= last; ++j) {
    if (DataFieldLengths(j) <= 0) continue;
    line.assign(vertical);
    appendPictured(line, j, kNumberPicture);
    line.append(". ");
    const size_t labelAt = line.size();
    line.append(dataFieldLabel(j), 0, kLabelWidth).resize(labelAt + kLabelWidth, ' ');
    printLine();
  }
  line.assign(vertical).append(kInnerBlank);
  while (row < kLastRow) printLine();
  line.assign(b.FrameChars(5)).append(repeatText(horizontal, kInner));
  printLine();
  v_.paint(Colour::Normal);
}

}  // namespace varnok
