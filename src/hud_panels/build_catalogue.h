// The build panel's catalogue: its 36 build buttons in their three categories, and the hot keys
// of a category's first twelve.
#pragma once

#include <span>

#include "construction/build_commands.h"

namespace game {

/// The categories, in the panel's order: 0 military, 1 economy, 2 town.
inline constexpr int kBuildCategoryCount = 3;

/// The build commands of a category in the order they fill its grid, left to right, top to bottom;
/// none for a number that is not a category.
std::span<const BuildCommand> build_catalogue(int category);

/// The title shown over a category's grid ("Military", "Economy", "Town"); "" for no category.
const char* build_category_title(int category);

/// The hot key of a category's n-th button (from 0): the main keyboard's top row, "1" to "9",
/// "0", minus and equals; vk_nokey from the 13th button on.
int build_hot_key(int n);

}  // namespace game
