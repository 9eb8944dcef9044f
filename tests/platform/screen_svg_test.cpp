// The SVG picture of a screen, rendered by a real SVG renderer
// (rsvg-convert) and read back pixel by pixel: every colour pair, a box,
// a blinking cell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/screen_text.hpp"
#include "support/png.hpp"

namespace fs = std::filesystem;
using namespace varnok;
using varnok::testing::Png;
using varnok::testing::readPng;

namespace {

const char* const kDos[16] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
                              "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

TEST(ScreenSvg, RenderedColoursAndBoxOfEveryPair) {
  // Rows 1-16: foreground = row - 1; columns 1-8: background = column - 1;
  // each cell a horizontal line, so the line shows the foreground and the
  // cell's corner its background. A box below, and a blinking cell.
  Screen s;
  for (int fg = 0; fg < 16; ++fg)
    for (int bg = 0; bg < 8; ++bg) {
      s.locate(fg + 1, bg + 1);
      s.setColor(fg, bg);
      s.print("\xC4");
    }
  s.setColor(14, 1);
  s.locate(18, 20);
  s.print("\xDA\xC4\xC4\xBF");
  s.locate(19, 20);
  s.print("\xB3<&\xB3");
  s.locate(20, 20);
  s.print("\xC0\xC4\xC4\xD9");
  s.setColor(31, 4);  // blinking white on red
  s.locate(22, 1);
  s.print("\xC4");

  const std::string svg = screenSvg(s, "test");
  EXPECT_NE(svg.find("&lt;"), std::string::npos);
  EXPECT_NE(svg.find("&amp;"), std::string::npos);
  const fs::path dir = fs::temp_directory_path() / ("screen-svg-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  writeHostFileAtomically(dir / "s.svg", svg);
  const std::string command = "rsvg-convert '" + (dir / "s.svg").string() + "' -o '" + (dir / "s.png").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << "rsvg-convert (librsvg2-bin) must render " << command;
  const Png png = readPng(readHostFile(dir / "s.png"));
  fs::remove_all(dir);
  ASSERT_EQ(png.width, 80 * kSvgCellWidth);
  ASSERT_EQ(png.height, 25 * kSvgCellHeight);

  auto corner = [&](int row, int col) {
    return png.rgb((col - 1) * kSvgCellWidth + 1, (row - 1) * kSvgCellHeight + 1);
  };
  auto line = [&](int row, int col) { return png.rgb((col - 1) * kSvgCellWidth + 1, (row - 1) * kSvgCellHeight + 8); };
  for (int fg = 0; fg < 16; ++fg)
    for (int bg = 0; bg < 8; ++bg) {
      EXPECT_EQ(corner(fg + 1, bg + 1), kDos[bg]) << "background of fg " << fg << " bg " << bg;
      EXPECT_EQ(line(fg + 1, bg + 1), kDos[fg]) << "foreground of fg " << fg << " bg " << bg;
    }
  // The box's lines run through the corners and join the sides.
  EXPECT_EQ(line(18, 20), kDos[1]) << "a corner has no arm to the left";
  EXPECT_EQ(png.rgb(19 * kSvgCellWidth + 4, 17 * kSvgCellHeight + 8), kDos[14]) << "top-left corner's centre";
  EXPECT_EQ(png.rgb(19 * kSvgCellWidth + 4, 18 * kSvgCellHeight + 1), kDos[14]) << "the side below it";
  EXPECT_EQ(line(18, 21), kDos[14]);
  EXPECT_EQ(corner(18, 21), kDos[1]);
  // Blink shows as the bright background.
  EXPECT_EQ(corner(22, 1), kDos[12]);
  EXPECT_EQ(line(22, 1), kDos[15]);
}

}  // namespace
