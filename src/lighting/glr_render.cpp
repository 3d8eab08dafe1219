// The lighting library's render pass: the frame's set-up and the order of its stages.
#include "lighting/glr_render.h"

#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr_light_map.h"
#include "lighting/glr_passes.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

// The stages of one light, in order; false when the frame must stop.
bool render_light(obj_zovov_controller& self, double light, const GlrView& view) {
  using LightStage = GlrStage (*)(obj_zovov_controller&, const GlrLight&);
  static constexpr LightStage kAfterCulling[] = {glr_static_bake, glr_shadow_sprites,
                                                 glr_light_surface, glr_shadow_depth_sprites,
                                                 glr_mesh_shadows};
  GlrLight lit;
  GlrStage result = glr_cull_light(self, light, view, lit);
  for (LightStage stage : kAfterCulling) {
    if (result != GlrStage::Next) break;
    result = stage(self, lit);
  }
  return result != GlrStage::StopFrame;
}

}  // namespace

GlrView glr_view() {
  GlrView r;
  if (eng::view_enabled) {
    r.left = eng::view_xview[0];
    r.top = eng::view_yview[0];
    r.width = eng::view_wview[0];
    r.height = eng::view_hview[0];
  } else {
    r.width = eng::room_width;
    r.height = eng::room_height;
  }
  r.right = r.left + r.width;
  r.bottom = r.top + r.height;
  r.larger_side = eng::max(r.width, r.height);
  return r;
}

bool glr_render_main_surface_ready() {
  GlrState& s = glr_state();
  return glr_surface_ready(s.GLR_MAIN_SURFACE, s.GLR_MAIN_SURFACE_WIDTH,
                           s.GLR_MAIN_SURFACE_HEIGHT);
}

bool glr_render_each_light(const std::function<bool(double light)>& render_light) {
  const GlrState& s = glr_state();
  eng::d3d_set_culling(true);
  eng::matrix_set(eng::matrix_world, s.GLR_MATRIX_WORLD_IDENTITY);
  // The count of the pass's start: a light made by a stage waits for the next frame.
  const int count = eng::ds_list_size(s.GLR_LIGHT_LIST);
  for (int i = 0; i < count; ++i) {
    if (!render_light(eng::ds_list_find_value(s.GLR_LIGHT_LIST, i).real())) return false;
  }
  eng::d3d_set_culling(false);
  return true;
}

double glr_render(obj_zovov_controller& self) {
  GlrState& s = glr_state();
  if (!s.initialised) return 0;
  const GlrViewStateKeeper keeper;
  const GlrKeptDrawing kept;
  // The shadow shaders read a negated texture coordinate as one minus it.
  eng::texture_set_repeat(true);
  const GlrView view = glr_view();

  if (!glr_render_main_surface_ready()) return 0;

  // One pixel up and left of the view's corner.
  eng::d3d_set_projection_ortho(view.left - 1, view.top - 1, s.GLR_WIDTH / s.GLR_ZOOM,
                                s.GLR_HEIGHT / s.GLR_ZOOM, 0);
  self.main_viewproj_mat = eng::matrix_multiply(eng::matrix_get(eng::matrix_view),
                                                eng::matrix_get(eng::matrix_projection));

  if (!glr_depth_pass(self, view)) return 0;

  // Every light runs its shadow-sprite stage: the switch for it is never turned off.
  if (!glr_render_each_light([&](double light) { return render_light(self, light, view); }))
    return 0;

  if (glr_directional_pass(self, view) == GlrStage::StopFrame) return 0;
  return 1;
}

}  // namespace game
