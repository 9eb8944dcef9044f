#include "terminal/mouse_report.hpp"

#include <array>

#include "platform/screen.hpp"

namespace varnok {

namespace {

// Bits of the button value: Shift, Alt and Ctrl held, the wheel. Motion
// (32) and the buttons past the wheel's (128 and up) mean nothing here.
constexpr int kModifiers = 4 | 8 | 16;
constexpr int kWheel = 64;
// No report of a screen this size has more digits.
constexpr std::size_t kLongestNumber = 4;

std::optional<MouseEvent> eventOf(int button, bool press, int column, int row) {
  if (!press || row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return std::nullopt;
  const int plain = button & ~kModifiers;
  if (plain == 0) return MouseEvent{MouseEvent::Kind::Click, row, column};
  if (plain == kWheel) return MouseEvent{MouseEvent::Kind::WheelUp, row, column};
  if (plain == kWheel + 1) return MouseEvent{MouseEvent::Kind::WheelDown, row, column};
  return std::nullopt;
}

}  // namespace

std::optional<MouseEvent> sgrMouseReport(std::string_view parameters, char32_t final) {
  if (final != 'M' && final != 'm') return std::nullopt;
  std::array<int, 3> numbers{};
  std::size_t n = 0, digits = 0;
  for (const char ch : parameters) {
    if (ch == ';') {
      if (digits == 0 || ++n == numbers.size()) return std::nullopt;
      digits = 0;
      continue;
    }
    if (ch < '0' || ch > '9' || ++digits > kLongestNumber) return std::nullopt;
    numbers[n] = numbers[n] * 10 + (ch - '0');
  }
  if (digits == 0 || n != numbers.size() - 1) return std::nullopt;
  return eventOf(numbers[0], final == 'M', numbers[1], numbers[2]);
}

std::optional<MouseEvent> x10MouseReport(char32_t button, char32_t column, char32_t row) {
  auto value = [](char32_t byte) { return static_cast<int>(byte) - 32; };
  const int b = value(button);
  if (b < 0) return std::nullopt;
  // X10 has no release of its own: button value 3 is the release.
  return eventOf(b, (b & 3) != 3, value(column), value(row));
}

}  // namespace varnok
