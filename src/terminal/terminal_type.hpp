// What a terminal type's description offers. (Kept apart from the session:
// the description's header defines macros such as `columns`.)
#pragma once

namespace varnok {

// The terminal in use can put the cursor anywhere ("cup").
bool terminalAddressesCursor();
// The terminal in use has an alternate screen ("smcup").
bool terminalHasAlternateScreen();

}  // namespace varnok
