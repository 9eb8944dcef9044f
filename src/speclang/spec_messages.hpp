// The numbered messages of the specification language as values: each check
// makes its message here and hands it back; a presentation shows it
// (spec_presentation.hpp).
#pragma once
#include "frame/diagnostic.hpp"
#include "platform/text.hpp"

namespace varnok {

// A message about field f; its number is the one its first line starts with.
Diagnostic specMessage(int f, std::vector<Text> lines);
// A calculation message (11-17) and the example line shown after a key.
Diagnostic calcMessage(int f, const Text& line);
// Message 09 (`withExample` false) or 10 with its example line.
Diagnostic assignMessage(int f, const Text& line, bool withExample);
// Message 96: the field's specification does not fit its format.
Diagnostic formatMessage(int f);
// Message 18 with its example line.
Diagnostic lookupSyntaxMessage(int f, int lookupMax);

}  // namespace varnok
