// The lighting library's controllers: the brightness pass, the lighting controller, the daylight
// controller and the rock blocks' shadow meshes.
#pragma once

#include "game/game_object.h"

namespace game {

/// The brightness post-process; the game controller creates it first of all. It starts at the
/// stored "brightness" and hands `pos` to its shader's "Position" every frame.
class obj_BrightnessShader : public GameObject {
 public:
  /// The brightness offset, -1 (darkest) to 1; 0 leaves the picture as it is.
  double pos = 0;
  double uPosition = -1;  ///< the shader's "Position" uniform; -1 without the shader

  void create() override;
  // Stand-in: the world is not yet redrawn through the shader (the engine shows the application
  // surface itself); the pass only keeps the uniform up to date.
  void post_draw() override;
};

/// The brightness pass's `pos` for a slider value: 0 gives -1 (darkest), 50 neutral, 100 1,
/// clamped to -1 .. 1. Returns 0.
double scr_set_brightness(double value);

/// The lighting controller; its Room End clears the library's lights, meshes and casters.
class obj_zovov_controller : public GameObject {
 public:
  /// A new room's light map starts from the library's own switches.
  void create() override;
};

/// Sets the ambient light by the time of day.
class obj_AmbientDaytimeController : public GameObject {};

/// The shadow meshes of the rock blocks.
class obj_EnvironmentalMeshes : public GameObject {};

}  // namespace game
