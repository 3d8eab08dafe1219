// A sprite row whose saved value must name a sprite: a file the game wrote never holds another, a
// damaged one leaves the instance its own sprite instead.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/assets.h"
#include "engine/debug.h"
#include "save/save_rows.h"

namespace game::save {

/// True for -1 (no sprite) and for the index of a sprite the game has.
inline bool names_sprite(double index) {
  if (index == -1) return true;
  return index >= 0 && index < 1e9 && std::floor(index) == index &&
         eng::sprite_exists(static_cast<eng::AssetIndex>(index));
}

/// The instance's sprite as its asset index, defaulting to the new instance's own; an index that
/// names no sprite keeps the own one too.
template <class T>
Row<T> known_sprite(std::string_view key) {
  Row<T> r = sprite<T>(key);
  r.set = [](T& t, const eng::Value& v) {
    if (names_sprite(v.real())) {
      t.sprite_index = v.real();
      return;
    }
    eng::show_debug_message("save: a sprite index of " + eng::string(v) +
                            " names no sprite; the instance keeps its own");
  };
  return r;
}

}  // namespace game::save
