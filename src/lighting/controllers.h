// The lighting library's controllers: the brightness pass, the lighting controller, the daylight
// controller and the rock blocks' shadow meshes.
#pragma once

#include "game/game_object.h"

namespace game {

/// The brightness post-process; the game controller creates it first of all.
class obj_BrightnessShader : public GameObject {
 public:
  /// The brightness offset, -1 (darkest) to 1; 0 leaves the picture as it is.
  // Stand-in: the pass that hands it to its shader every frame is not built yet.
  double pos = 0;
};

/// The lighting controller; its Room End clears the library's lights, meshes and casters.
class obj_zovov_controller : public GameObject {};

/// Sets the ambient light by the time of day.
class obj_AmbientDaytimeController : public GameObject {};

/// The shadow meshes of the rock blocks.
class obj_EnvironmentalMeshes : public GameObject {};

}  // namespace game
