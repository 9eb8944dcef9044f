// The SVG picture of a screen, rendered by a real SVG renderer
// (rsvg-convert) and read back pixel by pixel: every colour pair, a box,
// a blinking cell.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/screen_text.hpp"

namespace fs = std::filesystem;
using namespace varnok;

namespace {

// An 8-bit RGB or RGBA PNG, as cairo writes them.
struct Png {
  int width = 0, height = 0, channels = 0;
  std::vector<std::uint8_t> pixels;
  std::string rgb(int x, int y) const {
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * channels];
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", p[0], p[1], p[2]);
    return buf;
  }
};

std::uint32_t be32(const std::string& s, size_t at) {
  return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint8_t(s[at + 3]);
}

Png readPng(const std::string& file) {
  Png png;
  std::string idat;
  for (size_t at = 8; at + 8 <= file.size();) {
    const std::uint32_t length = be32(file, at);
    const std::string type = file.substr(at + 4, 4);
    if (type == "IHDR") {
      png.width = static_cast<int>(be32(file, at + 8));
      png.height = static_cast<int>(be32(file, at + 12));
      png.channels = file[at + 17] == 6 ? 4 : 3;
      EXPECT_EQ(file[at + 16], 8) << "bit depth";
    } else if (type == "IDAT") {
      idat += file.substr(at + 8, length);
    }
    at += 12 + length;
  }
  const size_t stride = static_cast<size_t>(png.width) * png.channels;
  std::vector<std::uint8_t> raw((stride + 1) * png.height);
  uLongf size = raw.size();
  EXPECT_EQ(uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), idat.size()), Z_OK);
  png.pixels.assign(stride * png.height, 0);
  const int bpp = png.channels;
  for (int y = 0; y < png.height; ++y) {
    const std::uint8_t filter = raw[y * (stride + 1)];
    const std::uint8_t* in = &raw[y * (stride + 1) + 1];
    std::uint8_t* out = &png.pixels[y * stride];
    const std::uint8_t* up = y ? &png.pixels[(y - 1) * stride] : nullptr;
    for (size_t i = 0; i < stride; ++i) {
      const int a = i >= size_t(bpp) ? out[i - bpp] : 0, b = up ? up[i] : 0,
                c = (up && i >= size_t(bpp)) ? up[i - bpp] : 0;
      int predictor = 0;
      switch (filter) {
        case 1:
          predictor = a;
          break;
        case 2:
          predictor = b;
          break;
        case 3:
          predictor = (a + b) / 2;
          break;
        case 4: {
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default:
          break;
      }
      out[i] = static_cast<std::uint8_t>(in[i] + predictor);
    }
  }
  return png;
}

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
