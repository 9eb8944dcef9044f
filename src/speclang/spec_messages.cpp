/*
 * Builds the refusals of the specification checks as Diagnostic values, with the fixed wording
 * kept in one place. The other builders all go through specMessage, which marks the field
 * concerned. Line order matters: the presentation prints the first line as the message and a
 * second one, where its layout has one, as the example after a key.
 */
#include "speclang/spec_messages.hpp"

namespace varnok {

namespace {
constexpr char kCalcExample[] = "EXAMPLE:   # field no. + costant   SUCH AS   #6 + 10 ";
constexpr char kAssignExample[] = "EXAPMLE:  ASSIGN  abc  ON-ADD/UPDATE  ELSE  xyz/SKIP";
constexpr char kError96Head[] = "96-EDIT SPECS. OF FIELD";
constexpr char kError96Tail[] = " ARE INCORRECT/INCOMPATIBLE WITH FORMAT    ";
constexpr char kLookupSyntax[] = "18-LOOKUP DEFINITION ERROR - SYNTAX OR MORE THAN";
constexpr char kLookupFiles[] = " FILES";
constexpr char kLookupExample[] = "EXAMPLE:  LOOKUP  key field  IN-FILE  file name(Master) COPY field1, ...field5";
}  // namespace

Diagnostic specMessage(int f, std::vector<Text> lines) {
  Diagnostic d = designMessage(std::move(lines));
  d.object = "screen";
  d.place = "field " + std::to_string(f);
  return d;
}

Diagnostic calcMessage(int f, const Text& line) { return specMessage(f, {line, kCalcExample}); }

Diagnostic assignMessage(int f, const Text& line, bool withExample) {
  // The presentation prints an assignment example only when a second line exists, so the plain
  // message must carry just one.
  if (withExample) return specMessage(f, {line, kAssignExample});
  return specMessage(f, {line});
}

Diagnostic formatMessage(int f) {
  return specMessage(f, {kError96Head + integerItem(static_cast<long>(f)) + kError96Tail});
}

Diagnostic lookupSyntaxMessage(int f, int lookupMax) {
  return specMessage(f, {kLookupSyntax + integerItem(static_cast<long>(lookupMax)) + kLookupFiles, kLookupExample});
}

}  // namespace varnok
