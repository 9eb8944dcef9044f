// The attribute panel: where its nine items stand, the texts they show and
// the three-line panel drawn in the message area.
#include <algorithm>

#include "attributes/attribute_editor.hpp"
#include "frame/dialog.hpp"
#include "frame/varnok.hpp"
#include "platform/field_view.hpp"

namespace varnok {

namespace {
// Row below PromptRow, column after WorkLeft and input width of each item;
// the panel's literals put every answer exactly at its item's column.
struct ItemPlace {
  int row, column, width;
};
constexpr ItemPlace kItems[9] = {
    {0, 9, 2}, {0, 26, 1}, {0, 41, 5}, {0, 58, 1}, {1, 6, 5}, {1, 31, 6}, {1, 50, 1}, {1, 74, 1}, {2, 7, 70},
};
constexpr int kSpecsWidth = 70;
constexpr int kDoneHintColumn = 25;
// The panel's longer literals, made once: each new field draws the panel.
constexpr char kFormatAndAccess[] = "  FORMAT ?(Y/N)N   READ/WRITE:";
constexpr char kIntensity[] = "  INTENSITY (N/B/H):";
constexpr char kAutoDuplicate[] = "  AUTO-DUPLICATE ?(Y/N)";
}  // namespace

void AttributeEditor::setItemLayout() {
  for (int k = 1; k <= 9; ++k) {
    ItemColumns(k) = v_.b.WorkLeft + kItems[k - 1].column;
    ItemWidths(k) = kItems[k - 1].width;
  }
}

int AttributeEditor::itemRow(int k) const { return v_.b.PromptRow + kItems[k - 1].row; }

namespace {
// mid(names, p, n) padded to n, written into `out` without a temporary.
void assignPaddedMid(Text& out, const Text& names, int p, int n) {
  out.clear();
  const long start = p < 1 ? 1 : p;
  const long count = static_cast<long>(n) - (start - p);
  if (count > 0 && start <= static_cast<long>(names.size()))
    out.append(names, static_cast<size_t>(start - 1), static_cast<size_t>(count));
  out.resize(static_cast<size_t>(n), ' ');
}
}  // namespace

const Text& AttributeEditor::itemText(int k) {
  // Made in one kept buffer: an item's text is made for every item edited
  // and seven times for each panel, and each was a temporary or two.
  const SharedBlock& b = v_.b;
  const int f = CurrentField;
  const ConstFieldView field = fieldView(b, f);
  Text& out = itemText_;
  switch (k) {
    case 1:
      out = right(numberText(static_cast<long>(f)), 2);
      break;
    case 2:
      out.assign(1, 'N');
      break;
    case 3:
      assignPaddedMid(out, b.AccessNames, 5 * field.access() - 4, 5);
      break;
    case 4:
      out.assign(1, field.key() > 0 ? 'Y' : 'N');
      break;
    case 5:
      assignPaddedMid(out, b.ColorNames, 5 * field.colourNumber() - 4, 5);
      break;
    case 6:
      assignPaddedMid(out, b.IntensityNames, 6 * field.intensity() - 5, 6);
      break;
    case 7:
      out.assign(1, field.full() == 1 ? 'Y' : 'N');
      break;
    case 8:
      out.assign(1, field.autoDuplicate() > 0 ? 'Y' : 'N');
      break;
    default:
      if (b.FieldSpecs(f).empty())
        out.assign(1, '_');
      else
        out.assign(b.FieldSpecs(f), 0, static_cast<size_t>(kSpecsWidth));
      out.resize(static_cast<size_t>(kSpecsWidth), '_');
      break;
  }
  return out;
}

const Text& AttributeEditor::blankRow() { return keptBlanks(blankRow_, v_.b.WorkWidth); }

void AttributeEditor::showAttributePanel() {
  const SharedBlock& b = v_.b;
  Console& con = v_.con;
  const int f = CurrentField;

  v_.paint(Colour::Reverse);
  con.locate(b.PromptRow - 1, kDoneHintColumn);
  con.print(kEndKeyHint);
  con.locate(b.PromptRow, b.WorkLeft);

  setDialogColors();
  con.print("FIELD NO:");
  con.printPictured(f, "##");
  con.print(kFormatAndAccess);
  con.print(itemText(3));
  con.print("  KEY ?(Y/N)");
  con.print(itemText(4));
  con.print("    LENGTH=");
  con.printPictured(fieldView(b, f).inputLength(), "##");

  con.locate(b.PromptRow + 1, b.WorkLeft);
  con.print(blankRow());
  con.locate(b.PromptRow + 1, b.WorkLeft);
  con.print("COLOR:");
  con.print(itemText(5));
  con.print(kIntensity);
  con.print(itemText(6));
  con.print("  FULL ?(Y/N)");
  con.print(itemText(7));
  con.print(kAutoDuplicate);
  con.print(itemText(8));

  con.locate(b.PromptRow + 2, b.WorkLeft);
  if (b.FeatureLevels(10) <= 2) {
    con.print(blankRow());
    v_.paint(Colour::Normal);
    return;
  }
  con.print("SPECS.:");
  con.print(itemText(9));
  con.print(" ");

  // Marks under the specification line, one per field length plus a
  // separator, as a ruler for value lists. The row is drawn with each new
  // field's panel: it is made in one reused buffer and printed at once, not
  // mark by mark; a mark the blank row does not reach on its own screen row
  // is placed by itself, as before.
  con.locate(b.PromptRow + 3, b.WorkLeft);
  rulerRow_.assign(static_cast<size_t>(std::max(b.WorkWidth, 0)), ' ');
  const int step = std::max(fieldView(b, f).inputLength() + 1, 1);
  const int inRow = b.WorkLeft >= 1 ? std::min(b.WorkWidth, kScreenColumns - b.WorkLeft + 1) : 0;
  for (int j = step; j <= kSpecsWidth; j += step)
    if (6 + j < inRow) rulerRow_[static_cast<size_t>(6 + j)] = '^';
  con.print(rulerRow_);
  for (int j = step; j <= kSpecsWidth; j += step) {
    if (6 + j < inRow) continue;
    con.locate(b.PromptRow + 3, b.WorkLeft + 7 + j - 1);
    con.print("^");
  }
}

}  // namespace varnok
