/*
 * Builds test blocks field by field, wires a headless run around them and reads its screen back as
 * text.
 */
#include "support/harness.hpp"

#include "platform/cp437.hpp"
#include "platform/field_view.hpp"
#include "platform/screen_text.hpp"
#include "support/screen_grid.hpp"

namespace varnok::testing {

void addField(SharedBlock& b, int f, int row, int column, int length, const std::string& label,
              const std::string& format) {
  // The count and the padding come first, so that the field has its place before its view, label
  // and format are written. A count already above f stays.
  if (b.FieldCount < f) b.FieldCount = f;
  b.padToMinimumSizes();
  const FieldView field = fieldView(b, f);
  field.row() = row;
  field.column() = column;
  field.inputLength() = length;
  field.labelLength() = static_cast<int>(label.size());
  b.FieldLabel(f) = label;
  b.FieldFormat(f) = format;
}

Headless::Headless(SharedBlock block, const std::string& script, HeadlessParts parts)
    : b(std::move(block)),
      con(parts.display ? *parts.display : display, keys),
      vp(std::make_unique<Varnok>(b, con, parts.files ? *parts.files : files)),
      v(*vp) {
  type(script);
}

void Headless::type(const std::string& script) { keys.add(parseKeyScript(script)); }

std::string rowText(const Screen& s, int row) { return cp437ToUtf8(s.rowBytes(row), true); }

std::string screenText(const Screen& s) { return varnok::screenText(s); }

std::string snapshot(const Screen& s) { return screenGrid(s); }

std::string rowAttrs(const Screen& s, int row) {
  // Each row takes 161 characters, 160 hex digits and one separator, so row 3 starts at offset
  // 322.
  return varnok::screenAttrText(s).substr(static_cast<size_t>(row - 1) * 161, 160);
}

std::string attrsOf(const Screen& s, int row, int column, int count) {
  // Two digits a cell: column 3 with count 2 takes 4 digits from offset 4.
  return rowAttrs(s, row).substr(static_cast<size_t>(column - 1) * 2, static_cast<size_t>(count) * 2);
}

}  // namespace varnok::testing
