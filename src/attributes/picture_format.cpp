// The picture format entry: the designer types the picture into the field's
// own input area; it is stored run-length coded in FieldFormat.
#include <algorithm>

#include "attributes/attribute_editor.hpp"
#include "frame/dialog.hpp"
#include "frame/format_code.hpp"
#include "frame/varnok.hpp"
#include "speclang/spec_checker.hpp"

namespace varnok {

namespace {
const Text kFormatPrompt =
    "ENTER FORMAT: L-ALL, A-ALPHA, N-NUMERIC, B-BOTH(AN), Q[I,$]-QUANTITY, E-ERASE ";
const Text kFormatExample = " Example:  SSN#:NNNLNNLNNNN  Such as 111-22-3333,  or  SALARY:$$$$$$$$";
const Text kFormatHelpPage = "1.04";
}  // namespace

AttributeEditor::FormatEnd AttributeEditor::enterFormat() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  const int f = CurrentField;
  const int row = b.FieldTable(1, f);
  const int start = b.FieldTable(2, f) + b.FieldTable(4, f);
  const int length = b.FieldTable(3, f);

  v_.frame.clearMessageArea();
  setDialogColors();
  con.print(kFormatPrompt);
  con.setColor(7, 0);
  con.locate(b.PromptRow + 2, b.WorkLeft);
  con.print(kFormatExample);

  for (;;) {
    // The editor works on exactly the field's positions.
    Text picture = left(FormatText, length);
    picture += Text(static_cast<size_t>(length) - picture.size(), '_');
    con.locate(row, start);
    con.print(picture);
    con.setColor(7, 0);
    con.locate(row, start);
    v_.editor.EditBuffer = picture;
    {
      EditModeGuard mode(b);
      v_.editor.editField(start, start + length - 1);
    }
    // From the first picture entry on, the rest of the run edits in mode 2.
    b.EditMode = 2;

    switch (entryEnd(v_.editExit(), b.HelpEnabled > 0)) {
      case EntryEnd::Restart:
        return FormatEnd::Done;
      case EntryEnd::Finish:
        return FormatEnd::Finish;
      case EntryEnd::Abort:
        return FormatEnd::Abort;
      case EntryEnd::Notes:
        v_.takeNotes();
        return FormatEnd::Panel;
      case EntryEnd::Previous:
        continue;
      case EntryEnd::Help:
        v_.showHelp(kFormatHelpPage);
        return FormatEnd::Restart;
      case EntryEnd::Accepted:
      case EntryEnd::PageUp:
      case EntryEnd::PageDown:
        break;
    }

    Text t = v_.editor.EditBuffer;
    if (instr(t, "E") > 0) {
      b.FieldFormat(f).clear();
      spec_.clearFieldSpecs(f);
      con.locate(row, start);
      con.print(Text(static_cast<size_t>(length), '_'));
      return FormatEnd::Done;
    }

    // The first quantity letter may carry a decimal point: its run length is
    // the number of places.
    if (!b.QuantityLetters.empty() && t.find(b.QuantityLetters[0]) != Text::npos) {
      int p = instr(t, ".");
      int places = p > 0 && p < length ? length - p : length;
      b.FieldFormat(f) = formatPair(places, b.QuantityLetters[0]);
      return FormatEnd::Done;
    }

    // Runs of letters, built apart so that a refused picture leaves the
    // stored format as it was.
    const int m = std::min(static_cast<int>(t.size()), length);
    Text code;
    bool refused = m == 0;
    for (int i = 1; i <= m && !refused;) {
      const char c = t[static_cast<size_t>(i - 1)];
      if (isQuantityLetter(b, c)) {
        b.FieldFormat(f) = formatPair(length, c);
        return FormatEnd::Done;
      }
      if (c == 'A' || c == 'N' || c == 'B' || c == 'L')
        encodeRun(t, i, m, c, code);
      else if (c == ' ' || c == '_')
        encodeRun(t, i, m, ' ', code);
      else
        refused = true;
    }
    if (!refused) {
      if (m < length) code += formatPair(length - m, 'L');
      b.FieldFormat(f) = code;
      return FormatEnd::Done;
    }

    // A wrong picture blinks and is edited again.
    FormatText = t;
    con.setColor(31, 0);
  }
}

void AttributeEditor::encodeRun(Text& t, int& i, int m, char c, Text& code) {
  int run = 0;
  for (int j = i; j <= m; ++j) {
    char& ch = t[static_cast<size_t>(j - 1)];
    if (ch == '_') ch = ' ';
    if (ch != c) break;
    ++run;
  }
  code += formatPair(run, c == ' ' ? 'L' : c);
  i += run;
}

}  // namespace varnok
