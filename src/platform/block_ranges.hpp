// The values of the block's integer items that the designers can work
// with: a count no larger than the tables it counts, a row or column on the
// 80 x 25 screen, an index inside its list. The design menu program never
// hands over anything else; a value outside is a broken or hostile file and
// is refused before it can make a designer index outside a table or draw
// off the screen.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/shared_block.hpp"

namespace varnok {

// The refusal of `value` for the integer item `name` of `b` ("FieldCount:
// 32767 is outside its allowed range 0..2000"), or nothing when the value is
// usable or the item has no range.
std::optional<std::string> rangeRefusal(const SharedBlock& b, std::string_view name, int value);

}  // namespace varnok
