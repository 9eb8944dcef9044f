// A headless run for tests: a shared block, files in memory, a scripted
// keyboard, the console and the run's context, wired together. A test that
// needs to see what is shown, or files other than memory, gives its own.
#pragma once
#include <memory>
#include <string>

#include "frame/varnok.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/shared_block.hpp"
#include "support/faulty_files.hpp"
#include "support/standard_block.hpp"

namespace varnok::testing {

// Adds field f (FieldCount grows to at least f) at (row, column) with an
// input area of `length` and the label.
void addField(SharedBlock& b, int f, int row, int column, int length, const std::string& label,
              const std::string& format = "");

// What a headless run is shown on and which files it uses, where not its own
// (no display, the files in memory).
struct HeadlessParts {
  Display* display = nullptr;
  FileLayer* files = nullptr;
};

struct Headless {
  explicit Headless(SharedBlock block = standardBlock(), const std::string& script = "", HeadlessParts parts = {});
  // Appends keys to the script.
  void type(const std::string& script);
  SharedBlock b;
  FaultyFiles files;  // the run's files unless its parts name others
  NullDisplay display;
  ScriptedKeys keys{{}};
  Console con;
  std::unique_ptr<Varnok> vp;
  Varnok& v;
};

// The screen as 25 lines of UTF-8 text (glyphs), trailing blanks removed.
std::string screenText(const Screen& s);
// One row as UTF-8 text, trailing blanks kept (80 characters).
std::string rowText(const Screen& s, int row);
// The whole screen in the grid notation (support/screen_grid.hpp), for
// failure messages.
std::string snapshot(const Screen& s);
// Attribute bytes of a row as 160 hex digits.
std::string rowAttrs(const Screen& s, int row);
// The attribute bytes (hex) of `count` cells from (row, column).
std::string attrsOf(const Screen& s, int row, int column, int count);

}  // namespace varnok::testing
