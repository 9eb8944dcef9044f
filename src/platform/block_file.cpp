#include "platform/block_file.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/block_items.hpp"
#include "platform/cp437.hpp"
#include "platform/json_tree.hpp"

namespace varnok {

using Json = nlohmann::ordered_json;

namespace {

// ------------------------------------------------------------- writing

Json toJson(int v) { return v; }
Json toJson(const Text& v) { return cp437ToUtf8(v); }

// The int overload must stay above these templates: argument-dependent lookup finds nothing for an
// int, so a call on an int cell sees only overloads declared earlier.
template <class T>
Json toJson(const List<T>& list) {
  Json a = Json::array();
  for (int i = 1; i <= list.size(); ++i) a.push_back(toJson(list(i)));
  return a;
}

// A table of 3 columns and 2 rows gives [[T(1,1), T(2,1), T(3,1)], [T(1,2), T(2,2), T(3,2)]].
template <class T>
Json toJson(const Table<T>& t) {
  Json rows = Json::array();
  for (int k = 1; k <= t.rows(); ++k) {
    Json row = Json::array();
    for (int c = 1; c <= t.columns(); ++c) row.push_back(toJson(t(c, k)));
    rows.push_back(std::move(row));
  }
  return rows;
}

template <class T>
Json toJson(const Table3<T>& t) {
  Json outer = Json::array();
  for (int c = 1; c <= t.sizeC(); ++c) {
    Json middle = Json::array();
    for (int b = 1; b <= t.sizeB(); ++b) {
      Json inner = Json::array();
      for (int a = 1; a <= t.sizeA(); ++a) inner.push_back(toJson(t(a, b, c)));
      middle.push_back(std::move(inner));
    }
    outer.push_back(std::move(middle));
  }
  return outer;
}

// The text of a value inside the block's object: the tree library's layout
// of one blank per level, one level in.
void appendIndented(std::string& out, const std::string& text) {
  // Each newline is copied with a blank after it: "[\n 1\n]" becomes "[\n  1\n ]". The first line
  // gets none because it follows the key.
  size_t from = 0;
  for (size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
    out.append(text, from, nl + 1 - from) += ' ';
  out.append(text, from);
}

}  // namespace

// Written by hand around the tree library's text of each known item, so
// that a foreign item read from a file goes back exactly as it stood; the
// layout is the library's own for the whole object.
std::string formatBlock(const SharedBlock& block) {
  std::string out = "{";
  std::set<std::string> written;
  auto member = [&](const std::string& name, const std::string& key, auto&& appendValue) {
    if (!written.insert(name).second) throw BlockError(name + ": foreign item given twice or named like a known item");
    out += written.size() == 1 ? "\n " : ",\n ";
    out += key;
    out += ": ";
    appendValue();
  };
  std::vector<bool> placed(block.foreign.size(), false);
  auto placeAfter = [&](const std::string& name) {
    for (size_t i = 0; i < block.foreign.size(); ++i) {
      const SharedBlock::Foreign& f = block.foreign[i];
      if (placed[i] || f.after != name) continue;
      placed[i] = true;
      if (!f.key.empty()) {
        member(f.name, f.key, [&] { out += f.json; });
        continue;
      }
      JsonFault fault = JsonFault::None;
      const Json value = readJsonTree(f.json, &fault);
      if (fault == JsonFault::TooDeep) throw BlockError(f.name + ": nested too deeply");
      if (fault != JsonFault::None) throw BlockError(f.name + ": not valid JSON");
      member(f.name, Json(f.name).dump(), [&] { appendIndented(out, value.dump(1)); });
    }
  };
  placeAfter("");
  block_items::forEachItem(block, [&](const char* name, const auto& item) {
    member(name, std::string("\"") + name + "\"", [&] { appendIndented(out, toJson(item).dump(1)); });
    placeAfter(name);
  });
  // Items whose neighbour is unknown go last, so nothing is lost.
  for (size_t i = 0; i < block.foreign.size(); ++i)
    if (!placed[i]) placeAfter(block.foreign[i].after);
  return out + "\n}\n";
}

}  // namespace varnok
