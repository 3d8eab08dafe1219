// What a map object that casts a cached shadow carries for the chunk layers that draw it.
#pragma once

#include "engine/ids.h"

namespace game {

/// The shadow of a caster registered in the chunk lists, as the layers' rebuilds read it. The map
/// objects' root carries it; the layers reach it through a caster's id.
struct ShadowCaster {
  double hasShadow = 0;  ///< the layers draw the shadow only while this is true
  double shadSize = 10;  ///< shadow length, pixels (at most 29 copies are drawn)
  /// Drawn in place of the sprite in the mountain layer; noone for the caster's own sprite.
  eng::AssetIndex shadowSpriteOverride = eng::noone;
};

}  // namespace game
