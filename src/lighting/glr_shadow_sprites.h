// The lighting library's shadow sprites: sprites placed in the room that cast a soft shadow into
// every light whose layer admits them.
#pragma once

#include "engine/ids.h"

namespace game {

/// The fields of a shadow sprite record, by position.
namespace glr_shadowsprite {
enum Field : int {
  kActive,
  kStatic,  ///< 1: in GLR_SPR_STC_LIST, baked into static lights
  kLayer,   ///< seen by lights of this layer and above
  kSprite,
  kSubimage,
  kX,
  kY,
  kXScale,
  kYScale,
  kRotation,  ///< degrees
  kRadius,    ///< from the sprite's origin to its farthest corner, unscaled
  kFieldCount
};
}  // namespace glr_shadowsprite

/// A new shadow sprite of the sprite frame at (x, y), active on layer 0, in GLR_SPR_STC_LIST when
/// `is_static` is true, else in GLR_SPR_DYN_LIST; returns its id. Before glr_init nothing is made:
/// -1.
// Stand-in: the rest of the family (making one from an instance, the setters, moving between the
// lists, destroying one) is not built yet; glr_clear_all frees every record.
eng::DsId glr_shadowsprite_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                  double xscale, double yscale, double rotation, double is_static);

}  // namespace game
