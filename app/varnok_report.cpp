// varnok-report: the applications that block files belong to as static
// HTML pages, one per application, and an index of them.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/exit_code.hpp"
#include "platform/files.hpp"
#include "program/command_line.hpp"
#include "report/application_report.hpp"
#include "report/report_page.hpp"

using varnok::ExitCode;
using varnok::exitValue;

namespace {

// Turns the block files named on the command line into a folder of linked pages. Each file becomes
// a BlockReport, the reports are grouped by application, and each group is rendered and written,
// with the index after them. An unreadable block does not stop the others; two flags, for
// unreadable blocks and for faults, carry what was found to the exit code.
const char* const kUsage =
    "usage: varnok-report [--out DIR] BLOCK.json...\n"
    "\n"
    "Writes a report of the applications the block files belong to: one HTML\n"
    "page per application (APPCODE.html) and index.html, each self-contained,\n"
    "with the pictures inline and no script. For every block it shows what the\n"
    "block designs: a screen (its design screen and a table of its fields with\n"
    "the check of each specification), the relation chain as a diagram, a\n"
    "procedure's entries, a form's pages and its layout check; and beside\n"
    "each object the findings of the whole application's check (as\n"
    "varnok-check gives them, each marked error or warning). Files that are\n"
    "bad or missing are shown as such; no design file is written.\n"
    "\n"
    "  --out DIR    where the pages go (default: report); made when missing\n"
    "  -h, --help   this text\n"
    "  --version    the version\n";

}  // namespace

int main(int argc, char** argv) {
  const varnok::CommandLine line =
      varnok::parseCommandLine(argc, argv, {.options = {{"--out", "--out needs a folder"}}});
  const varnok::Usage usage{"varnok-report", kUsage};
  if (std::optional<int> done = usage.answer(line)) return *done;
  if (line.operands.empty()) return usage.error("no block file given");
  // A relative folder, the default included, is taken from the current directory.
  const std::filesystem::path out = line.value("--out").value_or("report");

  std::vector<varnok::BlockReport> blocks;
  bool unreadable = false;
  // A file several blocks need (SCREEN.ADM) is read once for all of them.
  varnok::HostReads reads;
  for (const std::string& file : line.operands) {
    blocks.push_back(varnok::reportBlock(file, reads));
    // The block stays in the list even when unreadable, so it still reaches the grouping. Taking
    // the front fault relies on an unreadable block having at least one.
    if (!blocks.back().readable) {
      unreadable = true;
      std::cerr << "varnok-report: " << blocks.back().faults.front().text << "\n";
    }
  }
  // The blocks are moved away here, which is why unreadable was noted in the loop above.
  const std::vector<varnok::ApplicationReport> apps = varnok::groupByApplication(std::move(blocks));
  bool faults = false;
  try {
    // Makes missing parent folders too, and a folder that already exists is no error.
    std::filesystem::create_directories(out);
    for (const varnok::ApplicationReport& app : apps) {
      varnok::writeHostFileAtomically(out / app.page, varnok::applicationPage(app));
      // Once one application has faults the rest are no longer asked, but their pages are still
      // written, since the write is a statement of its own.
      faults = faults || varnok::hasFaults(app);
    }
    // Written last, so a failure on any page leaves no new index behind.
    varnok::writeHostFileAtomically(out / varnok::kIndexPage, varnok::indexPage(apps));
  } catch (const varnok::FileError& e) {
    std::cerr << "varnok-report: " << e.what() << "\n";
    return exitValue(ExitCode::BadInput);
  } catch (const std::filesystem::filesystem_error& e) {
    // The folder could not be made. Only failed writes are caught here: a
    // fault in making the pages is the program's, not the report's.
    std::cerr << "varnok-report: cannot write the report in " << out.string() << ": " << varnok::reasonText(e) << "\n";
    return exitValue(ExitCode::BadInput);
  }
  // Unreadable input outranks findings: one bad file beside an application with faults gives
  // BadInput, not Findings.
  if (unreadable) return exitValue(ExitCode::BadInput);
  return exitValue(faults ? ExitCode::Findings : ExitCode::Done);
}
