#include "soak/random_keys.hpp"

#include <iterator>
#include <random>
#include <string>

namespace varnok::soak {

namespace {

// Answers, menu letters, picture codes, specification statements, output
// options, view and file names as a designer would type them.
const char* const kWords[] = {
    "Y",
    "N",
    "A",
    "D",
    "C",
    "E",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "999",
    "XXXXX",
    "AAAA",
    "LLLL",
    "NN/NN/NN",
    "$$$$.$$",
    "BBBB",
    "QQ",
    "COMPUTE #2+#3",
    "COMPUTE #2*(#3-1)",
    "COMPUTE #2+-5",
    "COMPUTE (-#2)+#3",
    "COMPUTE-DATE #2+30",
    "TALLY #5",
    "ASSIGN 'X' ON-ADD",
    "ASSIGN '12/31/90' ON-UPDATE ELSE SKIP",
    "LOOKUP CUSTNO IN FILE CUSTOMER COPY NAME",
    "1,2,3",
    "A/B/C",
    "100-500",
    "_",
    "D",
    "P",
    "W",
    "P2;F",
    "D;F",
    "W3",
    "ORDERS",
    "CUSTOMER",
    "STOCK",
    "OPENORD",
    "BIGORD",
    "HEADER",
    "COLUMN",
    "TOTAL",
    "H",
    "T",
};

}  // namespace

std::vector<Key> randomKeys(std::uint32_t seed, int maxKeys) {
  std::mt19937 random(seed);
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  std::vector<Key> keys;
  const int count = 1 + below(maxKeys);
  while (static_cast<int>(keys.size()) < count) {
    const int kind = below(100);
    if (kind < 3) {  // the ways out, rare enough that a run gets somewhere first
      static const int kWaysOut[] = {scan::F2, scan::End, scan::F3};
      keys.push_back(extendedKey(kWaysOut[below(std::size(kWaysOut))]));
    } else if (kind < 30) {  // the keys the dialogs act on
      static const int kCommon[] = {scan::F1,   scan::F4,   scan::Left,  scan::Right, scan::Del,  scan::Ins,
                                    scan::PgUp, scan::PgDn, scan::AltF4, scan::Up,    scan::Down, scan::Home};
      keys.push_back(extendedKey(kCommon[below(std::size(kCommon))]));
    } else if (kind < 45) {
      keys.push_back(plainKey(below(3) == 0 ? 8 : 13));  // Backspace, Enter
    } else if (kind < 50) {                              // any extended key at all
      keys.push_back(extendedKey(below(256)));
    } else if (kind < 53) {  // control characters and the upper half of code page 437
      keys.push_back(plainKey(below(2) == 0 ? below(32) : 128 + below(128)));
    } else if (kind < 75) {
      keys.push_back(plainKey(32 + below(95)));
    } else {
      for (const char* p = kWords[below(std::size(kWords))]; *p; ++p)
        keys.push_back(plainKey(static_cast<unsigned char>(*p)));
    }
  }
  keys.resize(static_cast<std::size_t>(count));
  return keys;
}

}  // namespace varnok::soak
