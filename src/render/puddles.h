// Blood puddles: the layer controller and the decals stamped onto its surface.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_PuddleController : public GameObject {};
class obj_PUDDLE_Control : public GameObject {};
class obj_PUDDLE : public GameObject {};

/// Stamps `count` blood decals around (x, y) when the puddle surface exists. The surface comes
/// with the puddle layer, so nothing is stamped yet. Returns 0.
inline double scr_PUDDLE_Create(double /*x*/, double /*y*/, double /*scale*/, double /*max_scale*/,
                                double /*colour*/, double /*spread*/, double /*growth*/,
                                double /*count*/, double /*fade*/) {
  return 0;
}

}  // namespace game
