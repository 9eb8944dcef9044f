#include "platform/tables.hpp"

namespace varnok {

void throwIndexError(const std::string& name, const std::string& where) {
  throw IndexError("index error: " + (name.empty() ? std::string("table") : name) + where);
}

}  // namespace varnok
