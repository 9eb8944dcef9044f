// The ExitKey values of editField that the attribute editor and the picture
// entry react to.
#pragma once

namespace varnok::exit_code {
constexpr int F1 = 5, F2 = 6, F3 = 7, Back = 8, End = 9, F4 = 11, AltF4 = 53;
}
