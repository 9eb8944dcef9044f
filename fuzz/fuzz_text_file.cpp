// fuzz-libraries: varnok_platform
// The text file reader on arbitrary bytes: items are read until atEnd
// without a failure, and the items a writer can hold come back unchanged
// when written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_guard.hpp"
#include "platform/files.hpp"

VARNOK_FUZZ_TARGET(data, size) {
  using namespace varnok;
  MemoryFiles files;
  files.put("C:\\FUZZ.TXT", std::string(reinterpret_cast<const char*>(data), size));

  std::vector<Text> items;
  {
    TextFile in = TextFile::openForReading(files, "C:\\FUZZ.TXT");
    while (!in.atEnd()) items.push_back(in.readItem());  // atEnd false: an item must be there
    bool threw = false;
    try {
      in.readItem();
    } catch (const FileError&) {
      threw = true;
    }
    if (!threw) std::abort();
  }
  {
    TextFile in = TextFile::openForReading(files, "C:\\FUZZ.TXT");
    while (!in.atEnd()) {
      try {
        in.readInteger();
      } catch (const FileError&) {  // a number too large for an integer
      }
    }
  }

  // Quoted items keep every byte but the quote itself and line ends.
  std::vector<TextItem> line;
  std::vector<Text> kept;
  for (const Text& t : items)
    if (t.find_first_of("\"\r\n\x1A") == Text::npos) {
      line.emplace_back(t);
      kept.push_back(t);
    }
  {
    TextFile out = TextFile::openForWriting(files, "C:\\BACK.TXT");
    if (!line.empty()) out.writeLine(line);
    out.close();
  }
  TextFile back = TextFile::openForReading(files, "C:\\BACK.TXT");
  for (const Text& t : kept)
    if (back.atEnd() || back.readItem() != t) std::abort();
  if (!back.atEnd()) std::abort();
  return 0;
}
