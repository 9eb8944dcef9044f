// The design functions the demo's menu offers and how it fills the shared
// block for each, the way the design menu program does before it starts
// VARNOK. The demo keeps one block per design function beside the others
// (ORDERS.json, RELATIONS.json, ...): it is that design's store, holding the
// screen's or the form's field table, the file names and the menu texts, and
// VARNOK writes the edited design back into it.
#pragma once
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/shared_block.hpp"

namespace varnok {

struct DesignChoice {
  char key;               // typed at the menu
  const char* caption;    // as the menu shows it
  int designFunction;     // what VARNOK dispatches on
  const char* demoBlock;  // the design's block beside the others
};

// The four design functions in menu order.
const std::vector<DesignChoice>& designChoices();
// The choice typed as `key` (either case); nullptr for none.
const DesignChoice* choiceForKey(char key);
// The designer that ran for a DesignFunction as VARNOK hands it back (the
// form designer returns 44 or 45).
const DesignChoice& choiceForFunction(int designFunction);

// The block for the next run: the design's own block `design` set up for
// its function, with what travels from the block just handed back (the note
// pad's lines). `files` answers whether the design file exists, on the
// design's drives.
SharedBlock fillBlockFor(const DesignChoice& choice, const SharedBlock& handedBack, SharedBlock design,
                         FileLayer& files);

}  // namespace varnok
