// The screen attribute editor: the walk through the fields of a screen and
// their attribute panel, picture format entry and key positions.
#pragma once

namespace varnok {

class Varnok;
class SpecChecker;

class AttributeEditor {
 public:
  AttributeEditor(Varnok& v, SpecChecker& spec) : v_(v), spec_(spec) {}
  // Runs until the designer finishes (End, F2: key positions assigned);
  // F3 leads to the abort question, whose "N" restarts the editor here.
  void editFieldAttributes();

 private:
  Varnok& v_;
  SpecChecker& spec_;
};

}  // namespace varnok
