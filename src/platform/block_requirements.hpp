// What each design function reads of the shared block, and the check that a
// block file gave all of it before the program trusts the file: a file that
// is no block, or a block cut short, is refused before anything is drawn or
// written, instead of running on defaults and overwriting the file.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/block_file.hpp"

namespace varnok {

enum class Designer { Attributes, Forms, Relations, Procedures };

// The designer a run starts on a block: 4 forms, 6 relations, 7 procedures,
// any other value the screen attribute editor, which a negative EditMode
// reaches first whatever the function.
Designer designerFor(int designFunction, int editMode);
// "the screen attribute editor", ... as a message names it.
const char* designerName(Designer d);

// The items a run of `d` reads that a block file must give, in the block's
// order. The tables the specification compiler and the relations designer
// build (FieldSpecCode, the lookup and calculation tables, RelationMatrix,
// with their counts) are the program's results and may be absent: they then
// start empty.
std::vector<std::string_view> requiredItems(Designer d);

// Refuses, with a BlockError naming the first such item in the block's
// order, a block read from a file that lacks an item `d` reads or gives one
// a value outside what the designers can use (see block_ranges.hpp).
void requireItems(const ReadBlock& read, Designer d);

// Refuses, as requireItems does, a value outside what the designers can use
// in an item any of `readers` reads. The checks and the report read more of
// a block than the designer it is for (the screen's specifications of any
// block, the relation file of a form), so each says whose items its path
// reads; presence stays the block's own designer's concern, and an item the
// file does not give holds a usable default.
void requireUsableValues(const SharedBlock& b, const std::vector<Designer>& readers);

// Parses a block file's text and requires the items of the designer its own
// DesignFunction and EditMode choose.
SharedBlock parseDesignBlock(const std::string& jsonText);

}  // namespace varnok
