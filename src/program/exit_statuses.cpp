/*
 * Looks up a program's exit statuses in one fixed table and lays them out as help text.
 * exitStatuses hands out a view of a table row and exitStatusText walks that view, so a change to
 * a row reaches both. An unknown name is no error: the view is then empty and the text is the
 * heading alone.
 */
#include "program/exit_statuses.hpp"

#include <algorithm>
#include <map>

namespace varnok {

namespace {

using enum ExitCode;

// Built on the first call and kept to the end of the program, which is what lets exitStatuses
// return a span into it without copying.
const std::map<std::string_view, std::vector<ExitStatus>, std::less<>>& table() {
  static const std::map<std::string_view, std::vector<ExitStatus>, std::less<>> kTable = {
      {"varnok",
       {{{Done}, "Handed over."},
        {{Failed},
         "Any other failure: no terminal, an unusable TERM, a design open in another run or a lock that cannot be "
         "taken, a run that ended without a hand-over, a design file or the block not saved (each named on stderr; "
         "the block is kept in a recovery file, and the design menu is not started)."},
        {{BadInput}, "Bad usage, or an unreadable or malformed block file."},
        {{Interrupted, Terminated, HungUp},
         "Stopped by SIGINT, SIGTERM or SIGHUP, by Ctrl+C at the size notice (130) or by a terminal that went away "
         "(129); the block file is then not written."}}},
      {"varnok-replay",
       {{{Done}, "Handed over; the block was written."},
        {{Failed},
         "A failure during the run, a design open in another run or a lock that cannot be taken, a design file or the "
         "block not saved (the block is kept in a recovery file), or an output that cannot be written (checked "
         "before the run)."},
        {{BadInput},
         "Bad usage, an unreadable key file or a bad key script, or an unreadable or malformed block file."},
        {{KeysExhausted}, "The keys ran out before a hand-over; no block was written."},
        {{Interrupted, Terminated, HungUp},
         "Stopped by SIGINT, SIGTERM or SIGHUP before the next key (a save under way is finished first); the block "
         "file is then not written."}}},
      {"varnok-check",
       {{{Done}, "No message was shown; with the options: no error (warnings alone give 0)."},
        {{Findings}, "A message was shown; with the options: at least one error."},
        {{BadInput},
         "Bad usage or an unreadable input: an unreadable or malformed block, a relation or procedure file that cannot "
         "be read whole."}}},
      {"varnok-dump",
       {{{Done}, "Done."},
        {{BadInput},
         "Bad usage, a file that is no design file this program knows (or a help file without --block), an unreadable "
         "file or malformed text."}}},
      {"varnok-report",
       {{{Done}, "Nothing found, or warnings alone."},
        {{Findings}, "An error or a bad design file was shown."},
        {{BadInput},
         "Bad usage, a block file that cannot be read (the others are still reported), or a page that cannot be "
         "written."}}},
      {"quintel-demo",
       {{{Done}, "Ended at the menu."},
        {{Failed}, "Any other failure: no terminal, no VARNOK to start."},
        {{BadInput}, "Bad usage, or an unreadable or malformed block file."},
        {{Interrupted, Terminated, HungUp}, "Stopped by SIGINT, SIGTERM or SIGHUP."}}},
  };
  return kTable;
}

}  // namespace

std::span<const ExitStatus> exitStatuses(std::string_view program) {
  // The name has to match a key exactly, letter case included.
  auto it = table().find(program);
  if (it == table().end()) return {};
  return it->second;
}

std::string exitStatusText(std::string_view program) {
  // The meaning is wrapped into a column of its own beside the codes, as the
  // options are in the usage text.
  constexpr size_t kIndent = 16, kWidth = 79;
  std::string text = "Exit status:\n";
  for (const ExitStatus& status : exitStatuses(program)) {
    std::string line = " ";
    // The line starts with one blank, so a size above 1 means that a code is already there and a
    // comma is due.
    for (ExitCode c : status.codes) line += (line.size() > 1 ? ", " : " ") + std::to_string(exitValue(c));
    // At least one blank stays between codes and meaning. Three codes of three digits take 2 + 9 +
    // 4 = 15 characters and still fit the column; a longer list would push only its own first line
    // to the right.
    line.resize(std::max(line.size() + 1, kIndent), ' ');
    bool lineStart = true;
    const std::string_view meaning = status.meaning;
    for (size_t at = 0; at < meaning.size();) {
      size_t end = meaning.find(' ', at);
      if (end == std::string_view::npos) end = meaning.size();
      const std::string_view word = meaning.substr(at, end - at);
      // The 1 is the blank before the word, so a line may be exactly 79 characters long. The first
      // word of a line is placed even when it is too long; breaking there would only put out a
      // line without a word.
      if (!lineStart && line.size() + 1 + word.size() > kWidth) {
        text += line + "\n";
        line = std::string(kIndent, ' ');
        lineStart = true;
      }
      if (!lineStart) line += ' ';
      line += word;
      lineStart = false;
      // Steps over the blank; after the last word this is one past the end, which ends the loop.
      at = end + 1;
    }
    text += line + "\n";
  }
  return text;
}

}  // namespace varnok
