// The lighting library's shadow-depth sprites: occluders in the shape of a sprite, with a depth of
// their own, that blot out every light shallower than they are.
#pragma once

#include "engine/ids.h"
#include "lighting/glr.h"

namespace game {

/// A new, active shadow-depth sprite of the sprite frame at (x, y), appended to GLR_DEP_DYN_LIST;
/// returns its id. Before glr_init nothing is made: -1. The record's fields are those of
/// glr_shadowdepth.
eng::DsId glr_shadowdepth_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                 double depth, double xscale, double yscale, double rotation);
/// Frees the record and its place in GLR_DEP_DYN_LIST; an id the list does not hold does nothing.
void glr_shadowdepth_destroy(double sprite);
/// Every shadow-depth sprite goes; GLR_DEP_DYN_LIST stays, empty.
void glr_shadowdepth_destroy_all();

// The setters keep their values as given and do nothing to an id that names no such record.
/// A light draws the sprite only while it is active (above 0.5).
void glr_shadowdepth_set_active(double sprite, double active);
/// Only lights of a smaller depth than this are blotted out.
void glr_shadowdepth_set_depth(double sprite, double depth);
/// The reach is measured again from the new sprite.
void glr_shadowdepth_set_sprite(double sprite, eng::AssetIndex frames, double subimage);
/// Rotation in degrees; the reach stays that of the sprite, scaled as the lights use it.
void glr_shadowdepth_set_transform(double sprite, double x, double y, double xscale, double yscale,
                                   double rotation);

// The getters give 0 for an id that names no such record.
double glr_shadowdepth_get_active(double sprite);
double glr_shadowdepth_get_depth(double sprite);
double glr_shadowdepth_get_sprite(double sprite);
double glr_shadowdepth_get_subimage(double sprite);

}  // namespace game
