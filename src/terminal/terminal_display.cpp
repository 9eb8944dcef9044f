#include "terminal/terminal_display.hpp"

#include <curses.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.hpp"

namespace varnok {

std::string sizeNotice(int columns, int rows) {
  return "VARNOK needs a terminal of 80 x 25; this one is " + std::to_string(columns) + " x " + std::to_string(rows) +
         ". Please enlarge it. Keys typed until then are ignored; Ctrl+C ends the run and nothing is written.";
}

namespace {

struct Glyph {
  wchar_t ch = L' ';
  attr_t extra = 0;  // the alternate character set, for line drawing
};

// Bytes 0-31 and 127 are text-mode glyphs here, never control characters
// sent to the terminal.
Glyph glyphOf(std::uint8_t byte, bool utf8) {
  if (utf8) {
    const auto wc = static_cast<wchar_t>(cp437Glyph(byte));
    if (wcwidth(wc) == 1) return Glyph{wc, 0};
  }
  const GlyphFallback fb = glyphFallback(byte);
  if (!utf8 && fb.acs) {
    wchar_t wch[CCHARW_MAX + 1] = {};
    attr_t attrs = 0;
    short pair = 0;
    if (getcchar(NCURSES_WACS(fb.acs), wch, &attrs, &pair, nullptr) != ERR && wch[0] != 0)
      return Glyph{wch[0], attrs & A_ATTRIBUTES};
  }
  return Glyph{static_cast<wchar_t>(fb.ascii), 0};
}

attr_t attributesOf(const CellStyle& s) {
  attr_t attrs = A_NORMAL;
  if (s.bold) attrs |= A_BOLD;
  if (s.blink) attrs |= A_BLINK;
  if (s.reverse) attrs |= A_REVERSE;
  return attrs;
}

// What curses is handed for a cell, made once for each character and colour
// met: a screen is mostly blanks and frame glyphs in a few colours (the
// demo's first screen has 120 different cells among its 2,000), and making
// one is the costliest part of drawing a row.
class CursesCells {
 public:
  explicit CursesCells(Terminal& terminal) : terminal_(terminal), utf8_(terminal.utf8()), mode_(terminal.colorMode()) {}

  const cchar_t& of(const Cell& cell) {
    const std::uint32_t key = (std::uint32_t{cell.ch} << 8 | cell.attr.value) + 1;
    // Fibonacci hashing spreads neighbouring characters and colours apart.
    const size_t slot = (key * 2654435761U) >> (32 - kSlotBits);
    if (keys_[slot] != key) {
      make(cell, made_[slot]);
      keys_[slot] = key;
    }
    return made_[slot];
  }

 private:
  static constexpr int kSlotBits = 8;

  void make(const Cell& cell, cchar_t& out) {
    const Glyph g = glyphOf(cell.ch, utf8_);
    const CellStyle style = cellStyle(cell.attr, mode_);
    terminal_.usePair(style);
    const wchar_t text[2] = {g.ch, L'\0'};
    setcchar(&out, text, attributesOf(style) | g.extra, static_cast<short>(style.pair), nullptr);
  }

  Terminal& terminal_;
  bool utf8_;
  ColorMode mode_;
  std::array<std::uint32_t, size_t{1} << kSlotBits> keys_{};  // the cell of each slot, plus 1; 0 for none yet
  std::array<cchar_t, size_t{1} << kSlotBits> made_;
};

bool sameRow(const Screen& a, const Screen& b, int row) {
  for (int c = 1; c <= kScreenColumns; ++c)
    if (!(a.cell(row, c) == b.cell(row, c))) return false;
  return true;
}

}  // namespace

struct TerminalDisplay::Impl {
  Impl(Terminal& t, int cursorBottom) : terminal(t), normalCursorBottom(cursorBottom), cells(t) {}

  Terminal& terminal;
  int normalCursorBottom;
  CursesCells cells;
  // The last screen asked for, and whether it is what the terminal holds
  // (not while the notice is up or after a resize): one copy serves both.
  std::optional<Screen> last;
  bool onTerminal = false;
  std::function<void()> afterFirst;
  bool noticeUp = false;
  int cursorMode = -1;  // curses visibility last set

  void setCursor(int mode) {
    if (mode == cursorMode) return;
    // Not every terminal has a very visible cursor; the normal one will do.
    if (curs_set(mode) == ERR && mode == 2) curs_set(1);
    // The mode asked for is stored even when the fallback was used, so the same request is not
    // tried again.
    cursorMode = mode;
  }

  void drawRow(const Screen& s, int row) {
    std::array<cchar_t, kScreenColumns> line;
    const Cell* cell = s.row(row);
    for (cchar_t& out : line) out = cells.of(*cell++);
    // Unlike adding characters one by one, this also fills the bottom
    // right cell without scrolling.
    mvadd_wchnstr(row - 1, 0, line.data(), kScreenColumns);
  }

  void drawNotice() {
    setCursor(0);
    erase();
    attrset(A_NORMAL);
    const std::string text = sizeNotice(terminal.columns(), terminal.rows());
    const int width = std::max(1, terminal.columns());
    // Word-wrapped, centred as far as the terminal allows.
    std::vector<std::string> lines;
    std::string line, word;
    auto flushWord = [&] {
      if (word.empty()) return;
      if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
      word.clear();
    };
    for (char ch : text) {
      if (ch == ' ')
        flushWord();
      else
        word += ch;
    }
    flushWord();
    if (!line.empty()) lines.push_back(line);
    const int top = std::max(0, (terminal.rows() - static_cast<int>(lines.size())) / 2);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int left = std::max(0, (width - static_cast<int>(lines[i].size())) / 2);
      mvaddnstr(top + static_cast<int>(i), left, lines[i].c_str(), width - left);
    }
    refresh();
    noticeUp = true;
    onTerminal = false;
  }

  void draw(const Screen& s) {
    if (noticeUp) {
      erase();
      noticeUp = false;
    }
    for (int r = 1; r <= kScreenRows; ++r)
      if (!onTerminal || !sameRow(*last, s, r)) drawRow(s, r);
    const Cursor& cur = s.cursor();
    move(cur.row - 1, cur.column - 1);
    const int mode = !cur.visible ? 0 : cur.lastLine - cur.firstLine < normalCursorBottom ? 2 : 1;
    // Hide before moving, show after: the cursor never flashes at the old place.
    if (mode == 0) setCursor(0);
    refresh();
    if (mode != 0) setCursor(mode);
    last = s;
    onTerminal = true;
  }
};

TerminalDisplay::TerminalDisplay(Terminal& terminal, int normalCursorBottom)
    : impl_(std::make_unique<Impl>(terminal, normalCursorBottom)) {}

TerminalDisplay::~TerminalDisplay() = default;

bool TerminalDisplay::tooSmall() const {
  return impl_->terminal.rows() < kScreenRows || impl_->terminal.columns() < kScreenColumns;
}

void TerminalDisplay::show(const Screen& screen) {
  if (impl_->onTerminal && *impl_->last == screen && !impl_->noticeUp) return;
  if (tooSmall()) {
    impl_->last = screen;
    if (!impl_->noticeUp) impl_->drawNotice();
  } else {
    impl_->draw(screen);
  }
  if (impl_->afterFirst) std::exchange(impl_->afterFirst, nullptr)();
}

void TerminalDisplay::afterFirstScreen(std::function<void()> work) { impl_->afterFirst = std::move(work); }

void TerminalDisplay::resized() {
  // What the terminal shows after a resize is anyone's guess: paint it all.
  clearok(curscr, TRUE);
  impl_->onTerminal = false;
  if (tooSmall()) {
    impl_->drawNotice();
  } else if (impl_->last) {
    impl_->draw(*impl_->last);
  } else {
    erase();
    impl_->noticeUp = false;
    refresh();
  }
}

}  // namespace varnok
