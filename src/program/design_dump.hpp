// Design files as readable text and back. A dump is a header line naming
// the file's kind and record length, then one line per record (record
// files) or per line (text files), each a tag, a number and named fields:
//
//   varnok-dump admin 80
//   record 1 EntryName="C:ORDERS  " ... ExtraCode=0 Description="..."
//
// Texts are JSON strings of their CP437 characters as UTF-8, binary
// integers plain numbers. A record or line the named fields cannot
// reproduce exactly is dumped whole as Bytes="...", and bytes after the
// last whole record or line as a "tail", so every file loads back byte for
// byte. The help file's index lives in the block, not the file: it is shown
// as "index" lines and ignored when loading.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/shared_block.hpp"

namespace varnok {

// Malformed dump text; the message names the line and the column.
class DumpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class DumpKind { Help, Admin, Relations, Selection, ScreenDefinition, Procedure };

// The kind a file name stands for (by its extension; the block's help file
// name counts as help). Nothing for a name no design file has.
std::optional<DumpKind> dumpKindOf(const std::string& fileName, const SharedBlock* block);

// The record length of a record kind: the block's where it keeps one
// (help, relations), else the layout's own.
int dumpRecordLength(DumpKind kind, const SharedBlock* block);

// The text of a file's bytes. `block` supplies the help index (may be null).
std::string dumpDesignFile(DumpKind kind, int recordLength, const std::string& bytes, const SharedBlock* block);

// Any file's bytes as text for people (a file no layout reads): a header
// "varnok-dump bytes N" and a line of 64 bytes at a time, "bytes OFFSET" and
// the bytes as a JSON string. Not loaded back.
std::string dumpBytes(const std::string& bytes);

// The bytes a dump text stands for. Throws DumpError.
std::string loadDesignDump(const std::string& text);

// The kind and the record length a dump's header names.
// Throws DumpError for a malformed header.
struct DumpHeader {
  DumpKind kind;
  int recordLength = 0;
};
DumpHeader dumpHeaderOf(const std::string& text);

// The kind as a dump's header names it ("admin", "procedure", ...).
std::string dumpKindName(DumpKind kind);

// Whether a file of no bytes is a whole file of the kind: an administration
// file without records is a list with none. The designers delete an empty
// relation or procedure file as a leftover, a selection table always has
// its first record, and the help file, the screen definition file are
// never written empty.
bool emptyFileIsWhole(DumpKind kind);

}  // namespace varnok
