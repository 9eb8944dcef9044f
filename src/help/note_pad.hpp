// The three-line note pad in the message area (Alt+F4 at any entry).
#pragma once

namespace varnok {

class Varnok;

class NotePad {
 public:
  explicit NotePad(Varnok& v) : v_(v) {}
  void takeNotes();

 private:
  // A click on a line goes there and to the column clicked, with the keys
  // that do: Enter to a later line, back before the first position (to the
  // first line) and Enter to an earlier one, then Right.
  void addLineAreas(int start, int end);
  Varnok& v_;
  int line_ = 0;  // the line being edited, 1-3
};

}  // namespace varnok
