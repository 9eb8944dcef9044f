// Why an entry ended. The field editor and the one-key answer number their
// ends alike, but the codes mean different things (8 is "back before the
// first position" for editField and F4 for readAnswer), so each has its own
// type, handed back in EditResult and AnswerResult.
#pragma once

namespace varnok {

// editField's exit codes. Which of them can occur depends on EditMode.
enum class EditExit : int {
  None = 0,
  Full = 1,      // a character went into the last position, or a letter ended a menu code
  Extended = 2,  // Alt+1 .. Alt+8 stored in a one-character field (EditMode 6)
  Up = 3,        // Up, or Left on the first position (EditMode 0, 6)
  Down = 4,
  F1 = 5,
  F2 = 6,
  F3 = 7,
  Back = 8,  // Left or Backspace before the first position (EditMode 6, 20)
  End = 9,
  F6 = 10,
  F4 = 11,
  Right = 12,  // Right past the last position
  F5 = 14,
  Home = 16,
  PgUp = 19,
  Enter = 20,
  PgDn = 27,
  F7 = 40,  // F7 .. F10 in a one-character field (EditMode 6)
  F8 = 41,
  F9 = 42,
  F10 = 43,
  AltF4 = 53,
};

// readAnswer's exit codes: the function keys it recognises, or any other key.
enum class Answer : int {
  None = 0,
  Other = 1,
  F1 = 5,
  F2 = 6,
  F3 = 7,
  F4 = 8,
  AltF4 = 53,
};

constexpr int code(EditExit e) { return static_cast<int>(e); }
constexpr int code(Answer a) { return static_cast<int>(a); }

}  // namespace varnok
