/*
 * Formats the messages for failed bounds checks on lists and tables; the three shape functions
 * build the index and range text and pass it to throwIndexError, which throws.
 */
#include "platform/tables.hpp"

namespace varnok {

void throwIndexError(const std::string& name, const std::string& where) {
  throw IndexError("index error: " + (name.empty() ? std::string("table") : name) + where);
}

void throwListIndexError(const std::string& name, int k, int size) {
  // Entry 7 of a six-entry list named FrameChars gives "index error: FrameChars(7) outside 1..6";
  // an empty list shows the range as 1..0.
  throwIndexError(name, "(" + std::to_string(k) + ") outside 1.." + std::to_string(size));
}

void throwTableIndexError(const std::string& name, int c, int k, int columns, int rows) {
  throwIndexError(name, "(" + std::to_string(c) + ", " + std::to_string(k) + ") outside (1.." +
                            std::to_string(columns) + ", 1.." + std::to_string(rows) + ")");
}

void throwTable3IndexError(const std::string& name, int a, int b, int c, int na, int nb, int nc) {
  throwIndexError(name, "(" + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) +
                            ") outside (1.." + std::to_string(na) + ", 1.." + std::to_string(nb) + ", 1.." +
                            std::to_string(nc) + ")");
}

}  // namespace varnok
