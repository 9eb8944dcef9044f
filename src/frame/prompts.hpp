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
  AnswerResult readAnswer();
  // Shows the menu of the first `count` entries of MenuItems; sets
  // ShownCount and InputColumn.
  void offerMenu(int count);
  // Reads the choice at InputColumn.
  MenuAnswer readMenuChoice();

  int MenuCount = 0;   // the count last offered
  int ShownCount = 0;  // 1 + the number of items displayed
  int InputColumn = 0;

 private:
  void drawMenu(int count);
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
    int inputColumn = 0, shownCount = 0;
  };
  bool menuAsDrawn(int count) const;
  // Where drawMenu put the shown items, with the code each one stands for.
  struct MenuSpot {
    int row = 0, column = 0, width = 0;
    Text code;
  };
  std::vector<MenuSpot> spots_;
  void rememberMenu(int count, const Screen& before);
  MenuPicture menu_;
  Text hintBlank_;  // the hint row's blanks
  Varnok& v_;
};

}  // namespace varnok
