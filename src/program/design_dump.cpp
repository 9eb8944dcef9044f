#include "program/design_dump.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/admin_file.hpp"
#include "platform/cp437.hpp"
#include "platform/files.hpp"
#include "platform/json_tree.hpp"
#include "procedures/procedure_entry.hpp"
#include "relations/relation_file.hpp"

namespace varnok {

namespace {

const std::string kMagic = "varnok-dump";
// An entry whose sole field has this name is taken as raw bytes, so no layout may use the name for
// a field of its own.
const std::string kRawField = "Bytes";
constexpr int kSelectionRecordLength = 170;

struct KindName {
  DumpKind kind;
  const char* name;
  // True for files cut by a fixed record length, false for files of CR LF lines, whose header
  // gives the length as 0.
  bool records;
};
constexpr KindName kKinds[] = {
    {DumpKind::Help, "help", true},
    {DumpKind::Admin, "admin", true},
    {DumpKind::Relations, "relations", true},
    {DumpKind::Selection, "selection", true},
    {DumpKind::ScreenDefinition, "screen", false},
    {DumpKind::Procedure, "procedure", false},
};
// The search result is dereferenced unchecked, so a new DumpKind needs its row in kKinds.
const KindName& kindName(DumpKind k) {
  return *std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindName& n) { return n.kind == k; });
}

// One named value of an entry: a text (CP437 bytes) or a number.
struct Field {
  std::string name;
  // Selects which of text and value counts; the other stays empty or zero.
  bool number = false;
  Text text;
  long value = 0;
};
using Fields = std::vector<Field>;

Field textField(std::string name, Text t) { return {std::move(name), false, std::move(t), 0}; }
Field numberField(std::string name, long v) { return {std::move(name), true, {}, v}; }

// ---- record layouts -------------------------------------------------------

// A fixed-width field over a record, offsets from 1.
struct Slice {
  std::string name;
  int offset, width;
  // Handled as a number instead of a text; the width still counts in the length check of
  // bytesOfSlices.
  bool int16 = false;
};

Fields slicesOf(const std::vector<Slice>& layout, const std::string& record) {
  Fields f;
  for (const Slice& s : layout)
    f.push_back(s.int16 ? numberField(s.name, recordInt16(record, s.offset))
                        : textField(s.name, recordText(record, s.offset, s.width)));
  return f;
}

// The named fields of one record; what a record is made of back from them
// is checked by the caller, so a layout only has to be right where it fits.
using RecordFields = std::function<Fields(const std::string& record, int n)>;
using RecordBytes = std::function<std::string(const Fields& fields, int n, int length)>;

// A fault of one field of an entry: the place named is that field's. The
// field is known by its position where it has one, else by its name.
class FieldFault : public DumpError {
 public:
  FieldFault(std::string name, const std::string& why) : DumpError(why), field(std::move(name)) {}
  FieldFault(size_t index, const std::string& why) : DumpError(why), item(index) {}
  std::string field;
  // Set by lineBytes, where a misplaced name may also stand earlier in the line: a search by name
  // would then point at the wrong column.
  std::optional<size_t> item;
};

// A fault at a column of the entry's line.
class EntryFault : public DumpError {
 public:
  EntryFault(size_t at, const std::string& why) : DumpError(why), column(at) {}
  size_t column;
};

// Looks fields up by name, so a dump names every field it has to.
class FieldSet {
 public:
  explicit FieldSet(const Fields& f) : f_(f) {}
  const Text& text(const std::string& name) const {
    const Field& x = get(name);
    if (x.number) throw FieldFault(name, name + " must be a text");
    return x.text;
  }
  long number(const std::string& name) const {
    const Field& x = get(name);
    if (!x.number) throw FieldFault(name, name + " must be a number");
    return x.value;
  }
  // Refuses a misspelt or foreign field, which would otherwise be dropped without a word because
  // the codecs ask only for the names they know.
  void only(const std::vector<std::string>& names) const {
    for (const Field& x : f_)
      if (std::find(names.begin(), names.end(), x.name) == names.end())
        throw FieldFault(x.name, "unknown field " + x.name);
  }

 private:
  const Field& get(const std::string& name) const {
    for (const Field& x : f_)
      if (x.name == name) return x;
    // A plain DumpError, as there is no field to point at; columnOf then gives column 1.
    throw DumpError("missing field " + name);
  }
  // Held by reference, so the fields must outlive the set.
  const Fields& f_;
};

std::string bytesOfSlices(const std::vector<Slice>& layout, const FieldSet& set, int length) {
  // Bytes that no slice covers stay blanks. A record with anything else there fails the comparison
  // in dumpDesignFile and is shown as Bytes.
  std::string record(static_cast<size_t>(length), ' ');
  std::vector<std::string> names;
  for (const Slice& s : layout) {
    names.push_back(s.name);
    // Offsets count from 1, so a slice at 173 of width 20 ends at byte 192 and needs a record at
    // least that long.
    if (s.offset + s.width - 1 > length) throw DumpError("the layout does not fit records of this length");
    if (s.int16) {
      const long v = set.number(s.name);
      // Both readings of a 16-bit word are let in, signed down to -32768 and unsigned up to 65535.
      if (v < -32768 || v > 65535) throw FieldFault(s.name, s.name + " is not a 16-bit number");
      setRecordInt16(record, s.offset, static_cast<int>(v));
    } else {
      const Text& t = set.text(s.name);
      // The width must match exactly: a longer text would run into the next slice, a shorter one
      // would leave blanks that nobody asked for.
      if (static_cast<int>(t.size()) != s.width)
        throw FieldFault(s.name, s.name + " must be " + std::to_string(s.width) + " characters");
      record.replace(static_cast<size_t>(s.offset - 1), t.size(), t);
    }
  }
  set.only(names);
  return record;
}

// The relation file: record 1 keeps the line count after five zero words.
std::vector<Slice> relationLayout(int n, int length) {
  std::vector<Slice> l;
  // Either form covers bytes 1 to 12, so the slots begin at the same place in every record.
  if (n == 1) {
    l.push_back({"Zeros", 1, 10});
    l.push_back({"Count", 11, 2, true});
  } else {
    l.push_back({"Head", 1, 12});
  }
  // Slot1 starts at 20 * 1 - 7 = 13, right after the head; Slot9 starts at 173 and ends at 192,
  // just before Dup.
  for (int j = 1; j <= 9; ++j) l.push_back({"Slot" + std::to_string(j), 20 * j - 7, 20});
  l.push_back({"Dup", 193, 3});
  l.push_back({"Gap", 196, 2});
  l.push_back({"Type", 198, 1});
  if (length > kMinRelationRecordLength) l.push_back({"Rest", 199, length - kMinRelationRecordLength});
  return l;
}

// Must list the names adminFields gives out. If one were absent, adminBytes would refuse the
// dump's own entries and the records would all fall back to Bytes.
const std::vector<std::string> kAdminNames = {"EntryName",    "SecondName", "OwnerCode",  "EntryType",
                                              "KeyFieldName", "ExtraCode",  "Description"};

Fields adminFields(const std::string& record, int) {
  const AdminRecord a = AdminRecord::fromBytes(record);
  return {textField("EntryName", a.EntryName),       textField("SecondName", a.SecondName),
          textField("OwnerCode", a.OwnerCode),       textField("EntryType", a.EntryType),
          textField("KeyFieldName", a.KeyFieldName), numberField("ExtraCode", a.ExtraCode),
          textField("Description", a.Description)};
}

std::string adminBytes(const Fields& f, int, int) {
  const FieldSet s(f);
  s.only(kAdminNames);
  AdminRecord a;
  a.EntryName = s.text("EntryName");
  a.SecondName = s.text("SecondName");
  a.OwnerCode = s.text("OwnerCode");
  a.EntryType = s.text("EntryType");
  a.KeyFieldName = s.text("KeyFieldName");
  a.ExtraCode = static_cast<int>(s.number("ExtraCode"));
  a.Description = s.text("Description");
  return a.toBytes();
}

// A selection table's record 1: its name, the screen it was built for
// between two characters 255, and its description.
Fields selectionFields(const std::string& record, int n) {
  const std::optional<Text> screen = n == 1 ? recordedScreenName(record) : std::nullopt;
  // No fields means that the record is dumped as Bytes; this covers all records after the first,
  // and a first one without a recorded screen name.
  if (!screen) return {};
  // Ten bytes of table name, a 255, the screen name and another 255: with an 8-character screen
  // name the description starts at index 20. The min below keeps substr from throwing when the
  // record ends before that.
  const size_t after = 10 + 1 + screen->size() + 1;
  return {textField("TableName", record.substr(0, 10)), textField("ScreenName", *screen),
          textField("Description", record.substr(std::min(after, record.size())))};
}

std::string selectionBytes(const Fields& f, int n, int length) {
  const FieldSet s(f);
  s.only({"TableName", "ScreenName", "Description"});
  std::string r = s.text("TableName") + chr(255) + s.text("ScreenName") + chr(255) + s.text("Description");
  // The parts have no fixed widths here, so the sum is checked: in a 170-byte record, a
  // 10-character table name and an 8-character screen name leave 150 for the description.
  if (static_cast<int>(r.size()) != length)
    throw DumpError("record " + std::to_string(n) + " is not " + std::to_string(length) + " bytes long");
  return r;
}

Fields helpFields(const std::string& record, int) { return {textField("Page", record)}; }
std::string helpBytes(const Fields& f, int, int) {
  const FieldSet s(f);
  s.only({"Page"});
  return s.text("Page");
}

// The two functions have to be inverses of each other; dumpDesignFile tests this on each record
// that yields fields.
struct RecordCodec {
  RecordFields fields;
  RecordBytes bytes;
};

RecordCodec recordCodec(DumpKind kind, int length) {
  switch (kind) {
    case DumpKind::Admin:
      return {adminFields, adminBytes};
    case DumpKind::Selection:
      return {selectionFields, selectionBytes};
    case DumpKind::Relations:
      if (length < kMinRelationRecordLength) break;
      // The length is captured by value because the codec outlives this call.
      return {[length](const std::string& r, int n) { return slicesOf(relationLayout(n, length), r); },
              [](const Fields& f, int n, int len) { return bytesOfSlices(relationLayout(n, len), FieldSet(f), len); }};
    default:
      break;
  }
  if (kind == DumpKind::Help) return {helpFields, helpBytes};
  // Records too short for their layout are shown whole.
  return {[](const std::string&, int) { return Fields{}; },
          [](const Fields&, int, int) -> std::string { throw DumpError("no fields in this kind"); }};
}

// ---- text-file lines ------------------------------------------------------

std::vector<std::string> itemNames(DumpKind kind) {
  if (kind == DumpKind::Procedure) return {"ViewName", "TableName", "OutputOption", "Instruction"};
  std::vector<std::string> n;
  for (int c = 1; c <= 16; ++c) n.push_back("FieldTable" + std::to_string(c));
  n.insert(n.end(), {"FieldLabel", "FieldFormat", "FieldSpecs", "Item20"});
  return n;
}

// Positions count from 1 in the made-up names: the fifth item of a procedure line, i = 4, is
// Item5.
std::string itemName(const std::vector<std::string>& names, size_t i) {
  return i < names.size() ? names[i] : "Item" + std::to_string(i + 1);
}

// The items of a line as the file layer writes them; nothing when the line
// is not in that form (the caller then keeps it whole).
std::optional<Fields> lineFields(const std::string& line, const std::vector<std::string>& names) {
  // A procedure line holding "V",5 becomes ViewName="V" and TableName=5. A quoted item runs to the
  // next double quote, so it may contain commas but no quote of its own.
  Fields f;
  size_t p = 0;
  for (;;) {
    const std::string name = itemName(names, f.size());
    if (p < line.size() && line[p] == '"') {
      const size_t close = line.find('"', p + 1);
      if (close == std::string::npos) return std::nullopt;
      f.push_back(textField(name, line.substr(p + 1, close - p - 1)));
      p = close + 1;
    } else {
      const size_t comma = line.find(',', p);
      const std::string item = line.substr(p, comma == std::string::npos ? std::string::npos : comma - p);
      // An empty item has no form here, so an empty line, two commas in a row and a trailing comma
      // all make the line raw. Eighteen characters fit a 64-bit long without overflow.
      if (item.empty() || item.size() > 18) return std::nullopt;
      const long v = std::strtol(item.c_str(), nullptr, 10);
      // Only the plain decimal form survives the trip through a number: 007, +5 and 1.5 would be
      // written back differently, so such a line is kept whole.
      if (std::to_string(v) != item) return std::nullopt;
      f.push_back(numberField(name, v));
      p += item.size();
    }
    if (p == line.size()) return f;
    if (line[p] != ',') return std::nullopt;
    ++p;
  }
}

std::string lineBytes(const Fields& f, const std::vector<std::string>& names) {
  std::string line;
  for (size_t i = 0; i < f.size(); ++i) {
    // The file's line carries no names, only order, so a renamed or moved field cannot be honoured
    // and is refused.
    if (f[i].name != itemName(names, i))
      throw FieldFault(i, "item " + std::to_string(i + 1) + " must be " + itemName(names, i) + ", not " + f[i].name);
    if (i) line += ',';
    if (f[i].number) {
      line += std::to_string(f[i].value);
    } else {
      // The line format has no escape for a quote: lineFields would end the item there.
      if (f[i].text.find('"') != Text::npos) throw FieldFault(i, f[i].name + " holds a double quote");
      line += '"' + f[i].text + '"';
    }
  }
  return line + "\r\n";
}

// ---- the text of a dump ---------------------------------------------------

std::string quoted(const Text& t) { return nlohmann::json(cp437ToUtf8(t)).dump(); }

// JSON quoting escapes quotes, backslashes and control characters, so an entry stays on one line
// whatever its text holds. DumpReader relies on this when it splits at line ends.
std::string entryLine(const std::string& tag, int n, const Fields& f) {
  std::string s = tag + " " + std::to_string(n);
  for (const Field& x : f) s += " " + x.name + "=" + (x.number ? std::to_string(x.value) : quoted(x.text));
  return s + "\n";
}

struct Entry {
  std::string tag;
  int n = 0;
  Fields fields;
  int lineNumber = 0;
  size_t numberColumn = 1;             // where the entry's number stands
  std::vector<size_t> fieldColumns{};  // where each field's name begins
};

class DumpReader {
 public:
  // Reads the entries after the header line.
  explicit DumpReader(const std::string& text) : text_(text) {
    const size_t eol = text_.find('\n');
    pos_ = eol == std::string::npos ? text_.size() : eol + 1;
  }

  bool next(Entry& e) {
    while (pos_ < text_.size()) {
      const size_t end = text_.find('\n', pos_);
      line_ = text_.substr(pos_, end == std::string::npos ? std::string::npos : end - pos_);
      pos_ = end == std::string::npos ? text_.size() : end + 1;
      ++lineNumber_;
      // Accepts a dump whose lines end in CR LF. Blank lines are skipped below, yet they have
      // already been counted, so reported line numbers match the file.
      if (!line_.empty() && line_.back() == '\r') line_.pop_back();
      if (line_.empty()) continue;
      col_ = 0;
      // Clears the fields and columns of the entry before, as the caller passes the same object
      // each time.
      e = Entry{};
      e.lineNumber = lineNumber_;
      e.tag = word();
      expect(' ');
      // The cursor counts from 0, reported columns from 1.
      e.numberColumn = col_ + 1;
      e.n = static_cast<int>(integer(1, 1 << 30));
      while (col_ < line_.size()) {
        expect(' ');
        e.fieldColumns.push_back(col_ + 1);
        Field f;
        f.name = word();
        expect('=');
        if (col_ < line_.size() && line_[col_] == '"') {
          f.text = string();
        } else {
          f.number = true;
          f.value = integer(-2147483647L, 2147483647L);
        }
        e.fields.push_back(std::move(f));
      }
      return true;
    }
    return false;
  }

  // Points at the cursor, which is why integer and string move it back to the start of their token
  // before they call this.
  [[noreturn]] void fail(const std::string& why) const {
    throw DumpError("line " + std::to_string(lineNumber_) + ", column " + std::to_string(col_ + 1) + ": " + why);
  }

  const std::string& line() const { return line_; }

 private:
  void expect(char c) {
    if (col_ >= line_.size() || line_[col_] != c) fail(std::string("expected '") + c + "'");
    ++col_;
  }
  std::string word() {
    const size_t start = col_;
    while (col_ < line_.size() && std::isalnum(static_cast<unsigned char>(line_[col_]))) ++col_;
    if (col_ == start) fail("expected a name");
    return line_.substr(start, col_ - start);
  }
  long integer(long lo, long hi) {
    const size_t start = col_;
    if (col_ < line_.size() && line_[col_] == '-') ++col_;
    while (col_ < line_.size() && std::isdigit(static_cast<unsigned char>(line_[col_])) && col_ - start < 12) ++col_;
    const std::string digits = line_.substr(start, col_ - start);
    if (digits.empty() || digits == "-") fail("expected a number");
    const long v = std::strtol(digits.c_str(), nullptr, 10);
    if (v < lo || v > hi || std::to_string(v) != digits) {
      col_ = start;
      fail("number out of range or not in plain form");
    }
    return v;
  }
  Text string() {
    const size_t start = col_++;
    while (col_ < line_.size() && line_[col_] != '"') col_ += line_[col_] == '\\' ? 2 : 1;
    if (col_ >= line_.size()) {
      col_ = start;
      fail("unterminated text");
    }
    ++col_;
    // Not JSON text: refused just below, with the place.
    const nlohmann::ordered_json text = readJsonTree(std::string_view(line_).substr(start, col_ - start));
    std::optional<std::string> bytes;
    if (text.is_string()) bytes = utf8ToCp437(text.get<std::string>());
    if (!bytes) {
      col_ = start;
      fail("not a text of code page 437 characters");
    }
    return *bytes;
  }

  // Held by reference: the dump text must outlive the reader.
  const std::string& text_;
  size_t pos_ = 0;
  std::string line_;
  size_t col_ = 0;
  int lineNumber_ = 1;
};

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::optional<DumpKind> dumpKindOf(const std::string& fileName, const SharedBlock* block) {
  std::string name = fileName;
  const size_t slash = name.find_last_of("/\\:");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  name = lower(name);
  // Asked before the extensions, since the block may name a help file that does not end in .hlp.
  // Only the last part of the path is compared, without regard to case.
  if (block && !block->HelpFileName.empty()) {
    Text help = block->HelpFileName;
    const size_t s = help.find_last_of("\\:");
    if (s != Text::npos) help = help.substr(s + 1);
    if (lower(help) == name) return DumpKind::Help;
  }
  const size_t dot = name.rfind('.');
  const std::string ext = dot == std::string::npos ? "" : name.substr(dot);
  if (ext == ".hlp") return DumpKind::Help;
  if (ext == ".adm") return DumpKind::Admin;
  if (ext == ".ctr") return DumpKind::Relations;
  if (ext == ".sel") return DumpKind::Selection;
  if (ext == ".scr") return DumpKind::ScreenDefinition;
  if (ext == ".prc") return DumpKind::Procedure;
  return std::nullopt;
}

// Returns 0 when no fixed length applies or is known. For a help file without a usable block this
// makes dumpDesignFile throw, so the caller needs a length from elsewhere.
int dumpRecordLength(DumpKind kind, const SharedBlock* block) {
  switch (kind) {
    case DumpKind::Help:
      return block && block->HelpRecordLength > 0 ? block->HelpRecordLength : 0;
    case DumpKind::Admin:
      return AdminRecord::kLength;
    case DumpKind::Relations:
      // The block counts 16-bit words: 100 words are 200 bytes. Without a block the default of a
      // fresh SharedBlock is used.
      return 2 * (block ? block->RelationRecordWords : SharedBlock{}.RelationRecordWords);
    case DumpKind::Selection:
      return kSelectionRecordLength;
    default:
      return 0;
  }
}

std::string dumpDesignFile(DumpKind kind, int length, const std::string& bytes, const SharedBlock* block) {
  const KindName& k = kindName(kind);
  std::ostringstream out;
  // A text file has lines, no records: its header has no length.
  out << kMagic << " " << k.name;
  if (k.records) out << " " << length;
  out << "\n";
  if (kind == DumpKind::Help && block && block->HelpIndexInfo.size() >= 2) {
    const int pages = std::min({block->HelpIndexInfo(2), block->HelpPageCodes.size(), block->HelpPageRecords.size()});
    for (int i = 1; i <= pages; ++i)
      out << entryLine("index", i,
                       {textField("Code", block->HelpPageCodes(i)), numberField("Record", block->HelpPageRecords(i))});
  }
  size_t done = 0;
  int n = 0;
  if (k.records) {
    if (length < 1) throw DumpError("no record length for this file");
    const RecordCodec codec = recordCodec(kind, length);
    const size_t len = static_cast<size_t>(length);
    for (; done + len <= bytes.size(); done += len) {
      const std::string record = bytes.substr(done, len);
      Fields f = codec.fields(record, ++n);
      bool exact = !f.empty();
      if (exact) {
        try {
          exact = codec.bytes(f, n, length) == record;
        } catch (const DumpError&) {
          exact = false;
        }
      }
      out << entryLine("record", n, exact ? f : Fields{textField(kRawField, record)});
    }
  } else {
    const std::vector<std::string> names = itemNames(kind);
    for (size_t end; (end = bytes.find("\r\n", done)) != std::string::npos; done = end + 2) {
      const std::string line = bytes.substr(done, end - done);
      std::optional<Fields> f = lineFields(line, names);
      if (f && lineBytes(*f, names) != line + "\r\n") f.reset();
      out << entryLine("line", ++n, f ? *f : Fields{textField(kRawField, line)});
    }
  }
  if (done < bytes.size()) out << entryLine("tail", 1, {textField(kRawField, bytes.substr(done))});
  return out.str();
}

namespace {

// The column a fault of the entry `e` points at: the field's or the
// number's it is about, else the entry's start.
size_t columnOf(const Entry& e, const DumpError& err) {
  // Depends on the error's real type, so the caller has to catch it by reference; a copy as
  // DumpError would lose the column.
  if (const auto* entry = dynamic_cast<const EntryFault*>(&err)) return entry->column;
  if (const auto* field = dynamic_cast<const FieldFault*>(&err)) {
    for (size_t i = 0; i < e.fields.size() && i < e.fieldColumns.size(); ++i)
      if (field->item ? i == *field->item : e.fields[i].name == field->field) return e.fieldColumns[i];
  }
  return 1;
}

}  // namespace

std::string dumpKindName(DumpKind kind) { return kindName(kind).name; }

bool emptyFileIsWhole(DumpKind kind) { return kind == DumpKind::Admin; }

DumpHeader dumpHeaderOf(const std::string& text) {
  const size_t eol = text.find('\n');
  std::istringstream header(text.substr(0, eol));
  std::string magic, kindText;
  int length = -1;
  header >> magic >> kindText;
  const KindName* kind = nullptr;
  for (const KindName& k : kKinds)
    if (kindText == k.name) kind = &k;
  // A text file's header has no length; the 0 an earlier dump wrote there
  // is still taken.
  if (!(header >> length) && kind && !kind->records && header.eof()) length = 0;
  if (magic != kMagic || !kind || length < 0 || length > 65536 || (kind->records && length < 1))
    throw DumpError("line 1, column 1: expected \"" + kMagic + " KIND LENGTH\"");
  return {kind->kind, length};
}

std::string loadDesignDump(const std::string& text) {
  const DumpHeader header = dumpHeaderOf(text);
  const KindName* kind = &kindName(header.kind);
  const int length = header.recordLength;

  DumpReader reader(text);
  const RecordCodec codec = recordCodec(kind->kind, length);
  const std::vector<std::string> names = itemNames(kind->kind);
  const std::string entryTag = kind->records ? "record" : "line";
  std::string bytes;
  int expected = 1;
  bool tail = false;
  Entry e;
  while (reader.next(e)) {
    try {
      if (e.tag == "index" && kind->kind == DumpKind::Help) continue;
      if (tail) throw DumpError("nothing may follow the tail");
      const bool raw = e.fields.size() == 1 && e.fields[0].name == kRawField;
      if (e.tag == "tail") {
        if (!raw || e.fields[0].number) throw DumpError("a tail is Bytes=\"...\"");
        if (e.fields[0].text.empty() || (kind->records && static_cast<int>(e.fields[0].text.size()) >= length))
          throw DumpError("a tail is shorter than a record");
        bytes += e.fields[0].text;
        tail = true;
        continue;
      }
      if (e.tag != entryTag) throw DumpError("unknown entry " + e.tag + ", expected " + entryTag);
      if (e.n != expected) throw EntryFault(e.numberColumn, "expected " + entryTag + " " + std::to_string(expected));
      ++expected;
      std::string part;
      if (raw) {
        if (e.fields[0].number) throw DumpError("Bytes must be a text");
        part = e.fields[0].text;
        if (kind->records ? static_cast<int>(part.size()) != length : part.find("\r\n") != std::string::npos)
          throw DumpError(kind->records ? "Bytes must be " + std::to_string(length) + " bytes long"
                                        : "Bytes holds a line end");
        if (!kind->records) part += "\r\n";
      } else {
        part = kind->records ? codec.bytes(e.fields, e.n, length) : lineBytes(e.fields, names);
      }
      bytes += part;
    } catch (const DumpError& err) {
      throw DumpError("line " + std::to_string(e.lineNumber) + ", column " + std::to_string(columnOf(e, err)) + ": " +
                      err.what());
    }
  }
  return bytes;
}

// One way only: the header names a kind that kKinds does not have, so loadDesignDump refuses such
// a dump.
std::string dumpBytes(const std::string& bytes) {
  std::string out = kMagic + " bytes " + std::to_string(bytes.size()) + "\n";
  for (size_t at = 0; at < bytes.size(); at += 64)
    out += "bytes " + std::to_string(at) + " " + quoted(bytes.substr(at, 64)) + "\n";
  return out;
}

}  // namespace varnok
