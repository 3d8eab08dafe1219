// The lighting library's entities as the rest of the game makes them: lights, meshes, shadow
// areas and occluders. Each is an engine list whose fields sit at fixed positions; its id is the
// list's. Before glr_init a new entity joins no library list, so it is never rendered.
#pragma once

#include "engine/ids.h"

namespace game {

/// The fields of a light record, by position.
namespace glr_light {
enum Field : int {
  kKind,    ///< 0 for a light
  kActive,  ///< 1 on, 0 off
  kStatic,  ///< 1: its shadows are baked once into the static surface
  kX,
  kY,
  kRotation,  ///< degrees
  kDepth,
  kXScale,
  kYScale,
  kXOrigin,  ///< the sprite's origin
  kYOrigin,
  kColour,
  kUnused,
  kIntensity,
  kSprite,
  kSubimage,
  kLayer,
  kRadius,         ///< sprite origin to its farthest corner, unscaled
  kScaledRadius,   ///< the radius times the larger of the two scales
  kSurface,        ///< the light's own image this frame
  kStaticSurface,  ///< the baked static shadows; -1 until baked
  kShadowSpriteSurface,
  kShadowSpriteSurface2,  ///< the shadow sprites' blur partner
  kClear,                 ///< 1 while nothing was drawn over the light's image
  kShadowStrength,        ///< 0 .. 1
  kTolerance,
  kImageMatrix,  ///< the sprite's unit square to its pixels about the origin
  kWorldMatrix,  ///< the image matrix, then the light's place, rotation and scales
  kCulled,       ///< 1 when the last render found it out of view
  kFieldCount
};
}  // namespace glr_light

/// The fields of a mesh record, by position.
namespace glr_mesh {
enum Field : int {
  kKind = 0,  ///< 2 for a mesh
  kActive = 1,
  kDepth = 2,         ///< 0 .. GLR_MAX_DEPTH; above 0 the mesh is in GLR_MESH_SORTED_LIST
  kStatic = 3,        ///< 1: in GLR_MESH_STC_LIST, 0: in GLR_MESH_DYN_LIST
  kShadowBuffer = 4,  ///< the shadow volume, -1 until glr_mesh_update
  kFillBuffer = 5,    ///< the filled outline, -1 until glr_mesh_update
  kSubmeshList = 6,   ///< the outlines, lists of x, y pairs; owned by the record
  kX = 7,
  kY = 8,
  kRotation = 9,
  kXScale = 10,
  kYScale = 11,
  kRadius = 12,
  kScaledRadius = 13,
  kCoordinateCount = 14,  ///< numbers over all outlines, two a point
  kFillCount = 15,        ///< numbers in the fill triangles divided by 3: two a triangle
  kVertexCount = 16,      ///< points over all outlines
  kLayer = 17,
  kShadowStrength = 18,
  kDirectionalLength = 19,
  kHeight = 20,     ///< the caster's height, kept for the caller
  kDepthMask = 21,  ///< sprite, -1 for none
  kDepthMaskSubimage = 22,
  kWorldMatrix = 23,
  kFieldCount
};
}  // namespace glr_mesh

/// The fields of a shadow receiver record, by position.
namespace glr_receiver {
enum Field : int {
  kKind,  ///< 3 for a receiver
  kActive,
  kSprite,
  kSubimage,
  kX,
  kY,
  kXScale,
  kYScale,
  kRotation,
  kRadius,  ///< from the sprite's origin to its farthest corner, unscaled
  kFieldCount
};
}  // namespace glr_receiver

/// The fields of a custom directional caster record, by position.
namespace glr_custom_caster {
enum Field : int {
  kKind,  ///< 4 for a custom caster
  kActive,
  kDepth,
  kSprite,
  kSubimage,
  kShadowSprite,
  kShadowSubimage,
  kShadowLength,
  kX,
  kY,
  kXScale,
  kYScale,
  kRotation,
  kReach,
  kFieldCount
};
}  // namespace glr_custom_caster

/// The fields of a shadow sprite record, by position; it has no kind tag.
namespace glr_shadowsprite {
enum Field : int {
  kActive,
  kStatic,
  kLayer,
  kSprite,
  kSubimage,
  kX,
  kY,
  kXScale,
  kYScale,
  kRotation,
  kRadius,  ///< from the sprite's origin to its farthest corner, unscaled
  kFieldCount
};
}  // namespace glr_shadowsprite

/// The fields of a shadow-depth sprite record, by position; it has no kind tag.
namespace glr_shadowdepth {
enum Field : int {
  kActive,
  kSprite,
  kSubimage,
  kX,
  kY,
  kDepth,
  kXScale,
  kYScale,
  kRotation,
  kRadius,  ///< from the sprite's origin to its farthest corner, unscaled
  kFieldCount
};
}  // namespace glr_shadowdepth

/// The fields of a shadow area record.
namespace glr_area {
enum Field : int {
  kActive,
  kBuffer,  ///< the rectangle's four corners in GLR_MODEL_FORMAT
  kX,
  kY,
  kIllumination,
  kFieldCount
};
}  // namespace glr_area

// ---- lights ------------------------------------------------------------------------------------
// Every call that takes a light does nothing (or gives 0) for an id that names no light.

/// A new light of the sprite frame at (x, y), appended to GLR_LIGHT_LIST; returns its id. Its
/// three working surfaces take the sprite's unscaled size.
eng::DsId glr_light_create(eng::AssetIndex sprite, double subimage, double x, double y,
                           double colour, double intensity);
/// Frees the light, its surfaces and its place in GLR_LIGHT_LIST.
void glr_light_destroy(double light);
/// Every light of GLR_LIGHT_LIST goes; the list stays, empty.
void glr_light_destroy_all();
/// Switches a light on (1) or off (0).
void glr_light_set_active(double light, double active);
/// Flips a light's active flag.
void glr_light_toggle(double light);
/// 1 while the light is on (lights are made on), 0 otherwise.
double glr_light_get_active(double light);
void glr_light_set_position(double light, double x, double y);
/// Degrees, counter-clockwise on screen.
void glr_light_set_rotation(double light, double rotation);
/// Also keeps the scaled radius.
void glr_light_set_scaling(double light, double xscale, double yscale);
void glr_light_set_intensity(double light, double intensity);
double glr_light_get_intensity(double light);
/// The engine colour the light shines in.
void glr_light_set_color(double light, double colour);
double glr_light_get_color(double light);
/// Kept between 0 and 1.
void glr_light_set_shadow_strength(double light, double value);
void glr_light_set_layer(double light, double layer);
/// A static light bakes its shadows once and keeps them until refreshed; either way the baked
/// shadows are dropped.
void glr_light_set_static(double light, double on);
/// 1 for a static light, 0 otherwise.
double glr_light_get_static(double light);
/// Drops the baked static shadows, so the next render bakes them again.
void glr_light_refresh(double light);

// ---- meshes ------------------------------------------------------------------------------------

/// A new mesh at (x, y), in GLR_MESH_STC_LIST when `is_static` is 1, else in GLR_MESH_DYN_LIST;
/// returns its id. Before glr_init nothing is made: -1.
eng::DsId glr_mesh_create(double x, double y, double is_static);
/// Stores clamp(floor(depth), 0, GLR_MAX_DEPTH) and moves the mesh to its place in
/// GLR_MESH_SORTED_LIST (greatest depth first, after those of equal depth); a mesh of depth 0
/// leaves the list. An id that names no mesh does nothing.
void glr_mesh_set_depth(double mesh, double depth);
/// Every mesh goes, its buffers with it; the lists stay, empty.
void glr_mesh_destroy_all();

// ---- shadow areas ------------------------------------------------------------------------------

/// A rectangle of the light map at (x, y), darkened to `illumination` of the ambient light,
/// appended to GLR_SHADOWAREA_LIST; returns its id. `buf` receives the id of its vertex buffer,
/// the corners (0, 0), (width, 0), (0, height), (width, height) in that order. A negative side
/// reaches the other way from (x, y). Before glr_init nothing is made: -1, and `buf` -1.
eng::DsId glr_shadowarea_create(double x, double y, double width, double height,
                                double illumination, double& buf);
/// Every shadow area goes, its buffer with it; the list stays, empty.
void glr_shadowarea_destroy_all();

// ---- occluders ---------------------------------------------------------------------------------

/// An occluder from the sprite frame with that transform; returns its id.
// Stand-in: ambient occlusion is not rendered yet; an occluder keeps only its shape.
eng::DsId glr_occlusion_create(eng::AssetIndex sprite, double subimage, double x, double y,
                               double xscale, double yscale, double rotation);
/// Removes the occluder; an id that names none does nothing.
void glr_occlusion_destroy(double occluder);

}  // namespace game
