// The stages of the lighting library's render pass that have files of their own; for the
// library's files.
#pragma once

#include "lighting/controllers.h"

namespace game {

/// The part of the room the frame lights: always view 0's, or the whole room while views are
/// off, whatever view the library takes its size from.
struct GlrView {
  double left = 0, top = 0, width = 0, height = 0;
  double right = 0, bottom = 0;
  double larger_side = 0;
};

GlrView glr_view();

/// The passes draw nothing on the screen, so the view's own matrices and culling come back when
/// one ends, however it ends: the world's Draw events after it must not be drawn through a pass's
/// projection (shifted, and scaled when the library's size is another view's) nor lose their
/// mirrored sprites to culling.
class GlrViewStateKeeper {
 public:
  GlrViewStateKeeper()
      : m_view(eng::matrix_get(eng::matrix_view)),
        m_projection(eng::matrix_get(eng::matrix_projection)),
        m_culling(eng::d3d_get_culling()) {}
  ~GlrViewStateKeeper() {
    eng::matrix_set(eng::matrix_view, m_view);
    eng::matrix_set(eng::matrix_projection, m_projection);
    eng::d3d_set_culling(m_culling);
  }
  GlrViewStateKeeper(const GlrViewStateKeeper&) = delete;
  GlrViewStateKeeper& operator=(const GlrViewStateKeeper&) = delete;

 private:
  eng::Matrix m_view, m_projection;
  bool m_culling;
};

/// How a stage leaves the frame.
enum class GlrStage {
  Next,       ///< the next stage runs
  SkipLight,  ///< this light is done; the next light runs
  StopFrame,  ///< a surface could not be made: the frame ends with 0
};

/// The depth pass: every active caster of GLR_MESH_SORTED_LIST drawn in its depth colour into
/// GLR_DEPTH_SURFACE, the greatest depth on top, over a background that receives every shadow
/// (GLR_BACKGROUND_RECEIVE_SHADOWS on) or none but where receivers are drawn. Leaves the
/// surface's texture in `dep_texture`, -1 when there is no caster. False when the depth surface
/// cannot be made: the frame stops.
bool glr_depth_pass(obj_zovov_controller& self, const GlrView& view);

// The stages of one light, in the order the frame runs them.

/// Culls the light against the view and gives it its footprint and matrices.
GlrStage glr_cull_light(obj_zovov_controller& self, double light, const GlrView& view);
/// Bakes a static light whose cached surface is missing.
GlrStage glr_static_bake(obj_zovov_controller& self, double light);
/// The frame's shadow sprites of the light, blurred.
GlrStage glr_shadow_sprites(obj_zovov_controller& self, double light);
/// The light's own surface: its image and its soft shadows.
GlrStage glr_light_surface(obj_zovov_controller& self, double light);
/// The shadow-depth sprites deeper than the light.
GlrStage glr_shadow_depth_sprites(obj_zovov_controller& self, double light);
/// The mesh shadows, which also close the light.
GlrStage glr_mesh_shadows(obj_zovov_controller& self, double light);

/// The directional light's shadows into GLR_DIRECTIONAL_SURFACE, while the sun shines: every
/// active mesh's stretched along its direction and every custom caster's shadow sprite, each cut
/// to the pixels of the depth texture no deeper than the caster. GLR_DIRECTIONAL_CLEAR tells
/// whether no mesh was drawn. StopFrame when the surface cannot be made.
GlrStage glr_directional_pass(obj_zovov_controller& self, const GlrView& view);

// The pieces of the directional pass that the browser's pass shares.

/// The sun casts while its switch, by its whole part, is on and its strength is above 0.
bool glr_directional_shadows_on();
/// Targets GLR_DIRECTIONAL_SURFACE, made again when lost, cleared to transparent black and
/// projected over the area the light map covers from the view's corner. False, with no target
/// set, when the surface cannot be made.
bool glr_directional_target(const GlrView& view);
/// Every active mesh of the static list, then of the dynamic one, casts its shadow into the
/// current target, tested against `depth_texture` (-1 for none); `j` counts the meshes of each
/// list. True when at least one mesh was drawn.
bool glr_directional_mesh_shadows(double depth_texture, double& j);

}  // namespace game
