// The ground tile layers and the boost tiles of the path layer.
#pragma once

#include "engine/tiles.h"
#include "game/layer_depths.h"

namespace game {

/// Whether the path-layer tile under (self.x, self.y) is cut from (left, top) of its tile set.
/// With `write`, the tile's corner goes to self.tx and self.ty. False without a tile there.
template <class T>
bool path_tile_is(T& self, double left, double top, bool write) {
  const eng::TileId tile = eng::tile_layer_find(kPathLayerDepth, self.x, self.y);
  if (!eng::tile_exists(tile)) return false;
  const double tl = eng::tile_get_left(tile), tt = eng::tile_get_top(tile);
  if (write) {
    self.tx = tl;
    self.ty = tt;
  }
  return tl == left && tt == top;
}

/// On the regeneration path tile.
template <class T>
bool scr_is_over_healing_path(T& self) {
  return path_tile_is(self, 64, 224, false);
}
/// On the damage-boost path tile; writes the tile's corner to tx and ty.
template <class T>
bool scr_is_over_damage_boost(T& self) {
  return path_tile_is(self, 0, 224, true);
}
/// On the defence-boost path tile; writes the tile's corner to tx and ty.
template <class T>
bool scr_is_over_defense_boost(T& self) {
  return path_tile_is(self, 32, 224, true);
}

}  // namespace game
