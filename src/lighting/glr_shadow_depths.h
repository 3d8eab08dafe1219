// The lighting library's shadow-depth sprites: occluders in the shape of a sprite, with a depth of
// their own, that blot out every light shallower than they are.
#pragma once

#include "engine/ids.h"
#include "lighting/glr.h"

namespace game {

/// A new, active shadow-depth sprite of the sprite frame at (x, y), appended to GLR_DEP_DYN_LIST;
/// returns its id. Before glr_init nothing is made: -1. The record's fields are those of
/// glr_shadowdepth.
// Stand-in: the rest of the family (the setters of activity, sprite, depth and transform, and
// destroying one) is not built yet; glr_clear_all frees every record.
eng::DsId glr_shadowdepth_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                 double depth, double xscale, double yscale, double rotation);

}  // namespace game
