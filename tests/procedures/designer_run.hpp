// A headless run of the procedure designer on files in memory that can be
// told to fail, with the block of a procedure design (application SALE in
// C:\GEN\SALES\, the procedure C:MONTHLY.PRC) and the menu the design menu
// program supplies.
#pragma once
#include <string>
#include <vector>

#include "platform/admin_file.hpp"
#include "procedures/procedure_designer.hpp"
#include "support/designer_harness.hpp"

namespace varnok::testing {

inline const Text kProcedureFile = "C:SALES\\MONTHLY.PRC";
inline const Text kBackupFile = "C:SALES\\MONTHLY.BAK";
inline const Text kScreenAdm = "C:\\GEN\\SALES\\SCREEN.ADM";
inline const Text kFormAdm = "C:\\GEN\\SALES\\FORM.ADM";

inline SharedBlock procedureBlock(int designExists = 1) {
  SharedBlock b = standardBlock();
  b.DesignFunction = 7;
  b.DesignFileName = "C:MONTHLY.PRC";
  b.DesignExists = designExists;
  b.DesignIndex = 2;
  b.MaxProcedureReports = 5;
  b.padToMinimumSizes();
  b.DesignDescriptors(2) = "MONTHLY SALES";
  const char* menu[][3] = {
      {"A", "ADD", "Y"}, {"D", "DELETE", "Y"}, {"C", "CHANGE", "Y"}, {"N", "DESCRIPTOR", "Y"}, {"E", "END", "Y"}};
  const int items[] = {23, 65, 66, 56, 78};
  for (int i = 0; i < 5; ++i)
    for (int c = 1; c <= 3; ++c) b.MenuTexts(c, items[i]) = menu[i][c - 1];
  // Access names: ORDERS its file's own, CUSTCITY another name of CUSTOMER,
  // STOCK both.
  const char* files[][2] = {{"C:ORDERS  ", "C:ORDERS  "},
                            {"C:CUSTOMER", "C:CUSTCITY"},
                            {"C:STOCK   ", "C:STOCK   "},
                            {"C:ITEMS   ", "C:STOCK   "}};
  b.AppFileCount = 4;
  b.padToMinimumSizes();
  for (int k = 1; k <= 4; ++k) {
    b.AppFileName(k) = files[k - 1][0];
    b.AppAccessName(k) = files[k - 1][1];
  }
  return b;
}

inline std::string adminFile(const std::vector<AdminRecord>& records) {
  std::string bytes;
  for (const AdminRecord& r : records) bytes += r.toBytes();
  return bytes;
}

// Record 1 of a selection table built for `screenFile`.
inline std::string selectionTable(const Text& screenFile) {
  return padTo("TABLE     " + chr(255) + screenFile + chr(255), 170);
}

inline std::string prcLine(const Text& view, const Text& table, const Text& option, const Text& instruction) {
  return "\"" + padTo(view, 10) + "\",\"" + padTo(table, 10) + "\",\"" + padTo(option, 6) + "\",\"" + instruction +
         "\"\r\n";
}

struct DesignerRun : DesignerHarness {
  explicit DesignerRun(SharedBlock block = procedureBlock(), const std::string& script = "")
      : DesignerHarness(std::move(block), script) {
    v.exits.completePrefixes();
    v.hooks.runProcedureDesigner = [this] { d.runProcedureDesigner(); };
  }
  // The demo-like files: views in SCREEN.ADM, tables in FORM.ADM, two
  // selection tables (one built for another screen).
  void putApplicationFiles() {
    files.put(kScreenAdm, adminFile({{"C:ORDERS", "C:ORDERS", "SALE", "DB", "", 0, ""},
                                     {"C:ORDVIEW", "C:ORDVIEW", "SALE", "DB", "", 0, ""},
                                     {"C:MONTHLY", "C:MONTHLY", "SALE", "PC", "", 0, ""},
                                     {"C:PAYROLL", "C:PAYROLL", "PAYR", "DB", "", 0, ""}}));
    files.put(kFormAdm, adminFile({{"C:ORDVIEW", "C:BIGORD", "SALE", "TB", "", 0, ""}}));
    files.put("C:SALES\\BIGORD.SEL", selectionTable("C:ORDVIEW.SCR"));
    files.put("C:SALES\\OLDORD.SEL", selectionTable("C:ORDHIST.SCR"));
  }
  void type(const std::string& script) { h.type(script); }
  // Runs the designer from the dispatch; returns the program handed over to
  // or "(keys exhausted)".
  Text run() { return startUp(); }
  std::string attrs(int r, int c, int n) const { return attrsOf(screen(), r, c, n); }
  std::optional<std::string> file(const Text& path) { return files.MemoryFiles::read(path); }

  // The headless run's parts by the names the procedure tests use.
  SharedBlock& b = h.b;
  FaultyFiles& files = h.files;
  ScriptedKeys& keys = h.keys;
  Varnok& v = h.v;
  ProcedureDesigner d{v};
};

}  // namespace varnok::testing
