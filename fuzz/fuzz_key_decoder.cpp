// fuzz-libraries: varnok_terminal
// The key decoder on arbitrary terminal input: bytes as characters, with
// now and then the end of a burst, the lone Esc's second passing, a key
// curses named or a function key. Whatever comes, every key out is a key
// DOS gives (one character, or NUL and a scan code) or a mouse event at a
// cell of the 80 x 25 screen; a mouse report never comes out as characters,
// and nothing is left half read once the input has gone quiet.
//
// Input: each byte is a character, except 0xF8-0xFF, which stand for the
// events above.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "fuzz_guard.hpp"
#include "platform/mouse.hpp"
#include "platform/screen.hpp"
#include "terminal/key_decoder.hpp"

namespace {

using namespace varnok;

void checkKey(const Key& k) {
  if (const std::optional<MouseEvent> event = mouseEventOf(k)) {
    if (event->row < 1 || event->row > kScreenRows || event->column < 1 || event->column > kScreenColumns) std::abort();
    return;
  }
  const bool plain = k.size() == 1 && k[0] != '\0';
  const bool extended = k.size() == 2 && k[0] == '\0' && k[1] != '\0';
  if (!plain && !extended) std::abort();
}

}  // namespace

VARNOK_FUZZ_TARGET(data, size) {
  KeyDecoder decoder;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    switch (b) {
      case 0xF8:
        decoder.endOfBurst();
        break;
      case 0xF9:
        decoder.prefixExpired();
        break;
      case 0xFA:
        decoder.feed(TermInput::key(NamedKey::Up));
        break;
      case 0xFB:
        decoder.feed(TermInput::key(NamedKey::Enter));
        break;
      case 0xFC:
        decoder.feed(TermInput::functionKey(4));
        break;
      case 0xFD:
        decoder.feed(TermInput::character(0x2500));  // a box-drawing character
        break;
      case 0xFE:
        decoder.clear();
        break;
      default:
        decoder.feed(TermInput::character(b));
        break;
    }
    while (decoder.hasKey()) checkKey(decoder.take());
  }
  decoder.endOfBurst();
  decoder.prefixExpired();
  while (decoder.hasKey()) checkKey(decoder.take());
  if (decoder.waiting() != KeyDecoder::Waiting::Nothing) std::abort();
  return 0;
}
