// The frame around every screen: reverse-video border, the three-row message
// area below it and the hint bar. Holds only the one-shot frame mode.
#pragma once

namespace varnok {

class Varnok;

class Frame {
 public:
  explicit Frame(Varnok& v) : v_(v) {}
  // 2 = draw only the lower part of the frame; set back to 0 by every drawing.
  int FrameMode = 0;
  void drawFrame();        // frame mode = FrameStyle, then draw
  void drawFramePreset();  // draw with the frame mode just set
  void clearMessageArea(); // three message rows blanked in the colour in force

 private:
  Varnok& v_;
};

}  // namespace varnok
