/*
 * Paints the demo's menu and turns a key or a mouse click into one of the design choices. Drawing
 * also rebuilds the list of clickable areas that reading a choice registers, so draw has to run
 * before readChoice for clicks to work. A click is handed on as the key of its choice, so mouse
 * and keyboard take the same path through choiceForKey. Rows and columns count from 1.
 */
#include "demo_menu/menu_screen.hpp"

#include <utility>

#include "platform/keys.hpp"
#include "platform/palette.hpp"
#include "platform/text.hpp"

namespace varnok {

namespace {
constexpr int kTopRow = 2, kBottomRow = 21, kMenuRow = 11, kPromptRow = 22, kMessageRow = 23, kHintRow = 25;
constexpr const char* kPrompt = "CHOICE (1-4, E TO END): ";
// The stand-in draws in colour whatever display the block names.
constexpr bool kMonochrome = false;
}  // namespace

void MenuScreen::at(int row, int column, Colour role, const std::string& text) {
  c_.locate(row, column);
  paint(c_, role, kMonochrome);
  c_.print(text);
}

void MenuScreen::frame() {
  const int width = kScreenColumns;
  // A frame character the block lacks or leaves empty is drawn as "+". Number 1 is the horizontal,
  // 2 the vertical, 3 to 6 the corners.
  auto ch = [&](int k) {
    return k <= b_.FrameChars.size() && !b_.FrameChars(k).empty() ? b_.FrameChars(k) : Text("+");
  };
  Text line;
  for (int i = 0; i < width - 2; ++i) line += ch(1);
  at(kTopRow, 1, Colour::Reverse, ch(3) + line + ch(4));
  for (int r = kTopRow + 1; r < kBottomRow; ++r) {
    at(r, 1, Colour::Reverse, ch(2));
    at(r, width, Colour::Reverse, ch(2));
  }
  at(kBottomRow, 1, Colour::Reverse, ch(5) + line + ch(6));
}

void MenuScreen::draw(const std::vector<std::string>& lastRun) {
  paint(c_, Colour::Normal, kMonochrome);
  c_.clearScreen();
  at(1, 1, Colour::Reverse,
     left(" QUINTEL - THE DEMO'S STAND-IN FOR THE DESIGN MENU PROGRAM    APPLICATION " + b_.AppCode +
              Text(kScreenColumns, ' '),
          kScreenColumns));
  frame();
  at(kTopRow + 1, 3, Colour::Title, "THE LAST RUN OF VARNOK");
  if (lastRun.empty()) at(kTopRow + 2, 5, Colour::Normal, "NONE YET: CHOOSE A DESIGN FUNCTION BELOW.");
  int row = kTopRow + 2;
  for (const std::string& line : lastRun) {
    // Rows 4 to 9 hold the report, six lines at most; further lines are dropped so they don't run
    // into the heading on row 10.
    if (row >= kMenuRow - 1) break;
    at(row++, 5, Colour::Normal, left(line, kScreenColumns - 6));
  }
  at(kMenuRow - 1, 3, Colour::Title, "DESIGN FUNCTIONS");
  row = kMenuRow;
  // A click on a choice is its key.
  choiceAreas_.clear();
  auto choiceAt = [&](int r, char key, const std::string& caption) {
    const std::string text = std::string(" ") + key + "-" + caption + " ";
    at(r, 5, Colour::Menu, text);
    // The last column is inclusive: " E-END " has 7 characters and covers columns 5 to 11.
    choiceAreas_.push_back({r, 5, r, 4 + static_cast<int>(text.size()),
                            [key](const MouseEvent&) { return std::vector<Key>{Key(1, key)}; }});
  };
  for (const DesignChoice& choice : designChoices()) {
    choiceAt(row, choice.key, choice.caption);
    at(row++, 40, Colour::Normal, choice.demoBlock);
  }
  choiceAt(row, 'E', "END");
  at(kBottomRow - 2, 3, Colour::Normal, "A stand-in of the VARNOK demo: the real design menu program is not part of");
  at(kBottomRow - 1, 3, Colour::Normal, "this project. It fills the block for the design chosen and starts VARNOK.");
  at(kHintRow, 1, Colour::Reverse,
     left(" 1-4 OPEN A DESIGNER    E OR F3 END" + Text(kScreenColumns, ' '), kScreenColumns));
  at(kPromptRow, 2, Colour::Message, kPrompt);
  c_.showCursor(true);
}

void MenuScreen::say(const std::string& text) {
  // Padding with blanks wipes a longer message shown before.
  at(kMessageRow, 2, Colour::Message, left(text + Text(kScreenColumns, ' '), kScreenColumns - 2));
  // The prompt is 24 characters long from column 2, so the cursor goes back to column 26.
  c_.locate(kPromptRow, 2 + static_cast<int>(std::string(kPrompt).size()), true);
}

const DesignChoice* MenuScreen::readChoice() {
  HotAreas::Scope hot(c_.hotAreas(), HotAreas::Layer::Alone);
  // Each area is copied before it is moved, so the list survives for another readChoice without a
  // redraw.
  for (HotArea area : choiceAreas_) c_.hotAreas().add(std::move(area));
  for (;;) {
    c_.locate(kPromptRow, 2 + static_cast<int>(std::string(kPrompt).size()), true);
    // Drops keys typed ahead, so that an old keystroke can't start a designer.
    c_.emptyKeyboard();
    const Key key = c_.nextKey();
    if (key == extendedKey(scan::F3) || key == "E" || key == "e") return nullptr;
    if (key.size() == 1)
      if (const DesignChoice* choice = choiceForKey(key[0])) return choice;
    say("PRESS 1, 2, 3 OR 4 FOR A DESIGNER, E TO END");
  }
}

}  // namespace varnok
