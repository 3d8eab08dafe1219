// The lighting controller: the library's start-up and its events of every frame and room.
#include "engine/rooms.h"
#include "lighting/controllers.h"
#include "lighting/glr_draw.h"
#include "lighting/glr_render.h"
#include "lighting/glr_state.h"

namespace game {

void obj_zovov_controller::create() {
  glr_init(0.6, eng::view_wview[0], eng::view_hview[0], 0);
  glr_enable_fxaa(1);
  glr_set_directional_quality(0.6);
  glr_enable_directional(0);
  glr_set_occlusion_intensity(0.6);
  glr_enable_occlusion(1);
}

void obj_zovov_controller::draw_begin() {
  glr_render(*this);
}

void obj_zovov_controller::draw() {
  glr_draw(eng::view_xview[0], eng::view_yview[0]);
}

void obj_zovov_controller::room_start() {
  glr_set_size(eng::view_wview[0], eng::view_hview[0]);
}

void obj_zovov_controller::room_end() {
  glr_clear_all();
}

// Nothing of the library outlives its play room; the next room's controller starts it anew.
void obj_zovov_controller::cleanup() {
  glr_free();
}

}  // namespace game
