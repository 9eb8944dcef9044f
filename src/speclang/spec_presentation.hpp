// How the messages of one field's specification check reach the screen.
// Two presentations, chosen by EditMode: the attribute editor's message
// area, and the list on a cleared screen that names the field (EditMode 0,
// the check of a whole screen). Each shows the messages in the order the
// check found them, with the waits for a key the design gives each message:
//
//   11-18  the message, a key, then its example line
//   09, 10 the message and a key; 10 then its example line
//   96     the message; in the list a key
//   19     the message; in the list a key, in the message area a key when
//          another message follows (the last stays for the editor's own wait)
#pragma once
#include <vector>

#include "frame/diagnostic.hpp"

namespace varnok {

class Varnok;

// The attribute editor's message area (any EditMode but 0).
class SpecMessageArea {
 public:
  explicit SpecMessageArea(Varnok& v) : v_(v) {}
  void show(const std::vector<Diagnostic>& messages);

 private:
  Varnok& v_;
};

// The list presentation (EditMode 0): the first message of a check clears
// the screen; once the messages reach the bottom the designer reads them
// and the screen starts afresh.
class SpecMessageList {
 public:
  explicit SpecMessageList(Varnok& v) : v_(v) {}
  // The messages of the check of field f.
  void show(int f, const std::vector<Diagnostic>& messages);

 private:
  Varnok& v_;
  void continueList(bool first);
  void nameField(int f, bool first);
};

// The presentation the block's EditMode asks for.
void showSpecMessages(Varnok& v, int f, const std::vector<Diagnostic>& messages);

}  // namespace varnok
