// The footprint and ground test every building passes before it is placed, the wall tower's own
// test, and which build modes are ground tiles.
#pragma once

#include <string>

#include "engine/value.h"
#include "game/placement_fields.h"

namespace game {

/// What the placement check found.
inline constexpr double kSpotFree = 0;
inline constexpr double kSpotBlocked = 2;   ///< a barrier, the commander or a blocker; or water
inline constexpr double kSpotNotWater = 3;  ///< water is wanted and the spot is dry

/// Tests a building of width x height centred on (x, y), the centre of the clicked cell. Water is
/// the floor layer's tile at (x, y) cut from (32, 0): a building that wants water needs it, any
/// other must not stand on it, and then nothing else is tested. Otherwise the rectangle of a third
/// of the size on each side of the centre (32 pixels further down with `reserveSpace`) must meet
/// no barrier (for a building that wants water, none but the deep water it stands on), no
/// commander and no building blocker; what each test found stays on `caller`.
double scr_check_building_placement(PlacementFields& caller, double x, double y, double width,
                                    double height, double requireWater, double reserveSpace);

/// True for the build modes of the towers that are mounted on a wall.
bool is_wall_tower(const std::string& mode);

/// A wall tower's spot: free when a wall lies under the cursor and no tower stands in the middle
/// of the cursor's cell, else blocked. The wall under it is what it stands on, not in its way.
double scr_check_tower_placement();

/// True for a string that begins with "tile_": a ground-tile build mode.
bool scr_building_is_tile(const eng::Value& name);

}  // namespace game
