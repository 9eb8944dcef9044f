// The block the design menu program hands over for a screen design, with no
// fields: 80 x 25 geometry, box-drawing frame, lower-to-upper translation,
// eight colour names. Header-only, so that tests, benchmarks and fuzz
// harnesses share it without linking the test framework.
#pragma once
#include <string>

#include "platform/shared_block.hpp"

namespace varnok::testing {

inline SharedBlock standardBlock() {
  SharedBlock b;
  b.EditMode = 0;
  b.DataPrefix = "C:\\GEN\\";
  b.ProgramPrefix = "C:\\GEN\\";
  b.DesignStatus = " ";
  b.CharMapFrom = "abcdefghijklmnopqrstuvwxyz";
  b.CharMapTo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  b.ColorNames = "BLACKBLUE GREENCYAN RED  MAGENBROWNWHITE";
  const unsigned char frame[6] = {196, 179, 218, 191, 192, 217};
  for (int i = 1; i <= 6; ++i) b.FrameChars(i) = std::string(1, static_cast<char>(frame[i - 1]));
  b.DesignFileName = "C:ORDERS.SCR";
  b.ControlFileName = "C:ORDERS.CTS";
  b.AppCode = "SALE";
  b.AppDirectory = "SALES\\";
  b.FeatureLevels.ensure(10);
  b.FeatureLevels(10) = 3;
  b.ColorBackground.ensure(10);
  b.ColorBackground.fill(1);
  b.padToMinimumSizes();
  return b;
}

}  // namespace varnok::testing
