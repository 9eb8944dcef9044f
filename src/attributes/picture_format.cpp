// The picture format entry: the designer types the picture into the field's
// own input area; it is stored run-length coded in FieldFormat.
#include "attributes/picture_format.hpp"

#include <algorithm>

#include "attributes/attribute_editor.hpp"
#include "frame/dialog.hpp"
#include "frame/format_code.hpp"
#include "frame/varnok.hpp"
#include "platform/field_view.hpp"
#include "speclang/spec_checker.hpp"

namespace varnok {

namespace {
constexpr char kFormatPrompt[] = "ENTER FORMAT: L-ALL, A-ALPHA, N-NUMERIC, B-BOTH(AN), Q[I,$]-QUANTITY, E-ERASE ";
constexpr char kFormatExample[] = " Example:  SSN#:NNNLNNLNNNN  Such as 111-22-3333,  or  SALARY:$$$$$$$$";
constexpr char kFormatHelpPage[] = "1.04";

// Codes the run of `c` that starts at position i of t (a blank run for blanks
// and underscores, which it turns into blanks) and moves i past it.
void encodeRun(Text& t, int& i, int m, char c, Text& code) {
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

}  // namespace

PictureCode encodePicture(const Text& typed, int length, const Text& quantityLetters) {
  Text t = typed;
  if (instr(t, "E") > 0) return {PictureCode::Kind::Erase, {}, {}};

  // The first quantity letter may carry a decimal point: its run length is
  // the number of places.
  if (!quantityLetters.empty() && t.find(quantityLetters[0]) != Text::npos) {
    const int p = instr(t, ".");
    const int places = p > 0 && p < length ? length - p : length;
    return {PictureCode::Kind::Code, formatPair(places, quantityLetters[0]), {}};
  }

  const int m = std::min(static_cast<int>(t.size()), length);
  if (m == 0) return {PictureCode::Kind::Rejected, {}, t};
  Text code;
  for (int i = 1; i <= m;) {
    const char c = t[static_cast<size_t>(i - 1)];
    if (quantityLetters.find(c) != Text::npos) return {PictureCode::Kind::Code, formatPair(length, c), {}};
    if (c == 'A' || c == 'N' || c == 'B' || c == 'L')
      encodeRun(t, i, m, c, code);
    else if (c == ' ' || c == '_')
      encodeRun(t, i, m, ' ', code);
    else
      return {PictureCode::Kind::Rejected, {}, t};
  }
  if (m < length) code += formatPair(length - m, 'L');
  return {PictureCode::Kind::Code, code, {}};
}

AttributeEditor::FormatEnd AttributeEditor::enterFormat() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  const int f = CurrentField;
  const FieldView field = fieldView(b, f);
  const int row = field.row();
  const int start = field.column() + field.labelLength();
  const int length = field.inputLength();

  v_.frame.clearMessageArea();
  setDialogColors();
  con.print(kFormatPrompt);
  v_.paint(Colour::Normal);
  con.locate(b.PromptRow + 2, b.WorkLeft);
  con.print(kFormatExample);

  const EntryRoutes<FormatEnd> routes{.restart = FormatEnd::Back,
                                      .finish = FormatEnd::Finish,
                                      .abort = FormatEnd::Abort,
                                      .help = FormatEnd::Restart,
                                      .helpPage = kFormatHelpPage,
                                      .notes = FormatEnd::Panel};
  for (;;) {
    // The editor works on exactly the field's positions.
    Text picture = left(FormatText, length);
    picture += Text(static_cast<size_t>(length) - picture.size(), '_');
    con.locate(row, start);
    con.print(picture);
    v_.paint(Colour::Normal);
    con.locate(row, start);
    // From the first picture entry on, the rest of the run edits in mode 2.
    const DialogEntry entry = editDialogField(v_, start, start + length - 1, picture, ModeAfter::Picture);
    if (const std::optional<FormatEnd> end = routeEntryEnd(v_, entry, routes)) return *end;
    if (entry.end == EntryEnd::Previous) continue;

    // The stored format changes only when the picture is taken.
    const PictureCode result = encodePicture(entry.result.text, length, b.QuantityLetters);
    switch (result.kind) {
      case PictureCode::Kind::Erase:
        b.FieldFormat(f).clear();
        spec_.clearFieldSpecs(f);
        con.locate(row, start);
        con.print(Text(static_cast<size_t>(length), '_'));
        return FormatEnd::Done;
      case PictureCode::Kind::Code:
        b.FieldFormat(f) = result.code;
        return FormatEnd::Done;
      case PictureCode::Kind::Rejected:
        break;
    }

    // A wrong picture blinks and is edited again.
    FormatText = result.picture;
    v_.paint(Colour::Rejected);
  }
}

}  // namespace varnok
