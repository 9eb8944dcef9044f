#include "frame/design_screen.hpp"

#include "frame/varnok.hpp"
#include "platform/field_view.hpp"

namespace varnok {

void DesignScreen::setFieldColor(int f) {
  const SharedBlock& b = v_.b;
  const ConstFieldView field = fieldView(b, f);
  int k = field.colourNumber();
  int bg = field.backgroundNumber();
  // A monochrome display shows only the default colour.
  if (v_.mono() && k >= 2 && k <= 7) {
    k = 8;
    bg = 1;
  }
  if (k <= 0) {
    k = 8;
    bg = 1;
  } else if (k >= 9) {
    k = 2;
    bg = 1;
  }
  int fg = field.is(Intensity::Bright) ? k + 7 : k - 1;
  // The design menu program supplies background numbers 1-8; anything else
  // is shown on black rather than on whatever the number would wrap to.
  int screenBg = bg >= 1 && bg <= 8 ? bg - 1 : 0;
  v_.con.setColor(fg, screenBg);
}

void DesignScreen::showDesignScreen() {
  const SharedBlock& b = v_.b;
  Console& con = v_.con;
  const bool labelsOnly = editModeOf(b) == EditMode::Labels;
  if (labelsOnly)
    v_.frame.drawFrame(FrameMode::LowerPart);
  else
    v_.frame.drawFrame();
  for (int f = 1; f <= b.FieldCount; ++f) {
    const ConstFieldView field = fieldView(b, f);
    if (b.HideHidden != 0 && field.is(Intensity::Hidden)) continue;
    setFieldColor(f);
    con.locate(field.row(), field.column());
    Text label = b.FieldLabel(f);
    if (labelsOnly && label.size() > 1 && label.back() == ':') label.pop_back();
    con.print(label);
    if (!labelsOnly && field.inputLength() > 0) con.print(Text(static_cast<size_t>(field.inputLength()), '_'));
    v_.paint(Colour::Normal);
  }
}

}  // namespace varnok
