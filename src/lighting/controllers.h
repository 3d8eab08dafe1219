// The lighting library's controllers: the brightness pass, the lighting controller and the
// daylight controller.
#pragma once

#include "engine/shaders.h"
#include "game/game_object.h"

namespace game {

/// The brightness pass; the game controller creates it first of all. It starts at the stored
/// "brightness"; in Post Draw it makes its shader current with `pos`, so the engine shows the
/// finished world through it, and it turns the shader off before the GUI is drawn.
class obj_BrightnessShader : public GameObject {
 public:
  /// The brightness offset, -1 (darkest) to 1; 0 leaves the picture as it is.
  double pos = 0;
  double pos_uni = -1;  ///< the shader's "Position" uniform; -1 without the shader

  void create() override;
  void post_draw() override;
  void draw_gui_begin() override;
};

/// The brightness pass's `pos` for a slider value: 0 gives -1 (darkest), 50 neutral, 100 1,
/// clamped to -1 .. 1. Returns 0.
double scr_set_brightness(double value);

/// The lighting controller, one per play room: it starts the lighting library, renders its
/// surfaces in every Draw Begin, lays the light map over the world in every Draw and clears its
/// entities when the room ends. The library lives only in play rooms, so its state goes with the
/// controller.
class obj_zovov_controller : public GameObject {
 public:
  // What glr_render keeps from one frame to the next.
  eng::Matrix main_viewproj_mat = eng::matrix_build_identity();  ///< the main projection's
  double dep_texture = -1;           ///< the depth surface's texture, -1 when nothing was drawn
  double static_dep_texture = -1;    ///< a static light's own depth map while it bakes, else -1
  double is_clear = 1;               ///< 1 while nothing was drawn over the current light's image
  double l_shadowsprite_surf2 = -1;  ///< the current light's second shadow-sprite surface
  double j = 0, n = 0;               ///< loop counters of the passes
  double rc = -1, dp = -1;           ///< the receiver or shadow-depth record being drawn
  /// The matrices of a static light's own depth map.
  eng::Matrix view = eng::matrix_build_identity(), tr = eng::matrix_build_identity();

  void create() override;
  void draw_begin() override;
  /// At depth -1000 the light map darkens what was drawn before it: the world, not what is
  /// drawn nearer than the controller nor the GUI layer.
  void draw() override;
  void room_start() override;
  void room_end() override;
  void cleanup() override;
};

/// Sets the ambient light and the sun's shadows by the game clock when it is made and in every
/// step. Its events are in session/, beside the clock they read.
class obj_AmbientDaytimeController : public GameObject {
 public:
  void create() override;
  void step() override;
};

}  // namespace game
