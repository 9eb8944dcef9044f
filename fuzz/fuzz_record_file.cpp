// fuzz-libraries: varnok_platform
// Record files over arbitrary bytes: the first bytes pick the record length
// and a list of operations, the rest is the file. Records read must match a
// plain model of the file (zeros beyond its end), fields read back as set,
// and the file is written back only when a record was put.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_guard.hpp"
#include "platform/files.hpp"

namespace {

struct Input {
  const std::uint8_t* p;
  std::size_t n;
  int byte() {
    if (n == 0) return 0;
    --n;
    return *p++;
  }
  int word() { return byte() | (byte() << 8); }
};

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

VARNOK_FUZZ_TARGET(data, size) {
  using namespace varnok;
  Input in{data, size};
  const int length = 1 + in.word() % 300;
  struct Op {
    int kind, n, arg;
  } ops[16];
  const int count = in.byte() % 16;
  for (int i = 0; i < count; ++i) ops[i] = {in.byte() % 3, 1 + in.word() % 512, in.byte()};
  const std::string original(reinterpret_cast<const char*>(in.p), in.n);

  MemoryFiles files;
  if (!original.empty()) files.put("C:\\R.DAT", original);
  std::string model = original;
  bool wrote = false;
  {
    RecordFile file(files, "C:\\R.DAT", length);
    auto put = [&](int n, std::string r) {
      file.putRecord(n, r);
      r.resize(static_cast<std::size_t>(length), '\0');
      std::size_t at = static_cast<std::size_t>(n - 1) * length;
      if (model.size() < at + length) model.resize(at + length, '\0');
      model.replace(at, static_cast<std::size_t>(length), r);
      wrote = true;
    };
    for (int i = 0; i < count; ++i) {
      const Op& op = ops[i];
      std::string r = file.getRecord(op.n);
      std::size_t at = static_cast<std::size_t>(op.n - 1) * length;
      std::string want = at < model.size() ? model.substr(at, static_cast<std::size_t>(length)) : "";
      want.resize(static_cast<std::size_t>(length), '\0');
      check(r == want);
      switch (op.kind) {
        case 0:  // a whole record, cut or padded
          put(op.n, std::string(static_cast<std::size_t>(op.arg), static_cast<char>('A' + op.n % 26)));
          break;
        case 1: {  // a 16-bit field
          if (length < 2) break;
          int offset = 1 + op.arg % (length - 1);
          int value = static_cast<std::int16_t>(op.n * 131 + op.arg * 257);
          setRecordInt16(r, offset, value);
          check(recordInt16(r, offset) == value);
          put(op.n, r);
          break;
        }
        default: {  // a text field, and one reaching past the record
          int offset = 1 + op.arg % length;
          int width = 1 + (op.arg / 7) % (length - offset + 1);
          setRecordText(r, offset, width, "FUZZ");
          check(recordText(r, offset, width) == padTo("FUZZ", width));
          bool refused = false;
          try {
            recordText(r, offset, length - offset + 2);
          } catch (const FileError&) {
            refused = true;
          }
          check(refused);
          put(op.n, r);
        }
      }
    }
  }
  std::optional<std::string> now = files.read("C:\\R.DAT");
  if (wrote) {
    check(now == model);
  } else {
    check(original.empty() ? !now.has_value() : now == original);
  }
  return 0;
}
