// A unit's walking speed from the ground under it, its battalion and the bought speed upgrade.
#pragma once

#include "construction/path_tiles.h"
#include "engine/assets.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "player/player.h"
#include "soldiers/combatant.h"

namespace game {

namespace speed_detail {

/// A tile of the given tile set (any set for -1) cut from (left, top); any corner for left -1.
struct GroundFactor {
  const char* tileset;
  double left, top;
  double factor;
};

/// Path-layer tiles; each that matches multiplies, so they compound.
inline constexpr GroundFactor kPathFactors[] = {
    {nullptr, 32, 64, 1.6},             // dirt road
    {nullptr, 0, 64, 1.8},              // stone road
    {"bgd_Asphalt", -1, -1, 2},         // any asphalt
    {"bgd_SpaceshipTiles", 0, 160, 2},  // spaceship deck
};
/// Floor-layer tiles, looked at only where there is no path tile.
inline constexpr GroundFactor kFloorFactors[] = {
    {nullptr, 32, 0, 0.65},  // water
    {nullptr, 96, 32, 0.85},
    {nullptr, 64, 64, 1.25},  // stone
};
inline constexpr double kWaterLeft = 32, kWaterTop = 0;

inline bool matches(const GroundFactor& g, eng::TileId tile) {
  if (g.tileset && eng::tile_get_background(tile) != eng::asset_get_index(g.tileset)) return false;
  return g.left < 0 || (eng::tile_get_left(tile) == g.left && eng::tile_get_top(tile) == g.top);
}

}  // namespace speed_detail

/// Multiplies self.moveSpeed (which the caller has just set to startSpeed) by the ground factors
/// under the unit, adds its battalion's bonus, applies the bought upgrade when `apply_upgrade`,
/// then keeps it within [1, 3 x startSpeed] (the floor wins). Writes the tile's corner to tx, ty.
template <class T>
void scr_modify_speed(T& self, bool apply_upgrade) {
  using namespace speed_detail;
  const eng::TileId path = eng::tile_layer_find(kPathLayerDepth, self.x, self.y);
  if (eng::tile_exists(path)) {
    self.tx = eng::tile_get_left(path);
    self.ty = eng::tile_get_top(path);
    for (const GroundFactor& g : kPathFactors)
      if (matches(g, path)) self.moveSpeed *= g.factor;
  } else if (const eng::TileId floor = eng::tile_layer_find(kFloorLayerDepth, self.x, self.y);
             eng::tile_exists(floor)) {
    self.tx = eng::tile_get_left(floor);
    self.ty = eng::tile_get_top(floor);
    for (const GroundFactor& g : kFloorFactors)
      if (matches(g, floor)) self.moveSpeed *= g.factor;
    if (self.tx == kWaterLeft && self.ty == kWaterTop)
      eng::part_particles_create(global.P_System_Envir, self.x, self.y, global.Particle_Ripples,
                                 10);
  }
  if constexpr (requires { self.battalion; }) {
    if (const auto* b = as_part<BattalionFields>(self.battalion))
      self.moveSpeed += b->moveSpeedBonus;
  }
  if (apply_upgrade) {
    const auto* upgrades = eng::first<obj_PlayerUpgradesController>();
    if (upgrades && upgrades->hasSpeedBoost1 > 0.5) self.moveSpeed *= 1.25;
  }
  if (self.moveSpeed > self.startSpeed * 3) self.moveSpeed = self.startSpeed * 3;
  if (self.moveSpeed < 1) self.moveSpeed = 1;
}

}  // namespace game
