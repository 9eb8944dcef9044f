#include "platform/block_file.hpp"

#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/cp437.hpp"

namespace varnok {

using Json = nlohmann::ordered_json;

namespace {

const char* const kDrivesKey = "$drives";

// Every item of the block, in the block's order. The one list the reader,
// the writer and the foreign-item placement all walk, so a new item is added
// in one place.
template <class Block, class Visit>
void forEachItem(Block& b, Visit&& visit) {
#define VARNOK_ITEM(name) visit(#name, b.name)
  VARNOK_ITEM(EditMode);
  VARNOK_ITEM(DataPrefix);
  VARNOK_ITEM(ProgramPrefix);
  VARNOK_ITEM(DesignStatus);
  VARNOK_ITEM(CursorBottomLine);
  VARNOK_ITEM(PromptRow);
  VARNOK_ITEM(HintRow);
  VARNOK_ITEM(RelationRecordWords);
  VARNOK_ITEM(InputCharLimit);
  VARNOK_ITEM(CharMapTo);
  VARNOK_ITEM(CharMapFrom);
  VARNOK_ITEM(AccessNames);
  VARNOK_ITEM(IntensityNames);
  VARNOK_ITEM(ColorNames);
  VARNOK_ITEM(DesignIndex);
  VARNOK_ITEM(LookupMax);
  VARNOK_ITEM(BottomRow);
  VARNOK_ITEM(MaxCalcStatements);
  VARNOK_ITEM(QuantityLetters);
  VARNOK_ITEM(FrameChars);
  VARNOK_ITEM(WorkLeft);
  VARNOK_ITEM(WorkWidth);
  VARNOK_ITEM(ScreenWidth);
  VARNOK_ITEM(CalcSlotLimit);
  VARNOK_ITEM(MaxCalcGroups);
  VARNOK_ITEM(CalcOperators);
  VARNOK_ITEM(FrameStyle);
  VARNOK_ITEM(HelpLastCode);
  VARNOK_ITEM(HelpEnabled);
  VARNOK_ITEM(HelpFileName);
  VARNOK_ITEM(HelpRecordLength);
  VARNOK_ITEM(HelpCodeArea);
  VARNOK_ITEM(HideHidden);
  VARNOK_ITEM(DesignFileName);
  VARNOK_ITEM(ControlFileName);
  VARNOK_ITEM(FormScreenName);
  VARNOK_ITEM(FieldCount);
  VARNOK_ITEM(AppFileCount);
  VARNOK_ITEM(DesignExists);
  VARNOK_ITEM(AppCode);
  VARNOK_ITEM(FormPages);
  VARNOK_ITEM(FormTop);
  VARNOK_ITEM(FormLeft);
  VARNOK_ITEM(AppDrive);
  VARNOK_ITEM(AppDirectory);
  VARNOK_ITEM(RelationLineMax);
  VARNOK_ITEM(MaxProcedureReports);
  VARNOK_ITEM(DesignFunction);
  VARNOK_ITEM(KeyLocked);
  VARNOK_ITEM(DialogLeft);
  VARNOK_ITEM(LookupCount);
  VARNOK_ITEM(HelpFound);
  VARNOK_ITEM(RelationFileName);
  VARNOK_ITEM(RelationCount);
  VARNOK_ITEM(ColorBackground);
  VARNOK_ITEM(MenuTexts);
  VARNOK_ITEM(HelpLayout);
  VARNOK_ITEM(HelpIndexInfo);
  VARNOK_ITEM(HelpPageCodes);
  VARNOK_ITEM(HelpPageRecords);
  VARNOK_ITEM(FeatureLevels);
  VARNOK_ITEM(NoteLines);
  VARNOK_ITEM(MenuItems);
  VARNOK_ITEM(FieldLabel);
  VARNOK_ITEM(FieldTable);
  VARNOK_ITEM(FieldFormat);
  VARNOK_ITEM(FieldSpecs);
  VARNOK_ITEM(AppAccessKey);
  VARNOK_ITEM(AppAccessName);
  VARNOK_ITEM(AppFileName);
  VARNOK_ITEM(DesignDescriptors);
  VARNOK_ITEM(FieldSpecCode);
  VARNOK_ITEM(LookupTable);
  VARNOK_ITEM(LookupNames);
  VARNOK_ITEM(LookupCopyFields);
  VARNOK_ITEM(CalcSlots);
  VARNOK_ITEM(CalcSlotCount);
  VARNOK_ITEM(CalcOperands);
  VARNOK_ITEM(CalcConstants);
  VARNOK_ITEM(RelationMatrix);
#undef VARNOK_ITEM
}

const std::set<std::string>& knownNames() {
  static const std::set<std::string> names = [] {
    std::set<std::string> n;
    SharedBlock b;
    forEachItem(b, [&](const char* name, auto&) { n.insert(name); });
    return n;
  }();
  return names;
}

// A table far larger than any block the design menu program can build is a
// broken or hostile file; refusing it keeps the loader from exhausting memory.
constexpr std::uint64_t kMaxTableCells = 1u << 24;

// Nesting deeper than this is no block; stopping early keeps the recursive
// writer's stack small.
constexpr int kMaxDepth = 256;

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw BlockError(where + ": " + what); }

std::string at(const std::string& name, int i) { return name + "(" + std::to_string(i) + ")"; }

// Where a cell of a list or table sits, spelled out only for a message: the
// reader visits every cell of the block, and building "Name(a, b, c)" for
// each one took much of the start-up.
struct CellPlace {
  const std::string& name;
  int index[3];
  int count;  // how many of the indices are given (1 to 3)
};

std::string placeText(const std::string& where) { return where; }
std::string placeText(const CellPlace& p) {
  std::string out = p.name + "(";
  for (int i = 0; i < p.count; ++i) out += (i > 0 ? ", " : "") + std::to_string(p.index[i]);
  return out + ")";
}

// ------------------------------------------------------------- reading

// Throws Json::exception for bad JSON and DepthError for nesting too deep.
struct DepthError {};
Json parseJson(const std::string& text) {
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw DepthError{};
    return true;
  });
}

const char* typeName(const Json& j) { return j.type_name(); }

template <class Place>
void read(const Json& j, int& out, const Place& where) {
  if (!j.is_number_integer()) fail(placeText(where), std::string("expected an integer, found ") + typeName(j));
  bool inRange = j.is_number_unsigned() ? j.get<std::uint64_t>() <= 32767
                                        : (j.get<std::int64_t>() >= -32768 && j.get<std::int64_t>() <= 32767);
  if (!inRange) fail(placeText(where), "integer " + j.dump() + " outside -32768..32767");
  out = static_cast<int>(j.get<std::int64_t>());
}

template <class Place>
void read(const Json& j, Text& out, const Place& where) {
  if (!j.is_string()) fail(placeText(where), std::string("expected a text, found ") + typeName(j));
  std::optional<std::string> bytes = utf8ToCp437(j.get_ref<const std::string&>());
  if (!bytes) fail(placeText(where), "character outside code page 437");
  out = std::move(*bytes);
}

const Json& array(const Json& j, const std::string& where) {
  if (!j.is_array()) fail(where, std::string("expected an array, found ") + typeName(j));
  return j;
}

void checkCells(std::uint64_t cells, const std::string& name) {
  if (cells > kMaxTableCells) fail(name, "table too large (" + std::to_string(cells) + " elements)");
}

template <class T>
void read(const Json& j, List<T>& out, const std::string& name) {
  const Json& a = array(j, name);
  checkCells(a.size(), name);
  out.resize(static_cast<int>(a.size()));
  for (int i = 1; i <= out.size(); ++i) read(a[static_cast<size_t>(i - 1)], out(i), CellPlace{name, {i}, 1});
}

// T(c, k) is T[k-1][c-1]; rows shorter than the widest are padded.
template <class T>
void read(const Json& j, Table<T>& out, const std::string& name) {
  const Json& rows = array(j, name);
  size_t columns = 0;
  for (size_t k = 0; k < rows.size(); ++k)
    columns = std::max(columns, array(rows[k], at(name, static_cast<int>(k + 1))).size());
  checkCells(static_cast<std::uint64_t>(columns) * rows.size(), name);
  out.resize(0, 0);
  out.resize(static_cast<int>(columns), static_cast<int>(rows.size()));
  for (size_t k = 0; k < rows.size(); ++k)
    for (size_t c = 0; c < rows[k].size(); ++c) {
      int ci = static_cast<int>(c + 1), ki = static_cast<int>(k + 1);
      read(rows[k][c], out(ci, ki), CellPlace{name, {ci, ki}, 2});
    }
}

// T(a, b, c) is T[c-1][b-1][a-1].
template <class T>
void read(const Json& j, Table3<T>& out, const std::string& name) {
  const Json& outer = array(j, name);
  size_t nb = 0, na = 0;
  for (size_t c = 0; c < outer.size(); ++c) {
    const Json& middle = array(outer[c], at(name, static_cast<int>(c + 1)));
    nb = std::max(nb, middle.size());
    for (size_t b = 0; b < middle.size(); ++b)
      na = std::max(na, array(middle[b], name + "(" + std::to_string(b + 1) + ", " + std::to_string(c + 1) + ")")
                            .size());
  }
  std::uint64_t plane = static_cast<std::uint64_t>(na) * nb;
  checkCells(plane, name);  // first on its own, so the product below cannot overflow
  checkCells(plane * outer.size(), name);
  out.resize(0, 0, 0);
  out.resize(static_cast<int>(na), static_cast<int>(nb), static_cast<int>(outer.size()));
  for (size_t c = 0; c < outer.size(); ++c)
    for (size_t b = 0; b < outer[c].size(); ++b)
      for (size_t a = 0; a < outer[c][b].size(); ++a) {
        int ai = static_cast<int>(a + 1), bi = static_cast<int>(b + 1), ci = static_cast<int>(c + 1);
        read(outer[c][b][a], out(ai, bi, ci), CellPlace{name, {ai, bi, ci}, 3});
      }
}

// ------------------------------------------------------------- writing

Json toJson(int v) { return v; }
Json toJson(const Text& v) { return cp437ToUtf8(v); }

template <class T>
Json toJson(const List<T>& list) {
  Json a = Json::array();
  for (int i = 1; i <= list.size(); ++i) a.push_back(toJson(list(i)));
  return a;
}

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

// ------------------------------------------------------------- drives

std::map<char, std::string> drivesOf(const std::string& json) {
  Json j;
  try {
    j = parseJson(json);
  } catch (const Json::exception& e) {
    fail(kDrivesKey, e.what());
  } catch (const DepthError&) {
    fail(kDrivesKey, "nested too deeply");
  }
  if (!j.is_object()) fail(kDrivesKey, std::string("expected an object, found ") + typeName(j));
  std::map<char, std::string> drives;
  for (const auto& [key, value] : j.items()) {
    // "D" or "D:" names drive D.
    bool letter = (key.size() == 1 || (key.size() == 2 && key[1] == ':')) &&
                  ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= 'a' && key[0] <= 'z'));
    if (!letter) fail(kDrivesKey, "\"" + key + "\" is not a drive letter");
    if (!value.is_string()) fail(std::string(kDrivesKey) + "." + key, "expected a folder name");
    char d = static_cast<char>(key[0] >= 'a' ? key[0] - 'a' + 'A' : key[0]);
    drives[d] = value.get<std::string>();
  }
  return drives;
}

}  // namespace

SharedBlock parseBlock(const std::string& jsonText) {
  Json j;
  try {
    j = parseJson(jsonText);
  } catch (const Json::exception& e) {
    throw BlockError(std::string("block file is not valid JSON: ") + e.what());
  } catch (const DepthError&) {
    throw BlockError("block file is nested more than " + std::to_string(kMaxDepth) + " levels deep");
  }
  if (!j.is_object()) throw BlockError(std::string("block file must hold a JSON object, found ") + typeName(j));

  SharedBlock b;
  forEachItem(b, [&](const char* name, auto& item) {
    auto it = j.find(name);
    if (it != j.end()) read(*it, item, name);
  });

  const auto& known = knownNames();
  std::string after;
  for (const auto& [key, value] : j.items()) {
    if (known.count(key)) {
      after = key;
      continue;
    }
    b.foreign.push_back({key, value.dump(), after});
    if (key == kDrivesKey) drivesOf(b.foreign.back().json);  // refuse a bad setting at load
  }
  b.padToMinimumSizes();
  return b;
}

std::string formatBlock(const SharedBlock& block) {
  Json out = Json::object();
  std::vector<bool> placed(block.foreign.size(), false);
  auto placeAfter = [&](const std::string& name) {
    for (size_t i = 0; i < block.foreign.size(); ++i) {
      const SharedBlock::Foreign& f = block.foreign[i];
      if (placed[i] || f.after != name) continue;
      placed[i] = true;
      if (out.contains(f.name) || knownNames().count(f.name))
        throw BlockError(f.name + ": foreign item given twice or named like a known item");
      try {
        out[f.name] = parseJson(f.json);
      } catch (const Json::exception& e) {
        throw BlockError(f.name + ": " + e.what());
      } catch (const DepthError&) {
        throw BlockError(f.name + ": nested too deeply");
      }
    }
  };
  placeAfter("");
  forEachItem(block, [&](const char* name, const auto& item) {
    out[name] = toJson(item);
    placeAfter(name);
  });
  // Items whose neighbour is unknown go last, so nothing is lost.
  for (size_t i = 0; i < block.foreign.size(); ++i)
    if (!placed[i]) placeAfter(block.foreign[i].after);
  return out.dump(1) + "\n";
}

std::map<char, std::string> blockDrives(const SharedBlock& block) {
  for (const SharedBlock::Foreign& f : block.foreign)
    if (f.name == kDrivesKey) return drivesOf(f.json);
  return {};
}

}  // namespace varnok
