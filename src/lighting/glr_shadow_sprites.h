// The lighting library's shadow sprites: sprites placed in the room that cast a soft shadow into
// every light whose layer admits them.
#pragma once

#include "engine/ids.h"
#include "lighting/glr.h"

namespace game {

/// A new shadow sprite of the sprite frame at (x, y), active on layer 0, in GLR_SPR_STC_LIST when
/// `is_static` is true, else in GLR_SPR_DYN_LIST; returns its id. Before glr_init nothing is made:
/// -1. The record's fields are those of glr_shadowsprite.
// Stand-in: the rest of the family (making one from an instance, the setters, moving between the
// lists, destroying one) is not built yet; glr_clear_all frees every record.
eng::DsId glr_shadowsprite_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                  double xscale, double yscale, double rotation, double is_static);

}  // namespace game
