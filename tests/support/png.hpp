// PNG pictures read back pixel by pixel, for the tests that render SVG or
// pages with a real renderer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace varnok::testing {

// An 8-bit RGB or RGBA PNG, not interlaced (as cairo and chromium write
// them).
struct Png {
  int width = 0, height = 0, channels = 0;
  std::vector<std::uint8_t> pixels;
  // "#rrggbb" of the pixel at (x, y), from 0.
  std::string rgb(int x, int y) const;
};

// Decodes the file's bytes; a fault of the file fails the running test.
Png readPng(const std::string& file);

}  // namespace varnok::testing
