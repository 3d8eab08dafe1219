// The lighting library's state: its settings, entity lists, surfaces, shader handles and the
// daytime key colours, made by glr_init and read or changed by every other call of the library.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ids.h"
#include "engine/shaders.h"

namespace game {

/// Everything the library keeps between calls. Ids are engine ids (lists, surfaces, buffers,
/// vertex formats, shaders); -1 names none. Booleans are 0 and 1. The members keep the names the
/// library's calls use.
struct GlrState {
  bool initialised = false;  ///< glr_init has run in this program
  /// The object registry's generation when glr_init ran: a state made for another set of
  /// registrations (a new program, a test's fresh engine) names structures that are gone.
  std::uint64_t world = 0;

  double GLR_VIEW = 0;  ///< the view whose size the library takes
  double GLR_ZOOM = 1;  ///< divisor of GLR_WIDTH and GLR_HEIGHT in every projection
  double GLR_DEBUG_ACTIVE = 1;
  eng::DsId GLR_DEBUG_OPTIONS = -1;  ///< the debug overlay's option names
  // Set only in debug mode, where the entity calls show them.
  std::string GLR_ERROR_ARGUMENT_LIGHT, GLR_ERROR_ARGUMENT_LIGHTSIMPLE, GLR_ERROR_ARGUMENT_MESH,
      GLR_ERROR_VERTEX_COUNT;
  /// The world matrix current at start-up, which the passes restore between draws.
  eng::Matrix GLR_MATRIX_WORLD_IDENTITY = eng::matrix_build_identity();

  double GLR_WIDTH = 0, GLR_HEIGHT = 0;  ///< the light map's drawing size in room pixels
  double GLR_MAIN_QUALITY = 1, GLR_DIRECTIONAL_QUALITY = 1;        ///< 0.05 .. 1 of that size
  double GLR_MAIN_SURFACE_WIDTH = 0, GLR_MAIN_SURFACE_HEIGHT = 0;  ///< not rounded
  double GLR_MAIN_SURFACE = -1;                                    ///< the light map
  double GLR_BACKGROUND_RECEIVE_SHADOWS = 1;  ///< 0: only receivers take shadows
  double GLR_BLUR_ENABLED = 0;
  double GLR_BLUR_SURFACE = -1;
  double GLR_AMBIENT_COLOR = 1118481;  ///< red, green and blue 17
  double GLR_DIRECTIONAL_ENABLED = 0;
  double GLR_DIRECTIONAL_SURFACE = -1;
  double GLR_DIRECTIONAL_WIDTH = 0, GLR_DIRECTIONAL_HEIGHT = 0;
  double GLR_DIRECTIONAL_CLEAR = 1;
  double GLR_DEPTH_SURFACE = -1;
  double GLR_MAX_DEPTH = 16777215;  ///< the largest depth, drawn as white
  double GLR_OCCLUSION_ENABLED = 0;
  double GLR_OCCLUSION_INTENSITY = 1;
  double GLR_FXAA_ENABLED = 0;

  eng::DsId GLR_MESH_DYN_LIST = -1, GLR_MESH_STC_LIST = -1;
  /// Casters by depth, greatest first; meshes of depth 0 are not in it.
  eng::DsId GLR_MESH_SORTED_LIST = -1;
  eng::DsId GLR_SPR_DYN_LIST = -1, GLR_SPR_STC_LIST = -1;
  eng::DsId GLR_DEP_DYN_LIST = -1;
  eng::DsId GLR_RECEIVER_LIST = -1;
  eng::DsId GLR_DIR_CUSTOM_LIST = -1;
  eng::DsId GLR_SHADOWAREA_LIST = -1;
  eng::DsId GLR_DIRECTIONAL_QUEUE = -1, GLR_DIRECTIONAL_TEMP_QUEUE = -1;  ///< priority queues
  double GLR_DIRECTIONAL_STRENGTH = 0.5;
  double GLR_DIRECTIONAL_ANGLE = 320;  ///< degrees
  double GLR_DIRECTIONAL_LENGTH = 0.2;
  eng::DsId GLR_LIGHT_LIST = -1, GLR_LIGHT_LIST_SIMPLE = -1;
  eng::DsId GLR_OCCLUSION_LIST = -1, GLR_OCCLUSION_LIST_INST = -1;
  /// Whether glr_occlusion_set_active has switched any occluder on since the state was made. Until
  /// then every occluder draws nothing, and a frame need not read one of them (the rocks of a large
  /// map are thousands).
  bool occluder_switched_on = false;
  /// One 4-byte pixel per main-surface pixel, for reading the light map back.
  double GLR_ILLUM_BUFFER = -1;
  /// Where the frame keeps them (glr_draw): the light map as laid over the view, the ambient
  /// occlusion, and the two in one picture to multiply the world by, each at the frame's size, the
  /// last (or the first, without occlusion) laid over the world by the engine. Unlisted surfaces.
  double overlay_light = -1, overlay_occlusion = -1, overlay_folded = -1;
  /// Where the frame keeps what it drew (glr_draw): the light map's still part, at its size:
  /// everything but the lights that are not static and the simple lights, from which the light
  /// map starts. An unlisted surface.
  double still_map = -1;
  /// Where the view's corner stood at the last light map, for glr_draw.
  double last_view_left = 0, last_view_top = 0;
  /// What glr_draw left behind that a frame may draw over in part: the names of what the still
  /// part, the light map and the light overlay held (eng::gfx_surface_content, 0 for none), the
  /// map's rectangles of the lights that are not static (left, top, right, bottom, from the view's
  /// corner), and how the overlay was drawn from the map.
  std::uint64_t kept_still = 0, kept_map = 0, kept_overlay = 0;
  std::vector<std::array<double, 4>> kept_light_rects;
  std::vector<double> kept_overlay_setup;
  /// What glr_draw has learnt of the depth surface, by the names of what it held
  /// (eng::gfx_surface_content): the last one read back and found to hold nothing (alpha 0 in
  /// every texel, so the occlusion darkens nothing), the last one read back, the one of the last
  /// frame, and the frames to wait before another read.
  std::uint64_t depth_blank = 0, depth_read = 0, depth_last = 0;
  int depth_read_wait = 0;
  /// The mesh shadow volumes' outlines, as they were when each volume was built: the smallest
  /// rectangle round their points in the mesh's own frame (left, top, right, bottom), by the
  /// volume's vertex buffer.
  std::unordered_map<double, std::array<double, 4>> shadow_outline_bounds;

  // The shaders chosen for the platform.
  eng::AssetIndex GLR_OS_MESH_SHADER = -1, GLR_OS_MESH_SHADER_STATIC = -1, GLR_OS_GAMMA_SHADER = -1,
                  GLR_OS_GAMMA_SHADER_FXAA = -1, GLR_OS_GAMMA_SHADER_BLUR = -1,
                  GLR_OS_DIRECTIONAL_SHADER = -1, GLR_OS_DIRECTIONAL_CUSTOM_SHADER = -1;
  // Uniform handles.
  double GLR_UNIF_LIGHT_OFFSET = -1, GLR_UNIF_LIGHT_STRENGTH = -1, GLR_UNIF_SHADOW_DEPTH = -1,
         GLR_UNIF_MESH_MATDEPTH = -1;
  double GLR_UNIF_LIGHT_OFFSET_STATIC = -1, GLR_UNIF_LIGHT_STRENGTH_STATIC = -1,
         GLR_UNIF_SHADOW_DEPTH_STATIC = -1;
  double GLR_UNIF_LIGHT_SCALE_SPR = -1, GLR_UNIF_LIGHT_OFFSET_SPR = -1;
  double GLR_UNIF_LIGHT_NODEPTH_OFFSET = -1, GLR_UNIF_LIGHT_NODEPTH_STRENGTH = -1;
  double GLR_UNIF_DIRECTIONAL = -1, GLR_UNIF_DIRECTIONAL_DEPTH = -1,
         GLR_UNIF_DIRECTIONAL_AMBIENT = -1;
  /// "uAmbient" of glr_shader_directional_gamma: a handle names one shader's uniform, so the
  /// directional base without receivers needs its own beside GLR_UNIF_DIRECTIONAL_AMBIENT's.
  double GLR_UNIF_DIRECTIONAL_GAMMA_AMBIENT = -1;
  double GLR_UNIF_MESH_COLOR = -1;
  double GLR_UNIF_LIGHT_INTENSITY = -1, GLR_UNIF_LIGHT_INTENSITY_SIMPLE = -1;
  double GLR_UNIF_OCCLUSION = -1;
  double GLR_UNIF_GAMMA_FXAA_SIZE = -1, GLR_UNIF_FXAA_SIZE = -1;
  double GLR_UNIF_RECEIVER = -1;
  double GLR_UNIF_DIRECTIONAL_CUSTOM_DEPTH = -1;
  // Sampler stages.
  double GLR_SAMPLER_APP = -1, GLR_SAMPLER_APP_BLUR = -1, GLR_SAMPLER_APP_FXAA = -1,
         GLR_SAMPLER_DIRECTIONAL = -1, GLR_SAMPLER_DIRECTIONAL_CUSTOM = -1;
  /// Shadow sprites are drawn only when their shader compiled.
  double GLR_SHADOWSPRITE_ENABLED = 0;

  double GLR_VERTEX_FORMAT = -1;  ///< one 3-D position: mesh shadow volumes
  double GLR_MODEL_FORMAT = -1;   ///< one 2-D position: outlines, shadow areas, the compositor

  // The daytime key colours (0 .. 255), visited in the order M, S, N, A, E.
  double GLR_M_R = 18, GLR_M_G = 14, GLR_M_B = 32;
  double GLR_S_R = 32, GLR_S_G = 28, GLR_S_B = 46;
  double GLR_N_R = 93, GLR_N_G = 88, GLR_N_B = 103;
  double GLR_A_R = 243, GLR_A_G = 238, GLR_A_B = 203;
  double GLR_E_R = 183, GLR_E_G = 128, GLR_E_B = 73;
  double GLR_AMBIENT_R = 0, GLR_AMBIENT_G = 0, GLR_AMBIENT_B = 0;  ///< the ambient colour, 0 .. 1
};

/// The library's state. Before glr_init, and after the engine was started anew, it holds the
/// start values with no lists, surfaces or handles, and `initialised` is false.
GlrState& glr_state();

/// Sets up the library's state; returns 0. The quality is kept to 0.05 .. 1; the size is that of
/// view 0 when views are on, else the room's. A second call (the next play room) frees what the
/// first one made.
double glr_init(double quality);
/// The four-argument form: the drawing size in room pixels and the view kept in GLR_VIEW.
double glr_init(double quality, double width, double height, double view);
/// Frees the library's state and every entity it holds.
void glr_free();
/// Destroys every light, simple light, mesh, receiver, shadow sprite, shadow area, shadow-depth
/// sprite, occluder and custom caster; the lists, the switches, the settings and the main,
/// directional and blur surfaces stay.
void glr_clear_all();
/// Makes every light draw its image again from its sprite at the next render (after the window
/// changed between full screen and a window).
void glr_refresh_fullscreen();

// ---- settings ----------------------------------------------------------------------------------
// The switches store their argument as given (2 stays 2) and count it as on above 0.5. Before
// glr_init the setters store their values and make no surface.

/// GLR_MAIN_QUALITY = clamp(q, 0.05, 1); makes the light map and the illumination buffer anew and
/// drops the blur surface, which the compositor makes again at the new size.
void glr_set_quality(double quality);
/// GLR_DIRECTIONAL_QUALITY = clamp(q, 0.05, 1); resizes the directional surface when it exists.
void glr_set_directional_quality(double quality);
/// The drawing size: makes the light map and the illumination buffer anew, even at the same size,
/// and resizes the directional, depth and blur surfaces that exist.
void glr_set_size(double width, double height);
/// glr_set_size with the size of a view, or the room's while views are off; while views are on, a
/// number that names no view does nothing. GLR_VIEW stays.
void glr_set_view(double view);
/// Turning it on from off makes the directional surface when there is none; off keeps it.
/// Returns 0.
double glr_enable_directional(double on);
/// Turning it on from off makes the depth surface when there is none; off frees nothing.
void glr_enable_occlusion(double on);
/// Turning it off frees the blur surface; on makes nothing (the compositor makes it).
void glr_enable_blur(double on);
void glr_enable_fxaa(double on);
/// Off: only the shadow receivers take shadows, the background keeps its own colours.
void glr_enable_background(double on);
/// Stored as given.
void glr_set_occlusion_intensity(double intensity);

/// The light map's surface id.
double glr_get_surface();
double glr_get_quality();
double glr_get_enabled_blur();
double glr_get_enabled_directional();
double glr_get_enabled_fxaa();
double glr_get_enabled_occlusion();

}  // namespace game
