// The lighting library's entities as the rest of the game makes them: lights, simple lights,
// meshes, shadow areas and occluders. Each is an engine list whose fields sit at fixed positions;
// its id is the list's. Before glr_init a new entity joins no library list, so it is never
// rendered.
#pragma once

#include <array>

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

/// The fields of a simple light record, by position; those between hold 0 and are never read.
namespace glr_simple_light {
enum Field : int {
  kKind = 0,  ///< 1 for a simple light
  kActive = 1,
  kX = 3,
  kY = 4,
  kRotation = 5,  ///< degrees
  kXScale = 7,
  kYScale = 8,
  kColour = 11,
  kAlpha = 12,
  kIntensity = 13,  ///< only the gamma compositor weighs it
  kSprite = 14,
  kSubimage = 15,
  kRadius = 17,  ///< the first sprite's origin to its farthest corner, unscaled
  kFieldCount
};
}  // namespace glr_simple_light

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
  kRadius = 12,  ///< the outlines' bounding circle about the origin, unscaled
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
  kUnused = 24,
  kFieldCount
};
}  // namespace glr_mesh

/// The fields of an occluder record, by position.
namespace glr_occluder {
enum Field : int {
  kActive,  ///< 0 until glr_occlusion_set_active
  kSprite,
  kSubimage,
  kX,
  kY,
  kXScale,
  kYScale,
  kRotation,      ///< degrees
  kRadius,        ///< from the sprite's origin to its farthest corner, unscaled
  kScaledRadius,  ///< the radius times the larger of the two scales
  kFieldCount
};
}  // namespace glr_occluder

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

// ---- entity checks -----------------------------------------------------------------------------
// Every call below that takes the id of a light, a simple light or a mesh first checks it: in
// debug mode an id that names no entity of that kind brings up the kind's error box
// (GLR_ERROR_ARGUMENT_LIGHT, _LIGHTSIMPLE, _MESH). Whatever the mode, a call whose id names no
// whole record of its kind then does nothing, and a getter gives 0: a stale or wrong id never
// writes into another entity's record. A destroyed entity's id names the next list the engine
// makes, so it may pass again once that list is an entity of the same kind.

/// 1 when `id` names a list whose field 0 is the number 0, else 0.
double glr_debug_is_light(double id);
/// 1 when `id` names a list whose field 0 is the number 1, else 0.
double glr_debug_is_lightsimple(double id);
/// 1 when `id` names a list whose field 0 is the number 2, else 0.
double glr_debug_is_mesh(double id);

// ---- lights ------------------------------------------------------------------------------------

/// A new light of the sprite frame at (x, y), on, appended to GLR_LIGHT_LIST; returns its id. Its
/// three working surfaces take the sprite's unscaled size; a negative intensity is kept as 0.
eng::DsId glr_light_create(eng::AssetIndex sprite, double subimage, double x, double y,
                           double colour, double intensity);
/// Frees the light, its surfaces and its place in GLR_LIGHT_LIST.
void glr_light_destroy(double light);
/// Every light of GLR_LIGHT_LIST goes; the list stays, empty.
void glr_light_destroy_all();
/// The number of lights in GLR_LIGHT_LIST; 0 before glr_init.
double glr_light_get_count();
/// Drops the baked static shadows, so the next render bakes them again.
void glr_light_refresh(double light);
/// Switches the light off when it is on (active above 0.5), else on (1).
void glr_light_toggle(double light);
/// A static light (above 0.5) bakes its shadows once and keeps them until refreshed; either way
/// the baked shadows are dropped. The value is kept as given.
void glr_light_set_static(double light, double is_static);
/// A new image: with another sprite the radius and matrices follow it, the surfaces keep their
/// size; with the same sprite only the subimage changes.
void glr_light_set_sprite(double light, eng::AssetIndex sprite, double subimage);
void glr_light_set_position(double light, double x, double y);
/// Degrees, counter-clockwise on screen.
void glr_light_set_rotation(double light, double rotation);
/// The scaled radius takes the larger scale, sign and all. A scale other than the light's own
/// drops its baked shadows, which were cast at the old size; so does glr_light_set_transform.
void glr_light_set_scaling(double light, double xscale, double yscale);
void glr_light_set_transform(double light, double x, double y, double xscale, double yscale,
                             double rotation);

// The plain properties: a setter keeps the value as given (the shadow strength to 0 .. 1), a
// getter gives it back as stored.
void glr_light_set_active(double light, double active);  ///< on above 0.5
void glr_light_set_color(double light, double colour);
void glr_light_set_depth(double light, double depth);
/// No lower bound, unlike at creation.
void glr_light_set_intensity(double light, double intensity);
void glr_light_set_layer(double light, double layer);
void glr_light_set_shadow_strength(double light, double strength);
/// Pixels taken off the reach when a caster is tested against the light.
void glr_light_set_tolerance(double light, double tolerance);
double glr_light_get_active(double light);
/// Reads field 11 of whatever list `light` names, unchecked in every mode; 0 for no list.
double glr_light_get_color(double light);
double glr_light_get_depth(double light);
double glr_light_get_intensity(double light);
double glr_light_get_layer(double light);
double glr_light_get_shadow_strength(double light);
double glr_light_get_sprite(double light);
double glr_light_get_static(double light);
double glr_light_get_subimage(double light);
double glr_light_get_tolerance(double light);

// ---- simple lights -----------------------------------------------------------------------------
// A sprite added straight into the light map: no shadows, no surfaces, no matrix.

/// A new simple light, on, appended to GLR_LIGHT_LIST_SIMPLE; returns its id. Its radius is
/// taken from this sprite and kept; a negative intensity is kept as 0.
eng::DsId glr_lightsimple_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                 double colour, double alpha, double intensity);
/// Frees the simple light and its place in GLR_LIGHT_LIST_SIMPLE.
void glr_lightsimple_destroy(double light);
/// Every simple light of GLR_LIGHT_LIST_SIMPLE goes; the list stays, empty.
void glr_lightsimple_destroy_all();
/// The number of simple lights in GLR_LIGHT_LIST_SIMPLE; 0 before glr_init.
double glr_lightsimple_get_count();
// Each setter keeps its values as given.
void glr_lightsimple_set_active(double light, double active);  ///< on above 0.5
void glr_lightsimple_set_alpha(double light, double alpha);
void glr_lightsimple_set_color(double light, double colour);
void glr_lightsimple_set_intensity(double light, double intensity);
void glr_lightsimple_set_position(double light, double x, double y);
/// Degrees, as the sprite is drawn.
void glr_lightsimple_set_rotation(double light, double rotation);
void glr_lightsimple_set_scaling(double light, double xscale, double yscale);
/// The radius stays the first sprite's.
void glr_lightsimple_set_sprite(double light, eng::AssetIndex sprite, double subimage);
double glr_lightsimple_get_active(double light);
double glr_lightsimple_get_alpha(double light);
double glr_lightsimple_get_color(double light);

// ---- meshes ------------------------------------------------------------------------------------
// A mesh is made empty; its outlines and buffers come from the outline builders and
// glr_mesh_update.

/// A new mesh at (x, y), active, of depth 0, in GLR_MESH_STC_LIST when `is_static` is 1, else in
/// GLR_MESH_DYN_LIST; returns its id. Before glr_init nothing is made: -1.
eng::DsId glr_mesh_create(double x, double y, double is_static);
/// Frees the mesh, its outlines and buffers, and its place in every list.
void glr_mesh_destroy(double mesh);
/// Every mesh goes, its outlines and buffers with it; the sorted list is emptied of every caster
/// (custom ones too) and the depth surface freed, to be made again when next needed.
void glr_mesh_destroy_all();
/// Stores clamp(floor(depth), 0, GLR_MAX_DEPTH) and moves the mesh to its place in
/// GLR_MESH_SORTED_LIST (greatest depth first, in front of those of equal depth); a mesh of
/// depth 0 leaves the list.
void glr_mesh_set_depth(double mesh, double depth);
void glr_mesh_set_active(double mesh, double active);  ///< active above 0.5
/// The mesh casts for a light only when the light's layer is at least this.
void glr_mesh_set_layer(double mesh, double layer);
/// Kept to 0 .. 1.
void glr_mesh_set_shadow_strength(double mesh, double strength);
/// A factor on the directional shadow's length.
void glr_mesh_set_directional_shadow_length(double mesh, double length);
void glr_mesh_set_height(double mesh, double height);
/// The sprite frame drawn in the depth surface in place of the filled outline; sprite -1: none.
void glr_mesh_set_depth_mask(double mesh, eng::AssetIndex sprite, double subimage);
void glr_mesh_set_position(double mesh, double x, double y);
/// Degrees, about the origin.
void glr_mesh_set_rotation(double mesh, double rotation);
/// The scaled bounding radius takes the larger scale, sign and all.
void glr_mesh_set_scaling(double mesh, double xscale, double yscale);
void glr_mesh_set_transform(double mesh, double x, double y, double xscale, double yscale,
                            double rotation);
/// [x, y]
std::array<double, 2> glr_mesh_get_position(double mesh);
double glr_mesh_get_rotation(double mesh);
/// [xscale, yscale]
std::array<double, 2> glr_mesh_get_scaling(double mesh);
/// [x, y, xscale, yscale, rotation]
std::array<double, 5> glr_mesh_get_transform(double mesh);
/// The unscaled bounding radius; 0 until glr_mesh_update.
double glr_mesh_get_bcircle(double mesh);
/// The outline points; 0 until glr_mesh_update.
double glr_mesh_get_vertex_count(double mesh);

// ---- shadow areas ------------------------------------------------------------------------------
// A shadow area keeps its place from creation; its record owns its vertex buffer, the corners
// (0, 0), (width, 0), (0, height), (width, height) in that order. Calls on an id that names no
// shadow area do nothing, and its getter gives 0.

/// A rectangle of the light map at (x, y), darkened to `illumination` of the ambient light, on,
/// appended to GLR_SHADOWAREA_LIST; returns its id. A negative side reaches the other way from
/// (x, y). Before glr_init nothing is made: -1.
eng::DsId glr_shadowarea_create(double x, double y, double width, double height,
                                double illumination);
/// A new buffer of the new size in place of the old, which is deleted.
void glr_shadowarea_update(double area, double width, double height);
/// Frees the area, its buffer and its place in GLR_SHADOWAREA_LIST.
void glr_shadowarea_destroy(double area);
/// Every shadow area goes, its buffer with it; the list stays, empty.
void glr_shadowarea_destroy_all();
void glr_shadowarea_set_active(double area, double active);  ///< drawn while above 0.5
/// The share of the ambient light it keeps, as given: 0 is black, above 1 brighter.
void glr_shadowarea_set_illumination(double area, double illumination);
double glr_shadowarea_get_active(double area);

// ---- occluders ---------------------------------------------------------------------------------
// Calls on an id that names no occluder do nothing, and its getters give 0.

/// An occluder from the sprite frame with that transform, appended to GLR_OCCLUSION_LIST; returns
/// its id. It starts inactive. Its culling radius is the sprite's corner radius times the larger
/// of the two scales, sign and all. Before glr_init it joins no list.
eng::DsId glr_occlusion_create(eng::AssetIndex sprite, double subimage, double x, double y,
                               double xscale, double yscale, double rotation);
/// Frees the occluder and its place in GLR_OCCLUSION_LIST.
void glr_occlusion_destroy(double occluder);
/// A scope in which many occluders go together (a load taking away every rock of a kind): while
/// one is held, glr_occlusion_destroy frees each occluder at once and their entries leave
/// GLR_OCCLUSION_LIST in one pass at the end of the outermost, the order of the rest kept. The
/// calls that read the list take them out first (glr_occlusion_settle).
class GlrOcclusionBatch {
 public:
  GlrOcclusionBatch();
  ~GlrOcclusionBatch();
  GlrOcclusionBatch(const GlrOcclusionBatch&) = delete;
  GlrOcclusionBatch& operator=(const GlrOcclusionBatch&) = delete;
};
/// Takes the entries a batch holds back out of GLR_OCCLUSION_LIST now.
void glr_occlusion_settle();
/// Every occluder goes and both occlusion lists are emptied; the lists stay, and the instances
/// named in the instance list are left alone.
void glr_occlusion_destroy_all();
/// From the next frame on, the compositor also draws the own sprite of the instance (or of every
/// instance of the object) it names; the same value may be added more than once.
void glr_occlusion_add_instance(double instance);
/// Takes the first entry equal to `instance` out of the instance list; nothing when there is none.
void glr_occlusion_destroy_instance(double instance);
/// The new place, scales and rotation; the culling radius follows the new scales.
void glr_occlusion_set_transform(double occluder, double x, double y, double xscale, double yscale,
                                 double rotation);
/// Another sprite frame; the corner and culling radii stay those of the sprite it was made with.
void glr_occlusion_set_sprite(double occluder, eng::AssetIndex sprite, double subimage);
/// The compositor draws an occluder only while it is active (above 0.5).
void glr_occlusion_set_active(double occluder, double active);
double glr_occlusion_get_active(double occluder);
double glr_occlusion_get_sprite(double occluder);
double glr_occlusion_get_subimage(double occluder);

}  // namespace game
