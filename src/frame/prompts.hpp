// The press-any-key prompt, the one-key answer and the "ENTER =>" menu line.
// Each empties the keyboard buffer before it waits, so keys typed ahead are
// never taken as an answer. Results go to Varnok::KeyText / ExitKey.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/screen.hpp"
#include "platform/text.hpp"

namespace varnok {

class Varnok;

// How a designer opens its notice about a design file that it could read
// only in part: "<KIND> FILE <NAME> CANNOT BE READ WHOLE" (the name as the
// design gives it, without its extension).
Text notReadWhole(const Text& kind, const Text& name);

class Prompts {
 public:
  explicit Prompts(Varnok& v) : v_(v) {}
  void pressAnyKey();
  // A message of one or two rows in the message area, 15 on 0, followed by
  // the press-any-key prompt; the colour is 7 on 0 afterwards.
  void showNotice(const Text& text, const Text& secondRow = "");
  void readAnswer();
  // Shows the menu of the first `count` entries of MenuItems; sets
  // ShownCount and InputColumn.
  void offerMenu(int count);
  // Reads the choice at InputColumn; sets ExitKey and MenuChoice (the
  // position in MenuItems of the chosen item, 0 for none).
  void readMenuChoice();

  int MenuCount = 0;   // the count last offered
  int ShownCount = 0;  // 1 + the number of items displayed
  int InputColumn = 0;
  int MenuChoice = 0;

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
  void rememberMenu(int count, const Screen& before);
  MenuPicture Menu_;
  Text HintBlank_;  // the hint row's blanks
  Varnok& v_;
};

}  // namespace varnok
