// fuzz-libraries: varnok_procedures
// The procedure file reader and the selection table and output option checks
// on arbitrary bytes: reading never fails outside its own states, a clean
// read written back reads the same, a selection table's screen name lies
// within its record and the output option stays six positions wide.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_guard.hpp"
#include "platform/files.hpp"
#include "procedures/procedure_entry.hpp"
#include "procedures/procedure_file.hpp"

VARNOK_FUZZ_TARGET(data, size) {
  using namespace varnok;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MemoryFiles files;
  files.put("C:\\FUZZ.PRC", bytes);

  ProcedureRead r = readProcedureFile(files, "C:\\FUZZ.PRC", 5);
  if (r.entries.size() > 5 || r.state == ProcedureRead::State::Missing) std::abort();
  bool writable = true;
  for (const ProcedureEntry& e : r.entries)
    for (const Text* t : {&e.ViewName, &e.TableName, &e.OutputOption, &e.Instruction})
      writable =
          writable && !t->empty() && t->find_first_of("\"\r\n\x1A") == Text::npos && (*t)[0] != ' ' && (*t)[0] != '\t';
  if (r.state == ProcedureRead::State::Clean && writable) {
    writeProcedureFile(files, "C:\\BACK.PRC", r.entries);
    ProcedureRead back = readProcedureFile(files, "C:\\BACK.PRC", 5);
    if (back.state != ProcedureRead::State::Clean || back.entries != r.entries) std::abort();
  }

  const std::string record = padTo(bytes, 170).substr(0, 170);
  if (std::optional<Text> name = recordedScreenName(record))
    if (name->empty() || name->size() > 158) std::abort();

  Text option = bytes.substr(0, 6);
  checkOutputOption(option);
  if (option.size() != 6) std::abort();
  return 0;
}
