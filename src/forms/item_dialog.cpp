// The item dialog: one line of the message area per item, four entries
// (item number, name or data field number, size, section), the keys every
// designer shares and the rules that turn an answer into the item's
// attributes.
#include <algorithm>
#include <string_view>
#include <utility>

#include "forms/form_designer.hpp"
#include "forms/form_items.hpp"
#include "frame/dialog.hpp"
#include "frame/varnok.hpp"
#include "platform/field_view.hpp"

namespace varnok {

namespace {
constexpr char kSizeNames[] = "NORMLDOUBLHALF LARGE";
const Text kSectionNames[3] = {"HEADER", "COLUMN", "TOTAL "};
constexpr char kFieldNo[] = "FIELD NO:";
constexpr char kNameEntry[] = "* NAME/#:";
constexpr char kSizeEntry[] = "* SIZE:";
constexpr char kSectionEntry[] = "* SECTION (HEAD/COL/TOT):";
constexpr char kTextSizeEntry[] = "* SIZE (N/D/H/L):";
constexpr char kUnlinked[] = "?!";
constexpr char kScrollHint[] = "USE PgUp/PgDn KEYS TO SCROLL; PRESS  F5 Key  TO CLEAR LIST";
constexpr char kNotDataField[] = "81-";
constexpr char kIsItOk[] = " IS NOT A DATA FIELD, IS IT OK ? (Y/N)";
constexpr char kNameHelpPage[] = "1.07.4";
constexpr char kSizeHelpPage[] = "1.07.5";
constexpr int kNameWidth = 10;

char firstOf(const Text& t) { return t.empty() ? ' ' : t[0]; }

// A COLUMN field prints in rows of one line: it never keeps DOUBL or LARGE.
void fitSizeToSection(SharedBlock& b, int f) {
  const FieldView field = fieldView(b, f);
  int& size = field.sizeCode();
  if (field.sectionCode() == FormSection::Column && (size == FormSize::Double || size == FormSize::Large))
    size = FormSize::Normal;
}
}  // namespace

void FormDesigner::showFormItem(int f) {
  setFormDialogColors(v_);
  if (window.followField(f)) showDataFieldList();
  setFormDialogColors(v_);
  v_.frame.clearMessageArea();
  window.showPageMap();
  showItemDialog(f);
}

Text FormDesigner::nameValue(int f) const {
  const SharedBlock& b = v_.b;
  if (!isFormField(b, f)) return spaces(kNameWidth);
  Text name = left(b.FieldFormat(f), kNameWidth);
  name.resize(kNameWidth, '_');
  if (name.find_first_not_of('_') == Text::npos) {
    // No name: the link shows in its place, over the underscores.
    const int linked = fieldView(b, f).linkedField();
    name = left(linked <= 0 ? kUnlinked : std::to_string(linked), kNameWidth);
    name.resize(kNameWidth, '_');
  }
  return name;
}

Text FormDesigner::sizeValue(int f) {
  int& size = fieldView(v_.b, f).sizeCode();
  if (size == FormSize::Unset) size = FormSize::Normal;
  // Every item and its size entry show this: a known size is its five
  // letters as they stand; anything else is cut and padded as the names go.
  if (size >= 1 && 5 * size <= static_cast<int>(std::string_view(kSizeNames).size()))
    return Text(kSizeNames).substr(5 * static_cast<size_t>(size) - 5, 5);
  return padTo(mid(kSizeNames, 5 * size - 4, 5), 5);
}

Text FormDesigner::sectionValue(int f) {
  SharedBlock& b = v_.b;
  if (!isFormField(b, f)) return spaces(6);
  int& section = fieldView(b, f).sectionCode();
  if (section == FormSection::None) section = FormSection::Header;
  return section >= FormSection::Header && section <= FormSection::Total ? kSectionNames[section - 1] : spaces(6);
}

void FormDesigner::showItemDialog(int f) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  const bool field = isFormField(b, f);
  const Text name = nameValue(f), size = sizeValue(f), section = sectionValue(f);
  if (field) showFormDoneHint(v_);
  setFormDialogColors(v_);
  con.locate(b.PromptRow, b.DialogLeft);
  // Every item shows this line: it is put together in the one buffer kept
  // for it rather than in a chain of temporaries.
  Text& line = line_;
  line.assign(kFieldNo);
  appendPictured(line, f, kNumberPicture);
  line.append(":");
  if (field)
    line.append(kNameEntry).append(name).append(kSizeEntry).append(size).append(kSectionEntry).append(section);
  else
    line.append(9, ' ').append(kTextSizeEntry).append(size).append(31, ' ');
  con.print(line);

  // The item's number just left of it on the form.
  v_.paint(Colour::Mark);
  con.locate(itemRow(b, f) - b.FormTop + 1, std::max(1, itemColumn(b, f) - b.FormLeft - 1));
  con.printPictured(f, kNumberPicture);
  v_.paint(Colour::Normal);
}

Text FormDesigner::entryValue(int k) {
  const int f = CurrentItem;
  switch (k) {
    case dialog_entry::Number:
      return right(numberText(static_cast<long>(f)), 2);
    case dialog_entry::Name:
      return nameValue(f);
    case dialog_entry::Size:
      return sizeValue(f);
    default:
      return sectionValue(f);
  }
}

FormDesigner::Step FormDesigner::editEntry() {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  const int f = CurrentItem;
  const bool textItem = !isFormField(b, f);
  int k = CurrentEntry;
  if (textItem && k == dialog_entry::Name) k = dialog_entry::Size;  // a text item has no name
  CurrentEntry = k;

  v_.paint(Colour::Reverse);
  con.locate(b.HintRow, b.DialogLeft);
  con.print(kScrollHint);
  v_.paint(Colour::Normal);

  // The entry shows what it starts from, also when it is edited again after
  // a refused answer or reached by going back.
  const int column = ItemColumns(k);
  const Text value = entryValue(k);
  setFormDialogColors(v_);
  con.locate(b.PromptRow, column);
  con.print(value);
  v_.paint(Colour::Normal);
  con.locate(b.PromptRow, column);
  // The dialog leaves its entries in mode 2, as the picture entry does.
  editing_ = k;
  const DialogEntry entry = editDialogField(v_, column, column + ItemWidths(k) - 1, value, ModeAfter::Picture);
  editing_ = 0;
  const EntryRoutes<Step> routes{.restart = Step::ShowItem,
                                 .finish = Step::Check,
                                 .abort = Step::Abort,
                                 .help = Step::ItemDialog,
                                 .helpPage = k <= dialog_entry::Name ? kNameHelpPage : kSizeHelpPage,
                                 .afterHelp = [this] { redrawWindow(true); },
                                 .notes = Step::ShowItem};
  if (const std::optional<Step> step = routeEntryEnd(v_, entry, routes)) return *step;
  switch (entry.end) {
    case EntryEnd::Previous:
      // Entry 1 comes before a text item's size.
      CurrentEntry =
          textItem && k == dialog_entry::Size ? dialog_entry::Number : std::max<int>(dialog_entry::Number, k - 1);
      return Step::Entry;
    case EntryEnd::PageUp:
      ListTop = listTopAfterPageUp(ListTop, DataFieldCount);
      showDataFieldList();
      return Step::Entry;
    case EntryEnd::PageDown:
      ListTop = listTopAfterPageDown(ListTop, DataFieldCount);
      showDataFieldList();
      return Step::Entry;
    default:
      break;
  }
  if (entry.result.exit == EditExit::F5) return redrawWindow(false);
  return acceptEntry(entry.result.text);
}

FormDesigner::Step FormDesigner::redrawWindow(bool listBox) {
  window.drawWindowArea();
  ListTop = 1;
  if (listBox) showDataFieldList();
  setFormDialogColors(v_);
  v_.frame.clearMessageArea();
  window.showPageMap();
  return Step::ItemDialog;
}

FormDesigner::Step FormDesigner::acceptEntry(const Text& buffer) {
  SharedBlock& b = v_.b;
  const int f = CurrentItem;
  switch (CurrentEntry) {
    case dialog_entry::Number: {
      const long n = roundNumber(leadingNumber(buffer));
      if (n == f) {
        CurrentEntry = dialog_entry::Name;
        return Step::Entry;
      }
      if (n >= 1 && n <= b.FieldCount) CurrentItem = static_cast<int>(n);
      return Step::ShowItem;
    }
    case dialog_entry::Name:
      switch (linkFormItem(f, buffer)) {
        case Link::Done:
          CurrentEntry = dialog_entry::Size;
          return Step::Entry;
        case Link::Unchanged:
          return Step::ShowItem;
        case Link::Help:
          return Step::ItemDialog;
      }
      return Step::ShowItem;
    case dialog_entry::Size: {
      int& size = fieldView(b, f).sizeCode();
      switch (firstOf(buffer)) {
        case 'D':
          size = FormSize::Double;
          break;
        case 'H':
          size = FormSize::Half;
          break;
        case 'L':
          size = FormSize::Large;
          break;
        case 'N':
          size = FormSize::Normal;
          break;
        default:
          return Step::Entry;
      }
      fitSizeToSection(b, f);
      if (!isFormField(b, f)) return Step::NextItem;
      CurrentEntry = dialog_entry::Section;
      return Step::Entry;
    }
    default: {
      int& section = fieldView(b, f).sectionCode();
      switch (firstOf(buffer)) {
        case 'C':
          section = FormSection::Column;
          break;
        case 'T':
          section = FormSection::Total;
          break;
        case 'H':
          section = FormSection::Header;
          break;
        default:
          return Step::Entry;
      }
      fitSizeToSection(b, f);
      return Step::NextItem;
    }
  }
}

FormDesigner::Link FormDesigner::linkFormItem(int f, const Text& text) {
  SharedBlock& b = v_.b;
  Console& con = v_.con;
  if (startsWith(text, kUnlinked)) {
    b.FieldFormat(f).clear();
    fieldView(b, f).linkedField() = 0;
    return Link::Done;
  }
  const long n = roundNumber(leadingNumber(text));
  if (n != 0) {
    if (n < 0 || n > DataFieldCount || DataFieldLengths(static_cast<int>(n)) <= 0) return Link::Unchanged;
    fieldView(b, f).linkedField() = static_cast<int>(n);
    b.FieldFormat(f) = dataFieldLabel(static_cast<int>(n));
    return Link::Done;
  }

  // A name: what stands before the first underscore, without the blanks
  // around it.
  const int underscore = instr(text, "_");
  if (underscore == 1) return Link::Unchanged;
  const Text name = trim(underscore == 0 ? left(text, kNameWidth) : left(text, underscore - 1));
  if (name.empty()) return Link::Unchanged;

  for (int j = 1; j <= DataFieldCount; ++j) {
    if (DataFieldLengths(j) > 0 && startsWith(dataFieldLabel(j), name)) {
      fieldView(b, f).linkedField() = j;
      b.FieldFormat(f) = dataFieldLabel(j);
      return Link::Done;
    }
  }

  con.locate(b.PromptRow + 1, b.DialogLeft);
  con.print(kNotDataField + name + kIsItOk);
  const AnswerResult answer = v_.prompts.readAnswer();
  if (answer.answer == Answer::F4 && helpEnabled(b)) {
    v_.showHelp(kNameHelpPage);
    window.drawFormWindow();
    ListTop = 1;
    return Link::Help;
  }
  if (answer.key == "Y") {
    b.FieldFormat(f) = name;
    fieldView(b, f).linkedField() = 0;
    return Link::Done;
  }
  return Link::Unchanged;
}

}  // namespace varnok
