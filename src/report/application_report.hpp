// What the report shows of the blocks of an application: each block's
// design read through its designer's own readers, with the findings of the
// whole-application check beside the object they concern. Gathering reads
// the files and writes none; a file that cannot be read is kept as a fault
// of its object, and gathering goes on.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/text.hpp"
#include "program/application_check.hpp"

namespace varnok {

// One field of a screen design as its table row shows it (UTF-8 texts).
struct ReportField {
  int number = 0, row = 0, column = 0, length = 0;
  std::string label, picture, access, key, colour, intensity, spec;
  bool full = false, autoDuplicate = false;
  // The specification check: what it said where it failed, the compiled
  // statement where it compiled, "accepted" otherwise; empty without one.
  std::string result;
  bool failed = false;
};

struct ReportScreen {
  std::string name;  // the design's name without drive and extension
  std::string svg;   // the design screen as the attribute editor draws it
  std::vector<ReportField> fields;
};

struct ReportRelationLine {
  int line = 0;
  std::vector<std::string> sources;  // file names (the unknown ones as stored)
  std::string target;
  int type = 0;
  bool dup = false;
};

struct ReportRelations {
  std::string file;                  // the relation file's name
  std::vector<std::string> files;    // the application's files, in order
  std::vector<std::string> unknown;  // names on the lines no application file has
  std::vector<ReportRelationLine> lines;
};

struct ReportEntry {
  int number = 0;
  std::string view, table, tableScreen, option, instruction;
};

struct ReportProcedure {
  std::string name, descriptor;
  std::vector<ReportEntry> entries;
};

struct ReportFormItem {
  int number = 0, row = 0, column = 0, length = 0, dataField = 0, size = 0, section = 0;
  std::string label;
};

struct ReportForm {
  std::string name, screen;
  int pages = 1, pageRows = 0, width = 0;
  std::vector<ReportFormItem> items;
};

// One file the report needed and could not read, beside its object.
struct ReportFault {
  std::string object;  // "block", "screen", "relations", "procedure", "form"
  std::string text;
};

struct BlockReport {
  std::filesystem::path file;
  bool readable = true;     // false: the block file itself could not be read
  std::string application;  // the application's key: folder, code, directory
  std::string appCode;
  std::optional<ReportScreen> screen;
  std::optional<ReportRelations> relations;
  std::optional<ReportProcedure> procedure;
  std::optional<ReportForm> form;
  std::vector<Finding> findings;
  std::vector<ReportFault> faults;
};

// Reads a block and its design, and runs the checks `varnok-check --all`
// makes on it. The files are read through `reads`, which the blocks of one
// report share.
BlockReport reportBlock(const std::filesystem::path& blockFile, HostReads& reads);

// The blocks of one application, in the order they were given.
struct ApplicationReport {
  std::string key, code, page;  // page: the HTML file's name
  std::vector<BlockReport> blocks;
};

// The name of the report's index page, beside the applications' pages.
inline constexpr const char* kIndexPage = "index.html";

// The blocks grouped by application, in the order of each application's
// first block; a block that could not be read joins the applications of
// its folder, or one of its own. Each gets a page name of its own, never
// the index's.
std::vector<ApplicationReport> groupByApplication(std::vector<BlockReport> blocks);

}  // namespace varnok
