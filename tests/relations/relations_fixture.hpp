// What the relations tests share: a block with six application files, grids
// written compactly, and a headless run of the designer that logs every
// message it waits on.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/varnok.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/keys.hpp"
#include "platform/shared_block.hpp"
#include "relations/relation_file.hpp"
#include "relations/relation_grid.hpp"
#include "relations/relations_designer.hpp"
#include "support/designer_harness.hpp"
#include "support/standard_block.hpp"

namespace varnok::testing {

inline const char* const kRelationFile = "C:SALES\\ORDERS.CTR";

// Six files; file f's name, access name and key are given per file.
inline SharedBlock relationsBlock(int files = 6) {
  static const char* const kNames[][3] = {
      {"C:CUSTOMER", "C:CUSTNO", "CUSTOMER NO"}, {"C:ORDERS", "C:ORDERNO", "ORDER NO"},
      {"C:ITEMS", "C:ITEMORD", "ORDER NO"},      {"C:STOCK", "C:STOCKNO", "ITEM NO"},
      {"C:SUPPLIER", "C:SUPPNO", "SUPPLIER"},    {"C:INVOICE", "C:INVORD", "ORDER NO"}};
  SharedBlock b = standardBlock();
  b.DesignFunction = 6;
  b.AppFileCount = files;
  b.padToMinimumSizes();
  for (int f = 1; f <= files; ++f) {
    const auto& n = kNames[(f - 1) % 6];
    b.AppFileName(f) = f <= 6 ? n[0] : "C:FILE" + std::to_string(f);
    b.AppAccessName(f) = f <= 6 ? n[1] : "C:KEY" + std::to_string(f);
    b.AppAccessKey(f) = n[2];
  }
  return b;
}

// One relation line: its source files (right-aligned into cells ending in
// 8), its target, TYPE and DUP.
struct GridLine {
  std::vector<int> sources;
  int target = 0;
  int type = 0;
  int dup = 0;
};

inline void setGrid(SharedBlock& b, std::initializer_list<GridLine> lines) {
  b.RelationMatrix.fill(0);
  int k = 0;
  for (const GridLine& l : lines) {
    ++k;
    int cell = kLastSourceCell + 1 - static_cast<int>(l.sources.size());
    for (int f : l.sources) b.RelationMatrix(cell++, k) = f;
    b.RelationMatrix(kTargetCell, k) = l.target;
    b.RelationMatrix(kTypeCell, k) = l.type;
    b.RelationMatrix(kDupCell, k) = l.dup;
  }
}

// Line k's cells 1..11 as text, "0 0 0 0 0 0 0 1 2 2 0".
inline std::string lineCells(const SharedBlock& b, int k) {
  std::string out;
  for (int j = 1; j <= kRelationCells; ++j) out += (j > 1 ? " " : "") + std::to_string(b.RelationMatrix(j, k));
  return out;
}

// Records every message the program waits on with the press-any-key prompt
// (the message rows, joined by "|", trailing blanks dropped): the screen as
// it is shown while the cursor waits in the message area.
class MessageLog : public Display {
 public:
  void show(const Screen& s) override {
    if (s.cursor().row < 22) return;
    std::string rows;
    bool prompt = false;
    for (int r = 22; r <= 24; ++r) {
      std::string row = trimRight(s.rowBytes(r).substr(1, 78));
      prompt = prompt || row.find("PRESS ANY KEY TO PROCEED") != std::string::npos;
      if (!row.empty()) rows += (rows.empty() ? "" : "|") + row;
    }
    if (prompt) messages.push_back(rows);
  }
  std::vector<std::string> messages;
};

// The message log a relations run is shown on: built before the harness
// that shows on it.
struct RelationsDisplay {
  MessageLog display;
};

// The designer on the headless console, its files in memory unless a file
// layer is given; help pages and notes are only counted.
struct RelationsRun : RelationsDisplay, DesignerHarness {
  explicit RelationsRun(SharedBlock block = relationsBlock(), FileLayer* layer = nullptr)
      : DesignerHarness(std::move(block), "", {.display = &display, .files = layer}), files(layer ? *layer : h.files) {
    v.hooks.runRelationsDesigner = [this] { d.runRelationsDesigner(); };
  }
  // The relation file holding `lines` (written the way the designer saves).
  void storeRelations(std::initializer_list<GridLine> lines) {
    SharedBlock g = b;
    setGrid(g, lines);
    g.RelationCount = static_cast<int>(lines.size());
    files.write(kRelationFile, writeRelationLines("", 2 * b.RelationRecordWords, g));
  }
  // Runs the designer on the keys; the program handed over to, or
  // "(keys exhausted)" when it waits again after the last key.
  Text run(const std::string& script) {
    h.type(script);
    try {
      d.runRelationsDesigner();
    } catch (const HandOver& over) {
      return over.program;
    } catch (const KeysExhausted&) {
      return "(keys exhausted)";
    }
  }
  std::string file() { return files.read(kRelationFile).value_or("(none)"); }
  std::string row(int r) const { return trimRight(DesignerHarness::row(r)); }

  // The headless run's parts by the names the relations tests use.
  SharedBlock& b = h.b;
  FaultyFiles& memory = h.files;
  FileLayer& files;
  Varnok& v = h.v;
  RelationsDesigner d{v};
};

inline const Text kHandedOver = "C:\\GEN\\QUINTEL";

}  // namespace varnok::testing
