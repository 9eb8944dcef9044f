/*
 * Wires one run's context together and reaches the help viewer and the note pad through hooks that
 * may be empty.
 */
#include "frame/varnok.hpp"

namespace varnok {

void handOver(const Text& program) { throw HandOver{program}; }

Varnok::Varnok(SharedBlock& block, Console& console, FileLayer& fileLayer)
    : b(block),
      con(console),
      files(fileLayer),
      frame(*this),
      prompts(*this),
      editor(*this),
      designScreen(*this),
      exits(*this) {}

void Varnok::showHelp(const Text& page) {
  // Calling an empty std::function would throw.
  if (hooks.showHelp) hooks.showHelp(page);
}

void Varnok::takeNotes() {
  if (hooks.takeNotes) hooks.takeNotes();
}

// Qualified, because the bare name would find this member.
Text Varnok::appPath(const Text& name) const { return varnok::appPath(b, name); }

}  // namespace varnok
