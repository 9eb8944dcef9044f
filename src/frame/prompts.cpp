/*
 * Runs the frame's dialogue: notices that wait for a key, one-key answers and the menu line. The
 * waiting routines print, open a hot-area scope, empty the keyboard and then read, so clicks
 * arrive as keys. The menu is drawn once and kept as a picture of the cells it wrote; later offers
 * put those back while the block values behind them are unchanged. What offerMenu returns must be
 * handed to readMenuChoice, which takes the input column, the click spots and the entry count from
 * it.
 */
#include "frame/prompts.hpp"

#include <algorithm>

#include "frame/prompt_hot_areas.hpp"
#include "frame/varnok.hpp"

namespace varnok {

namespace {
constexpr char kPressAnyKey[] = ", PRESS ANY KEY TO PROCEED";
constexpr int kItemSpacing = 19;

// The function keys a one-key answer recognises, by scan code.
Answer answerOf(int scanCode) {
  switch (scanCode) {
    case scan::F1:
      return Answer::F1;
    case scan::F2:
      return Answer::F2;
    case scan::F3:
      return Answer::F3;
    case scan::F4:
      return Answer::F4;
    case scan::AltF4:
      return Answer::AltF4;
    default:
      return Answer::Other;
  }
}
}  // namespace

Text notReadWhole(const Text& kind, const Text& name) { return kind + " FILE " + name + " CANNOT BE READ WHOLE"; }

void Prompts::noticeRows(const Text& text, const Text& secondRow) {
  Console& con = v_.con;
  v_.paint(Colour::Message);
  v_.frame.clearMessageArea();
  con.print(text);
  if (!secondRow.empty()) {
    con.locate(v_.b.PromptRow + 1, v_.b.WorkLeft);
    con.print(secondRow);
  }
}

void Prompts::showNotice(const Text& text, const Text& secondRow) {
  noticeRows(text, secondRow);
  pressAnyKey();
  v_.paint(Colour::Normal);
}

void Prompts::showOwnNotice(const Text& text, const Text& secondRow) {
  noticeRows(text, secondRow);
  v_.con.locate(v_.con.cursorRow() + 1, v_.b.WorkLeft);
  waitWith(Text(kPressAnyKey).substr(2));
  v_.paint(Colour::Normal);
}

Key Prompts::pressAnyKey() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  // The prompt has 26 characters. With WorkWidth 78 a message that leaves the cursor at column 50
  // keeps it on its row, in columns 50 to 75; from column 51 on it goes to the next row.
  if (con.cursorColumn() > b.WorkWidth - 28) con.locate(con.cursorRow() + 1, b.WorkLeft);
  return waitWith(kPressAnyKey);
}

Key Prompts::waitWith(const Text& prompt) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  con.showCursor(true);
  con.print(prompt);
  int row = con.cursorRow(), column = con.cursorColumn();
  // Blanking ends just before endColumn, so on the bottom row it stops one column sooner: at 77
  // instead of 78 for WorkWidth 78.
  int endColumn = row >= b.BottomRow ? b.WorkWidth : b.WorkWidth + 1;
  if (endColumn > column) {
    con.print(spaces(endColumn - column));
    con.locate(row, column);
  }
  HotAreas::Scope hot(con.hotAreas(), HotAreas::Layer::Alone);
  addPressAnyKeyArea(con.hotAreas(), row, column - static_cast<int>(prompt.size()), column - 1);
  con.emptyKeyboard();
  Key key = con.waitKey();
  con.showCursor(false);
  return key;
}

AnswerResult Prompts::readAnswer() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  con.showCursor(true);
  if (con.cursorRow() >= b.PromptRow) {
    int row = con.cursorRow();
    int column = std::max(con.cursorColumn(), b.WorkLeft);
    if (column < b.ScreenWidth) {
      // With ScreenWidth 80 and the cursor at 70 this writes ten blanks, columns 70 to 79, and
      // spares the frame's side in column 80.
      con.print(spaces(b.ScreenWidth - column));
      con.locate(row, column);
    }
  }
  // Over the screen that asks: the screen's own areas know whether they
  // take part (a position asked by one key does). The wheel answers nothing.
  HotAreas::Scope hot(con.hotAreas(), HotAreas::Layer::Over);
  con.hotAreas().setWheel({}, {});
  // Reads the cursor's row off the screen, so the question must already stand there.
  addShownLetterChoices(con.hotAreas(), con.screen(), con.cursorRow());
  con.emptyKeyboard();
  AnswerResult r{Answer::Other, con.nextKey()};
  con.showCursor(false);
  if (r.key.size() == 2) {
    r.answer = answerOf(keyCode(r.key));
    if (r.answer != Answer::Other) return r;
  } else {
    int p = instr(b.CharMapFrom, r.key);
    // A key whose place in CharMapFrom lies beyond the end of CharMapTo stays as typed.
    if (p > 0 && p <= static_cast<int>(b.CharMapTo.size())) r.key = charAt(b.CharMapTo, p);
  }
  con.print(r.key);
  return r;
}

ShownMenu Prompts::offerMenu(int count) {
  Screen& screen = v_.con.screen();
  if (!menuAsDrawn(count)) {
    const Screen before = screen;
    ShownMenu shown = drawMenu(count);
    rememberMenu(shown, before);
    return shown;
  }
  // The menu is offered again after every entry, nearly always as it was:
  // its cells are put back as the drawing left them (the drawing does not
  // read the screen, so the same inputs write the same cells), and its last
  // row is drawn again so the cursor and colour end where the drawing ends.
  const Cell* from = &menu_.cells.cell(1, 1);
  Cell* to = &screen.cell(1, 1);
  // Runs are counted from the first cell, row after row; cells outside them keep what the screen
  // shows now.
  for (const auto& [first, n] : menu_.runs) std::copy_n(from + first, n, to + first);
  printHintRow();
  return menu_.shown;
}

bool Prompts::menuAsDrawn(int count) const {
  const SharedBlock& b = v_.b;
  const MenuPicture& m = menu_;
  if (!m.drawn || static_cast<int>(m.items.size()) != count || m.mono != v_.mono() || m.promptRow != b.PromptRow ||
      m.workLeft != b.WorkLeft || m.workWidth != b.WorkWidth || m.screenWidth != b.ScreenWidth ||
      m.hintRow != b.HintRow)
    return false;
  for (int i = 1; i <= count; ++i) {
    const MenuItem& item = m.items[static_cast<size_t>(i - 1)];
    const int n = b.MenuItems(i);
    if (n != item.item || (b.MenuTexts(3, n) == "Y") != item.shown) return false;
    // The texts of a hidden item are not compared, since the drawing does not use them.
    if (item.shown && (b.MenuTexts(1, n) != item.code || b.MenuTexts(2, n) != item.name)) return false;
  }
  return true;
}

void Prompts::rememberMenu(const ShownMenu& shown, const Screen& before) {
  const SharedBlock& b = v_.b;
  const int count = shown.count;
  Screen& screen = v_.con.screen();
  MenuPicture& m = menu_;
  m.cells = screen;
  // The cells written are those the drawing gives the same value on two
  // screens that differ in every cell.
  Screen marked[2] = {before, before};
  for (int k = 0; k < 2; ++k) {
    const auto fill = static_cast<std::uint8_t>(k == 0 ? 0x00 : 0xFF);
    // A cell the drawing leaves alone ends as 0x00 on one screen and 0xFF on the other; one it
    // writes ends alike on both.
    const Cell mark{fill, Attr{fill}};
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenColumns; ++c) marked[k].cell(r, c) = mark;
    screen = marked[k];
    drawMenu(count);
    marked[k] = screen;
  }
  // Removes the trial drawings; the copy was taken before them for this.
  screen = m.cells;
  m.runs.clear();
  const Cell* a = &marked[0].cell(1, 1);
  const Cell* z = &marked[1].cell(1, 1);
  const size_t total = static_cast<size_t>(kScreenRows) * kScreenColumns;
  for (size_t i = 0; i < total;) {
    if (!(a[i] == z[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < total && a[j] == z[j]) ++j;
    // Start and length: equal cells 5 to 8 give (5, 4).
    m.runs.emplace_back(i, j - i);
    i = j;
  }
  // Whatever drawMenu reads must be stored here and compared in menuAsDrawn; a value left out
  // would let an outdated picture be put back.
  m.mono = v_.mono();
  m.promptRow = b.PromptRow;
  m.workLeft = b.WorkLeft;
  m.workWidth = b.WorkWidth;
  m.screenWidth = b.ScreenWidth;
  m.hintRow = b.HintRow;
  m.items.clear();
  for (int i = 1; i <= count; ++i) {
    const int n = b.MenuItems(i);
    MenuItem item{n, b.MenuTexts(3, n) == "Y", {}, {}};
    if (item.shown) {
      item.code = b.MenuTexts(1, n);
      item.name = b.MenuTexts(2, n);
    }
    m.items.push_back(std::move(item));
  }
  m.shown = shown;
  m.drawn = true;
}

ShownMenu Prompts::drawMenu(int count) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.paint(Colour::Menu);
  v_.frame.clearMessageArea();
  con.locate(b.PromptRow, b.WorkLeft + 3);
  con.print("ENTER =>");
  // The input column is read before the underscores move the cursor: with WorkLeft 2 the label
  // starts at 5 and the field at 13.
  ShownMenu shown{1, con.cursorColumn(), count, {}};
  con.print("__");

  int row = b.PromptRow, column = b.WorkLeft + 22;
  for (int i = 1; i <= count; ++i) {
    int n = b.MenuItems(i);
    if (b.MenuTexts(3, n) != "Y") continue;
    // With WorkLeft 2 and ScreenWidth 80 items start at 24, 43 and 62; the fourth would start at
    // 81 and goes to the next row.
    if (column > b.ScreenWidth - 18) {
      ++row;
      column = b.WorkLeft + 22;
    }
    con.locate(row, column);
    // Printed piece by piece: the joined text was a temporary per item.
    con.print(b.MenuTexts(1, n));
    con.print("-");
    con.print(b.MenuTexts(2, n));
    shown.spots.push_back({row, column, con.cursorColumn() - column, b.MenuTexts(1, n)});
    column += kItemSpacing;
    ++shown.shownCount;
  }
  printHintRow();
  return shown;
}

void Prompts::printHintRow() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.paint(Colour::Reverse);
  con.locate(b.HintRow, b.WorkLeft);
  con.print(keptBlanks(hintBlank_, b.WorkWidth));
  v_.paint(Colour::Normal);
}

MenuAnswer Prompts::readMenuChoice(const ShownMenu& shown) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  const int column = shown.inputColumn;
  con.locate(b.PromptRow, column);
  v_.paint(Colour::Entry);
  con.print("__");
  con.locate(b.PromptRow, column);

  HotAreas::Scope hot(con.hotAreas(), HotAreas::Layer::Over);
  for (const MenuSpot& spot : shown.spots)
    con.hotAreas().addKeys(spot.row, spot.column, spot.column + spot.width - 1, typedKeys(spot.code));
  MenuAnswer r{v_.editor.editField(column, column, Text(" "), LetterEnds::Yes), 0};

  switch (r.entry.exit) {
    case EditExit::F1:
    case EditExit::F2:
    case EditExit::F3:
    case EditExit::F4:
    case EditExit::PgUp:
    case EditExit::PgDn:
      // These exits return with choice 0, whatever the field holds, and leave their meaning to the
      // caller.
      return r;
    default:
      break;
  }
  for (int i = 1; i <= shown.count; ++i) {
    int n = b.MenuItems(i);
    // The first shown item whose code occurs in the entered text wins; the choice is its position
    // in MenuItems, not the number stored there.
    if (b.MenuTexts(3, n) == "Y" && instr(r.entry.text, b.MenuTexts(1, n)) > 0) {
      r.choice = i;
      return r;
    }
  }
  return r;
}

}  // namespace varnok
