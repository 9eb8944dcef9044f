#include "platform/app_path.hpp"

namespace varnok {

Text appPath(const SharedBlock& b, const Text& name) {
  // Built in one text: every check of a file of the application names it.
  Text path;
  path.reserve(name.size() + b.AppDirectory.size());
  path.append(name, 0, 2);
  path += b.AppDirectory;
  if (name.size() > 2) path.append(name, 2);
  return path;
}

}  // namespace varnok
