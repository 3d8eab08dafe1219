// Custom directional casters: sprite-shaped occluders that stand in the depth order by their own
// sprite and throw a ready-made shadow sprite along the sun's direction.
#pragma once

#include "engine/ids.h"

namespace game {

/// A new caster of the sprite frame at (x, y) with its scales and rotation, whose sun shadow is
/// the shadow sprite frame; it is appended to GLR_DIR_CUSTOM_LIST and put by its depth into
/// GLR_MESH_SORTED_LIST. Returns its id; before glr_init nothing is made: -1.
eng::DsId glr_directional_custom_create(eng::AssetIndex sprite, double subimage,
                                        eng::AssetIndex shadow_sprite, double shadow_subimage,
                                        double x, double y, double depth, double xscale,
                                        double yscale, double rotation);
/// Stores max(0, depth) and moves the caster to its place in GLR_MESH_SORTED_LIST (greatest depth
/// first, before those of equal depth); unlike a mesh, a caster of depth 0 stays in the list. An
/// id that names no caster does nothing.
void glr_directional_custom_set_depth(double caster, double depth);

// Stand-in: the rest of the casters' calls (switching one on and off, its shadow sprite and
// shadow length, its transform, destroying one or all) are not built yet; glr_clear_all frees
// every caster when the room ends.

}  // namespace game
