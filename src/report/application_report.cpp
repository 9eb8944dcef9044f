/*
 * Turns saved design blocks into report data and groups the results by application. For each
 * block, reportBlock loads it, runs the checks that fit the parts it holds, and copies those parts
 * into plain structures with their text converted to UTF-8. The block is only read; the one step
 * that needs a changeable block, drawing the screen, works on a copy. Trouble with a block or file
 * is kept as a fault in the report, so the remaining parts can still be reported.
 * groupByApplication then joins the finished reports by the key reportBlock built and gives each
 * application a page name.
 */
#include "report/application_report.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "forms/data_screen.hpp"
#include "forms/form_items.hpp"
#include "forms/form_window.hpp"
#include "frame/design_screen.hpp"
#include "frame/diagnostic.hpp"
#include "frame/format_code.hpp"
#include "platform/cp437.hpp"
#include "platform/design_codes.hpp"
#include "platform/field_view.hpp"
#include "platform/optional_files.hpp"
#include "platform/screen_text.hpp"
#include "procedures/entry_references.hpp"
#include "procedures/procedure_entry.hpp"
#include "procedures/procedure_file.hpp"
#include "program/batch_check.hpp"
#include "program/block_run.hpp"
#include "program/command_line.hpp"
#include "program/program.hpp"
#include "relations/relation_file.hpp"
#include "report/spec_results.hpp"

namespace varnok {

namespace {

// Trims the right end only; callers that want leading blanks gone trim the text first.
std::string utf8(const Text& t) { return cp437ToUtf8(trimRight(t)); }

// A name's characters 3-10 (the drive prefix is no part of it), trimmed.
std::string bareName(const Text& name) { return utf8(trim(mid(name, 3, 8))); }

// A design file's name without drive prefix and extension ("ORDERS").
std::string designName(const Text& file) {
  // Starts at the third character, behind the drive prefix, so "C:ORDERS.SCR" gives "ORDERS". A
  // name without a dot is kept to its end.
  const Text name = mid(file, 3);
  const size_t dot = name.find('.');
  return utf8(trim(dot == Text::npos ? name : name.substr(0, dot)));
}

// The n-th of the fixed-width names in `names` ("READ WRITE"), trimmed;
// the number itself where the list has no such name.
std::string nthName(const Text& names, int n, int width) {
  // With "READ WRITE", n 2 and width 5, the slice starts at character 6 and gives "WRITE". An n
  // below 1 skips the slice and comes back as its number.
  const Text name = n >= 1 ? trim(mid(names, width * (n - 1) + 1, width)) : Text();
  return name.empty() ? std::to_string(n) : utf8(name);
}

// Looks at the block alone: it tells whether a relation file can be named and has files to relate,
// not whether it is there.
bool hasRelationFile(const SharedBlock& b) { return !trim(b.ControlFileName).empty() && b.AppFileCount > 0; }

// The design screen as the attribute editor draws it. Drawing takes a run's
// context, which is given a copy: the block itself stays as it came.
Screen drawnDesignScreen(const SharedBlock& block, FileLayer& files) {
  // The program context works on this copy, with a display that shows nothing and an empty key
  // script. What counts is the screen the console holds afterwards, returned by value because the
  // console ends with this function.
  SharedBlock copy = block;
  NullDisplay display;
  ScriptedKeys keys({});
  Console console(display, keys);
  Program p(copy, console, files);
  DesignScreen(p.v).showDesignScreen();
  return console.screen();
}

std::string checkResult(const SharedBlock& b, int f) {
  if (trim(b.FieldSpecs(f)).empty() || fieldView(b, f).inputLength() <= 0) return "";
  // Falls back on the code stored in the block. A code of 1012 reads as statement 12; one of 1000
  // or less reads as accepted.
  const int link = b.FieldSpecCode(3, 1, f);
  if (link > 1000) return "compiled: statement " + std::to_string(link - 1000);
  return "accepted";
}

ReportScreen readScreen(const SharedBlock& b, const std::map<int, SpecResult>& checked) {
  ReportScreen s;
  s.name = designName(b.DesignFileName);
  // The smallest of the three, so a field count larger than the tables cannot index past them.
  // Formats and specs may be shorter still and are tested one by one below.
  const int fields = std::min({b.FieldCount, b.FieldLabel.size(), b.FieldTable.rows()});
  for (int f = 1; f <= fields; ++f) {
    ReportField r;
    r.number = f;
    const auto field = fieldView(b, f);
    r.row = field.row();
    r.column = field.column();
    r.length = field.inputLength();
    r.label = utf8(b.FieldLabel(f));
    if (f <= b.FieldFormat.size()) r.picture = utf8(expandFormat(b, f));
    // Fields without an input length keep empty attributes.
    if (r.length > 0) {
      r.access = nthName(b.AccessNames, field.access(), 5);
      r.intensity = nthName(b.IntensityNames, field.intensity(), 6);
      r.colour =
          nthName(b.ColorNames, field.colourNumber(), 5) + " on " + nthName(b.ColorNames, field.backgroundNumber(), 5);
      r.full = field.full() == 1;
      r.key = field.key() > 0 ? std::to_string(field.key()) : "";
      r.autoDuplicate = field.autoDuplicate() == 1;
    }
    if (f <= b.FieldSpecs.size()) r.spec = utf8(b.FieldSpecs(f));
    const auto it = checked.find(f);
    // A fresh refusal comes first, then a freshly compiled statement, and last the code stored in
    // the block. The last case also serves a field whose fresh result was accepted without a
    // statement number.
    if (it != checked.end() && !it->second.accepted()) {
      r.result = utf8(diagnosticText(it->second.diagnostics, " / "));
      r.failed = true;
    } else if (it != checked.end() && it->second.statement > 0) {
      r.result = "compiled: statement " + std::to_string(it->second.statement);
    } else if (f <= b.FieldSpecs.size()) {
      r.result = checkResult(b, f);
    }
    s.fields.push_back(std::move(r));
  }
  return s;
}

// The relation file's lines as stored: a slot naming a file the
// application no longer has keeps the name it was saved with.
ReportRelations readRelations(const SharedBlock& b, FileLayer& files) {
  ReportRelations r;
  const Text name = relationFileName(b.ControlFileName);
  r.file = utf8(name);
  // File k is kept at index k - 1; fileOf below counts on this order.
  for (int k = 1; k <= b.AppFileCount && k <= b.AppFileName.size(); ++k) r.files.push_back(bareName(b.AppFileName(k)));
  const int length = 2 * b.RelationRecordWords;
  // Records this short do not reach the target and type fields, so the file is not opened and only
  // the names gathered so far are returned.
  if (length < kMinRelationRecordLength) return r;
  const RelationFile file = loadRelationFile(files, appPath(b, name), length, b);
  // guarded() in reportBlock turns this into a fault of the relations, and the report's relations
  // then stay unset. A file in any other state but Loaded gives a result without relation lines.
  if (file.state == RelationFile::State::Unreadable) throw UnreadableInput(name + ": " + file.reason);
  if (file.state != RelationFile::State::Loaded) return r;
  for (const UnknownSlot& u : file.unknown) r.unknown.push_back(bareName(u.name));
  for (int k = 1; k <= file.lineCount; ++k) {
    ReportRelationLine line;
    line.line = k;
    const std::string record = relationRecord(file.bytes, k, length);
    // Slot j of the record stands at bytes 20j-7 .. 20j+12.
    auto fileOf = [&](int cell) -> std::string {
      // A number within the list gives the application's current name; otherwise the name comes
      // from the record itself. For cell 9 that is offset 172 and ten bytes: two of drive prefix,
      // which bareName drops, and eight of name.
      const int f = file.grid(cell, k);
      if (f >= 1 && f <= static_cast<int>(r.files.size())) return r.files[static_cast<size_t>(f - 1)];
      return bareName(record.substr(static_cast<size_t>(20 * cell - 8), 10));
    };
    // A cell left empty on a line whose slot is blank is no file.
    for (int cell = 9 - k; cell <= 8; ++cell)
      if (std::string source = fileOf(cell); !source.empty()) line.sources.push_back(std::move(source));
    line.target = fileOf(9);
    line.type = file.grid(10, k);
    line.dup = file.grid(11, k) == 1;
    r.lines.push_back(std::move(line));
  }
  return r;
}

// A missing procedure file is added to the faults, yet the name and descriptor are still returned,
// with the entries the read gave.
ReportProcedure readProcedure(const SharedBlock& b, FileLayer& files, std::vector<ReportFault>& faults) {
  ReportProcedure r;
  r.name = designName(procedureDesignName(b));
  if (b.DesignIndex >= 1 && b.DesignIndex <= b.DesignDescriptors.size())
    r.descriptor = utf8(b.DesignDescriptors(b.DesignIndex));
  const Text path = appPath(b, procedureDesignName(b));
  const ProcedureRead read = readProcedureFile(files, path, b.MaxProcedureReports);
  if (read.state == ProcedureRead::State::Missing)
    faults.push_back({"procedure", "the procedure file " + utf8(path) + " does not exist"});
  int n = 0;
  for (const ProcedureEntry& e : read.entries) {
    ReportEntry entry;
    entry.number = ++n;
    entry.view = bareName(e.ViewName);
    entry.table = bareName(e.TableName);
    entry.option = utf8(e.OutputOption);
    entry.instruction = utf8(e.Instruction);
    if (!trim(e.TableName).empty() && hasNameForm(e.TableName)) {
      const Text table = appPath(b, selectionTableFile(b, e.TableName));
      // A table that cannot be read is noted in the entry's own text and is not a fault, so the
      // entries after it are still listed.
      const std::optional<std::string> bytes = readIfReadable(files, table);
      if (!bytes) {
        entry.tableScreen = "(no file " + utf8(table) + ")";
      } else if (std::optional<Text> screen = recordedScreenName(bytes->substr(0, 170))) {
        entry.tableScreen = utf8(*screen);
      } else {
        entry.tableScreen = "(no screen between the markers)";
      }
    }
    r.entries.push_back(std::move(entry));
  }
  return r;
}

ReportForm readForm(const SharedBlock& b) {
  ReportForm r;
  r.name = designName(b.DesignFileName);
  r.screen = designName(b.FormScreenName);
  // A stored page count of zero or less is reported as one page.
  r.pages = std::max(1, b.FormPages);
  r.pageRows = pageRows(b);
  r.width = 2 * b.ScreenWidth;
  const int items = std::min({b.FieldCount, b.FieldLabel.size(), b.FieldTable.rows()});
  for (int f = 1; f <= items; ++f) {
    ReportFormItem item;
    item.number = f;
    item.row = itemRow(b, f);
    item.column = itemColumn(b, f);
    const auto field = fieldView(b, f);
    item.length = field.inputLength();
    item.dataField = field.linkedField();
    item.size = field.sizeCode();
    item.section = field.sectionCode();
    item.label = utf8(b.FieldLabel(f));
    r.items.push_back(std::move(item));
  }
  return r;
}

// Runs one check; a file it cannot read is a fault of its object.
template <typename Check>
void guarded(const char* object, std::vector<ReportFault>& faults, Check&& check) {
  // The fault is filed under the object's name and the caller goes on with its next part. Other
  // exceptions pass through.
  try {
    check();
  } catch (const UnreadableInput& e) {
    faults.push_back({object, e.what()});
  } catch (const FileError& e) {
    faults.push_back({object, e.what()});
  }
}

}  // namespace

BlockReport reportBlock(const std::filesystem::path& blockFile, HostReads& reads) {
  BlockReport r;
  r.file = blockFile;
  std::filesystem::path folder = blockFile.parent_path();
  std::optional<BlockRun> run;
  CheckedParts parts;
  try {
    run.emplace(blockFile);
    parts = ownDesignParts(run->block());
    requireUsableFor(run->block(), parts);
  } catch (const std::runtime_error& e) {
    // A block or file that cannot be read; a fault of the program itself
    // (an index or logic error) is not the block's and goes on up.
    r.readable = false;
    // The folder alone, since the code and directory could not be read from the block.
    // groupByApplication matches such a report by folder only.
    r.application = folder.string();
    r.faults.push_back({"block", fileFault(blockFile, e)});
    return r;
  }
  const SharedBlock& block = run->block();
  r.appCode = utf8(trim(block.AppCode));
  // The grouping key: folder, code and data directory divided by bars. Blocks of one folder with
  // different codes therefore belong to different applications.
  r.application = folder.string() + "|" + r.appCode + "|" + utf8(block.AppDrive) + utf8(block.AppDirectory);
  // Every file is read once, and none is written.
  ReadOnceFiles files(run->files(), reads);
  try {
    ApplicationCheck check(block, files);
    if (parts.screen) {
      std::map<int, SpecResult> checked;
      // If this check fails, the map stays empty and readScreen shows the results stored in the
      // block.
      guarded("screen", r.faults, [&] { checked = checkFieldSpecsFor(block, files, check); });
      r.screen = readScreen(block, checked);
      r.screen->svg = screenSvg(drawnDesignScreen(block, files), "VARNOK");
    }
    if (block.AppFileCount > 0) guarded("relations", r.faults, [&] { check.checkRelations(); });
    // Guarded apart from the check above, so a check that fails does not keep the stored lines out
    // of the report.
    if (hasRelationFile(block)) guarded("relations", r.faults, [&] { r.relations = readRelations(block, files); });
    if (parts.procedure) {
      guarded("procedure", r.faults, [&] { check.checkProcedure(); });
      guarded("procedure", r.faults, [&] { r.procedure = readProcedure(block, files, r.faults); });
    }
    if (parts.form) {
      guarded("form", r.faults, [&] { check.checkForm(); });
      r.form = readForm(block);
    }
    // Reached only when no error got past the guards. Otherwise the parts read so far stay in the
    // report, but the findings are not copied.
    r.findings = check.findings;
  } catch (const std::runtime_error& e) {
    r.faults.push_back({"block", std::string("the check failed: ") + e.what()});
  }
  return r;
}

std::vector<ApplicationReport> groupByApplication(std::vector<BlockReport> blocks) {
  std::vector<ApplicationReport> apps;
  auto folderOf = [](const std::string& key) { return key.substr(0, key.find('|')); };
  // Applications of readable blocks are created in a pass of their own, so an unreadable block
  // finds its folder's application even when it comes first in the list.
  for (BlockReport& b : blocks) {
    if (b.readable) {
      auto it =
          std::find_if(apps.begin(), apps.end(), [&](const ApplicationReport& a) { return a.key == b.application; });
      if (it == apps.end()) apps.push_back({b.application, b.appCode, "", {}});
    }
  }
  for (BlockReport& b : blocks) {
    auto it = std::find_if(apps.begin(), apps.end(), [&](const ApplicationReport& a) {
      return b.readable ? a.key == b.application : folderOf(a.key) == b.application;
    });
    // Only an unreadable block gets here. The new key is the bare folder, so further unreadable
    // blocks of that folder join the same entry.
    if (it == apps.end()) {
      apps.push_back({b.application, "", "", {}});
      // push_back may move the vector's storage, so the iterator is taken anew.
      it = apps.end() - 1;
    }
    it->blocks.push_back(std::move(b));
  }
  // Page names: the application's code, numbered where it would be the
  // index's name or another page's. Names are told apart without regard to
  // case, as on a file system that ignores it.
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  std::vector<std::string> taken = {lower(kIndexPage)};
  for (ApplicationReport& app : apps) {
    std::string base;
    // Characters other than letters and digits become underscores: "A/R" gives "A_R". An
    // application without a code is called "application".
    for (char c : app.code.empty() ? std::string("application") : app.code)
      base += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    std::string page = base + ".html";
    // Numbering starts at 2: if "ORDERS.html" is taken, "Orders" becomes "Orders-2.html". The
    // comparison is in lower case, but the page keeps the spelling of its code.
    for (int n = 2; std::find(taken.begin(), taken.end(), lower(page)) != taken.end(); ++n)
      page = base + "-" + std::to_string(n) + ".html";
    taken.push_back(lower(page));
    app.page = page;
  }
  return apps;
}

}  // namespace varnok
