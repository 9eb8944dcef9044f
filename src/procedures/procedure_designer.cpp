// The procedure designer's menu loop and its dialogs: the choice, the
// position, the deletion confirmation, the descriptor and the abort question.
#include "procedures/procedure_designer.hpp"

#include <optional>
#include <utility>

#include "frame/diagnostic.hpp"
#include "frame/varnok.hpp"
#include "platform/design_codes.hpp"

namespace varnok {

namespace {
// The menu items offered, in this order; a choice is a position among them.
constexpr int kMenuItems[] = {23, 65, 66, 56, 78};

constexpr char kMenuHelpPage[] = "1.09";
constexpr char kDescriptorHelpPage[] = "0.06.2";
// Ends in "=" because readPosition appends the maximum.
constexpr char kReportsLimit[] = "120- MAXIMUM NUMBER OF REPORTS IN THIS PROCEDURE WAS REACHED MAX.=";
constexpr char kDeletionQuestion[] = "DELETION REQUESTED, ARE YOU SURE ? (Y/N)";
constexpr char kDescriptorHint[] = "ENTER PROCEDURE DESCRIPTOR NAME THEN PRESS ";
constexpr char kDescriptorPrompt[] = "ENTER DESCRIPTOR:";

// The digit a one-key answer gave, 0 for any other key.
int digitOf(const Text& key) {
  // "0" gives the same result as a key that is no digit, so callers can refuse both with one test
  // for less than 1.
  if (key.size() != 1 || key[0] < '0' || key[0] > '9') return 0;
  return key[0] - '0';
}
}  // namespace

// The panel is declared before v_ and so is built first; it has to take the parameter, not the
// member.
ProcedureDesigner::ProcedureDesigner(Varnok& v) : available(v), v_(v) {}

void ProcedureDesigner::runProcedureDesigner() {
  SharedBlock& b = v_.b;
  // refuseTableSize does not return, so the procedure is loaded only when its table fits the
  // screen.
  if (!tableFitsScreen()) refuseTableSize();
  loadProcedure();
  // Column 1 takes the position that readPosition asks for; columns 2 to 5 are the fields that the
  // Add step blanks.
  EntryColumns(1) = {5, 1};
  EntryColumns(2) = {11, ProcedureEntry::kNameWidth};
  EntryColumns(3) = {25, ProcedureEntry::kNameWidth};
  EntryColumns(4) = {40, ProcedureEntry::kOptionWidth};
  EntryColumns(5) = {58, 1};
  available.buildAvailableList();
  drawProcedureScreen();
  HotAreas::Scope hot(v_.con.hotAreas(), HotAreas::Layer::Alone);
  addHotAreas();

  Step step = Step::MenuStart;
  for (;;) {
    switch (step) {
      case Step::MenuStart:
        if (EntryCount > 0) {
          step = Step::Offer;
          break;
        }
        // An empty procedure has nothing to choose: it adds at position 1.
        v_.paint(Colour::Prompt);
        v_.frame.clearMessageArea();
        showHintLines();
        choice_ = AddEntry;
        position_ = 1;
        step = Step::Add;
        break;
      case Step::Offer: {
        int i = 1;
        // Filled from 1, so that a choice indexes it directly: choice 3 finds item 66, whose text
        // readChoice then prints.
        for (int item : kMenuItems) b.MenuItems(i++) = item;
        menu_ = v_.prompts.offerMenu(static_cast<int>(std::size(kMenuItems)));
        if (menu_.shownCount == 1) v_.exits.leaveToDesignMenu();
        step = Step::ReadChoice;
        break;
      }
      case Step::ReadChoice:
        step = readChoice(true);
        break;
      case Step::ReadAgain:
        step = readChoice(false);
        break;
      case Step::Position:
        step = readPosition();
        break;
      case Step::Add:
        v_.paint(Colour::Entry);
        // The two name columns start with the first two characters of the design file name,
        // followed by eight underscores; the option and the last column are underscores alone.
        for (int k = 2; k <= 5; ++k) {
          const EntryColumn& c = EntryColumns(k);
          v_.con.locate(b.PromptRow - 2, c.column);
          v_.con.print(k <= 3 ? left(b.DesignFileName, 2) + repeatText("_", c.width - 2) : repeatText("_", c.width));
        }
        initWorkingEntry();
        step = editWorkingEntry(AddEntry, position_);
        break;
      case Step::Change:
        // Edited as a copy, so entry position_ keeps its old values until the edit is stored.
        WorkingEntry = ProcedureEntries(position_);
        showEntryLine(position_);
        step = editWorkingEntry(ChangeEntry, position_);
        break;
      case Step::Delete:
        showEntryLine(position_);
        step = Step::ConfirmDelete;
        break;
      case Step::ConfirmDelete:
        step = confirmDeletion();
        break;
      case Step::Descriptor:
        step = enterDescriptor();
        break;
      case Step::Abort:
        abortDialog();
        // Reached only when the question was not answered with a yes; the menu then starts afresh.
        step = Step::MenuStart;
        break;
      case Step::Finish:
        saveProcedure();
    }
  }
}

// Reads one menu choice and turns it into the next step. Keys with a route of their own are dealt
// with first, then paging of the available list, and only then the choice itself.
ProcedureDesigner::Step ProcedureDesigner::readChoice(bool drawHints) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  if (drawHints) showHintLines();
  // The guard lives only inside the lambda, so the edit mode it sets ends with the read and does
  // not reach the routing or the drawing below.
  const MenuAnswer menu = [&] {
    EditModeGuard mode(b);
    return v_.prompts.readMenuChoice(menu_);
  }();
  const DialogEntry entry{menu.entry, entryEnd(menu.entry, helpEnabled(b))};
  // F1 at this menu finishes, like F2; End is a key without a choice.
  EntryRoutes<Step> routes = dialogRoutes(Step::MenuStart, kMenuHelpPage);
  routes.restart = Step::Finish;
  // Offer fills MenuItems and menu_ again before the next choice is read.
  routes.notes = Step::Offer;
  if (const std::optional<Step> step = routeEntryEnd(v_, entry, routes)) return *step;
  if (entry.end == EntryEnd::PageUp || entry.end == EntryEnd::PageDown) {
    available.scrollAvailablePanel(entry.end);
    return Step::ReadChoice;
  }
  const int choice = menu.choice;
  // A key that chose nothing drew in the choice's own field alone, which the
  // next read redraws first: the hint lines still stand as drawn.
  if (choice == 0) return Step::ReadAgain;
  con.locate(b.PromptRow, menu_.inputColumn);
  v_.paint(Colour::Chosen);
  // In two pieces: the joined text was a temporary on every choice.
  con.print(" ");
  con.print(b.MenuTexts(1, b.MenuItems(choice)));
  v_.paint(Colour::Normal);
  // Kept for readPosition, which uses it to set the range of positions and to pick the step that
  // follows.
  choice_ = choice;
  switch (choice) {
    case EnterDescriptor:
      return Step::Descriptor;
    case FinishProcedure:
      return Step::Finish;
    default:
      return Step::Position;
  }
}

ProcedureDesigner::OneKey ProcedureDesigner::readOneKey(Step afterHelp) {
  AnswerResult answer = v_.prompts.readAnswer();
  // Only the key text is moved out; answer.answer is still read by the switch below.
  OneKey k{std::nullopt, std::move(answer.key)};
  switch (answer.answer) {
    case Answer::F1:
      k.next = Step::MenuStart;
      break;
    case Answer::F2:
      k.next = Step::Finish;
      break;
    case Answer::F3:
      k.next = Step::Abort;
      break;
    case Answer::F4:
      // With help switched off F4 has no step, and its key goes back to the caller like any other.
      if (!helpEnabled(v_.b)) break;
      v_.showHelp(kMenuHelpPage);
      drawProcedureScreen();
      k.next = afterHelp;
      break;
    default:
      break;
  }
  return k;
}

// Reads the position as a single key without Enter, so only 1 to 9 can be reached. A key that
// gives no valid position leads back to the menu choice.
ProcedureDesigner::Step ProcedureDesigner::readPosition() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.paint(Colour::Entry);
  con.locate(b.PromptRow - 2, EntryColumns(1).column);
  con.print("_");
  // Printing the underscore moved the cursor on, so it is set back onto the field.
  con.locate(b.PromptRow - 2, EntryColumns(1).column, true);
  v_.paint(Colour::Normal);
  // The flag stands only during the read, so that a click on a table row counts as a position just
  // then; it is cleared before any return.
  askingPosition_ = true;
  const OneKey key = readOneKey(Step::MenuStart);
  askingPosition_ = false;
  if (key.next) return *key.next;
  // Tested after the function keys, so finishing, aborting and help still work when the procedure
  // is full.
  if (choice_ == AddEntry && EntryCount >= b.MaxProcedureReports) {
    showMessage(kReportsLimit + integerItem(static_cast<long>(b.MaxProcedureReports)));
    return Step::MenuStart;
  }
  const int n = digitOf(key.key);
  // An addition may also go behind the last entry: with 3 entries it takes 1 to 4, while a change
  // or deletion takes 1 to 3.
  const int last = choice_ == AddEntry ? EntryCount + 1 : EntryCount;
  if (n < 1 || n > last) return Step::ReadChoice;
  position_ = n;
  switch (choice_) {
    case AddEntry:
      return Step::Add;
    case DeleteEntry:
      return Step::Delete;
    default:
      return Step::Change;
  }
}

ProcedureDesigner::Step ProcedureDesigner::confirmDeletion() {
  Console& con = v_.con;
  v_.frame.clearMessageArea();
  v_.paint(Colour::Message);
  con.print(kDeletionQuestion);
  v_.paint(Colour::Normal);
  const OneKey key = readOneKey(Step::ConfirmDelete);
  if (key.next) return *key.next;
  // Anything but exactly "Y" keeps the entry.
  if (key.key != "Y") return Step::MenuStart;
  // Closes the gap from the front: deleting 2 of 4 copies 3 to 2 and 4 to 3, then clears slot 4
  // and leaves a count of 3.
  for (int i = position_; i < EntryCount; ++i) ProcedureEntries(i) = ProcedureEntries(i + 1);
  ProcedureEntries(EntryCount) = ProcedureEntry{};
  --EntryCount;
  if (EntryCount == 0)
    drawProcedureScreen();
  else
    showEntryRows(position_, EntryCount + 1);
  return Step::MenuStart;
}

// Help returns to `restart` unless the caller sets another step, as enterDescriptor does.
EntryRoutes<ProcedureDesigner::Step> ProcedureDesigner::dialogRoutes(Step restart, const Text& helpPage) {
  EntryRoutes<Step> routes;
  routes.restart = restart;
  routes.finish = Step::Finish;
  routes.abort = Step::Abort;
  routes.help = restart;
  routes.helpPage = helpPage;
  routes.afterHelp = [this] { drawProcedureScreen(); };
  // End accepts what was typed as Enter does; only F2 finishes.
  routes.endFinishes = false;
  return routes;
}

// Edits the descriptor in a field behind the prompt and stores it for the current design. The
// function keys are routed before anything is stored, so a key that leads elsewhere drops what was
// typed.
ProcedureDesigner::Step ProcedureDesigner::enterDescriptor() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  v_.paint(Colour::Reverse);
  con.locate(b.PromptRow - 1, b.WorkLeft);
  con.print(kDescriptorHint + chr(17) + chr(196) + chr(217) + " Key");
  v_.paint(Colour::Message);
  v_.frame.clearMessageArea();
  con.print(kDescriptorPrompt);
  // Taken from the cursor, so the field follows the prompt whatever its length; its last column is
  // start + 39, which gives 40 positions.
  const int start = con.cursorColumn();
  const Text field = withFreePositions(padTo(Descriptor, kDescriptorWidth));
  con.print(field);
  con.locate(b.PromptRow, start);
  const DialogEntry entry = editDialogField(v_, start, start + kDescriptorWidth - 1, field);
  v_.paint(Colour::Reverse);
  con.locate(b.PromptRow - 1, b.WorkLeft);
  // The hint covered this row of the frame; it is restored before the routing, so every way out
  // finds it whole.
  con.print(repeatText(b.FrameChars(1), b.WorkWidth));

  EntryRoutes<Step> routes = dialogRoutes(Step::MenuStart, kDescriptorHelpPage);
  routes.help = Step::Descriptor;  // the descriptor is asked for again
  if (const std::optional<Step> step = routeEntryEnd(v_, entry, routes)) return *step;
  const Text& typed = entry.result.text;
  const int cut = instr(typed, "_");
  // The first underscore ends the text, which undoes the filling of the free positions: "SALES___"
  // becomes "SALES" padded to 40.
  const Text text = padTo(cut == 0 ? typed : left(typed, cut - 1), kDescriptorWidth);
  Text& stored = b.DesignDescriptors(b.DesignIndex);
  // A new procedure takes the text without a mark; otherwise DescriptorChanged is set only if the
  // text differs. The stored text is padded for the comparison, so missing trailing blanks alone
  // are no change.
  if (hasCompletion(b, Completion::NewProcedure)) {
    stored = text;
  } else if (text != padTo(stored, kDescriptorWidth)) {
    stored = text;
    setCompletion(b, Completion::DescriptorChanged);
  }
  Descriptor = text;
  return Step::MenuStart;
}

// Returns to the caller only when the question is not confirmed.
void ProcedureDesigner::abortDialog() {
  AbortQuestion q;
  q.clearFirst = true;
  q.echoInGrey = true;
  q.redraw = [this] { drawProcedureScreen(); };
  // "Y" leaves at once: the procedure file is not touched.
  if (askAbort(v_, q)) v_.exits.leaveToDesignMenu();
}

// The first text is printed where clearMessageArea leaves the cursor, the second one row below the
// prompt row. The key press at the end holds the message until it has been read.
void ProcedureDesigner::showMessage(const Text& text, const Text& secondRow) {
  v_.frame.clearMessageArea();
  v_.con.print(text);
  if (!secondRow.empty()) {
    v_.con.locate(v_.b.PromptRow + 1, v_.b.WorkLeft);
    v_.con.print(secondRow);
  }
  v_.prompts.pressAnyKey();
}

void ProcedureDesigner::showMessage(const Diagnostic& d) {
  // Each line is a message of its own with its own key press, so two lines need two keys.
  for (const Text& line : d.lines) showMessage(line);
}

}  // namespace varnok
