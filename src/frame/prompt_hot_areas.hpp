// The hot areas of the frame's prompts: what a click on a choice they show
// types. The designers use typedKeys for the numbers and codes they type.
#pragma once
#include <vector>

#include "platform/keys.hpp"
#include "platform/mouse.hpp"
#include "platform/screen.hpp"
#include "platform/text.hpp"

namespace varnok {

// The keys that type `text`, one character each.
std::vector<Key> typedKeys(const Text& text);

// The press-any-key prompt on `row`, columns `left`-`right`: Enter.
void addPressAnyKeyArea(HotAreas& areas, int row, int left, int right);

// A one-key question shows its answers as letters in parentheses, "(Y/N)":
// a click on a letter of such a pair on `row` is that letter. The pair is
// found where the question printed it, so every question that shows one
// offers it without telling.
void addShownLetterChoices(HotAreas& areas, const Screen& screen, int row);

}  // namespace varnok
