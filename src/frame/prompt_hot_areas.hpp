// The hot areas of the frame's prompts: what a click on a choice they show
// types; and the keys the designers' hot areas type into an entry: a text,
// the cursor moved within the entry, the way out of it backward.
#pragma once
#include <vector>

#include "platform/keys.hpp"
#include "platform/mouse.hpp"
#include "platform/screen.hpp"
#include "platform/text.hpp"

namespace varnok {

// The keys that type `text`, one character each.
std::vector<Key> typedKeys(const Text& text);
// Left or Right from column `from` to column `to` of an entry.
std::vector<Key> keysAlong(int from, int to);
// Backspace from column `cursor` of an entry starting at `start` to before
// its first position, where the entry ends with the back key's exit.
std::vector<Key> keysBackOut(int cursor, int start);
inline const Key kEnterKey = "\r";
inline const Key kBackKey = "\b";

// The press-any-key prompt on `row`, columns `left`-`right`: Enter.
void addPressAnyKeyArea(HotAreas& areas, int row, int left, int right);

// A one-key question shows its answers as letters in parentheses, "(Y/N)":
// a click on a letter of such a pair on `row` is that letter. The pair is
// found where the question printed it, so every question that shows one
// offers it without telling.
void addShownLetterChoices(HotAreas& areas, const Screen& screen, int row);

}  // namespace varnok
