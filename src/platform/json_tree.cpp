#include "platform/json_tree.hpp"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/block_items.hpp"
#include "platform/json_events.hpp"

namespace varnok {

namespace {

using Json = nlohmann::ordered_json;

template <class Integer>
std::optional<Integer> whole(std::string_view text) {
  Integer n{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// The nearest double, by the C library in the "C" locale whatever the
// program's, as the library itself converts. (from_chars for a double
// would link the C++ runtime's memory resources in, whose start-up code
// then runs in every program.) The reader has checked the text's form.
double nearestDouble(std::string_view text) {
  static const locale_t kCLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  const std::string terminated(text);
  return strtod_l(terminated.c_str(), nullptr, kCLocale);
}

// As the library converts a number: an integer that fits 64 bits as one
// (signed when negative), anything else as the nearest double, one too
// large for a double refused and one too small for it zero.
std::optional<Json> numberValue(std::string_view text) {
  const bool integer = text.find_first_of(".eE") == std::string_view::npos;
  const bool negative = text.front() == '-';
  if (integer && negative)
    if (std::optional<std::int64_t> n = whole<std::int64_t>(text)) return Json(*n);
  if (integer && !negative)
    if (std::optional<std::uint64_t> n = whole<std::uint64_t>(text)) return Json(*n);
  const double d = nearestDouble(text);
  if (std::isinf(d)) return std::nullopt;
  return Json(d);
}

// The reader's listener: the tree grows at the innermost open array or
// object, and the nesting is counted as the library counts it.
class TreeBuilder {
 public:
  // The tree grows in `root`.
  explicit TreeBuilder(Json& root) : root_(&root) {}
  bool startObject() { return open(Json::object()); }
  bool startArray() { return open(Json::array()); }
  bool endObject() { return close(); }
  bool endArray() { return close(); }
  bool key(std::string_view name) {
    if (!shallowEnough() || !sound(name)) return false;
    key_ = std::string(name);
    return true;
  }
  bool string(std::string_view text) { return sound(text) && put(Json(std::string(text))) != nullptr; }
  bool number(std::string_view text) {
    std::optional<Json> value = numberValue(text);
    if (!value) {
      fault_ = JsonFault::NotJson;
      return false;
    }
    return put(std::move(*value)) != nullptr;
  }
  bool boolean(bool value) { return put(Json(value)) != nullptr; }
  bool null() { return put(Json(nullptr)) != nullptr; }

  // What was wrong with a text the reader stopped in.
  JsonFault fault() const { return fault_ != JsonFault::None ? fault_ : JsonFault::NotJson; }

 private:
  bool shallowEnough() {
    if (open_.size() <= static_cast<size_t>(block_items::kMaxDepth)) return true;
    fault_ = JsonFault::TooDeep;
    return false;
  }
  bool sound(std::string_view text) {
    if (!holdsLoneSurrogate(text)) return true;
    fault_ = JsonFault::NotJson;
    return false;
  }
  // Where the value went, or null when it is nested too deeply.
  Json* put(Json value) {
    if (!shallowEnough()) return nullptr;
    if (open_.empty()) {
      *root_ = std::move(value);
      return root_;
    }
    Json& in = *open_.back();
    if (in.is_array()) {
      in.push_back(std::move(value));
      return &in.back();
    }
    Json& member = in[key_];
    member = std::move(value);
    return &member;
  }
  bool open(Json empty) {
    Json* made = put(std::move(empty));
    if (made == nullptr) return false;
    open_.push_back(made);
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  // The open arrays and objects, innermost last. Each lives in the one
  // before it, which grows only once it is innermost again.
  std::vector<Json*> open_;
  std::string key_;
  Json* root_;
  JsonFault fault_ = JsonFault::None;
};

}  // namespace

Json readJsonTree(std::string_view text, JsonFault* fault) {
  // Both readers take a NUL outside a text for the end of the JSON text.
  std::string buffer(text);
  JsonEvents events(buffer.data());
  Json tree;
  TreeBuilder builder(tree);
  const bool whole = events.read(builder).fault == JsonEvents::Fault::None;
  if (fault != nullptr) *fault = whole ? JsonFault::None : builder.fault();
  if (!whole) return Json();
  return tree;
}

}  // namespace varnok
