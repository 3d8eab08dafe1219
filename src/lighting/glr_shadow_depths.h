// The lighting library's shadow-depth sprites: occluders in the shape of a sprite, with a depth of
// their own, that blot out every light shallower than they are.
#pragma once

#include "engine/ids.h"

namespace game {

/// The fields of a shadow-depth record, by position.
namespace glr_shadowdepth {
enum Field : int {
  kActive,
  kSprite,
  kSubimage,
  kX,
  kY,
  kDepth,  ///< lights of a smaller depth are blotted out
  kXScale,
  kYScale,
  kRotation,  ///< degrees
  kRadius,    ///< from the sprite's origin to its farthest corner, unscaled
  kFieldCount
};
}  // namespace glr_shadowdepth

/// A new, active shadow-depth sprite of the sprite frame at (x, y), appended to GLR_DEP_DYN_LIST;
/// returns its id. Before glr_init nothing is made: -1.
// Stand-in: the rest of the family (the setters of activity, sprite, depth and transform, and
// destroying one) is not built yet; glr_clear_all frees every record.
eng::DsId glr_shadowdepth_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                 double depth, double xscale, double yscale, double rotation);

}  // namespace game
