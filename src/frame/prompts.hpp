// The press-any-key prompt, the one-key answer and the "ENTER =>" menu line.
// Each empties the keyboard buffer before it waits, so keys typed ahead are
// never taken as an answer. Results go to Varnok::KeyText / ExitKey.
#pragma once

namespace varnok {

class Varnok;

class Prompts {
 public:
  explicit Prompts(Varnok& v) : v_(v) {}
  void pressAnyKey();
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
  Varnok& v_;
};

}  // namespace varnok
