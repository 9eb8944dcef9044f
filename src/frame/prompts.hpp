// The press-any-key prompt, the one-key answer and the "ENTER =>" menu line.
// Each empties the keyboard buffer before it waits, so keys typed ahead are
// never taken as an answer. Each hands back what was answered. While one
// waits, a click on a choice it shows is that choice's key (see
// prompt_hot_areas.hpp); a click anywhere else does nothing.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "frame/exit_codes.hpp"
#include "frame/field_editor.hpp"
#include "platform/keys.hpp"
#include "platform/screen.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;

// A one-key answer: the function key recognised (Other for any other key)
// and the key as read, an ordinary one after the input translation.
struct AnswerResult {
  Answer answer = Answer::None;
  Text key;
};

// Where a menu item is shown, with the code it stands for.
struct MenuSpot {
  int row = 0, column = 0, width = 0;
  Text code;
};

// What offerMenu showed: 1 + the number of items displayed, the column of
// the choice's input field, the count of MenuItems entries offered, and
// where each shown item is (what a click on it types).
struct ShownMenu {
  int shownCount = 0;
  int inputColumn = 0;
  int count = 0;
  std::vector<MenuSpot> spots;
};

// A menu choice: how its entry ended and the position in MenuItems of the
// chosen item (0 for none).
struct MenuAnswer {
  EditResult entry;
  int choice = 0;
};

// How a designer opens its notice about a design file that it could read
// only in part: "<KIND> FILE <NAME> CANNOT BE READ WHOLE" (the name as the
// design gives it, without its extension).
Text notReadWhole(const Text& kind, const Text& name);

class Prompts {
 public:
  explicit Prompts(Varnok& v) : v_(v) {}
  // Returns the character read.
  Key pressAnyKey();
  // A message of one or two rows in the message area, 15 on 0, followed by
  // the press-any-key prompt; the colour is 7 on 0 afterwards.
  void showNotice(const Text& text, const Text& secondRow = "");
  // One of the program's own notices (an open design, a file not read
  // whole), which no design message precedes: its rows as showNotice shows
  // them, then the key prompt on the row below, on its own and without the
  // comma that joins it to a design's message.
  void showOwnNotice(const Text& text, const Text& secondRow = "");
  AnswerResult readAnswer();
  // Shows the menu of the first `count` entries of MenuItems.
  ShownMenu offerMenu(int count);
  // Reads the choice in the input field of the menu `shown`.
  MenuAnswer readMenuChoice(const ShownMenu& shown);

 private:
  // The message rows of a notice in its colour, the cursor after the last.
  void noticeRows(const Text& text, const Text& secondRow);
  // `prompt` at the cursor, the rest of the row blanked, then the key read.
  Key waitWith(const Text& prompt);
  ShownMenu drawMenu(int count);
  void printHintRow();  // the menu's last row: the hint row blanked
  // The menu as last drawn: what it was drawn from, the cells the drawing
  // wrote (runs of cell indexes) and their values.
  struct MenuItem {
    int item = 0;
    bool shown = false;
    Text code, name;
  };
  struct MenuPicture {
    bool drawn = false;
    bool mono = false;
    int promptRow = 0, workLeft = 0, workWidth = 0, screenWidth = 0, hintRow = 0;
    std::vector<MenuItem> items;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    Screen cells;
    ShownMenu shown;
  };
  bool menuAsDrawn(int count) const;
  void rememberMenu(const ShownMenu& shown, const Screen& before);
  MenuPicture menu_;
  Text hintBlank_;  // the hint row's blanks
  Varnok& v_;
};

}  // namespace varnok
