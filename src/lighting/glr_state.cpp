// The lighting library's state: start-up, teardown and the settings that size its surfaces.
#include "lighting/glr_state.h"

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_custom_casters.h"
#include "lighting/glr_receivers.h"
#include "lighting/glr_records.h"
#include "lighting/glr_shadow_depths.h"
#include "lighting/glr_shadow_sprites.h"

namespace game {
namespace {

// Below a twentieth of the drawing size the light map is too coarse to read.
constexpr double kMinQuality = 0.05;

// A quality of 0 becomes 0.05 and one of 3 becomes 1, so a surface sized by it is never larger
// than the drawing size.
double clamp_quality(double quality) {
  return eng::clamp(quality, kMinQuality, 1);
}

// The surface is made anew at that size; -1 when the engine cannot make it.
void remake_surface(double& surface, double width, double height) {
  // The parameter is a reference, so the new id replaces the old one in the state. An id copied
  // out earlier names a freed surface from here on.
  eng::surface_free(surface);
  surface = eng::surface_create(width, height);
}

// A surface that exists takes the new size; one that does not stays missing.
void resize_if_there(double surface, double width, double height) {
  // Unlike a remake, this keeps the surface's id.
  if (eng::surface_exists(surface)) eng::surface_resize(surface, width, height);
}

// The two sizes are stored unrounded: a width of 1025 at quality 0.5 is kept as 512.5. The
// illumination buffer and the depth surface take their size from these fields, so this has to run
// before either is made or resized.
void remake_main_surface(GlrState& s) {
  s.GLR_MAIN_SURFACE_WIDTH = s.GLR_WIDTH * s.GLR_MAIN_QUALITY;
  s.GLR_MAIN_SURFACE_HEIGHT = s.GLR_HEIGHT * s.GLR_MAIN_QUALITY;
  remake_surface(s.GLR_MAIN_SURFACE, s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT);
}

// Holds four bytes for each pixel of the light map, so 960 x 540 takes 2,073,600 bytes. It reads
// the sizes that remake_main_surface stores, and called before it would still fit the old surface.
void remake_illumination_buffer(GlrState& s) {
  eng::buffer_delete(s.GLR_ILLUM_BUFFER);
  s.GLR_ILLUM_BUFFER = eng::buffer_create(s.GLR_MAIN_SURFACE_WIDTH * s.GLR_MAIN_SURFACE_HEIGHT * 4,
                                          eng::buffer_fixed, 4);
}

void resize_directional_surface(GlrState& s) {
  s.GLR_DIRECTIONAL_WIDTH = s.GLR_WIDTH * s.GLR_DIRECTIONAL_QUALITY;
  s.GLR_DIRECTIONAL_HEIGHT = s.GLR_HEIGHT * s.GLR_DIRECTIONAL_QUALITY;
  resize_if_there(s.GLR_DIRECTIONAL_SURFACE, s.GLR_DIRECTIONAL_WIDTH, s.GLR_DIRECTIONAL_HEIGHT);
}

// The sizes of a view, or of the room while views are off.
void view_size(int view, double& width, double& height) {
  // While views are on the index is used unchecked: glr_init passes 0, and glr_set_view tests the
  // range first.
  width = eng::view_enabled ? eng::view_wview[view] : eng::room_width;
  height = eng::view_enabled ? eng::view_hview[view] : eng::room_height;
}

eng::AssetIndex shader(const char* name) {
  return eng::asset_get_index(name);
}

// The game runs on desktops only, so the platform's shaders are the desktop ones; the phones'
// variants in the manifest are never chosen.
void choose_shaders(GlrState& s) {
  s.GLR_OS_MESH_SHADER = shader("glr_shader_mesh");
  s.GLR_OS_MESH_SHADER_STATIC = shader("glr_shader_mesh_static");
  s.GLR_OS_GAMMA_SHADER = shader("glr_shader_gamma");
  s.GLR_OS_GAMMA_SHADER_FXAA = shader("glr_shader_gamma_fxaa");
  s.GLR_OS_GAMMA_SHADER_BLUR = shader("glr_shader_gamma_blur");
  s.GLR_OS_DIRECTIONAL_SHADER = shader("glr_shader_directional");
  s.GLR_OS_DIRECTIONAL_CUSTOM_SHADER = shader("glr_shader_directional_custom");
}

// Needs choose_shaders to have run, because most handles are looked up in the shaders it stored. A
// handle belongs to the shader it was asked of, which is why one name, such as LightOffset, is
// looked up again for each shader that uses it.
void look_up_handles(GlrState& s) {
  using eng::shader_get_sampler_index;
  using eng::shader_get_uniform;
  s.GLR_UNIF_LIGHT_OFFSET = shader_get_uniform(s.GLR_OS_MESH_SHADER, "LightOffset");
  s.GLR_UNIF_LIGHT_STRENGTH = shader_get_uniform(s.GLR_OS_MESH_SHADER, "strength");
  s.GLR_UNIF_SHADOW_DEPTH = shader_get_uniform(s.GLR_OS_MESH_SHADER, "uShadowDepth");
  s.GLR_UNIF_MESH_MATDEPTH = shader_get_uniform(s.GLR_OS_MESH_SHADER, "uMatDepth");
  s.GLR_UNIF_LIGHT_OFFSET_STATIC = shader_get_uniform(s.GLR_OS_MESH_SHADER_STATIC, "LightOffset");
  s.GLR_UNIF_LIGHT_STRENGTH_STATIC = shader_get_uniform(s.GLR_OS_MESH_SHADER_STATIC, "strength");
  s.GLR_UNIF_SHADOW_DEPTH_STATIC = shader_get_uniform(s.GLR_OS_MESH_SHADER_STATIC, "uShadowDepth");
  const eng::AssetIndex shadow_sprite = shader("glr_shader_shadow_sprite");
  s.GLR_UNIF_LIGHT_SCALE_SPR = shader_get_uniform(shadow_sprite, "uScale");
  s.GLR_UNIF_LIGHT_OFFSET_SPR = shader_get_uniform(shadow_sprite, "LightOffset");
  const eng::AssetIndex nodepth = shader("glr_shader_mesh_nodepth_html5");
  s.GLR_UNIF_LIGHT_NODEPTH_OFFSET = shader_get_uniform(nodepth, "LightOffset");
  s.GLR_UNIF_LIGHT_NODEPTH_STRENGTH = shader_get_uniform(nodepth, "strength");
  s.GLR_UNIF_DIRECTIONAL = shader_get_uniform(s.GLR_OS_DIRECTIONAL_SHADER, "direction");
  s.GLR_UNIF_DIRECTIONAL_DEPTH = shader_get_uniform(s.GLR_OS_DIRECTIONAL_SHADER, "uShadowDepth");
  const eng::AssetIndex directional_gamma = shader("glr_shader_directional_gamma_ext");
  s.GLR_UNIF_DIRECTIONAL_AMBIENT = shader_get_uniform(directional_gamma, "uAmbient");
  s.GLR_UNIF_DIRECTIONAL_GAMMA_AMBIENT =
      shader_get_uniform(shader("glr_shader_directional_gamma"), "uAmbient");
  s.GLR_UNIF_MESH_COLOR = shader_get_uniform(shader("glr_shader_mesh_color"), "uColor");
  s.GLR_UNIF_LIGHT_INTENSITY = shader_get_uniform(shader("glr_shader_light"), "uIntensity");
  s.GLR_UNIF_LIGHT_INTENSITY_SIMPLE =
      shader_get_uniform(shader("glr_shader_light_simple"), "uIntensity");
  s.GLR_UNIF_OCCLUSION =
      shader_get_uniform(shader("glr_shader_ambient_occlusion"), "uOcclusionIntensity");
  s.GLR_UNIF_GAMMA_FXAA_SIZE = shader_get_uniform(s.GLR_OS_GAMMA_SHADER_FXAA, "frameBufSize");
  s.GLR_UNIF_FXAA_SIZE = shader_get_uniform(shader("glr_shader_fxaa"), "frameBufSize");
  s.GLR_UNIF_RECEIVER = shader_get_uniform(shader("glr_shader_receiver_gamma"), "uAmbient");
  s.GLR_UNIF_DIRECTIONAL_CUSTOM_DEPTH =
      shader_get_uniform(s.GLR_OS_DIRECTIONAL_CUSTOM_SHADER, "uShadowDepth");

  s.GLR_SAMPLER_APP = shader_get_sampler_index(s.GLR_OS_GAMMA_SHADER, "uAppSampler");
  s.GLR_SAMPLER_APP_BLUR = shader_get_sampler_index(s.GLR_OS_GAMMA_SHADER_BLUR, "uAppSampler");
  s.GLR_SAMPLER_APP_FXAA = shader_get_sampler_index(s.GLR_OS_GAMMA_SHADER_FXAA, "uAppSampler");
  s.GLR_SAMPLER_DIRECTIONAL = shader_get_sampler_index(directional_gamma, "uSampler");
  s.GLR_SAMPLER_DIRECTIONAL_CUSTOM =
      shader_get_sampler_index(s.GLR_OS_DIRECTIONAL_CUSTOM_SHADER, "uSamplerDepth");
  // Kept as the number 0 or 1. Shadow sprite records can be made either way, since
  // glr_shadowsprite_create does not look at it.
  s.GLR_SHADOWSPRITE_ENABLED = eng::shader_is_compiled(shadow_sprite) ? 1 : 0;
}

// A vertex format holds what is added between the begin and end calls, here a single position. The
// caller picks its kind: x, y and z for GLR_VERTEX_FORMAT, x and y for GLR_MODEL_FORMAT. glr_free
// deletes both.
double make_format(void (*add_position)()) {
  eng::vertex_format_begin();
  add_position();
  return eng::vertex_format_end();
}

// The lists that hold entities, each emptied of its records by glr_clear_all.
constexpr eng::DsId GlrState::*kEntityLists[] = {
    &GlrState::GLR_MESH_DYN_LIST,       &GlrState::GLR_MESH_STC_LIST,
    &GlrState::GLR_MESH_SORTED_LIST,    &GlrState::GLR_SPR_DYN_LIST,
    &GlrState::GLR_SPR_STC_LIST,        &GlrState::GLR_DEP_DYN_LIST,
    &GlrState::GLR_RECEIVER_LIST,       &GlrState::GLR_DIR_CUSTOM_LIST,
    &GlrState::GLR_SHADOWAREA_LIST,     &GlrState::GLR_LIGHT_LIST,
    &GlrState::GLR_LIGHT_LIST_SIMPLE,   &GlrState::GLR_OCCLUSION_LIST,
    &GlrState::GLR_OCCLUSION_LIST_INST,
};

// The lights' kind tag, field 0 of their records.
constexpr double kLightKindTag = 0;

}  // namespace

// The one state is made at the first call and later reset by assignment, so a reference to it
// stays valid, though the ids read through it may not. After an engine restart the next call here
// finds the old generation and clears everything, settings included; glr_init must then run again
// before entities can be registered.
GlrState& glr_state() {
  static GlrState s;
  // After the engine started anew its structures, surfaces and buffers are gone, and their ids
  // may already name someone else's: forget them rather than free them.
  if (s.initialised && s.world != eng::objects().generation()) s = GlrState{};
  return s;
}

double glr_init(double quality) {
  double width = 0, height = 0;
  view_size(0, width, height);
  glr_init(quality, width, height, 0);
  return 0;
}

double glr_init(double quality, double width, double height, double view) {
  // Starting again first releases what the earlier start made, which also puts the settings back
  // to their defaults. On a first start glr_free returns at once, so a flag set before it, such as
  // blur, is kept.
  glr_free();
  GlrState& s = glr_state();
  s.initialised = true;
  // Ties the ids made below to this run of the engine; glr_state compares it at each call to tell
  // whether they still hold.
  s.world = eng::objects().generation();

  s.GLR_DEBUG_OPTIONS = eng::ds_list_create();
  eng::ds_list_add(s.GLR_DEBUG_OPTIONS, "Quality", "Fxaa", "Directional Light", "Occlusion",
                   "Shadow Blur");
  if (eng::debug_mode()) {
    s.GLR_ERROR_ARGUMENT_LIGHT = "ERROR: the script argument is not a light";
    s.GLR_ERROR_ARGUMENT_LIGHTSIMPLE = "ERROR: the script argument is not a simple light";
    s.GLR_ERROR_ARGUMENT_MESH = "ERROR: the script argument is not a mesh";
    s.GLR_ERROR_VERTEX_COUNT = "ERROR: the max number of vertices in the browser module is 999";
  }
  // The world matrix of this moment is what the library keeps as its identity, so glr_init belongs
  // where no world transform is set.
  s.GLR_MATRIX_WORLD_IDENTITY = eng::matrix_get(eng::matrix_world);
  s.GLR_WIDTH = width;
  s.GLR_HEIGHT = height;
  s.GLR_VIEW = view;

  // One argument sets both qualities; glr_set_quality and glr_set_directional_quality can part
  // them later.
  s.GLR_MAIN_QUALITY = s.GLR_DIRECTIONAL_QUALITY = clamp_quality(quality);
  remake_main_surface(s);
  // Just the sizes are set here; glr_enable_directional makes the surface when the feature is
  // switched on.
  s.GLR_DIRECTIONAL_WIDTH = s.GLR_WIDTH * s.GLR_DIRECTIONAL_QUALITY;
  s.GLR_DIRECTIONAL_HEIGHT = s.GLR_HEIGHT * s.GLR_DIRECTIONAL_QUALITY;

  // Start-up and teardown walk the same table of member pointers, so an entity list added to
  // GlrState needs an entry there to be both made and destroyed.
  for (eng::DsId GlrState::*list : kEntityLists) s.*list = eng::ds_list_create();
  s.GLR_DIRECTIONAL_QUEUE = eng::ds_priority_create();
  s.GLR_DIRECTIONAL_TEMP_QUEUE = eng::ds_priority_create();
  remake_illumination_buffer(s);

  choose_shaders(s);
  look_up_handles(s);
  s.GLR_VERTEX_FORMAT = make_format(&eng::vertex_format_add_position_3d);
  s.GLR_MODEL_FORMAT = make_format(&eng::vertex_format_add_position);
  return 0;
}

void glr_free() {
  GlrState& s = glr_state();
  if (!s.initialised) return;
  // The records go before their lists, because the lists are how they are found: with a list gone,
  // its records would stay allocated.
  glr_clear_all();
  for (eng::DsId GlrState::*list : kEntityLists) eng::ds_list_destroy(s.*list);
  eng::ds_list_destroy(s.GLR_DEBUG_OPTIONS);
  eng::ds_priority_destroy(s.GLR_DIRECTIONAL_QUEUE);
  eng::ds_priority_destroy(s.GLR_DIRECTIONAL_TEMP_QUEUE);
  for (double surface : {s.GLR_MAIN_SURFACE, s.GLR_DIRECTIONAL_SURFACE, s.GLR_DEPTH_SURFACE,
                         s.GLR_BLUR_SURFACE, s.overlay_light, s.overlay_occlusion,
                         s.overlay_folded, s.still_map})
    eng::surface_free(surface);
  eng::buffer_delete(s.GLR_ILLUM_BUFFER);
  eng::vertex_format_delete(s.GLR_VERTEX_FORMAT);
  eng::vertex_format_delete(s.GLR_MODEL_FORMAT);
  // Flags and qualities return to their defaults as well, and initialised turns false, so a second
  // glr_free does nothing.
  s = GlrState{};
}

// Removes the entities but leaves the library running: the lists stay, empty, and so do the
// surfaces, shader handles and settings. New lights and casters can be made straight away, without
// another glr_init.
void glr_clear_all() {
  if (!glr_state().initialised) return;
  glr_light_destroy_all();
  glr_lightsimple_destroy_all();
  glr_mesh_destroy_all();
  glr_receiver_destroy_all();
  glr_shadowsprite_destroy_all();
  glr_shadowarea_destroy_all();
  glr_shadowdepth_destroy_all();
  glr_occlusion_destroy_all();
  // Their places in the sorted list went with the meshes.
  glr_directional_custom_destroy_all();
}

void glr_refresh_fullscreen() {
  const eng::DsId lights = glr_state().GLR_LIGHT_LIST;
  // Before glr_init there is no light list, and the call does nothing.
  if (!eng::ds_exists(lights, eng::ds_type_list)) return;
  const int n = eng::ds_list_size(lights);
  for (int i = 0; i < n; ++i) {
    const double light = eng::ds_list_find_value(lights, i).real();
    // The id's length and kind tag are checked so that the write stays out of a list that is not a
    // light. A frame that finds nothing casting into a light leaves its kClear at 1; 0 takes that
    // mark away.
    if (glr_detail::is_record(light, glr_light::kFieldCount, kLightKindTag))
      glr_detail::set_field(light, glr_light::kClear, 0);
  }
}

void glr_set_quality(double quality) {
  GlrState& s = glr_state();
  // Before start-up the value is merely stored, and glr_init replaces it with its own argument.
  s.GLR_MAIN_QUALITY = clamp_quality(quality);
  if (!s.initialised) return;
  remake_main_surface(s);
  // The compositor makes the blur surface again, at the new size, while blur is on.
  if (eng::surface_exists(s.GLR_BLUR_SURFACE)) {
    eng::surface_free(s.GLR_BLUR_SURFACE);
    // With the freed id forgotten, a later surface that gets the same number is not taken for the
    // blur surface.
    s.GLR_BLUR_SURFACE = -1;
  }
  remake_illumination_buffer(s);
}

// The light map's quality is left alone. With no directional surface just the quality is stored,
// and glr_enable_directional works the sizes out from it when it makes the surface.
void glr_set_directional_quality(double quality) {
  GlrState& s = glr_state();
  s.GLR_DIRECTIONAL_QUALITY = clamp_quality(quality);
  if (eng::surface_exists(s.GLR_DIRECTIONAL_SURFACE)) resize_directional_surface(s);
}

void glr_set_size(double width, double height) {
  GlrState& s = glr_state();
  s.GLR_WIDTH = width;
  s.GLR_HEIGHT = height;
  if (!s.initialised) return;
  // The main surface comes first, since the depth and blur surfaces and the buffer use the sizes
  // it stores. For 1280 x 720 with a main quality of 0.5 and a directional one of 0.25, the light
  // map is 640 x 360, the directional surface 320 x 180 and the buffer 921,600 bytes.
  remake_main_surface(s);
  resize_directional_surface(s);
  resize_if_there(s.GLR_DEPTH_SURFACE, s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT);
  resize_if_there(s.GLR_BLUR_SURFACE, s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT);
  remake_illumination_buffer(s);
}

// An index outside the views leaves the size as it was. Written as "not within the range", the
// test also turns NaN away before the cast to int. A fraction is cut off, so 1.9 means view 1.
void glr_set_view(double view) {
  // With views off every index means the room.
  if (eng::view_enabled && !(view >= 0 && view < eng::kViewCount)) return;
  double width = 0, height = 0;
  view_size(eng::view_enabled ? static_cast<int>(view) : 0, width, height);
  glr_set_size(width, height);
}

double glr_enable_directional(double on) {
  GlrState& s = glr_state();
  // The surface is made on the change from off to on, and just when the library runs and has none.
  // Switching off keeps it, so the next switch on finds it there.
  if (eng::is_true(on) && !eng::is_true(s.GLR_DIRECTIONAL_ENABLED) && s.initialised &&
      !eng::surface_exists(s.GLR_DIRECTIONAL_SURFACE)) {
    // Worked out again because the quality may have changed while there was no surface to resize.
    s.GLR_DIRECTIONAL_WIDTH = s.GLR_WIDTH * s.GLR_DIRECTIONAL_QUALITY;
    s.GLR_DIRECTIONAL_HEIGHT = s.GLR_HEIGHT * s.GLR_DIRECTIONAL_QUALITY;
    s.GLR_DIRECTIONAL_SURFACE =
        eng::surface_create(s.GLR_DIRECTIONAL_WIDTH, s.GLR_DIRECTIONAL_HEIGHT);
  }
  s.GLR_DIRECTIONAL_ENABLED = on;
  return 0;
}

void glr_enable_occlusion(double on) {
  GlrState& s = glr_state();
  // Follows the same rule as the directional surface, but needs no sizes of its own: the light
  // map's are already stored.
  if (eng::is_true(on) && !eng::is_true(s.GLR_OCCLUSION_ENABLED) && s.initialised &&
      !eng::surface_exists(s.GLR_DEPTH_SURFACE))
    s.GLR_DEPTH_SURFACE = eng::surface_create(s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT);
  s.GLR_OCCLUSION_ENABLED = on;
}

void glr_enable_blur(double on) {
  GlrState& s = glr_state();
  s.GLR_BLUR_ENABLED = on;
  // Switching on makes no surface here, as the compositor does that; switching off gives it back
  // at once, unlike the directional and depth surfaces, which are kept.
  if (eng::is_true(on)) return;
  eng::surface_free(s.GLR_BLUR_SURFACE);
  s.GLR_BLUR_SURFACE = -1;
}

void glr_enable_fxaa(double on) {
  glr_state().GLR_FXAA_ENABLED = on;
}

void glr_enable_background(double on) {
  glr_state().GLR_BACKGROUND_RECEIVE_SHADOWS = on;
}

void glr_set_occlusion_intensity(double intensity) {
  glr_state().GLR_OCCLUSION_INTENSITY = intensity;
}

// The id changes whenever the quality or the size is set, so ask for it again rather than keep it.
double glr_get_surface() {
  return glr_state().GLR_MAIN_SURFACE;
}

// Gives the limited value: after glr_set_quality(0) this is 0.05.
double glr_get_quality() {
  return glr_state().GLR_MAIN_QUALITY;
}

// Flags come back as the number they were given, so 0.7 is returned as 0.7; test them with
// eng::is_true rather than against 1.
double glr_get_enabled_blur() {
  return glr_state().GLR_BLUR_ENABLED;
}

double glr_get_enabled_directional() {
  return glr_state().GLR_DIRECTIONAL_ENABLED;
}

double glr_get_enabled_fxaa() {
  return glr_state().GLR_FXAA_ENABLED;
}

double glr_get_enabled_occlusion() {
  return glr_state().GLR_OCCLUSION_ENABLED;
}

}  // namespace game
