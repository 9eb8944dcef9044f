// What a complete escape sequence from a terminal's keyboard means. Curses
// knows only the sequences its terminal description lists; terminals send
// more (keypad keys in application mode, keys with Shift, Ctrl or Alt, the
// forms of other terminal types), and those arrive byte by byte. They are
// recognised here by their grammar, independent of any description:
//
//   CSI  ESC [ parameters final    final 0x40-0x7E ('$' too: rxvt's Shift)
//   SS3  ESC O parameters final
//
// and ESC [ [ A..E, the Linux console's F1-F5.
#pragma once
#include <optional>
#include <string_view>

#include "terminal/key_decoder.hpp"

namespace varnok {

enum class SequenceKind { Csi, Ss3, LinuxFunction };

// The key the sequence stands for; nullopt for one that means no DOS key
// (a cursor key with Shift or Ctrl, a report, anything unknown).
// `parameters` holds the bytes between the introducer and the final byte.
std::optional<TermInput> escapeSequenceKey(SequenceKind kind, std::string_view parameters, char32_t final);

}  // namespace varnok
