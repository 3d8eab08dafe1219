// The drawing module's state: every value the game can read back (draw state, matrices, the target
// stack) and every drawing object (textures, surfaces, shaders, vertex formats and buffers, byte
// buffers), plus the batch of vertices waiting for the backend. One instance, reached by m().
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/shaders.h"
#include "gfx/backend.h"
#include "gfx/texture_quads.h"

namespace eng::gfx {

class PlatformWindow;
class HeadlessContext;
class KeptBackend;

/// The vertex the engine's own draws use (layout batch_layout()).
struct Vertex {
  float x, y, z;
  std::uint8_t r, g, b, a;
  float u, v;
};
const VertexLayout& batch_layout();

struct TextureEntry {
  int handle = 0;  ///< the backend's
  int width = 0, height = 0;
  bool alive = false;
  bool target = false;
  /// The atlas page holding a copy of this sprite frame (-1: none), and where: UV 0 to 1 of the
  /// frame is page_u + u * page_du (page_v, page_dv down).
  int page = -1;
  double page_u = 0, page_v = 0, page_du = 0, page_dv = 0;
};

/// A page of the sprite atlas, filled shelf by shelf from the top left.
struct AtlasPage {
  int handle = 0;  ///< the backend's texture
  int shelf_x = 0, shelf_y = 0, shelf_h = 0;
};

struct SurfaceEntry {
  TextureId texture = -1;
  int width = 0, height = 0;
  bool alive = false;
};

struct ShaderEntry {
  std::string name;       ///< the asset it was read for
  bool loaded = false;    ///< both sources were read
  bool compiled = false;  ///< loaded and (with pixels) compiled and linked
  bool forced_fail = false;
  /// Its program in each variant (kProgramVariants); only a shader that takes the overlay has
  /// those that lay it, and those with the alpha test are built at the first draw that asks.
  std::array<int, kProgramVariants> program{};
  unsigned built = 0;  ///< a bit for each variant tried since the last compile
  std::vector<UniformSlot> uniforms;  ///< declared in the sources (samplers included)
  std::vector<std::string> samplers;  ///< sampler i reads stage i + 1
  bool takes_overlay = false;  ///< its fragment stage passes the world's texel to eng_overlay
  /// It reads its base texture only as texture(u_BaseTexture, v_uv), v_uv being the vertex's
  /// texture coordinate handed on unchanged and used for nothing else: a frame read from the
  /// sprite atlas gives it the texels the frame's own texture would.
  bool reads_frame_as_given = false;
  std::string vertex_source, fragment_source;
};

struct UniformHandle {
  int shader = -1;
  int slot = -1;
};

struct VertexFormatEntry {
  VertexLayout layout;
  bool alive = false;
};

struct VertexBufferEntry {
  bool alive = false;
  int format = -1;
  std::vector<std::uint8_t> data;
  int count = 0;
  bool building = false;
  int next_attr = 0;  ///< the attribute of the vertex being written
  bool frozen = false;
  int backend = 0;  ///< uploaded copy of a frozen buffer
};

struct ByteBuffer {
  bool alive = false;
  std::vector<std::uint8_t> bytes;
};

/// Where the ids of unlisted surfaces start (surface_create_unlisted).
inline constexpr double kUnlistedSurfaceBase = 1 << 30;

/// A drawing target: a texture, and the view, projection and viewport that go with it.
struct TargetFrame {
  TextureId texture = -1;
  int surface = -1;  ///< -1 for the screen
  Matrix view{}, projection{};
  Viewport viewport;
  /// Draws and clears reach only this rectangle of the target's pixels, when on
  /// (gfx_set_scissor); a target set anew starts without.
  bool scissored = false;
  Viewport scissor{};
};

struct DrawState {
  double colour = 0;
  double alpha = 1;
  double font = -1;
  int halign = 0, valign = 0;
  int circle_precision = 24;
  bool blend = true;
  int blend_src = bm_src_alpha, blend_dst = bm_inv_src_alpha;
  bool alpha_test = false;
  double alpha_ref = 0;
  bool cull = false;
  std::array<bool, 4> colour_mask{true, true, true, true};
  int shader = -1;
  std::array<TextureId, kStageCount> stage_texture;
  std::array<bool, kStageCount> repeat{}, linear{};
  Matrix world{};
  std::vector<Matrix> world_stack;
  DrawState() { stage_texture.fill(-1); }
};

struct DisplayState {
  int display_w = 1920, display_h = 1080;
  int window_w = 1920, window_h = 1080;  ///< as asked for (headless: as set)
  bool window_size_set = false;          ///< else the window follows the virtual display
  bool fullscreen = false;
  bool keep_windowed = false;  ///< --windowed: full screen is never taken
  std::string caption;
  double gui_w = -1, gui_h = -1;  ///< -1: the application surface's size
};

struct Module {
  std::unique_ptr<HeadlessContext> context;
  std::unique_ptr<PlatformWindow> window;
  std::unique_ptr<Backend> backend;
  /// The kept-drawing backend in front of a backend with pixels (part of `backend`), else null.
  KeptBackend* kept = nullptr;
  BackendKind kind = BackendKind::Null;
  std::string start_error;
  bool logging = false;
  std::vector<LoggedDrawCall> log;

  DrawState state;
  DisplayState display;

  std::vector<TextureEntry> textures;  ///< index = id; 0 is never used
  /// Textures the engine keeps for itself (the pictures of view caches), outside the ids the game
  /// is handed, so that a run with pixels hands out the same ids as one without. Id -2 - index.
  std::vector<TextureEntry> private_textures;
  /// Lives from one start of the module to the next: an engine part that keeps a texture of its
  /// own holds a weak reference, which tells it the texture is gone (even once the module is).
  std::shared_ptr<const int> life;
  /// Pictures kept between frames may be used (the switch of gfx_set_frame_caching).
  bool caching = true;
  std::vector<SurfaceEntry> surfaces;  ///< index = id; 0 is the application surface
  /// Surfaces made by surface_create_unlisted: index = id - kUnlistedSurfaceBase.
  std::vector<SurfaceEntry> unlisted_surfaces;
  std::vector<TargetFrame> target_stack;
  TargetFrame base;             ///< the frame's own target, under the stack
  TextureId screen = -1;        ///< what the window shows
  bool frame_finished = false;  ///< the screen holds a whole frame (screenshots)
  bool frame_pixels = true;     ///< false: the frame's own targets are not drawn (see display.h)
  TextureId white = -1;         ///< 1x1 opaque white, for untextured draws
  /// 1x1 transparent black, private: what the present lays where the overlay has no over picture.
  TextureId clear_texel = -1;
  TextureId self_copy = -1;     ///< scratch copy of a target that is also read by its own draw

  /// Textures made for an asset index, with the name they were made for: an index that names
  /// another asset since (tests load manifests of their own) gets its textures made again.
  struct AssetTextures {
    std::string name;
    std::vector<TextureId> textures;  ///< one per frame
    /// A background's texture was made from pixels every one of which is opaque.
    bool opaque = false;
  };
  std::unordered_map<int, AssetTextures> sprite_frames;
  /// Per sprite index, the sprite change count (AssetRegistry::sprite_changes) at which its
  /// entry in sprite_frames was last found to be made for it: until a sprite changes, a draw
  /// that leaves nothing need not look again.
  std::vector<std::uint64_t> sprite_frames_checked;
  std::unordered_map<int, AssetTextures> background_textures;
  std::vector<AtlasPage> atlas_pages;
  std::vector<int> runtime_sprites;  ///< sprite indices made by sprite_create_from_surface

  /// The engine's own program in each variant (kProgramVariants): those that lay the world
  /// overlay for its present; those with the alpha test built at the first draw that asks.
  std::array<int, kProgramVariants> default_program{};
  unsigned default_built = 0;  ///< a bit for each variant tried

  /// The world overlay waiting to be laid over the application surface (gfx_overlay_world), with
  /// the state it was asked in.
  struct WorldOverlay {
    bool pending = false;
    TextureId multiply = -1, over = -1;
    bool alpha_test = false;
    double alpha_ref = 0;
    std::array<bool, 4> colour_mask{true, true, true, true};
  } overlay;
  /// The draw being made is the present, laying the overlay (snapshot binds its pictures).
  bool overlay_in_present = false;
  /// The present kept while the world and its overlay stay (present_world).
  struct KeptPresent {
    bool overlaid = false;     ///< the last present laid an overlay
    bool steady = false;       ///< the same overlay as the one before it
    /// The names (kept drawing) the world and the overlay's two pictures had then, 0 for none.
    std::array<std::uint64_t, 3> names{};
    TextureId picture = -1;    ///< the kept picture, private
  } presented;
  std::vector<ShaderEntry> shaders;  ///< index = shader asset index
  std::vector<UniformHandle> uniform_handles;

  std::vector<VertexFormatEntry> formats;
  bool format_open = false;
  VertexLayout format_in_progress;
  std::vector<VertexBufferEntry> vertex_buffers;
  std::vector<ByteBuffer> byte_buffers;

  std::vector<Vertex> batch;
  bool flushing = false;
  Prim batch_prim = Prim::TriangleList;
  TextureId batch_texture = -1;
  int batch_page = -1;  ///< the atlas page the batch draws from instead, -1 for none

  bool prim_open = false;
  Prim prim_kind = Prim::TriangleList;
  TextureId prim_texture = -1;
  std::vector<Vertex> prim_vertices;

  int fail_surface_creates = 0;
  int pass_surface_creates = 0;  ///< creations that still succeed before those fail
};

/// The module while started, else null: every draw asks for it, so the check stays inline.
inline Module* g_started = nullptr;
/// Starts the module on the null backend (drawing works before anything starts it).
Module& start_module();
inline Module& m() {
  return g_started ? *g_started : start_module();
}

// ---- module life (gfx_module.cpp) ----
/// Drops every object and starts over on `backend` (the application surface, the screen and the
/// white texture are made again).
void reset_module(std::unique_ptr<Backend> backend, BackendKind kind);
void release_module();

// ---- textures (textures.cpp) ----
TextureId texture_add(int width, int height, const std::uint8_t* rgba, bool target);
/// A target texture the engine keeps for itself: an id of its own (below -1) the game never sees.
TextureId texture_add_private(int width, int height);
/// Frees a texture of either kind.
void texture_release(TextureId id);
const TextureEntry* texture_at(TextureId id);
/// The frame's texture, made on first use from data/sprites/<name>.png or a placeholder.
TextureId sprite_frame_texture(int sprite, int frame);
/// What a draw of the sprite that leaves nothing still does: makes its frames' textures if they
/// are not made yet, so textures get the same ids as where the draw is seen.
void keep_sprite_textures(int sprite);
TextureId background_texture(int background);
/// Whether the background's texture (made if it is not yet) holds only opaque texels: false
/// without pixels.
bool background_opaque(int background);
/// Frame index for a subimage: floored, modulo the frame count; -1 is the caller's image_index.
int sprite_frame_of(int sprite, double subimage);

// ---- the sprite atlas (atlas.cpp) ----
/// Copies a sprite frame's pixels into an atlas page, when it is small enough.
void atlas_place(TextureId frame, const std::uint8_t* rgba);
/// The page a draw of these vertices with this texture can use under the current state, or -1.
int atlas_page_for(TextureId texture, const Vertex* vertices, int count);
/// Maps the frame's UVs to the texture's place in its page.
void atlas_map(TextureId texture, Vertex* vertices, int count);
int atlas_page_handle(int page);

// ---- batching and submission (batch.cpp) ----
/// Sends the batch to the backend. Every change of state that a draw depends on calls this first.
void flush();
/// Adds vertices to the batch (texture -1: none); draws of another kind or texture flush first.
void submit(Prim prim, TextureId texture, const Vertex* vertices, int count);
/// Draws a buffer's vertices as they are (vertex_submit).
void submit_buffer(Prim prim, TextureId texture, const VertexLayout& layout, const void* data,
                   int buffer, int count);
Vertex make_vertex(double x, double y, double u, double v, double colour, double alpha);
/// The byte a vertex's alpha is sent as (0..1, rounded to the nearest of 255 steps).
std::uint8_t alpha_byte(double alpha);
/// Whether a fragment of alpha 0, whatever its colour, leaves the target as it was under the
/// state in force: the alpha test drops it, or the blending takes nothing of it (its factor is
/// the source's alpha or nothing) and all of what is there (one, or one less the source's alpha).
bool source_alpha_zero_leaves_target();
/// A textured quad: corners top-left, top-right, bottom-right, bottom-left with UV (u0, v0)-(u1,
/// v1) spread over them, one colour per corner.
void quad(TextureId texture, const std::array<double, 8>& corners, double u0, double v0, double u1,
          double v1, const std::array<double, 4>& colours, double alpha);

// ---- targets (surfaces.cpp) ----
const TargetFrame& current_target();
/// The same, to change its scissor (callers flush first).
TargetFrame& current_target_frame();
/// False while the frame's pixels are off and the current target is the application surface or
/// the screen: draws and clears into it are then left out.
bool target_takes_pixels();
/// Sets the frame's own target (the application surface or the screen) and clears the stack.
void set_base_target(TextureId texture, int surface, const Matrix& view, const Matrix& projection,
                     const Viewport& viewport);
/// The view and projection of the current target changed (d3d_set_projection_ortho, matrix_set).
void set_target_view(const Matrix& view);
void set_target_projection(const Matrix& projection);
void lose_all_surfaces();
/// Rebuilds the application surface at a size (it is never lost).
void size_application_surface(int width, int height);

// ---- shaders (shaders.cpp) ----
void load_shaders();
/// The engine's own program, for draws while no shader is set, in a variant (kProgramVariants);
/// 0 when it did not compile.
int compile_default_program(int variant = 0);
/// The program of the variant for a draw through the current shader (or the engine's own), its
/// alpha-tested variants built at the first draw that asks for one.
int program_for(int variant);
/// The complete sources a backend compiles: prelude, the game's source, epilogue.
std::string full_vertex_source(const std::string& body);
std::string full_fragment_source(const std::string& body, int variant = 0);
/// Uniforms declared in a source (after its prelude).
void parse_uniforms(const std::string& source, std::vector<UniformSlot>& out);
const ShaderEntry* current_shader();

// ---- matrices (matrices.cpp) ----
/// Sine and cosine of degrees, exact at multiples of 90 so that quarter turns keep whole numbers.
void sin_cos_degrees(double degrees, double& s, double& c);
Matrix identity();
Matrix ortho_view(double x, double y, double w, double h, double angle);
Matrix ortho_projection(double w, double h);
std::array<float, 16> to_floats(const Matrix& mat);

// ---- the frame (frame_draw.cpp) ----
void install_frame_hooks();
/// A draw, clear, copy, read or free is about to touch `texture`: a world overlay waiting over
/// the application surface is laid first when the texture is that surface or one of its pictures.
void overlay_before(TextureId texture);
/// The window or virtual screen size the screen target has.
void screen_size(int& w, int& h);
PictureRect picture_rect();
void update_pointer_transform();
/// The game sized the application surface itself (surface_resize): it keeps that size until the
/// next room instead of following the views' ports.
void pin_application_surface(bool pinned);

// ---- PNG files (png_io.cpp) ----
bool load_png(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba);
/// Writes an RGBA picture as a PNG; false, with a debug line, when it cannot be encoded or written.
bool save_png(const std::string& path, int width, int height, const std::uint8_t* rgba);
/// The same, saying what failed in `why` (naming the file) instead of the debug output.
bool save_png(const std::string& path, int width, int height, const std::uint8_t* rgba,
              std::string& why);
/// Reads a target's pixels (zeros without pixels).
std::vector<std::uint8_t> read_target(TextureId texture, int x, int y, int w, int h);
/// The pixel of a width x height target under the point (x, y) as 0xAABBGGRR; 0 outside it and
/// without pixels.
double read_target_pixel(TextureId texture, int width, int height, double x, double y);

}  // namespace eng::gfx
