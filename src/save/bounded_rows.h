// Rows whose saved value the engine could not take as it stands: a sprite index that names no
// sprite, an alarm beyond any count of steps. A file the game wrote never holds such a value; a
// damaged one gives the instance a safe value instead.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/assets.h"
#include "engine/debug.h"
#include "save/save_rows.h"

namespace game::save {

/// The longest alarm a save gives back, in steps (over a year of play); longer ones are cut to it.
inline constexpr double kMaxAlarmSteps = 1e9;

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

/// Alarm n, as the engine holds it (-1 when stopped), cut to kMaxAlarmSteps either way.
template <class T, int N>
Row<T> bounded_alarm(std::string_view key, double def = 0) {
  Row<T> r = alarm<T, N>(key, def);
  r.set = [](T& t, const eng::Value& v) {
    t.alarm[N] = std::clamp(v.real(), -kMaxAlarmSteps, kMaxAlarmSteps);
  };
  return r;
}

}  // namespace game::save
