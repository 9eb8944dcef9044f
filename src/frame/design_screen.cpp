#include "frame/design_screen.hpp"

#include "frame/varnok.hpp"

namespace varnok {

void DesignScreen::setFieldColor(int f) {
  const SharedBlock& b = v_.b;
  int k = b.FieldTable(8, f);
  int bg = b.FieldTable(9, f);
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
  int fg = b.FieldTable(7, f) == 2 ? k + 7 : k - 1;
  // The design menu program supplies background numbers 1-8; anything else
  // is shown on black rather than on whatever the number would wrap to.
  int screenBg = bg >= 1 && bg <= 8 ? bg - 1 : 0;
  v_.con.setColor(fg, screenBg);
}

void DesignScreen::showDesignScreen() {
  const SharedBlock& b = v_.b;
  Console& con = v_.con;
  const bool labelsOnly = b.EditMode == 6;
  if (labelsOnly) {
    v_.frame.FrameMode = 2;
    v_.frame.drawFramePreset();
  } else {
    v_.frame.drawFrame();
  }
  for (int f = 1; f <= b.FieldCount; ++f) {
    if (b.HideHidden != 0 && b.FieldTable(7, f) == 3) continue;
    setFieldColor(f);
    con.locate(b.FieldTable(1, f), b.FieldTable(2, f));
    Text label = b.FieldLabel(f);
    if (labelsOnly && label.size() > 1 && label.back() == ':') label.pop_back();
    con.print(label);
    if (!labelsOnly && b.FieldTable(3, f) > 0) con.print(Text(static_cast<size_t>(b.FieldTable(3, f)), '_'));
    con.setColor(7, 0);
  }
}

}  // namespace varnok
