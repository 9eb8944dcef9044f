// The numbered help pages: the page of a code drawn from the help file,
// leafing forward and back, selection by code, notes.
#pragma once
#include <string>

#include "platform/text.hpp"

namespace varnok {

class Varnok;
class NotePad;
class RecordFile;

class HelpViewer {
 public:
  HelpViewer(Varnok& v, NotePad& notes) : v_(v), notes_(notes) {}
  // Shows the first page whose code begins with `code`.
  void showHelp(const Text& code);
  // Looks the code up; reads its record into PageRecord, sets CurrentIndex
  // and HelpFound. Needs the help file open (see showHelp).
  bool findHelpPage(const std::string& code);
  void showHelpPage();

  int CurrentIndex = 0;
  int StartIndex = 0;
  std::string PageRecord;

 private:
  void leafThrough();   // the menu loop over the open help file
  bool selectByCode();  // true: the designer leaves the viewer
  void showEntry();     // the page of index entry CurrentIndex, leafing
  void printHighlighted(const std::string& text);

  Varnok& v_;
  NotePad& notes_;
  RecordFile* file_ = nullptr;  // open only while showHelp runs
};

}  // namespace varnok
