// A unit's walking speed from the ground under it, its battalion and the bought speed upgrade.
#pragma once

#include <cstddef>

#include "engine/assets.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/combatant.h"
#include "game/globals.h"
#include "player/player.h"
#include "render/path_tiles.h"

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

/// Multiplies speed by every factor of `table` that the tile cut from (left, top) matches; the
/// tile's set is looked up only for a row that names one.
template <std::size_t N>
void apply_factors(const GroundFactor (&table)[N], eng::TileId tile, double left, double top,
                   double& speed) {
  for (const GroundFactor& g : table) {
    if (g.left >= 0 && (left != g.left || top != g.top)) continue;
    if (g.tileset && eng::tile_get_background(tile) != eng::asset_get_index(g.tileset)) continue;
    speed *= g.factor;
  }
}

}  // namespace speed_detail

/// Multiplies self.moveSpeed (which the caller has just set to startSpeed) by the ground factors
/// under the unit, adds its battalion's bonus, applies the bought upgrade when `apply_upgrade`,
/// then keeps it within [1, 3 x startSpeed] (the floor wins). Writes the tile's corner to tx, ty.
template <class T>
void scr_modify_speed(T& self, bool apply_upgrade) {
  using namespace speed_detail;
  // What the layers find is a tile that exists; -1 is nothing there.
  const eng::TileId path = eng::tile_layer_find(kPathLayerDepth, self.x, self.y);
  if (path >= 0) {
    const double left = eng::tile_get_left(path), top = eng::tile_get_top(path);
    self.tx = left;
    self.ty = top;
    apply_factors(kPathFactors, path, left, top, self.moveSpeed);
  } else if (const eng::TileId floor = eng::tile_layer_find(kFloorLayerDepth, self.x, self.y);
             floor >= 0) {
    const double left = eng::tile_get_left(floor), top = eng::tile_get_top(floor);
    self.tx = left;
    self.ty = top;
    apply_factors(kFloorFactors, floor, left, top, self.moveSpeed);
    if (left == kWaterLeft && top == kWaterTop)
      eng::part_particles_create(global.P_System_Envir, self.x, self.y, global.Particle_Ripples,
                                 10);
  }
  if constexpr (requires { self.battalion; }) {
    if (const auto* b = eng::as<BattalionFields>(self.battalion))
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
