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

/// Frees the caster and takes it out of GLR_DIR_CUSTOM_LIST and GLR_MESH_SORTED_LIST; an id that
/// GLR_DIR_CUSTOM_LIST does not hold does nothing.
void glr_directional_custom_destroy(double caster);
/// Every caster goes, and its place in the depth order with it; GLR_DIR_CUSTOM_LIST stays, empty.
void glr_directional_custom_destroy_all();

// The setters keep their values as given and do nothing to an id that names no caster.
/// The caster stands in the depth order and casts only while it is active (above 0.5).
void glr_directional_custom_set_active(double caster, double active);
/// The sprite drawn in the depth surface; the reach is measured again from it.
void glr_directional_custom_set_sprite(double caster, eng::AssetIndex sprite, double subimage);
/// The sprite drawn as the caster's sun shadow.
void glr_directional_custom_set_shadow(double caster, eng::AssetIndex shadow_sprite,
                                       double shadow_subimage);
/// A factor on the shadow's length along the sun's direction.
void glr_directional_custom_set_shadow_length(double caster, double length);
/// Rotation in degrees, of the sprite in the depth surface only: the shadow turns with the sun.
void glr_directional_custom_set_transform(double caster, double x, double y, double xscale,
                                          double yscale, double rotation);

// The getters give 0 for an id that names no caster.
double glr_directional_custom_get_active(double caster);
double glr_directional_custom_get_sprite(double caster);
double glr_directional_custom_get_subimage(double caster);
double glr_directional_custom_get_sprite_shadow(double caster);
double glr_directional_custom_get_subimage_new(double caster);

}  // namespace game
