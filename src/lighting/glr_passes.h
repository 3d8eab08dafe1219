// The stages of the lighting library's render pass that have files of their own; for the
// library's files.
#pragma once

#include <functional>

#include "engine/ids.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/controllers.h"
#include "lighting/glr_light_footprint.h"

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

/// The library's drawing into its own surfaces, while the object lives, is kept drawing
/// (surfaces.h): a surface whose drawing comes out as it did the last time keeps what it holds.
class GlrKeptDrawing {
 public:
  GlrKeptDrawing() { eng::gfx_keep_begin(); }
  ~GlrKeptDrawing() { eng::gfx_keep_end(); }
  GlrKeptDrawing(const GlrKeptDrawing&) = delete;
  GlrKeptDrawing& operator=(const GlrKeptDrawing&) = delete;
};

/// What both render passes open with, once the library is started: the light map's surface, made
/// when missing. False when it cannot be made: the frame stops.
bool glr_render_main_surface_ready();

/// Runs `render_light` on every light of GLR_LIGHT_LIST in its order, with back faces culled (the
/// meshes' walls face away from their lights) and the world matrix the identity; culling is off
/// again after the last. False as soon as one returns false: the frame stops.
bool glr_render_each_light(const std::function<bool(double light)>& render_light);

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

/// What the head of a light's iteration works out for the light's later stages: the record's
/// values, the light's footprint in the room and the matrices that place it.
struct GlrLight {
  double id = -1;  ///< the light's record
  double x = 0, y = 0;
  double rotation = 0;  ///< degrees
  double depth = 0;
  double xscale = 1, yscale = 1;
  double colour = 0;
  double layer = 0;
  double radius = 0;  ///< the scaled radius: how far the light reaches
  double strength = 1;
  double tolerance = 0;  ///< taken off every caster's reach
  bool is_static = false;
  double sprite = -1, subimage = 0;
  GlrLightFootprint fp;  ///< its sprite's size and origin, scaled and not, and its clip matrix
  /// The light image's unit square to the main projection's clip coordinates.
  eng::Matrix depth_matrix = eng::matrix_build_identity();
};

// The stages of one light, in the order the frame runs them. A stage that stops the frame leaves
// no surface target set.

/// Culls the light against the view (writing its culled flag) and works out its footprint and
/// matrices into `out`. Skips a light that is off, has a zero scale or an empty sprite, or whose
/// unrotated footprint misses the view.
GlrStage glr_cull_light(obj_zovov_controller& self, double light, const GlrView& view,
                        GlrLight& out);
/// Bakes a static light whose cached surface is missing: its image, its static shadow sprites
/// and its static meshes' shadows, once, until the cache is dropped or lost.
GlrStage glr_static_bake(obj_zovov_controller& self, const GlrLight& light);
/// The frame's shadow sprites of the light, blurred away from it.
GlrStage glr_shadow_sprites(obj_zovov_controller& self, const GlrLight& light);
/// The light's own surface: its image and its soft shadows. Leaves the surface as the target.
GlrStage glr_light_surface(obj_zovov_controller& self, const GlrLight& light);
/// The shadow-depth sprites deeper than the light, stamped black into its surface.
GlrStage glr_shadow_depth_sprites(obj_zovov_controller& self, const GlrLight& light);
/// The mesh shadows, which also close the light: its clear flag is written and its surface
/// released.
GlrStage glr_mesh_shadows(obj_zovov_controller& self, const GlrLight& light);

// What the static bake shares with the frame's own stages.

/// The light's surface in record field `field`, made anew at the light's size when it is
/// missing; -1 when it cannot be made.
double glr_light_work_surface(const GlrLight& light, int field);
/// True when a caster at (x, y) that reaches `reach` from there reaches the light, short of its
/// tolerance.
bool glr_reaches_light(const GlrLight& light, double x, double y, double reach);
/// The light projection for sprites: the current target's own projection with the light clip
/// matrix after it, so that the footprint fills a surface of the light's size with the origin
/// where its image has it.
void glr_set_light_sprite_projection(const GlrLight& light);
/// Places what is drawn next at (x, y), scaled, then turned by `rotation` degrees, from `base`.
void glr_set_world_transform(const eng::Matrix& base, double xscale, double yscale, double rotation,
                             double x, double y);

/// A light's local depth map: on the current target, the background (and, while only receivers
/// take shadows, the receivers that reach (cx, cy) within their own reach plus `receiver_reach`)
/// and every active caster of GLR_MESH_SORTED_LIST in its depth colour, the greatest on top.
/// `caster` is the loop counter the caller keeps.
void glr_draw_depth_map(obj_zovov_controller& self, double cx, double cy, double receiver_reach,
                        double& caster);

/// Clears the light's shadow-sprite surface (made when missing) and sets it as the target, in the
/// light's projection with culling off, for silhouettes.
GlrStage glr_begin_silhouettes(const GlrLight& light);
/// Draws the first `count` active shadow sprites of `list` that the light's layer admits and that
/// reach it, as silhouettes; `is_clear` goes to 0 when one is drawn.
void glr_draw_shadow_sprites(obj_zovov_controller& self, const GlrLight& light, eng::DsId list,
                             int count);
/// Culling back on, the world at identity, the target released.
void glr_end_silhouettes();
/// Takes the light's second shadow-sprite surface (made when missing) for the blur into
/// `l_shadowsprite_surf2`.
GlrStage glr_take_blur_surface(obj_zovov_controller& self, const GlrLight& light);
/// Blurs the silhouettes of the shadow-sprite surface away from the light into the surface named
/// by `l_shadowsprite_surf2`, in five passes back and forth between the two.
void glr_blur_shadow_sprites(const obj_zovov_controller& self, const GlrLight& light);

/// The light's sprite in its colour, filling a surface of the light's size.
void glr_draw_light_image(const GlrLight& light);
/// The blurred silhouettes over the light, at its shadow strength, when the shadow sprites drew
/// any.
void glr_draw_soft_shadows(const obj_zovov_controller& self, const GlrLight& light);

/// A mesh shader and its uniforms; a handle of -1 is not set.
struct GlrMeshShader {
  eng::AssetIndex shader = -1;
  double light_offset = -1, strength = -1, depth_matrix = -1, shadow_depth = -1;
};
/// The shadows of the first `count` meshes of `list` that the light's layer admits and that reach
/// it, through `shader`, each tested against the depth map `depth_texture` (-1 for none); the
/// world matrix keeps the last mesh's. `is_clear` goes to 0 for each mesh drawn.
void glr_draw_mesh_shadows(obj_zovov_controller& self, const GlrLight& light, eng::DsId list,
                           int count, const GlrMeshShader& shader, double depth_texture);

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
