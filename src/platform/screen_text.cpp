#include "platform/screen_text.hpp"

#include <cstdio>

#include "platform/cp437.hpp"

namespace varnok {

std::string screenRowText(const Screen& s, int row) {
  std::string out;
  size_t keep = 0;
  for (int c = 1; c <= kScreenColumns; ++c) {
    char32_t g = cp437Glyph(s.cell(row, c).ch);
    out += utf8Encode(g);
    if (g != U' ') keep = out.size();
  }
  out.resize(keep);
  return out;
}

std::string screenText(const Screen& s) {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) out += screenRowText(s, r) + "\n";
  return out;
}

std::string screenAttrText(const Screen& s) {
  std::string out;
  char buf[3];
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      std::snprintf(buf, sizeof buf, "%02x", s.cell(r, c).attr.value);
      out += buf;
    }
    out += "\n";
  }
  return out;
}

namespace {

// The sixteen colours of the DOS text screen, in DOS order.
const char* const kPalette[16] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                                  "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff",
                                  "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

std::string escaped(char32_t g) {
  switch (g) {
    case U'<': return "&lt;";
    case U'>': return "&gt;";
    case U'&': return "&amp;";
    default: return utf8Encode(g);
  }
}

}  // namespace

std::string screenHtml(const Screen& s, const std::string& title) {
  std::string out =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
      "</title>\n<style>body{background:#202020}pre{font-family:monospace;line-height:1.15;"
      "display:inline-block;border:1px solid #444}.b{animation:blink 1s steps(1) infinite}"
      "@keyframes blink{50%{color:transparent}}</style></head><body><pre>";
  for (int r = 1; r <= kScreenRows; ++r) {
    int c = 1;
    while (c <= kScreenColumns) {
      Attr a = s.cell(r, c).attr;
      std::string run;
      while (c <= kScreenColumns && s.cell(r, c).attr == a) run += escaped(cp437Glyph(s.cell(r, c++).ch));
      out += std::string("<span") + (a.blink() ? " class=\"b\"" : "") + " style=\"color:" +
             kPalette[a.foreground()] + ";background:" + kPalette[a.background()] + "\">" + run + "</span>";
    }
    out += "\n";
  }
  out += "</pre></body></html>\n";
  return out;
}

}  // namespace varnok
