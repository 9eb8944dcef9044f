// Reading the block file. The JSON text is read as a stream of events that
// go straight into the block's items: a block of 2,000 fields holds some
// 20,000 values, and building a JSON tree of them first, only to copy it
// cell by cell and drop it, was most of the program's start-up and a good
// part of its peak memory. The events come from JsonEvents, a reader made
// for this one text: several times faster on it than the tree library's own
// lexer, and twice as fast as the general streaming readers. Foreign
// items are kept as the text they stood as, name and value, escapes and
// layout included; nothing of them is decoded but the name.
//
// Numbers reach us as their text, an integer of up to 18 digits with the
// value the reader found as it read it; any other is converted here with
// from_chars: no item of the block holds a fraction, so a number is only
// ever needed as an integer, and no conversion to double (which some long
// or large-exponent numbers have been known to upset) is ever made.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/block_file.hpp"
#include "platform/block_items.hpp"
#include "platform/cp437.hpp"
#include "platform/json_events.hpp"

namespace varnok {

namespace {

using block_items::kMaxDepth;
using block_items::kMaxTableCells;

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw BlockError(where + ": " + what); }

// One value that is not an array or an object, as the parser gives it.
struct Scalar {
  enum Kind { Integer, LongInteger, Float, String, Boolean, Null } kind;
  std::int64_t integer = 0;
  std::string_view text = {};  // the parser's string, or the digits of a long integer
};

const char* typeName(Scalar::Kind k) {
  switch (k) {
    case Scalar::Integer:
    case Scalar::LongInteger:
    case Scalar::Float:
      return "number";
    case Scalar::String:
      return "string";
    case Scalar::Boolean:
      return "boolean";
    case Scalar::Null:
      return "null";
  }
  return "value";
}

// Where a value sits: the item's name and the 1-based places of the arrays
// around it, outermost first. Spelled out ("Name(c, k)", innermost first as
// the block's tables are indexed) only for a message.
struct Place {
  std::string_view name;
  const std::array<int, 3>& path;
  int depth;
};

std::string placeText(const Place& p) {
  std::string out(p.name);
  if (p.depth == 0) return out;
  out += "(";
  for (int i = p.depth - 1; i >= 0; --i) out += std::to_string(p.path[static_cast<size_t>(i)]) + (i > 0 ? ", " : "");
  return out + ")";
}

void take(const Scalar& v, int& out, const Place& where) {
  if (v.kind == Scalar::Integer) {
    if (v.integer < -32768 || v.integer > 32767)
      fail(placeText(where), "integer " + std::to_string(v.integer) + " outside -32768..32767");
    out = static_cast<int>(v.integer);
  } else if (v.kind == Scalar::LongInteger) {
    constexpr size_t kShown = 24;
    const std::string digits =
        v.text.size() > kShown ? std::string(v.text.substr(0, kShown)) + "..." : std::string(v.text);
    fail(placeText(where), "integer " + digits + " outside -32768..32767");
  } else {
    fail(placeText(where), std::string("expected an integer, found ") + typeName(v.kind));
  }
}

void take(const Scalar& v, Text& out, const Place& where) {
  if (v.kind != Scalar::String) fail(placeText(where), std::string("expected a text, found ") + typeName(v.kind));
  std::optional<std::string> bytes = utf8ToCp437(v.text);
  if (!bytes) fail(placeText(where), "character outside code page 437");
  out = std::move(*bytes);
}

const char* expectedCell(const int*) { return "expected an integer"; }
const char* expectedCell(const Text*) { return "expected a text"; }

template <class T>
constexpr int kRank = 0;
template <class T>
constexpr int kRank<List<T>> = 1;
template <class T>
constexpr int kRank<Table<T>> = 2;
template <class T>
constexpr int kRank<Table3<T>> = 3;

template <class T>
struct CellOf {
  using Type = T;
};
template <class T>
struct CellOf<List<T>> {
  using Type = T;
};
template <class T>
struct CellOf<Table<T>> {
  using Type = T;
};
template <class T>
struct CellOf<Table3<T>> {
  using Type = T;
};

void checkCells(std::uint64_t cells, std::string_view name) {
  if (cells > kMaxTableCells) fail(std::string(name), "table too large (" + std::to_string(cells) + " elements)");
}

// The list or table being read: its cells in the order of the text, and the
// length of each array below the outermost, level by level. Its sizes are
// known only at its end (the longest array at each level: shorter rows are
// padded).
template <class T>
struct Cells {
  std::vector<T> values;
  std::array<std::vector<int>, 3> lengths;  // lengths[d]: the arrays at level d, d >= 1
  std::array<int, 3> longest{};
  void clear() {
    values.clear();
    for (std::vector<int>& l : lengths) l.clear();
    longest = {0, 0, 0};
  }
};

// The values read, moved into storage of their own size; the reading buffer
// stays for the next item.
template <class T>
std::vector<T> taken(std::vector<T>& values) {
  return std::vector<T>(std::make_move_iterator(values.begin()), std::make_move_iterator(values.end()));
}

// A list's cells are its values in order.
template <class T>
void store(List<T>& out, Cells<T>& cells, std::string_view name) {
  checkCells(static_cast<std::uint64_t>(cells.longest[0]), name);
  out.raw() = taken(cells.values);
}

// Every array below the outermost as long as the longest at its level: the
// values are then the table's cells in the order of its storage.
template <class T>
bool rectangular(const Cells<T>& cells) {
  for (size_t d = 1; d < cells.lengths.size(); ++d)
    for (int length : cells.lengths[d])
      if (length != cells.longest[d]) return false;
  return true;
}

// T(c, k) is T[k-1][c-1].
template <class T>
void store(Table<T>& out, Cells<T>& cells, std::string_view name) {
  const std::array<int, 3>& n = cells.longest;
  checkCells(static_cast<std::uint64_t>(n[1]) * static_cast<std::uint64_t>(n[0]), name);
  if (rectangular(cells)) return out.adopt(n[1], n[0], taken(cells.values));
  out.resize(0, 0);
  out.resize(n[1], n[0]);
  size_t next = 0;
  for (size_t k = 0; k < cells.lengths[1].size(); ++k)
    for (int c = 1; c <= cells.lengths[1][k]; ++c) out(c, static_cast<int>(k + 1)) = std::move(cells.values[next++]);
}

// T(a, b, c) is T[c-1][b-1][a-1].
template <class T>
void store(Table3<T>& out, Cells<T>& cells, std::string_view name) {
  const std::array<int, 3>& n = cells.longest;
  const std::uint64_t plane = static_cast<std::uint64_t>(n[2]) * static_cast<std::uint64_t>(n[1]);
  checkCells(plane, name);  // first on its own, so the product below cannot overflow
  checkCells(plane * static_cast<std::uint64_t>(n[0]), name);
  if (rectangular(cells)) return out.adopt(n[2], n[1], n[0], taken(cells.values));
  out.resize(0, 0, 0);
  out.resize(n[2], n[1], n[0]);
  size_t next = 0, inner = 0;
  for (size_t c = 0; c < cells.lengths[1].size(); ++c)
    for (int b = 1; b <= cells.lengths[1][c]; ++b) {
      const int length = cells.lengths[2][inner++];
      for (int a = 1; a <= length; ++a) out(a, b, static_cast<int>(c + 1)) = std::move(cells.values[next++]);
    }
}

// "line L, column C" of a byte offset, both from 1, the column counted in
// characters.
std::string textPlace(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  int line = 1, column = 1;
  for (size_t i = 0; i < offset; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// A number's text as the block's integers need it: an integer that fits 64
// bits, the digits of a longer one, or anything else (a fraction, an
// exponent), which no item takes.
Scalar numberOf(std::string_view text) {
  Scalar v{Scalar::Integer, 0, {}};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, v.integer);
  if (error == std::errc() && stop == end) return v;
  const bool integral = text.find_first_of(".eE") == std::string_view::npos;
  v.kind = integral ? Scalar::LongInteger : Scalar::Float;
  v.text = text;
  return v;
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

using ItemRef =
    std::variant<int*, Text*, List<int>*, List<Text>*, Table<int>*, Table<Text>*, Table3<int>*, Table3<Text>*>;

// Where one member of an object ends, in a text that has proved to be JSON
// up to that member's end; `p` is at the opening quote of its name.
const char* skipString(const char* p) {
  for (++p; *p != '"'; ++p)
    if (*p == '\\') ++p;
  return p + 1;
}
const char* skipSpace(const char* p) {
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
  return p;
}
const char* skipValue(const char* p) {
  if (*p == '"') return skipString(p);
  if (*p != '[' && *p != '{') {  // a number, true, false or null
    while (*p && !std::strchr(",]} \t\n\r", *p)) ++p;
    return p;
  }
  int open = 0;
  do {
    if (*p == '"') {
      p = skipString(p);
      continue;
    }
    if (*p == '[' || *p == '{') ++open;
    if (*p == ']' || *p == '}') --open;
    ++p;
  } while (open > 0);
  return p;
}

// The name (in its quotes) and the value of the member whose name begins at
// `key`, as the text spells them.
struct MemberText {
  std::string key, value;
};
MemberText memberAt(const char* key) {
  const char* keyEnd = skipString(key);
  const char* value = skipSpace(skipSpace(keyEnd) + 1);  // past the colon
  return {std::string(key, keyEnd), std::string(value, skipValue(value))};
}

// The parser's listener: the top-level object's keys choose an item, the
// events under a key fill it. It gives the results a tree of the whole file
// would: a name given twice takes its last value, and a refused value is
// reported only once the whole text has proved to be JSON, the first item in
// the block's order first.
class BlockReader {
 public:
  // `events` reads `text`, and is asked where a foreign item's name begins.
  BlockReader(SharedBlock& b, const char* text, const JsonEvents& events) : text_(text), events_(events) {
    block_items::forEachItem(b, [&](const char* name, auto& item) { items_.push_back({name, ItemRef(&item)}); });
    seen_.assign(items_.size(), false);
  }

  bool null() { return scalar({Scalar::Null}); }
  bool boolean(bool) { return scalar({Scalar::Boolean}); }
  // Most of a block's values are the integers of its tables, which come
  // here by the run: as cells of the current item when they are that, or
  // else one by one the general way.
  bool integers(std::span<const std::int64_t> run) {
    const bool inRange = std::all_of(run.begin(), run.end(), [](std::int64_t v) { return v >= -32768 && v <= 32767; });
    if (inRange && level_ > 0 && cellNext(ints_) && ints_.values.size() + run.size() <= kMaxTableCells) {
      path_[static_cast<size_t>(level_ - 1)] += static_cast<int>(run.size());
      ints_.values.insert(ints_.values.end(), run.begin(), run.end());  // each in range, so exact as an int
      return true;
    }
    for (const std::int64_t v : run) {
      if (cellNext(ints_) && v >= -32768 && v <= 32767) {
        plainCell(ints_, static_cast<int>(v));
      } else {
        scalar(Scalar{Scalar::Integer, v});
      }
    }
    return true;
  }
  bool number(std::string_view text) { return otherNumber(text); }
  // Kept out of the line of the integer cells, which are most of a block.
  [[gnu::noinline]] bool otherNumber(std::string_view text) {
    if (inForeign_ || rootRefused_) return scalar({Scalar::Float});  // a foreign number is kept as its text
    return scalar(numberOf(text));
  }
  bool string(std::string_view v) {
    // A text of ASCII alone is its own code page 437 bytes, and holds no
    // surrogate.
    if (cellNext(texts_) && isAscii(v)) return plainCell(texts_, v);
    if (holdsLoneSurrogate(v)) return refuseSurrogate();
    Scalar s{Scalar::String};
    s.text = v;
    return scalar(s);
  }

  bool startObject() {
    deeper();
    if (depth_ == 1 || rootRefused_) return true;  // the block itself
    if (inForeign_) {
      ++foreignOpen_;
      return true;
    }
    ++open_;
    guarded([&] {
      enterValue();
      notACell("object");
    });
    return true;
  }
  bool key(std::string_view name) {
    if (holdsLoneSurrogate(name)) {
      if (depth_ == 1) topKey_.clear();  // the name itself cannot be shown
      return refuseSurrogate();
    }
    if (rootRefused_) return true;
    if (depth_ == 1) return chooseItem(name);
    return true;  // a key inside a foreign or a refused value
  }
  bool endObject() {
    --depth_;
    if (depth_ == 0) intItem_ = textItem_ = false;
    if (depth_ == 0 || rootRefused_) return true;
    if (inForeign_) return foreignCloses();
    --open_;
    if (open_ == 0) endOfValue();
    return true;
  }

  bool startArray() {
    deeper();
    if (rootRefused_) return true;
    if (depth_ == 1) return refuseRoot("array");
    if (inForeign_) {
      ++foreignOpen_;
      return true;
    }
    ++open_;
    guarded([&] {
      enterValue();
      if (level_ == rank_) notACell("array");
      path_[static_cast<size_t>(level_)] = 0;
      ++level_;
    });
    return true;
  }
  bool endArray() {
    --depth_;
    if (rootRefused_) return true;
    if (inForeign_) return foreignCloses();
    if (!failed_) intItem_ ? arrayEnds(ints_) : arrayEnds(texts_);
    --open_;
    if (open_ == 0) endOfValue();
    return true;
  }

  // The refusal that stopped the parser, if it was ours.
  const std::string& stopped() const { return stopped_; }
  // The item being read, for a message ("block file" between items).
  std::string where() const { return topKey_.empty() ? "block file" : topKey_; }

  // Throws the refusal of a text that is JSON but no block.
  void refuseWhatWasFound() const {
    if (rootRefused_) throw BlockError(std::string("block file must hold a JSON object, found ") + rootFound_);
    if (!errors_.empty()) throw BlockError(errors_.begin()->second);
  }

  // By item in the block's order: the text gave it.
  const std::vector<bool>& given() const { return seen_; }

  // Foreign items in the order of their first appearance, each after the
  // known item that came before it.
  std::vector<SharedBlock::Foreign> foreign;

 private:
  struct Item {
    std::string_view name;  // the block's own spelling, which lives as long as the program
    ItemRef ref;
  };

  void deeper() {
    if (++depth_ > kMaxDepth)
      throw BlockError("block file is nested more than " + std::to_string(kMaxDepth) + " levels deep");
  }

  bool refuseRoot(const char* found) {
    rootRefused_ = true;
    rootFound_ = found;
    return true;
  }

  // A lone surrogate escape stands for no character: the text cannot be
  // kept as it was given (nor written as JSON), so it is refused, naming
  // the item it stood in.
  bool refuseSurrogate() {
    stopped_ = where() + ": a text holds a lone surrogate escape (" + textPlace(text_, events_.tokenStart()) + ")";
    return false;
  }

  bool chooseItem(std::string_view name) {
    topKey_ = std::string(name);
    if (const std::optional<size_t> known = itemNamed(name)) {
      currentIndex_ = *known;
      rank_ = std::visit([](auto* item) { return kRank<std::remove_pointer_t<decltype(item)>>; }, current().ref);
      const bool ints = std::visit(
          [](auto* item) { return std::is_same_v<typename CellOf<std::remove_pointer_t<decltype(item)>>::Type, int>; },
          current().ref);
      intItem_ = ints;
      textItem_ = !ints;
      level_ = 0;
      open_ = 0;
      failed_ = false;
      ints_.clear();
      texts_.clear();
      if (!seen_[currentIndex_]) after_ = name;
      seen_[currentIndex_] = true;
      return true;
    }
    intItem_ = false;
    textItem_ = false;
    foreignName_ = name;
    foreignKey_ = text_ + events_.tokenStart();
    inForeign_ = true;
    foreignOpen_ = 0;
    return true;
  }

  // A block's items come in the block's order, as a rule, some of them
  // left out: they are looked for from the one after the item found last
  // on, which finds each at once or after the few left out, and a foreign
  // name after one look at each item (their names compared by length
  // first). No index is built, nor kept for the program's life.
  std::optional<size_t> itemNamed(std::string_view name) {
    for (size_t k = 0; k < items_.size(); ++k) {
      const size_t i = (nextGuess_ + k) % items_.size();
      if (items_[i].name == name) {
        nextGuess_ = i + 1;
        return i;
      }
    }
    return std::nullopt;
  }

  // The next value may be a cell of the current item read the plain way (an
  // integer in range, a text of ASCII alone): the item's cells are of that
  // kind, the value is at the innermost level, there is room in the table,
  // nothing is refused, nothing foreign. Any other value takes the general
  // path, which finds its fault.
  bool cellNext(const Cells<int>&) const { return intItem_ && plainCellNext(ints_); }
  bool cellNext(const Cells<Text>&) const { return textItem_ && plainCellNext(texts_); }
  template <class T>
  bool plainCellNext(const Cells<T>& cells) const {
    return !failed_ && level_ == rank_ && cells.values.size() < kMaxTableCells;
  }

  // cellNext(cells) holds: what scalar() does for such a value, step by step.
  template <class T, class V>
  bool plainCell(Cells<T>& cells, const V& v) {
    if (level_ == 0) {
      *std::get<T*>(current().ref) = v;
    } else {
      ++path_[static_cast<size_t>(level_ - 1)];
      cells.values.emplace_back(v);
    }
    if (open_ == 0) endOfValue();
    return true;
  }

  // Runs one step of reading the current item; a refusal is kept for the
  // item and the rest of its value passes unread.
  template <class Step>
  void guarded(Step&& step) {
    if (failed_) return;
    try {
      step();
    } catch (const BlockError& e) {
      failed_ = true;
      errors_[currentIndex_] = e.what();
    }
  }

  // The current item's value is complete: a value read whole replaces any
  // earlier one of the same name, and with it that one's refusal.
  void endOfValue() {
    guarded([&] { finishItem(); });
    if (!failed_) errors_.erase(currentIndex_);
    topKey_.clear();  // what follows is the next item's
  }

  // An array of the current item ends: its length is noted in the cells of
  // the item's kind.
  template <class T>
  void arrayEnds(Cells<T>& cells) {
    --level_;
    const int length = path_[static_cast<size_t>(level_)];
    int& longest = cells.longest[static_cast<size_t>(level_)];
    longest = std::max(longest, length);
    if (level_ > 0) cells.lengths[static_cast<size_t>(level_)].push_back(length);
  }

  // A value begins at the current level: it is the next element of the
  // array around it.
  void enterValue() {
    if (level_ > 0) ++path_[static_cast<size_t>(level_ - 1)];
  }
  const Item& current() const { return items_[currentIndex_]; }
  Place here() const { return Place{current().name, path_, level_}; }

  bool scalar(const Scalar& v) {
    if (rootRefused_) return true;
    if (depth_ == 0) return refuseRoot(typeName(v.kind));
    if (inForeign_) return foreignOpen_ == 0 ? ended() : true;
    guarded([&] {
      enterValue();
      if (level_ < rank_) fail(placeText(here()), std::string("expected an array, found ") + typeName(v.kind));
      std::visit([&](auto* item) { cell(*item, v); }, current().ref);
    });
    if (open_ == 0) endOfValue();
    return true;
  }

  template <class Target>
  void cell(Target& item, const Scalar& v) {
    using T = typename CellOf<Target>::Type;
    if constexpr (kRank<Target> == 0) {
      take(v, item, here());
    } else {
      Cells<T>& cells = cellsOf(static_cast<T*>(nullptr));
      if (cells.values.size() >= kMaxTableCells) checkCells(cells.values.size() + 1, current().name);
      cells.values.emplace_back();
      take(v, cells.values.back(), here());
    }
  }
  Cells<int>& cellsOf(int*) { return ints_; }
  Cells<Text>& cellsOf(Text*) { return texts_; }

  // An object, or an array where a cell was expected, entered as a value.
  [[noreturn]] void notACell(const char* found) {
    const char* expected = std::visit(
        [&](auto* item) {
          using Target = std::remove_pointer_t<decltype(item)>;
          return level_ < rank_ ? "expected an array"
                                : expectedCell(static_cast<typename CellOf<Target>::Type*>(nullptr));
        },
        current().ref);
    fail(placeText(here()), std::string(expected) + ", found " + found);
  }

  void finishItem() {
    std::visit(
        [&](auto* item) {
          using Target = std::remove_pointer_t<decltype(item)>;
          using T = typename CellOf<Target>::Type;
          if constexpr (kRank < Target >> 0) store(*item, cellsOf(static_cast<T*>(nullptr)), current().name);
        },
        current().ref);
  }

  bool foreignCloses() { return --foreignOpen_ == 0 ? ended() : true; }

  // A foreign value is whole: it is kept as the text it stood as (replacing
  // an earlier value under the same name, in place).
  bool ended() {
    inForeign_ = false;
    topKey_.clear();
    MemberText member = memberAt(foreignKey_);
    for (SharedBlock::Foreign& f : foreign)
      if (f.name == foreignName_) {
        f.json = std::move(member.value);
        return true;
      }
    foreign.push_back({foreignName_, std::move(member.value), after_, std::move(member.key)});
    return true;
  }

  std::vector<Item> items_;
  std::vector<bool> seen_;  // by item: given before (a name given twice keeps its first place)
  std::string after_;
  std::map<size_t, std::string> errors_;  // item index -> its refusal
  bool rootRefused_ = false;              // the text holds no object
  const char* rootFound_ = "";

  int depth_ = 0;  // JSON nesting, the block's own object being 1
  size_t currentIndex_ = 0;
  size_t nextGuess_ = 0;  // the item likely to come next
  int rank_ = 0;
  bool intItem_ = false;       // the current item is a known one of integer cells
  bool textItem_ = false;      // the current item is a known one of text cells
  int open_ = 0;               // arrays and objects open inside the current item's value
  bool failed_ = false;        // the current value was refused
  int level_ = 0;              // arrays open inside the current item, while it reads
  std::array<int, 3> path_{};  // the place of the current value in each open array
  Cells<int> ints_;
  Cells<Text> texts_;

  const char* text_;
  const JsonEvents& events_;     // only asked where it is
  std::string topKey_;           // the name of the item being read, as decoded
  std::string stopped_;          // why this reader stopped the parser
  bool inForeign_ = false;       // the current value is a foreign item's
  int foreignOpen_ = 0;          // arrays and objects open inside it
  const char* foreignKey_ = "";  // where its name begins
  std::string foreignName_;
};

// What the reader found wrong, in our words.
const char* syntaxError(JsonEvents::Fault fault) {
  using Fault = JsonEvents::Fault;
  switch (fault) {
    case Fault::NoValue:
      return "no value";
    case Fault::TextAfterValue:
      return "more text after the value";
    case Fault::NotAValue:
      return "not a value";
    case Fault::NameExpected:
      return "a name in quotes expected";
    case Fault::ColonExpected:
      return "a colon expected after a name";
    case Fault::CommaOrBrace:
      return "a comma or '}' expected";
    case Fault::CommaOrBracket:
      return "a comma or ']' expected";
    case Fault::HexExpected:
      return "four hex digits expected after \\u";
    case Fault::UnknownEscape:
      return "an unknown escape in a text";
    case Fault::Unclosed:
      return "a text without its closing quote";
    case Fault::NotUtf8:
      return "bytes that are not UTF-8";
    case Fault::NumberTooLarge:
      return "a number too large";
    case Fault::FractionExpected:
      return "digits expected after the decimal point";
    case Fault::ExponentExpected:
      return "digits expected in the exponent";
    case Fault::None:
    case Fault::Stopped:
    case Fault::LoneSurrogate:
      break;
  }
  return "a syntax error";
}

// The one way the block file's JSON is read, for the block and for its
// settings alike: strict JSON, UTF-8 checked, numbers as text, read where
// it lies. A refusal of the handler's own (its stopped()) is thrown as it is;
// anything else the reader finds names `what`, the line and the column.
template <class Handler>
void parseJson(const char* text, JsonEvents& events, Handler& handler, std::string_view what) {
  JsonEvents::Outcome done;
  try {
    done = events.read(handler);
  } catch (const std::bad_alloc&) {
    throw BlockError(std::string(what) + ": too large to read");
  }
  if (done.fault == JsonEvents::Fault::None) return;
  if (done.fault == JsonEvents::Fault::Stopped && !handler.stopped().empty()) throw BlockError(handler.stopped());
  const std::string place = textPlace(text, done.offset);
  if (done.fault == JsonEvents::Fault::LoneSurrogate)
    throw BlockError(handler.where() + ": a text holds a lone surrogate escape (" + place + ")");
  throw BlockError(std::string(what) + " is not valid JSON: " + syntaxError(done.fault) + " (" + place + ")");
}

const char* const kDrivesKey = "$drives";

// The "$drives" setting: an object whose names are drive letters ("D" or
// "D:") and whose values are folders relative to the block file's folder.
// A folder that leads out of that folder (an absolute path, ".." above it)
// is refused: the designers write their files there.
class DrivesReader {
 public:
  std::map<char, std::string> drives;

  bool startObject() { return ++depth_ == 1 || refuse(valueName(), "expected a folder name"); }
  bool endObject() { return --depth_ >= 0; }
  bool key(std::string_view name) {
    key_.assign(name);
    // "D" or "D:" names drive D.
    const bool letter = (key_.size() == 1 || (key_.size() == 2 && key_[1] == ':')) &&
                        ((key_[0] >= 'A' && key_[0] <= 'Z') || (key_[0] >= 'a' && key_[0] <= 'z'));
    if (!letter) return refuse(kDrivesKey, "\"" + printable(key_) + "\" is not a drive letter");
    return true;
  }
  bool string(std::string_view text) {
    if (depth_ == 0) return otherValue();
    const std::string folder(text);
    if (!insideTheBlocksFolder(folder))
      return refuse(valueName(), "\"" + printable(folder) + "\" is not a folder inside the block file's folder");
    drives[static_cast<char>(key_[0] >= 'a' ? key_[0] - 'a' + 'A' : key_[0])] = folder;
    return true;
  }
  bool number(std::string_view) { return otherValue(); }
  bool boolean(bool) { return otherValue(); }
  bool null() { return otherValue(); }
  bool startArray() { return otherValue(); }
  bool endArray() { return otherValue(); }
  bool otherValue() {
    return depth_ == 0 ? refuse(kDrivesKey, "expected an object") : refuse(valueName(), "expected a folder name");
  }

  const std::string& stopped() const { return stopped_; }
  std::string where() const { return depth_ == 0 ? std::string(kDrivesKey) : valueName(); }

 private:
  std::string valueName() const { return std::string(kDrivesKey) + "." + printable(key_); }

  static bool insideTheBlocksFolder(const std::string& folder) {
    if (folder.find('\0') != std::string::npos || holdsLoneSurrogate(folder)) return false;
    const std::filesystem::path normal = std::filesystem::path(folder).lexically_normal();
    return !normal.has_root_path() && (normal.empty() || *normal.begin() != "..");
  }

  // A name or folder as a message shows it: control characters as blanks.
  static std::string printable(std::string text) {
    for (char& c : text)
      if (static_cast<unsigned char>(c) < 32) c = ' ';
    return text;
  }

  bool refuse(const std::string& where, const std::string& what) {
    stopped_ = where + ": " + what;
    return false;
  }

  int depth_ = 0;
  std::string key_;
  std::string stopped_;
};

}  // namespace

std::map<char, std::string> blockDrives(const SharedBlock& block) {
  for (const SharedBlock::Foreign& f : block.foreign) {
    if (f.name != kDrivesKey) continue;
    JsonEvents events(f.json.c_str(), f.json.size());
    DrivesReader reader;
    parseJson(f.json.c_str(), events, reader, kDrivesKey);
    return std::move(reader.drives);
  }
  return {};
}

ReadBlock readBlockText(const std::string& jsonText) {
  ReadBlock read;
  SharedBlock& b = read.block;
  const char* const text = jsonText.c_str();  // a NUL ends the text, as it always has
  JsonEvents events(text, jsonText.size());
  BlockReader reader(b, text, events);
  parseJson(text, events, reader, "block file");
  reader.refuseWhatWasFound();
  b.foreign = std::move(reader.foreign);
  blockDrives(b);  // refuse a bad setting at load
  b.padToMinimumSizes();
  read.given = reader.given();
  return read;
}

SharedBlock parseBlock(const std::string& jsonText) { return std::move(readBlockText(jsonText).block); }

}  // namespace varnok
