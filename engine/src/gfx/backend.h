// The drawing backend interface: what a backend does for the drawing module (make and free
// textures, targets, buffers and programs; upload; clear; read back; run one draw from a snapshot
// of the drawing state). All drawing state and every value the game reads lives in the module
// (gfx_module.h); a backend keeps only what its API needs to draw.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace eng::gfx {

/// Texture stages a draw can bind: stage 0 is the base texture.
inline constexpr int kStageCount = 8;
/// The stages of the world overlay's two pictures in the draw that lays them (see shaders.h).
inline constexpr int kOverlayMultiplyStage = 6, kOverlayOverStage = 7;
/// A program is built in variants, and each draw runs the one it needs: tested on flags in the
/// shader, the alpha test cost the software rasteriser about a tenth of every pixel drawn, and the
/// overlay about a third of a full-screen pass in every present that laid none. A shader that takes
/// the world overlay is built three ways: laying none (eng_overlay hands the texel on), the
/// multiply picture, and both pictures; each of them also with the alpha test.
inline constexpr int kOverlayVariants = 3;
inline constexpr int kProgramVariants = 2 * kOverlayVariants;

/// Primitive kinds, numbered as the pr_ constants.
enum class Prim : int {
  PointList = 1,
  LineList = 2,
  LineStrip = 3,
  TriangleList = 4,
  TriangleStrip = 5,
  TriangleFan = 6,
};

/// Which shader input a vertex attribute feeds.
enum class AttrUsage : std::uint8_t { Position, Colour, TexCoord, Normal, Custom };
/// Float1..Float4 are 32-bit floats; UByte4 is four bytes read as 0..1 (a colour).
enum class AttrType : std::uint8_t { Float1 = 1, Float2, Float3, Float4, UByte4 };

struct VertexAttr {
  AttrUsage usage = AttrUsage::Position;
  AttrType type = AttrType::Float2;
  int offset = 0;  ///< bytes from the start of a vertex
  int custom = 0;  ///< for AttrUsage::Custom: which custom input (in_Custom0 ...)
};

struct VertexLayout {
  std::vector<VertexAttr> attrs;
  int stride = 0;
  int id = -1;  ///< stable per layout, so a backend can cache its attribute set-up
};

struct StageBinding {
  int texture = 0;  ///< backend texture, 0 for none (the backend binds its 1x1 white)
  bool repeat = false;
  bool linear = false;
};

enum class UniformKind : std::uint8_t { Float, Int, Matrix, Sampler };

/// One uniform of a program, declared in its source. `components` is 1-4 for Float and Int and
/// the side (2-4) for Matrix; `count` is the array length (1 for a plain uniform).
struct UniformSlot {
  std::string name;
  UniformKind kind = UniformKind::Float;
  int components = 1;
  int count = 1;
  /// The backend's, in each variant's program (kProgramVariants); -1 where its compiler dropped
  /// the uniform or the variant is not built.
  std::array<int, kProgramVariants> location{-1, -1, -1, -1, -1, -1};
  int stage = -1;     ///< for samplers: the texture stage it reads
  std::vector<float> values;
  bool set = false;
};

struct Viewport {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Viewport&) const = default;
};

/// Everything one draw needs, taken from the drawing state when the draw is issued.
struct DrawCall {
  int target = 0;  ///< backend target
  int target_width = 0, target_height = 0;
  Viewport viewport;

  Prim prim = Prim::TriangleList;
  const VertexLayout* layout = nullptr;
  const void* vertices = nullptr;  ///< inline vertex data, or nullptr with `buffer`
  int buffer = 0;                  ///< a backend buffer made by create_buffer
  int vertex_count = 0;

  std::array<StageBinding, kStageCount> stages{};
  int program = 0;  ///< backend program; 0 for the engine's own
  const std::vector<UniformSlot>* uniforms = nullptr;
  /// Row-vector matrices (translation in 12-14), as the game sees them.
  std::array<float, 16> world{}, view{}, projection{}, world_view{}, world_view_projection{};

  bool blend = true;
  int blend_src = 0, blend_dst = 0;  ///< bm_ factor numbers
  bool alpha_test = false;
  float alpha_ref = 0;  ///< 0-255: a fragment is kept when its alpha x 255 rounds above it
  bool cull = false;
  std::array<bool, 4> colour_mask{true, true, true, true};
  /// Only the pixels of `scissor` (target pixels, row 0 at the top) are drawn, when on.
  bool scissored = false;
  Viewport scissor;
  /// The world overlay is laid in this draw (the present): the program's eng_overlay() reads its
  /// two pictures from stages 6 and 7, the second only when `overlaid_over` (without it the
  /// multiply picture is laid alone, one read a pixel fewer).
  bool overlaid = false;
  bool overlaid_over = false;
  /// The variant of the program this draw runs (kProgramVariants).
  int variant() const {
    return (overlaid ? (overlaid_over ? 2 : 1) : 0) + (alpha_test ? kOverlayVariants : 0);
  }

  // The ids the game knows, for the draw log.
  int target_surface = -1;  ///< -1: the screen
  int texture_id = -1;      ///< the base texture's id, -1 for none
  int shader_index = -1;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* name() const = 0;
  /// False for the null backend: nothing is drawn and reads give zeros.
  virtual bool has_pixels() const = 0;

  /// A texture of straight RGBA8 pixels, row 0 at the top (`rgba` nullptr: transparent black).
  /// A target can be drawn into. Returns 0 on failure.
  virtual int create_texture(int width, int height, const std::uint8_t* rgba, bool target) = 0;
  virtual void update_texture(int texture, int x, int y, int width, int height,
                              const std::uint8_t* rgba) = 0;
  virtual void free_texture(int texture) = 0;
  /// Copies a rectangle of `src` onto target `dst` at (dx, dy), replacing what was there.
  virtual void copy_texture(int src, int sx, int sy, int width, int height, int dst, int dx,
                            int dy) = 0;

  /// A vertex buffer that keeps its data (frozen vertex buffers). Returns 0 on failure.
  virtual int create_buffer(const void* data, std::size_t bytes) = 0;
  virtual void free_buffer(int buffer) = 0;

  /// Compiles and links a program from complete sources; 0 with the compiler's words in `log`,
  /// a line for each, after its stage ("vertex: ", "fragment: " or "link: ").
  virtual int compile_program(const std::string& vertex, const std::string& fragment,
                              std::string& log) = 0;
  /// The location of a uniform of a linked program, -1 when it is not active.
  virtual int uniform_location(int program, const std::string& name) = 0;
  virtual void free_program(int program) = 0;

  /// Sets every pixel of the target, alpha included; with `rect`, only the pixels of that
  /// rectangle (target pixels, row 0 at the top).
  virtual void clear(int target, int width, int height, const std::array<float, 4>& rgba,
                     const Viewport* rect) = 0;
  /// Reads a rectangle of a target, rows from the top, 4 bytes a pixel (RGBA).
  virtual void read_pixels(int target, int x, int y, int width, int height, std::uint8_t* out) = 0;
  virtual void draw(const DrawCall& call) = 0;
  /// Shows a target in the window, flipped once because the window's rows run bottom up.
  virtual void present(int target, int width, int height, int window_width, int window_height) {}
};

/// The backend of headless runs: keeps nothing but, when asked, a log of every draw.
std::unique_ptr<Backend> make_null_backend(std::vector<LoggedDrawCall>* log);

}  // namespace eng::gfx
