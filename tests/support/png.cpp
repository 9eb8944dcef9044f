/*
 * Decodes a PNG held in memory into rows of plain channel bytes. readPng walks the chunks, joins
 * the compressed data, inflates it in one call and then undoes the row filters from top to bottom,
 * since a row may be predicted from the one above it.
 */
#include "support/png.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>

namespace varnok::testing {

std::string Png::rgb(int x, int y) const {
  const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * channels];
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", p[0], p[1], p[2]);
  return buf;
}

namespace {

// The casts to an unsigned byte keep a char of 0x80 or more from being sign-extended into the
// higher bits.
std::uint32_t be32(const std::string& s, size_t at) {
  return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint8_t(s[at + 3]);
}

}  // namespace

Png readPng(const std::string& file) {
  Png png;
  std::string idat;
  // Chunks start after the 8-byte signature; each pass needs 8 bytes for length and type.
  for (size_t at = 8; at + 8 <= file.size();) {
    const std::uint32_t length = be32(file, at);
    const std::string type = file.substr(at + 4, 4);
    if (type == "IHDR") {
      png.width = static_cast<int>(be32(file, at + 8));
      png.height = static_cast<int>(be32(file, at + 12));
      png.channels = file[at + 17] == 6 ? 4 : 3;
      EXPECT_EQ(file[at + 16], 8) << "bit depth";
    } else if (type == "IDAT") {
      // The compressed stream may be split over several IDAT chunks, so it can only be inflated
      // once they are joined.
      idat += file.substr(at + 8, length);
    }
    // The 12 bytes besides the data are length, type and checksum.
    at += 12 + length;
  }
  const size_t stride = static_cast<size_t>(png.width) * png.channels;
  // Each inflated row has its filter byte in front, hence stride + 1.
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
      // Left, upper and upper-left bytes, already decoded; 0 beyond the picture's edge.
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
          // Ties go to left, then up: a = 10, b = 20, c = 15 gives p = 15 and picks c.
          predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default:
          break;
      }
      // The sum wraps modulo 256: 200 + 100 is stored as 44.
      out[i] = static_cast<std::uint8_t>(in[i] + predictor);
    }
  }
  return png;
}

}  // namespace varnok::testing
