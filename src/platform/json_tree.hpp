// A JSON text the programs made themselves (the design menu's own item of
// the block), read by the block's own reader into the JSON library's tree:
// every JSON text the programs take in goes through one reader, and the
// library only holds and writes what they build. The tree is what the
// library's own parser would make of the text: numbers as it converts
// them, a repeated name's last value in its first place.
#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace varnok {

enum class JsonFault {
  None,
  NotJson,  // no JSON text, or one holding a lone surrogate or a number too large
  TooDeep,  // nested deeper than a block may be
};

// The tree of `text`; null when it is no JSON text, and then `fault`, when
// given, says why.
nlohmann::ordered_json readJsonTree(std::string_view text, JsonFault* fault = nullptr);

}  // namespace varnok
