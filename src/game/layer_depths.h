// The depths of the ground's tile layers, which the terrain, the world's objects, construction
// and the sounds of footsteps all read.
#pragma once

namespace game {

/// The path (road) layer: the boost tiles and the ground tiles that construction lays.
inline constexpr double kPathLayerDepth = 100000;
/// The floor layer: the ground tiles of every play room.
inline constexpr double kFloorLayerDepth = 300000;

}  // namespace game
