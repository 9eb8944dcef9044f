// What a check found, as a value: every check of the program (the
// specification language, the relation grid, the procedure entries, the
// form layout, the application checks) hands back Diagnostic values and
// draws nothing. A presentation puts them on the screen with the waits the
// design asks for (the attribute editor's message area, the list
// presentation, a designer's message area); the batch tools turn them into
// findings. None of them reads a screen back.
#pragma once
#include <string>
#include <vector>

#include "platform/text.hpp"

namespace varnok {

struct Diagnostic {
  int number = 0;           // the design's message number; 0 for a fault the design has no message for
  std::vector<Text> lines;  // the message's lines as the design prints them (CP437), blanks and all
  std::string object;       // what it concerns: "screen", "relations", "procedure", "form"
  std::string place;        // where: "field 3", "entry 2", "item 4", "layout", a file's name
  bool operator==(const Diagnostic&) const = default;
};

// The number a design message starts with ("130-...", " 103- ..."): 0 when
// it has none.
int messageNumber(const Text& line);

// The design's message `lines`, numbered by its first line.
Diagnostic designMessage(std::vector<Text> lines, std::string object = {}, std::string place = {});

// The lines of `diagnostics` as one text: each without its outer blanks,
// blank ones left out, joined by `separator`.
Text diagnosticText(const std::vector<Diagnostic>& diagnostics, const Text& separator);

}  // namespace varnok
