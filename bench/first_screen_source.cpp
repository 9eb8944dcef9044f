// first_screen_source: writes VARNOK's first screen of a demo block as C++
// data for the start-up floor (bare_floor.cpp), so that the floor draws
// exactly what VARNOK draws without reading anything at run time. The cells
// are given as a UTF-8 terminal of 16 colours gets them from the front end:
// the glyph, the curses video attributes and the colour pair of each, with
// the colours of every pair used and the cursor.
//   first_screen_source DEMO_FOLDER BLOCK OUT.inc
#include <clocale>
#include <cstdio>
#include <cwchar>
#include <exception>
#include <map>
#include <string>

#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "program/program.hpp"
#include "support/demo_files.hpp"
#include "terminal/cell_style.hpp"

using namespace varnok;

namespace {

struct FirstScreen {
  Screen screen;
  int cursorMode = 0;  // curses' cursor visibility, as the front end sets it
};

// The screen the run waits on first, run in memory: the demo is not touched.
FirstScreen firstScreen(const std::string& demoFolder, const std::string& block) {
  const testing::DemoFiles demo = testing::readDemo(demoFolder);
  SharedBlock b = demo.blocks.at(block);
  MemoryFiles files = demo.files;
  NullDisplay nothing;
  ScriptedKeys none({});
  Console console(nothing, none);
  Program program(b, console, files);
  try {
    program.run();
  } catch (const KeysExhausted&) {
    // Waiting on its first key: that screen is the first one shown.
  }
  const Cursor& cur = console.screen().cursor();
  const int mode = !cur.visible ? 0 : cur.lastLine - cur.firstLine < b.CursorBottomLine ? 2 : 1;
  return {console.screen(), mode};
}

std::string source(const FirstScreen& first) {
  const Screen& s = first.screen;
  std::map<int, CellStyle> pairs;
  std::string cells;
  for (int r = 1; r <= kScreenRows; ++r) {
    cells += "    {";
    for (int c = 1; c <= kScreenColumns; ++c) {
      const Cell& cell = s.cell(r, c);
      const CellStyle st = cellStyle(cell.attr, ColorMode::Sixteen);
      auto glyph = static_cast<wchar_t>(cp437Glyph(cell.ch));
      if (wcwidth(glyph) != 1) glyph = static_cast<wchar_t>(glyphFallback(cell.ch).ascii);
      const int look = (st.bold ? 1 : 0) | (st.blink ? 2 : 0) | (st.reverse ? 4 : 0);
      if (st.pair != 0) pairs.emplace(st.pair, st);
      cells += "{" + std::to_string(static_cast<unsigned>(glyph)) + "," + std::to_string(look) + "," +
               std::to_string(st.pair) + "}" + (c == kScreenColumns ? "" : ",");
    }
    cells += "},\n";
  }
  std::string out = "// Made at build time by first_screen_source from the demo: not to be edited.\n";
  out += "constexpr FloorPair kFloorPairs[] = {\n";
  for (const auto& [pair, st] : pairs)
    out += "    {" + std::to_string(pair) + "," + std::to_string(st.foreground) + "," + std::to_string(st.background) +
           "},\n";
  out += "};\nconstexpr FloorCell kFloorCells[kFloorRows][kFloorColumns] = {\n" + cells + "};\n";
  const Cursor& cur = s.cursor();
  out += "constexpr FloorCursor kFloorCursor = {" + std::to_string(cur.row - 1) + "," + std::to_string(cur.column - 1) +
         "," + std::to_string(first.cursorMode) + "};\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: first_screen_source DEMO_FOLDER BLOCK OUT.inc\n", stderr);
    return 2;
  }
  // The glyphs a UTF-8 terminal is given.
  std::setlocale(LC_ALL, "C.UTF-8");
  try {
    const std::string text = source(firstScreen(argv[1], argv[2]));
    std::FILE* out = std::fopen(argv[3], "w");
    if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
      std::perror(argv[3]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "first_screen_source: %s\n", e.what());
    return 1;
  }
  return 0;
}
