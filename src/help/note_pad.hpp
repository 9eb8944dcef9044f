// The three-line note pad in the message area (Alt+F4 at any entry).
#pragma once

namespace varnok {

class Varnok;

class NotePad {
 public:
  explicit NotePad(Varnok& v) : v_(v) {}
  void takeNotes();

 private:
  Varnok& v_;
};

}  // namespace varnok
