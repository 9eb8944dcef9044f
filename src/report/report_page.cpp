/*
 * Turns gathered block reports into HTML text: one page per application and an index that links to
 * them. applicationPage writes the table of block files first, then a section for each screen,
 * relation file, procedure and form, and last the findings of designs that have no section. Each
 * section function draws or describes its design, lists the findings of its object, and writes a
 * table whose rows repeat the findings of their own place. Links work because headings, rows and
 * the places pointing at them build their ids from idOf and the same suffixes. The functions
 * return strings and keep no state between calls, so writing the pages to disk is left to the
 * caller.
 */
#include "report/report_page.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <set>
#include <utility>

#include "platform/cp437.hpp"
#include "platform/screen_text.hpp"
#include "report/relation_diagram.hpp"

namespace varnok {

namespace {

// Makes plain text fit for element content and for double-quoted attributes. Input is taken one
// character at a time, so an ampersand written here is not escaped a second time; escaping a
// finished string again would be. The single quote passes unchanged, so attributes that take such
// text must stay in double quotes. UTF-8 goes through byte by byte unharmed, since the replaced
// characters are ASCII.
std::string esc(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// An id from a design's name: letters, digits, '-' and '_' only.
std::string idOf(const std::string& kind, const std::string& name) {
  // The kind as prefix keeps a screen and a form of the same name apart on one page. Section ids
  // and the links to them both come from here, so a change of the rule reaches both sides.
  std::string id = kind + "-";
  // With kind "screen" the name "CUST.01" gives "screen-CUST_01"; case is kept. The cast is needed
  // because isalnum is undefined for negative char values, which bytes above 127 can be.
  for (char c : name) id += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
  return id;
}

// Stands inside each page, so a page needs no stylesheet beside it. The class names are tied to
// the strings written by the functions below: renaming one here means renaming it there. The
// page-head row is hidden on screen and shown in print, where browsers repeat a table's thead on
// each page it runs over.
const char* const kStyle = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 1.5em; color: #1b1b1b; background: #fff; }
h1 { margin: 0 0 .2em; } h2 { border-bottom: 2px solid #1f4e79; padding-bottom: .2em; margin-top: 1.6em; }
nav a { margin-right: 1em; }
table { border-collapse: collapse; margin: .6em 0; font-size: 13px; }
th, td { border: 1px solid #b9c3cc; padding: 2px 6px; vertical-align: top; text-align: left; }
th { background: #e8eef4; }
td.nowrap { white-space: nowrap; }
td.code, .code { font-family: "DejaVu Sans Mono", monospace; white-space: pre; }
td.code.long { white-space: pre-wrap; overflow-wrap: anywhere; min-width: 12em; }
td.long { overflow-wrap: anywhere; }
tr.page-head { display: none; }
tr.fault td { background: #fbe3e4; }
tr.warning td { background: #fff4d6; }
tr:target td { outline: 2px solid #d08700; }
.ok { color: #1d6b2a; } .bad { color: #a61b29; font-weight: bold; } .warn { color: #8a5a00; font-weight: bold; }
ul.findings { border-left: 4px solid #a61b29; background: #fbe3e4; padding: .4em .4em .4em 2em; }
ul.findings li.warning { color: #8a5a00; }
ul.faults { border-left: 4px solid #6b1d6b; background: #f3e3fb; padding: .4em .4em .4em 2em; }
figure { margin: .6em 0; } svg.screen, svg.form { max-width: 100%; height: auto; border: 1px solid #777; }
svg.form { background: #fffdf6; }
section.design { break-inside: avoid-page; }
@media print {
  nav { display: none; }
  body { margin: 0; }
  a { color: inherit; text-decoration: none; }
  /* A design to a page; one that does not fit goes on over the next pages,
     each headed by its table's first rows, which name the design. */
  section.design { break-before: page; break-inside: auto; }
  h2 { margin-top: 0; }
  table { font-size: 10px; }
  tr { break-inside: avoid; }
  tr.page-head { display: table-row; }
  tr.page-head th { background: none; border: none; font-size: 12px; padding-left: 0; }
  svg.screen { width: 58%; }
  figure.form-page { display: inline-block; width: 49%; margin: 0 .5% .3em 0; vertical-align: top; }
  svg.relations, figure.relations svg { max-height: 60mm; }
  tr.fault td, tr.warning td { background: none; }
  tr.fault td, .bad { font-weight: bold; }
}
@page { size: A4 landscape; margin: 12mm; }
)";

// Leaves html and body open; the caller has to end its page with both closing tags. The title is
// escaped here, so it is passed as plain text, while the style goes in as it stands.
std::string head(const std::string& title) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + esc(title) +
         "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
}

// A finding's message after its severity, as varnok-check shows it.
std::string findingMessage(const Finding& f) { return esc(severityName(f.severity) + ": " + cp437ToUtf8(f.text)); }

// The findings of one object and the files it could not read, as lists.
std::string findingsOf(const BlockReport& b, const std::string& object) {
  // Selects by exact object name, such as "screen" or "form". Findings and unreadable files become
  // two separate lists, findings first.
  std::string out;
  for (const Finding& f : b.findings)
    if (f.object == object)
      out += "<li class=\"" + severityName(f.severity) + "\">" + esc(f.place) + ": " + findingMessage(f) + "</li>\n";
  // The list element is wrapped around the items only when there are some. A result of an empty
  // string therefore means nothing was found, which applicationPage uses to decide whether a lost
  // design needs a section.
  if (!out.empty()) out = "<ul class=\"findings\">\n" + out + "</ul>\n";
  std::string faults;
  for (const ReportFault& f : b.faults)
    if (f.object == object) faults += "<li>bad file: " + esc(f.text) + "</li>\n";
  if (!faults.empty()) out += "<ul class=\"faults\">\n" + faults + "</ul>\n";
  return out;
}

// The findings at one place of an object ("field 3"), joined, and whether
// any of them is an error: a row with warnings alone is marked as such.
struct PlaceFindings {
  // Finished markup: messages already escaped, joined by line breaks. Escaping it again would show
  // the breaks as text.
  std::string html;
  bool error = false;
  bool empty() const { return html.empty(); }
  // The row's class attribute: a fault when `failed` or an error.
  std::string rowClass(bool failed = false) const {
    // The failure wins over the warning class. A row can thus be a fault without any finding, when
    // the caller's own check failed, as with a screen field's specification.
    if (failed || error) return " class=\"fault\"";
    return empty() ? "" : " class=\"warning\"";
  }
  // Always yields exactly one cell, blank without findings, so that the columns of the row stay in
  // step with the headings. The "long" class lets long messages wrap.
  std::string checkCell() const {
    if (empty()) return "<td></td>";
    return std::string("<td class=\"") + (error ? "bad long" : "warn long") + "\">" + html + "</td>";
  }
};

// Collects what belongs in one table row. One error among several messages marks the whole row,
// whatever the order of the findings.
PlaceFindings findingsAt(const BlockReport& b, const std::string& object, const std::string& place) {
  PlaceFindings out;
  for (const Finding& f : b.findings) {
    // The place is compared as text, so "field 3" matches neither "field 30" nor "Field 3". The
    // callers must spell the place just as the check does.
    if (f.object != object || f.place != place) continue;
    out.html += (out.html.empty() ? "" : "<br>") + findingMessage(f);
    out.error = out.error || f.severity == Severity::Error;
  }
  return out;
}

// Takes plain text and escapes it; a cell that holds a link has to be written out by the caller
// instead. The class name is not escaped and is left out altogether when null.
std::string cell(const std::string& text, const char* cls = nullptr) {
  return cls ? "<td class=\"" + std::string(cls) + "\">" + esc(text) + "</td>" : "<td>" + esc(text) + "</td>";
}
std::string number(int n) { return "<td>" + std::to_string(n) + "</td>"; }

// A design's table head: the column headings under a row that names the
// design, shown on paper only, where the head stands again on every page
// the table goes on to.
std::string tableHead(const std::string& design, const std::string& headings) {
  size_t columns = 0;
  // Counts the headings so that the design's name spans the full table: the six headings of the
  // relations table give a colspan of 6. Only a bare th tag is counted, so a heading given an
  // attribute would be missed.
  for (size_t p = headings.find("<th>"); p != std::string::npos; p = headings.find("<th>", p + 1)) ++columns;
  return "<table>\n<thead><tr class=\"page-head\"><th colspan=\"" + std::to_string(columns) + "\">" + esc(design) +
         "</th></tr>\n" + headings + "</thead>\n";
}
std::string yes(bool b) { return b ? "<td>yes</td>" : "<td></td>"; }

// Joins the drawing and the table of one screen: a badge on the drawing links to the row with the
// same field number, which the stylesheet outlines when it is the link's target.
std::string screenSection(const BlockReport& b, const ReportScreen& s) {
  const std::string id = idOf("screen", s.name);
  std::string out = "<section class=\"design\" id=\"" + id + "\">\n<h2>Screen " + esc(s.name) + "</h2>\n<p>From " +
                    esc(b.file.filename().string()) + ".</p>\n";
  // The design screen as drawn, with each field's number over its place
  // linking to its row below.
  const int w = kScreenColumns * kSvgCellWidth, h = kScreenRows * kSvgCellHeight;
  // The drawing is markup already and goes in unescaped. The size is computed from the same cell
  // constants as the badges, so both share one coordinate system. The badges come after the
  // drawing because SVG paints later elements on top.
  out += "<figure>\n<svg class=\"screen\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
         "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
         "\">\n" + s.svg + "<g font-family=\"DejaVu Sans, sans-serif\" font-size=\"8\">\n";
  for (const ReportField& f : s.fields) {
    // Rows and columns count from 1. A field placed off the screen gets no badge but still has its
    // row in the table below.
    if (f.row < 1 || f.row > kScreenRows || f.column < 1 || f.column > kScreenColumns) continue;
    const std::string n = std::to_string(f.number);
    // The badge stands in the cell before the label, which a design keeps
    // blank, so that it hides none of the label.
    const int bw = 5 * static_cast<int>(n.size()) + 3;
    // Number 12 gives a badge 5 * 2 + 3 = 13 units wide, whose right edge meets the left edge of
    // the field's cell. In the first column that would start at -13, so it is held at 0 and stays
    // within the picture.
    const int x = std::max(0, (f.column - 1) * kSvgCellWidth - bw), y = (f.row - 1) * kSvgCellHeight + 3;
    out += "<a href=\"#" + id + "-field-" + n + "\"><title>field " + n + "</title><rect class=\"field-number\" x=\"" +
           std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(bw) +
           "\" height=\"9\" fill=\"" + (f.failed ? "#ff5a5a" : "#ffd400") + "\" /><text x=\"" + std::to_string(x + 1) +
           "\" y=\"" + std::to_string(y + 7) + "\" fill=\"#000\">" + n + "</text></a>\n";
  }
  out += "</g>\n</svg>\n</figure>\n" + findingsOf(b, "screen");
  out += tableHead("Screen " + s.name,
                   "<tr><th>No.</th><th>Row</th><th>Col.</th><th>Length</th><th>Label</th><th>Picture</th>"
                   "<th>Access</th><th>Key</th><th>Colour</th><th>Intensity</th><th>FULL</th><th>AUTO-DUP.</th>"
                   "<th>Specification</th><th>Check</th></tr>\n");
  for (const ReportField& f : s.fields) {
    const std::string place = "field " + std::to_string(f.number);
    const PlaceFindings more = findingsAt(b, "screen", place);
    // The row turns into a fault either through the field's own failed specification or through an
    // error found at its place.
    out += "<tr id=\"" + id + "-field-" + std::to_string(f.number) + "\"" + more.rowClass(f.failed) + ">" +
           number(f.number) + number(f.row) + number(f.column) + number(f.length) + cell(f.label, "code") +
           cell(f.picture, "code") + cell(f.access) + cell(f.key) + cell(f.colour, "nowrap") + cell(f.intensity) +
           yes(f.full) + yes(f.autoDuplicate) + cell(f.spec, "code long");
    // A failed field's message is its finding: shown once.
    if (!more.empty())
      out += more.checkCell();
    else
      out += f.failed ? "<td class=\"bad long\">" + esc(f.result) + "</td>"
                      : "<td class=\"ok long\">" + esc(f.result) + "</td>";
    out += "</tr>\n";
  }
  return out + "</table>\n</section>\n";
}

std::string relationsSection(const BlockReport& b, const ReportRelations& r) {
  const std::string id = idOf("relations", r.file);
  std::string out = "<section class=\"design\" id=\"" + id + "\">\n<h2>Relations " + esc(r.file) + "</h2>\n<p>From " +
                    esc(b.file.filename().string()) + ".</p>\n";
  // A file without lines skips graphviz and gets a sentence instead; the table below is then
  // written with its headings alone.
  if (!r.lines.empty()) {
    try {
      // The right side is built in full before anything is appended, so when the diagram throws,
      // no half-open figure is left in the page.
      out += "<figure class=\"relations\">\n" + relationDiagramSvg(r) + "</figure>\n";
    } catch (const std::exception& e) {
      // A diagram that cannot be drawn costs only the picture: its message takes the figure's
      // place and the table still follows.
      out += "<ul class=\"faults\"><li>" + esc(e.what()) + "</li></ul>\n";
    }
  } else {
    out += "<p>The relation file holds no relations.</p>\n";
  }
  out += findingsOf(b, "relations");
  out += tableHead("Relations " + r.file,
                   "<tr><th>Line</th><th>Files joined</th><th>Original "
                   "file</th><th>Type</th><th>DUP</th><th>Check</th></tr>\n");
  for (const ReportRelationLine& line : r.lines) {
    const PlaceFindings more = findingsAt(b, "relations", "line " + std::to_string(line.line));
    std::string sources;
    // Names are joined as plain text and escaped later by cell, once.
    for (const std::string& s : line.sources) sources += (sources.empty() ? "" : ", ") + s;
    out += "<tr id=\"" + id + "-line-" + std::to_string(line.line) + "\"" + more.rowClass() + ">" + number(line.line) +
           cell(sources, "code") + cell(line.target, "code") +
           cell(std::to_string(line.type) + " " + relationTypeLegend(line.type)) +
           (line.dup ? "<td>DUP</td>" : "<td></td>") + more.checkCell() + "</tr>\n";
  }
  return out + "</table>\n</section>\n";
}

// The set holds the names of the screens that have a section on the same page, so that entries can
// link to them.
std::string procedureSection(const BlockReport& b, const ReportProcedure& p, const std::set<std::string>& screens) {
  const std::string id = idOf("procedure", p.name);
  std::string out = "<section class=\"design\" id=\"" + id + "\">\n<h2>Procedure " + esc(p.name) + "</h2>\n<p>From " +
                    esc(b.file.filename().string()) + ". Descriptor: <span class=\"code\">" + esc(p.descriptor) +
                    "</span></p>\n" + findingsOf(b, "procedure");
  out += tableHead("Procedure " + p.name,
                   "<tr><th>Entry</th><th>View or screen</th><th>Selection table</th><th>Table built for</th>"
                   "<th>Output option</th><th>Instruction</th><th>Check</th></tr>\n");
  for (const ReportEntry& e : p.entries) {
    const PlaceFindings more = findingsAt(b, "procedure", "entry " + std::to_string(e.number));
    // An entry whose name is not among the screens gets a plain cell, which avoids a link to an id
    // the page does not have.
    const std::string view = screens.count(e.view) ? "<td class=\"code\"><a href=\"#" + idOf("screen", e.view) + "\">" +
                                                         esc(e.view) + "</a></td>"
                                                   : cell(e.view, "code");
    out += "<tr id=\"" + id + "-entry-" + std::to_string(e.number) + "\"" + more.rowClass() + ">" + number(e.number) +
           view + cell(e.table, "code") + cell(e.tableScreen, "code") + cell(e.option, "code") +
           cell(e.instruction, "code") + more.checkCell() + "</tr>\n";
  }
  return out + "</table>\n</section>\n";
}

// The range is tested before the array is read, so a number outside 0 to 4 shows as a question
// mark instead of reading past the end. 0 shows as blank.
const char* sizeName(int size) {
  static const std::array<const char*, 5> kNames = {"", "normal", "double", "half", "large"};
  return size >= 0 && size <= 4 ? kNames[static_cast<size_t>(size)] : "?";
}
const char* sectionName(int section) {
  static const std::array<const char*, 4> kNames = {"", "HEADER", "COLUMN", "TOTAL"};
  return section >= 0 && section <= 3 ? kNames[static_cast<size_t>(section)] : "?";
}
// Section 0 and numbers out of range share the same grey. A new section needs its name and its
// colour added together, and both range tests widened.
const char* sectionColour(int section) {
  static const std::array<const char*, 4> kColours = {"#e0e0e0", "#cfe2ff", "#d4f0d4", "#ffe1c2"};
  return section >= 0 && section <= 3 ? kColours[static_cast<size_t>(section)] : "#e0e0e0";
}

// One page of the form as printed: each item's label and input area at its
// place, tinted by its section, its number linking to its row.
std::string formPageSvg(const ReportForm& f, const std::string& id, int page) {
  constexpr int kCellWidth = 7, kCellHeight = 14;
  // At least one cell each way, because an SVG whose viewBox has a zero side is not drawn.
  const int width = std::max(1, f.width) * kCellWidth, height = std::max(1, f.pageRows) * kCellHeight;
  std::string out =
      "<svg class=\"form\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
      std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
      "\">\n<title>page " + std::to_string(page) +
      "</title>\n<g font-family=\"DejaVu Sans Mono, monospace\" font-size=\"11\" style=\"white-space: pre\">\n";
  // Item rows run on through the whole form rather than starting again on each page. With 60 rows
  // to a page, page 2 covers rows 61 to 120, and row 61 is drawn at height 0.
  const int first = (page - 1) * f.pageRows + 1, last = page * f.pageRows;
  for (const ReportFormItem& item : f.items) {
    if (item.row < first || item.row > last) continue;
    // Column 3 starts at 2 * 7 = 14.
    const int x = (item.column - 1) * kCellWidth, y = (item.row - first) * kCellHeight;
    // Underscores stand for the input area. A negative length counts as 0; cast to an unsigned
    // size it would ask for an enormous string.
    const std::string text = item.label + std::string(static_cast<size_t>(std::max(0, item.length)), '_');
    // An item with neither label nor length still gets one cell, so there is something to see and
    // to click.
    const int cells = std::max(1, static_cast<int>(text.size()));
    const std::string n = std::to_string(item.number);
    // The rectangle is two units lower than its cell, which leaves a gap between rows. textLength
    // stretches the text to the width of the rectangle whatever font the viewer has.
    out += "<a href=\"#" + id + "-item-" + n + "\"><title>item " + n + " " + sizeName(item.size) + " " +
           sectionName(item.section) + "</title><rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + 1) +
           "\" width=\"" + std::to_string(cells * kCellWidth) + "\" height=\"" + std::to_string(kCellHeight - 2) +
           "\" fill=\"" + sectionColour(item.section) + "\"/><text x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y + 11) + "\" textLength=\"" + std::to_string(cells * kCellWidth) +
           "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"#111\">" + esc(text) + "</text></a>\n";
  }
  return out + "</g>\n</svg>\n";
}

// Shows the same form three ways: the verdict and findings, the pages as pictures, and the item
// table that the pictures link into.
std::string formSection(const BlockReport& b, const ReportForm& f) {
  const std::string id = idOf("form", f.name);
  std::string out = "<section class=\"design\" id=\"" + id + "\">\n<h2>Form " + esc(f.name) + "</h2>\n<p>From " +
                    esc(b.file.filename().string()) + ", over the screen " + esc(f.screen) + ": " +
                    std::to_string(f.pages) + " page(s) of " + std::to_string(f.pageRows) + " rows.</p>\n";
  bool layoutFault = false;
  // Only errors on the form object change the verdict; warnings leave it as it is and appear in
  // the list below.
  for (const Finding& x : b.findings)
    layoutFault = layoutFault || (x.object == "form" && x.severity == Severity::Error);
  out += layoutFault ? "<p class=\"bad\">Layout check: the form breaks its rules (below).</p>\n"
                     : "<p class=\"ok\">Layout check: every rule holds.</p>\n";
  out += "<p>Sections: ";
  // The colour legend, with section 0 last. Its name is blank in sectionName, so it is worded
  // here.
  for (int section : {1, 2, 3, 0})
    out += std::string("<span style=\"background:") + sectionColour(section) + "; padding: 0 .4em\">" +
           (section ? sectionName(section) : "none yet") + "</span> ";
  out += "</p>\n" + findingsOf(b, "form");
  for (int page = 1; page <= f.pages; ++page)
    out += "<figure class=\"form-page\"><figcaption>Page " + std::to_string(page) + "</figcaption>\n" +
           formPageSvg(f, id, page) + "</figure>\n";
  out += tableHead("Form " + f.name,
                   "<tr><th>Item</th><th>Row</th><th>Col.</th><th>Length</th><th>Label</th><th>Data field</th>"
                   "<th>Size</th><th>Section</th><th>Check</th></tr>\n");
  for (const ReportFormItem& item : f.items) {
    const PlaceFindings more = findingsAt(b, "form", "item " + std::to_string(item.number));
    // A data field of 0 or less is shown as a blank cell, not as a number.
    out += "<tr id=\"" + id + "-item-" + std::to_string(item.number) + "\"" + more.rowClass() + ">" +
           number(item.number) + number(item.row) + number(item.column) + number(item.length) +
           cell(item.label, "code") + (item.dataField > 0 ? number(item.dataField) : "<td></td>") +
           cell(sizeName(item.size)) + cell(sectionName(item.section)) + more.checkCell() + "</tr>\n";
  }
  return out + "</table>\n</section>\n";
}

// Counts bad files along with findings, the same sum the block table shows per block, so the index
// figure equals the total of that column.
int findingCount(const ApplicationReport& app) {
  int n = 0;
  for (const BlockReport& b : app.blocks) n += static_cast<int>(b.findings.size() + b.faults.size());
  return n;
}

// An error or a bad file: what fails a block; warnings alone do not.
bool blockFails(const BlockReport& b) { return !b.faults.empty() || anyError(b.findings); }

// The class of a row that counts `n` findings and bad files.
std::string countClass(size_t n, bool fails) {
  // Failure is tested first, since a block can have errors and warnings at once. A count above 0
  // without failure leaves the warning colour, and 0 leaves the row plain.
  if (fails) return " class=\"fault\"";
  return n ? " class=\"warning\"" : "";
}

}  // namespace

// One failing block is enough; an application without blocks has no faults.
bool hasFaults(const ApplicationReport& app) { return std::any_of(app.blocks.begin(), app.blocks.end(), blockFails); }

// An empty application code marks a group of blocks that could not be read, and gives the page a
// title of its own.
std::string applicationPage(const ApplicationReport& app) {
  const std::string title = app.code.empty() ? "Block files that could not be read" : "Application " + app.code;
  std::string out = head(title + " - VARNOK report") + "<header>\n<h1>" + esc(title) + "</h1>\n";
  out += "<nav><a href=\"" + std::string(kIndexPage) +
         "\">All applications</a><a href=\"#blocks\">Block files</a></nav>\n</header>\n";
  // Gathered from all blocks before any section is written, so a procedure can link to a screen
  // that belongs to another block of the application.
  std::set<std::string> screens;
  for (const BlockReport& b : app.blocks)
    if (b.screen) screens.insert(b.screen->name);
  out +=
      "<section id=\"blocks\">\n<h2>Block "
      "files</h2>\n<table>\n<tr><th>Block</th><th>Designs</th><th>Findings</th></tr>\n";
  for (const BlockReport& b : app.blocks) {
    std::string designs;
    // Appends one link to the block's list of designs. The kinds passed here must be the ones the
    // section functions give to idOf, or the links lead nowhere.
    auto add = [&](const std::string& kind, const std::string& name) {
      designs +=
          (designs.empty() ? "" : ", ") + ("<a href=\"#" + idOf(kind, name) + "\">" + esc(kind + " " + name) + "</a>");
    };
    if (b.screen) add("screen", b.screen->name);
    if (b.relations) add("relations", b.relations->file);
    if (b.procedure) add("procedure", b.procedure->name);
    if (b.form) add("form", b.form->name);
    const size_t n = b.findings.size() + b.faults.size();
    out += "<tr" + countClass(n, blockFails(b)) + ">" + cell(b.file.string(), "code") + "<td>" + designs + "</td>" +
           number(static_cast<int>(n)) + "</tr>\n";
  }
  // The lambda is called on the spot to gather the findings on the block files themselves, which
  // belong to no design and so stand right under the table.
  out += "</table>\n" + [&] {
    std::string unreadable;
    for (const BlockReport& b : app.blocks) unreadable += findingsOf(b, "block");
    return unreadable;
  }() + "</section>\n";
  // One loop for each kind, so the page runs through the screens, then the relations, procedures
  // and forms, instead of block by block.
  for (const BlockReport& b : app.blocks)
    if (b.screen) out += screenSection(b, *b.screen);
  std::set<std::string> relationFiles;  // several blocks may name one relation file
  // insert reports true only for a name not seen before, so the first block naming a file writes
  // its section. A second section would repeat the same id; the links of later blocks lead to the
  // first.
  for (const BlockReport& b : app.blocks)
    if (b.relations && relationFiles.insert(b.relations->file).second) out += relationsSection(b, *b.relations);
  for (const BlockReport& b : app.blocks)
    if (b.procedure) out += procedureSection(b, *b.procedure, screens);
  for (const BlockReport& b : app.blocks)
    if (b.form) out += formSection(b, *b.form);
  // What a check found where the design itself could not be read.
  for (const BlockReport& b : app.blocks) {
    // Pairs each object name used in the findings with whether the block holds that design.
    const std::array<std::pair<const char*, bool>, 4> designs = {{{"screen", b.screen.has_value()},
                                                                  {"relations", b.relations.has_value()},
                                                                  {"procedure", b.procedure.has_value()},
                                                                  {"form", b.form.has_value()}}};
    for (const auto& [object, shown] : designs) {
      // Stays empty for a design the block holds, and also for one it lacks without any finding or
      // bad file, so neither gets a section here.
      const std::string lost = shown ? std::string() : findingsOf(b, object);
      if (!lost.empty())
        out += "<section class=\"design\">\n<h2>" + esc(std::string(object) + " of " + b.file.filename().string()) +
               "</h2>\n" + lost + "</section>\n";
    }
  }
  return out + "</body>\n</html>\n";
}

// One row per application in the order given, linked by its page name alone, so the pages have to
// lie in the same folder as the index.
std::string indexPage(const std::vector<ApplicationReport>& apps) {
  std::string out = head("VARNOK report") +
                    "<h1>Applications</h1>\n<table>\n<tr><th>Application</th><th>Blocks</th>"
                    "<th>Screens</th><th>Relations</th><th>Procedures</th><th>Forms</th><th>"
                    "Findings</th></tr>\n";
  for (const ApplicationReport& app : apps) {
    int screens = 0, relations = 0, procedures = 0, forms = 0;
    for (const BlockReport& b : app.blocks) {
      // Counts blocks that hold such a design, so a relation file named by two blocks counts twice
      // here though its page shows it once.
      screens += b.screen ? 1 : 0;
      relations += b.relations ? 1 : 0;
      procedures += b.procedure ? 1 : 0;
      forms += b.form ? 1 : 0;
    }
    const int n = findingCount(app);
    out += "<tr" + countClass(static_cast<size_t>(n), hasFaults(app)) + "><td><a href=\"" + esc(app.page) + "\">" +
           esc(app.code.empty() ? "(unreadable blocks)" : app.code) + "</a></td>" +
           number(static_cast<int>(app.blocks.size())) + number(screens) + number(relations) + number(procedures) +
           number(forms) + number(n) + "</tr>\n";
  }
  return out + "</table>\n</body>\n</html>\n";
}

}  // namespace varnok
