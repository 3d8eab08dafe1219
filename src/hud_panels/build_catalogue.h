// The build panel's catalogue: its 36 build buttons in their three categories, and the hot keys
// of a category's first twelve.
#pragma once

#include <span>

namespace game {

/// One build button: the command it gives (also its key in the panel's btnMap) and its caption,
/// which is its whole tooltip. The building it chooses is the command's build mode.
struct BuildButtonEntry {
  const char* command;
  const char* caption;
};

/// The categories, in the panel's order: 0 military, 1 economy, 2 town.
inline constexpr int kBuildCategoryCount = 3;

/// The buttons of a category in the order they fill its grid, left to right, top to bottom; none
/// for a number that is not a category.
std::span<const BuildButtonEntry> build_catalogue(int category);

/// The title shown over a category's grid ("Military", "Economy", "Town"); "" for no category.
const char* build_category_title(int category);

/// The hot key of a category's n-th button (from 0): the main keyboard's top row, "1" to "9",
/// "0", minus and equals; vk_nokey from the 13th button on.
int build_hot_key(int n);

}  // namespace game
