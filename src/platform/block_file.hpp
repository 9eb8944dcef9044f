// The block file: the shared block as one JSON object (see the guide's block
// file format). Keys are the item names; a text's bytes 128-255 are their
// code page 437 characters; a list is an array from index 1; a table element
// T(c, k) is T[k-1][c-1], and the last index of any table is the outermost
// array. Unknown keys are kept exactly, in place.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/shared_block.hpp"

namespace varnok {

// A malformed block: bad JSON, a wrong type, an integer outside the signed
// 16-bit range. The message names the item.
class BlockError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A block read from a file, with the known items the file gave: given[i]
// for the i-th item in the block's order.
struct ReadBlock {
  SharedBlock block;
  std::vector<bool> given;
};
// Parses a block file's text and pads it to the minimum sizes. Throws only
// BlockError.
ReadBlock readBlockText(const std::string& jsonText);
SharedBlock parseBlock(const std::string& jsonText);
// The block as JSON text (known items in the block's order, foreign items in
// place), ending with a newline.
std::string formatBlock(const SharedBlock& block);
// The "$drives" setting of a parsed block: drive letter -> folder text, as
// given (relative to the block file's folder). Empty when absent.
std::map<char, std::string> blockDrives(const SharedBlock& block);

}  // namespace varnok
