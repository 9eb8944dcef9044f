// Where a design file of the application lies: its name as the block gives
// it (a drive prefix such as "C:" and the file's name) with the
// application's directory put in after the prefix.
#pragma once
#include "platform/shared_block.hpp"
#include "platform/text.hpp"

namespace varnok {

// "C:ORDERS.CTR" with AppDirectory "SALES\" is "C:SALES\ORDERS.CTR".
Text appPath(const SharedBlock& b, const Text& name);

}  // namespace varnok
