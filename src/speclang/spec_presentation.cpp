#include "speclang/spec_presentation.hpp"

#include "frame/varnok.hpp"

namespace varnok {

namespace {

// The layouts of the messages, by number.
enum class Layout { Example, Assignment, Format, NotFound };

Layout layoutOf(const Diagnostic& d) {
  switch (d.number) {
    case 9:
    case 10:
      return Layout::Assignment;
    case 96:
      return Layout::Format;
    case 19:
      return Layout::NotFound;
    default:
      return Layout::Example;
  }
}

const Text& lineOf(const Diagnostic& d, size_t i) {
  static const Text kNone;
  return i < d.lines.size() ? d.lines[i] : kNone;
}

// Blanks the cursor's row and the one below it across the work area; the
// cursor stays at the start of its row.
void blankTwoLines(Varnok& v) {
  Console& con = v.con;
  const int row = con.cursorRow();
  con.print(spaces(v.b.WorkWidth));
  con.locate(row + 1, v.b.WorkLeft);
  con.print(spaces(v.b.WorkWidth));
  con.locate(row, v.b.WorkLeft);
}

// The message line, a key, and the example two rows below the message.
void exampleAfterKey(Varnok& v, const Diagnostic& d) {
  Console& con = v.con;
  con.locate(v.b.PromptRow, v.b.WorkLeft);
  con.print(lineOf(d, 0));
  con.locate(v.b.PromptRow + 2, v.b.WorkLeft);
  con.emptyKeyboard();
  con.waitKey();
  con.print(lineOf(d, 1));
}

// From the cursor: the message over two blanked rows, a key, and the
// example (message 10) on the row below.
void assignmentAtCursor(Varnok& v, const Diagnostic& d) {
  Console& con = v.con;
  blankTwoLines(v);
  con.print(lineOf(d, 0));
  con.emptyKeyboard();
  con.waitKey();
  if (d.lines.size() > 1) {
    con.locate(con.cursorRow() + 1, v.b.WorkLeft);
    con.print(lineOf(d, 1));
  }
}

void formatAtPromptRow(Varnok& v, const Diagnostic& d) {
  v.con.locate(v.b.PromptRow, v.b.WorkLeft);
  blankTwoLines(v);
  v.con.print(lineOf(d, 0));
}

}  // namespace

void SpecMessageArea::show(const std::vector<Diagnostic>& messages) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  for (size_t i = 0; i < messages.size(); ++i) {
    const Diagnostic& d = messages[i];
    switch (layoutOf(d)) {
      case Layout::Example:
        v_.frame.clearMessageArea();
        exampleAfterKey(v_, d);
        break;
      case Layout::Assignment:
        con.locate(b.PromptRow, b.WorkLeft);
        assignmentAtCursor(v_, d);
        break;
      case Layout::Format:
        formatAtPromptRow(v_, d);
        break;
      case Layout::NotFound:
        v_.frame.clearMessageArea();
        con.locate(b.PromptRow, b.WorkLeft);
        con.print(lineOf(d, 0));
        if (i + 1 < messages.size()) v_.prompts.pressAnyKey();
        break;
    }
  }
}

void SpecMessageList::continueList(bool first) {
  Console& con = v_.con;
  if (first) {
    con.clearScreen();
  } else if (con.cursorRow() > v_.b.BottomRow - 1) {
    v_.prompts.pressAnyKey();
    con.clearScreen();
  }
}

// The message area cleared for a message, the field named below it.
void SpecMessageList::nameField(int f, bool first) {
  SharedBlock& b = v_.b;
  continueList(first);
  v_.frame.clearMessageArea();
  v_.con.locate(b.PromptRow + 1, b.WorkLeft);
  v_.con.print("IN FIELD " + b.FieldLabel(f));
}

void SpecMessageList::show(int f, const std::vector<Diagnostic>& messages) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  for (size_t i = 0; i < messages.size(); ++i) {
    const Diagnostic& d = messages[i];
    const bool first = i == 0;
    switch (layoutOf(d)) {
      case Layout::Example:
        nameField(f, first);
        exampleAfterKey(v_, d);
        break;
      case Layout::Assignment:
        continueList(first);
        assignmentAtCursor(v_, d);
        break;
      case Layout::Format:
        if (first) {
          v_.frame.drawFrame();
          con.locate(2, b.WorkLeft);
        }
        formatAtPromptRow(v_, d);
        v_.prompts.pressAnyKey();
        break;
      case Layout::NotFound:
        nameField(f, first);
        con.locate(b.PromptRow, b.WorkLeft);
        con.print(lineOf(d, 0));
        v_.prompts.pressAnyKey();
        break;
    }
  }
}

void showSpecMessages(Varnok& v, int f, const std::vector<Diagnostic>& messages) {
  if (editModeOf(v.b) == EditMode::Fields)
    SpecMessageList(v).show(f, messages);
  else
    SpecMessageArea(v).show(messages);
}

}  // namespace varnok
