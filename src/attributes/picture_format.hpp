// A typed picture as format code, without a screen: the picture entry of the
// attribute editor is the driver that puts this on the console.
#pragma once
#include "platform/text.hpp"

namespace varnok {

struct PictureCode {
  enum class Kind {
    Code,      // `code` is the field's new FieldFormat
    Erase,     // an E anywhere: picture and specification are erased
    Rejected,  // a mark no format knows: `picture` is edited again
  };
  Kind kind = Kind::Rejected;
  Text code;
  Text picture;
};

// Encodes the picture typed into a field of `length` positions. The first of
// `quantityLetters` anywhere makes a quantity format whose run length is the
// number of decimal places after a point (the whole field without one); any
// other quantity letter met on the way covers the whole field. Otherwise the
// letters A, N, B and L and blanks (L) are coded as runs, and positions
// beyond the typed text as L. A rejected picture comes back with the
// underscores read so far turned into blanks, as it is shown again.
PictureCode encodePicture(const Text& typed, int length, const Text& quantityLetters);

}  // namespace varnok
