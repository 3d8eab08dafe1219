// Pixels on headless OpenGL: where sprites land, blending, surfaces, shaders, culling, depth order,
// read back from targets. Expected values come from the conventions and blend formulas, not from a
// first run.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/shaders.h"
#include "gfx/gfx_test_support.h"
#include "gfx/kept_drawing.h"
#include "gfx/texture_quads.h"

namespace eng::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 0};

// A 2 x 2 sprite with one colour per texel: red, green on top; blue, white below.
Rgba quadrant(int, int x, int y) {
  if (y == 0) return x == 0 ? kRed : kGreen;
  return x == 0 ? kBlue : kWhite;
}

class RenderTest : public GlGfxTest {
 protected:
  void SetUp() override {
    GlGfxTest::SetUp();
    if (IsSkipped()) return;
    data.sprite("spr_Quad", 2, 2, 1, 1, 1, quadrant);
    data.sprite("spr_Frames", 1, 1, 3, 0, 0, [](int f, int, int) {
      return f == 0 ? kRed : f == 1 ? kGreen : kBlue;
    });
    data.load();
  }
  /// A 16 x 16 room of colour (200, 100, 50) with obj_Overlaid under obj_OnTop.
  void start_overlaid_room();
  TestData data;
};

struct Placement {
  const char* what;
  double x, y, xscale, yscale, rot;
  // Pixel -> expected colour; the rest of the 8 x 8 target stays clear.
  std::vector<std::pair<std::pair<int, int>, Rgba>> expect;
};

TEST_F(RenderTest, SpriteLandsByOriginScaleAndRotation) {
  const std::vector<Placement> cases = {
      {"at its origin",
       4,
       4,
       1,
       1,
       0,
       {{{3, 3}, kRed}, {{4, 3}, kGreen}, {{3, 4}, kBlue}, {{4, 4}, kWhite}}},
      {"scaled by 2 about the origin",
       4,
       4,
       2,
       2,
       0,
       {{{2, 2}, kRed},
        {{3, 3}, kRed},
        {{4, 2}, kGreen},
        {{5, 3}, kGreen},
        {{2, 5}, kBlue},
        {{5, 5}, kWhite},
        {{1, 1}, kClear},
        {{6, 6}, kClear}}},
      {"mirrored by a negative x scale",
       4,
       4,
       -1,
       1,
       0,
       {{{4, 3}, kRed}, {{3, 3}, kGreen}, {{4, 4}, kBlue}, {{3, 4}, kWhite}}},
      // 90 degrees counter-clockwise on screen: the top row turns to the left column.
      {"turned by 90",
       4,
       4,
       1,
       1,
       90,
       {{{3, 4}, kRed}, {{3, 3}, kGreen}, {{4, 4}, kBlue}, {{4, 3}, kWhite}}},
      {"turned by -90",
       4,
       4,
       1,
       1,
       -90,
       {{{4, 3}, kRed}, {{4, 4}, kGreen}, {{3, 3}, kBlue}, {{3, 4}, kWhite}}},
      {"at a fraction of a pixel (texel centres decide)",
       4.25,
       4.25,
       1,
       1,
       0,
       {{{3, 3}, kRed}, {{4, 4}, kWhite}}},
  };
  for (const Placement& c : cases) {
    SCOPED_TRACE(c.what);
    const int s = target(8, 8);
    draw_sprite_ext(0, 0, c.x, c.y, c.xscale, c.yscale, c.rot, c_white, 1);
    surface_reset_target();
    int lit = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) lit += pixel(s, x, y).a > 0;
    for (const auto& [at, colour] : c.expect)
      EXPECT_EQ(pixel(s, at.first, at.second), colour) << "pixel " << at.first << "," << at.second;
    EXPECT_EQ(lit, std::abs(c.xscale * c.yscale) * 4);
    surface_free(s);
  }
}

// With frame caching on, a sprite wholly outside the target is not sent; one that reaches a
// pixel row or column inside it, through its own place or the world matrix, still shows there.
TEST_F(RenderTest, ASpriteAtTheTargetsEdgeShowsWhatItCoversAndOneOutsideShowsNothing) {
  struct Edge {
    const char* what;
    double x, y, world_x, world_y;
    int lit;  // pixels of the 8 x 8 target it lights
  };
  const Edge edges[] = {
      {"half over the left edge", 0, 4, 0, 0, 2},
      {"half over the right edge", 8, 4, 0, 0, 2},
      {"half over the top edge", 4, 0, 0, 0, 2},
      {"half over the bottom edge", 4, 8, 0, 0, 2},
      {"just off the left edge", -1, 4, 0, 0, 0},
      {"just off the bottom edge", 4, 9, 0, 0, 0},
      {"far off to the right", 40, 4, 0, 0, 0},
      {"placed off the target, moved half onto it by the world matrix", -20, 4, 20, 0, 2},
      {"placed on the target, moved off it by the world matrix", 4, 4, 0, -5, 0},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.what);
    std::vector<Rgba> seen[2];
    for (bool caching : {true, false}) {
      gfx_set_frame_caching(caching);
      const int s = target(8, 8);
      matrix_set(matrix_world, matrix_build(e.world_x, e.world_y, 0, 0, 0, 0, 1, 1, 1));
      draw_sprite_ext(0, 0, e.x, e.y, 1, 1, 0, c_white, 1);
      matrix_set(matrix_world, matrix_build_identity());
      surface_reset_target();
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) seen[caching].push_back(pixel(s, x, y));
      surface_free(s);
    }
    gfx_set_frame_caching(true);
    EXPECT_EQ(std::count_if(seen[1].begin(), seen[1].end(), [](Rgba p) { return p.a > 0; }),
              e.lit);
    EXPECT_TRUE(seen[1] == seen[0]);
  }
}

TEST_F(RenderTest, AlphaAppliesToColourAndAlphaAlike) {
  const int s = target(4, 4);
  draw_sprite_ext(0, 0, 1, 1, 1, 1, 0, c_white, 0.5);
  surface_reset_target();
  // Over transparent black: colour 255 x 0.5, alpha 0.5 x 0.5 (no premultiplication).
  EXPECT_TRUE(near(pixel(s, 0, 0), {128, 0, 0, 64}));
}

TEST_F(RenderTest, SubimagesWrapAndTintMultiplies) {
  const int s = target(4, 1);
  draw_sprite(1, 4, 0, 0);                             // 4 mod 3 = frame 1
  draw_sprite(1, -1.5, 1, 0);                          // floor(-1.5) = -2, mod 3 = frame 1
  draw_sprite_ext(1, 2.9, 2, 0, 1, 1, 0, c_black, 1);  // frame 2 as a silhouette
  draw_sprite_ext(1, 0, 3, 0, 1, 1, 0, -1, 1);         // colour -1 is white: untinted
  surface_reset_target();
  EXPECT_EQ(pixel(s, 0, 0), kGreen);
  EXPECT_EQ(pixel(s, 1, 0), kGreen);
  EXPECT_EQ(pixel(s, 2, 0), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(pixel(s, 3, 0), kRed);
}

struct BlendCase {
  const char* what;
  std::function<void()> set;
  Rgba dest;  // the surface is cleared to this first
  Rgba src;   // drawn as a filled rectangle in this colour and alpha
  Rgba want;
};

TEST_F(RenderTest, BlendModesAndFactors) {
  auto mode = [](int m) { return [m] { draw_set_blend_mode(m); }; };
  auto ext = [](int s, int d) { return [s, d] { draw_set_blend_mode_ext(s, d); }; };
  const std::vector<BlendCase> cases = {
      {"normal", mode(bm_normal), {0, 0, 0, 255}, {255, 255, 255, 128}, {128, 128, 128, 191}},
      {"add (alpha too, clamped)",
       mode(bm_add),
       {100, 0, 0, 255},
       {100, 100, 100, 255},
       {200, 100, 100, 255}},
      {"subtract cuts a see-through hole",
       mode(bm_subtract),
       {0, 0, 0, 255},
       {255, 255, 255, 255},
       {0, 0, 0, 0}},
      {"max", mode(bm_max), {200, 50, 0, 255}, {100, 100, 100, 255}, {222, 130, 100, 255}},
      {"multiply (zero, src colour)",
       ext(bm_zero, bm_src_colour),
       {200, 100, 50, 255},
       {128, 255, 0, 255},
       {100, 100, 0, 255}},
      {"coverage (one, inv src alpha): a + d(1 - a)",
       ext(bm_one, bm_inv_src_alpha),
       {0, 0, 0, 128},
       {0, 0, 0, 128},
       {0, 0, 0, 192}},
      {"replace (one, zero)",
       ext(bm_one, bm_zero),
       {9, 9, 9, 255},
       {10, 20, 30, 40},
       {10, 20, 30, 40}},
      {"inv dest alpha",
       ext(bm_inv_dest_alpha, bm_one),
       {0, 0, 0, 64},
       {200, 200, 200, 255},
       {150, 150, 150, 255}},
      {"blending off replaces",
       [] { draw_enable_alphablend(false); },
       {9, 9, 9, 255},
       {10, 20, 30, 40},
       {10, 20, 30, 40}},
  };
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int s = target(2, 2);
    draw_clear_alpha(make_colour_rgb(c.dest.r, c.dest.g, c.dest.b), c.dest.a / 255.0);
    c.set();
    draw_set_colour(make_colour_rgb(c.src.r, c.src.g, c.src.b));
    draw_set_alpha(c.src.a / 255.0);
    draw_rectangle(0, 0, 1, 1, false);
    draw_set_blend_mode(bm_normal);
    draw_enable_alphablend(true);
    draw_set_alpha(1);
    surface_reset_target();
    EXPECT_TRUE(near(pixel(s, 1, 1), c.want));
    surface_free(s);
  }
}

TEST_F(RenderTest, AlphaTestKeepsOnlyAlphaAboveTheReference) {
  const int s = target(3, 1);
  draw_set_alpha_test(true);
  draw_set_alpha_test_ref_value(16);
  draw_set_colour(c_white);
  const double alphas[3] = {16, 17, 255};
  for (int i = 0; i < 3; ++i) {
    draw_set_alpha(alphas[i] / 255);
    draw_point(i, 0);
  }
  draw_set_alpha(1);
  draw_set_alpha_test(false);
  surface_reset_target();
  EXPECT_EQ(pixel(s, 0, 0).a, 0);
  EXPECT_GT(pixel(s, 1, 0).a, 0);
  EXPECT_EQ(pixel(s, 2, 0), kWhite);
  EXPECT_EQ(draw_get_alpha_test_ref_value(), 16);
}

TEST_F(RenderTest, RectangleCornersAreInclusive) {
  const int s = target(6, 6);
  draw_set_colour(c_red);
  draw_rectangle(1, 1, 4, 4, true);  // a 1-pixel frame of the 4 x 4 box
  draw_set_colour(c_lime);
  draw_rectangle(2, 2, 3, 3, false);
  surface_reset_target();
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool frame =
          (x == 1 || x == 4 || y == 1 || y == 4) && x >= 1 && x <= 4 && y >= 1 && y <= 4;
      const bool inside = x >= 2 && x <= 3 && y >= 2 && y <= 3;
      EXPECT_EQ(pixel(s, x, y), inside ? kGreen : frame ? kRed : kClear) << x << "," << y;
    }
  }
}

TEST_F(RenderTest, SurfaceRoundTripKeepsBytesAndOrientation) {
  // A depth packed into a colour must come back byte for byte.
  const int a = target(4, 4);
  const double depth = 123 + 45 * 256 + 67 * 65536;
  draw_set_colour(depth);
  draw_point(0, 0);  // row 0 is the top
  draw_set_colour(c_blue);
  draw_point(3, 3);
  surface_reset_target();
  EXPECT_EQ(surface_getpixel(a, 0, 0), depth);

  const int b = target(8, 8);
  draw_surface(a, 2, 1);
  draw_surface_ext(a, 8, 8, -1, -1, 0, c_white, 1);  // turned over: a's (0, 0) lands at (7, 7)
  surface_reset_target();
  EXPECT_EQ(surface_getpixel(b, 2, 1), depth);
  EXPECT_EQ(pixel(b, 5, 4), kBlue);
  EXPECT_EQ(surface_getpixel(b, 7, 7), depth);

  surface_copy_part(b, 0, 0, a, 3, 3, 1, 1);
  EXPECT_EQ(pixel(b, 0, 0), kBlue);

  // A surface drawn into itself reads what it held before the draw.
  surface_set_target(a);
  draw_surface(a, 1, 0);
  surface_reset_target();
  EXPECT_EQ(surface_getpixel(a, 1, 0), depth);
  EXPECT_EQ(surface_getpixel(a, 0, 0), depth);
}

TEST_F(RenderTest, SurfaceTargetRestoresTheViewAndProjection) {
  const int outer = target(16, 8);
  const Matrix proj = matrix_get(matrix_projection);
  const Matrix want = matrix_build(0, 0, 0, 0, 0, 0, 2.0 / 16, -2.0 / 8, 1);
  for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(proj[i], want[i]) << i;
  const int inner = surface_create(4, 4);
  surface_set_target(inner);
  draw_clear_alpha(c_white, 1);
  surface_reset_target();
  // Back on the outer surface with its own projection: (15, 7) is still its bottom-right pixel.
  draw_set_colour(c_red);
  draw_point(15, 7);
  surface_reset_target();
  EXPECT_EQ(pixel(outer, 15, 7), kRed);
  EXPECT_EQ(pixel(inner, 3, 3), kWhite);
}

TEST_F(RenderTest, TextureRepeatWrapsNegativeCoordinates) {
  // u = -0.25 with repeat on reads u = 0.75 (the right texel); clamped it reads the left one.
  const TextureId tex = sprite_get_texture(0, 0);
  for (bool repeat : {true, false}) {
    SCOPED_TRACE(repeat ? "repeat" : "clamp");
    const int s = target(1, 1);
    texture_set_repeat(repeat);
    draw_set_colour(c_white);
    draw_primitive_begin_texture(pr_trianglestrip, tex);
    draw_vertex_texture(0, 0, -0.25, 0.25);
    draw_vertex_texture(1, 0, -0.25, 0.25);
    draw_vertex_texture(0, 1, -0.25, 0.25);
    draw_vertex_texture(1, 1, -0.25, 0.25);
    draw_primitive_end();
    texture_set_repeat(false);
    surface_reset_target();
    EXPECT_EQ(pixel(s, 0, 0), repeat ? kGreen : kRed);
    surface_free(s);
  }
}

TEST_F(RenderTest, CullingDropsTrianglesThatRunCounterClockwiseOnScreen) {
  const int s = target(8, 4);
  d3d_set_culling(true);
  draw_set_colour(c_white);
  // Clockwise on screen (right, then down): kept.
  draw_triangle(0, 0, 4, 0, 0, 4, false);
  // Counter-clockwise: dropped.
  draw_triangle(4, 0, 4, 4, 8, 0, false);
  // Sprites at positive scales always stay; mirrored ones turn counter-clockwise.
  draw_sprite_ext(0, 0, 1, 3, 1, 1, 0, c_white, 1);
  draw_sprite_ext(0, 0, 6, 3, -1, 1, 0, c_white, 1);
  d3d_set_culling(false);
  surface_reset_target();
  EXPECT_EQ(pixel(s, 0, 0), kWhite);
  EXPECT_EQ(pixel(s, 6, 0), kClear);
  EXPECT_EQ(pixel(s, 1, 3), kWhite);
  EXPECT_EQ(pixel(s, 5, 3), kClear);
}

constexpr const char* kPassVertex = R"(out vec2 v_uv;
void main() {
  gl_Position = u_WorldViewProjection * vec4(in_Position, 1.0);
  v_uv = in_TextureCoord;
}
)";

TEST_F(RenderTest, ShaderUniformsAndStagesChangeTheOutput) {
  data.shader("sh_Tint", kPassVertex, R"(in vec2 v_uv;
uniform vec4 uTint;  // multiplies the texel
uniform sampler2D uSecond;
uniform float uMix[2];
void main() {
  vec4 second = texture(uSecond, vec2(0.75, 0.75));
  out_Colour = mix(texture(u_BaseTexture, v_uv) * uTint, second, uMix[1]);
}
)");
  data.load();
  const int sh = 0;
  ASSERT_TRUE(shader_is_compiled(sh));
  const double tint = shader_get_uniform(sh, "uTint");
  const double mix = shader_get_uniform(sh, "uMix");
  EXPECT_EQ(shader_get_uniform(sh, "uNothing"), -1);
  EXPECT_EQ(shader_get_sampler_index(sh, "uSecond"), 1);

  const int s = target(3, 1);
  shader_set(sh);
  shader_set_uniform_f(tint, 1, 0, 0, 1);
  draw_sprite(1, 2, 0, 0);  // blue texel times red: black
  shader_set_uniform_f(tint, 1, 1, 1, 0.5);
  draw_sprite(1, 0, 1, 0);  // red at half alpha
  texture_set_stage(1, sprite_get_texture(0, 0));
  shader_set_uniform_f_array(mix, std::vector<double>{0, 1});
  draw_sprite(1, 0, 2, 0);  // the second stage's bottom-right texel: white
  shader_reset();
  surface_reset_target();
  EXPECT_EQ(pixel(s, 0, 0), (Rgba{0, 0, 0, 255}));
  EXPECT_TRUE(near(pixel(s, 1, 0), {128, 0, 0, 64}));
  EXPECT_EQ(pixel(s, 2, 0), kWhite);
}

TEST_F(RenderTest, ShadersSeeRowZeroAtClipTop) {
  // Shaders that read the scene turn a clip position into a texture coordinate as u = x/2 + 0.5,
  // v = 1 - (y/2 + 0.5): on every target both must find the same (top-left) pixel.
  data.shader("sh_Screen", R"(out vec2 v_screen;
void main() {
  gl_Position = u_WorldViewProjection * vec4(in_Position, 1.0);
  v_screen = vec2(gl_Position.x / 2.0 + 0.5, 1.0 - (gl_Position.y / 2.0 + 0.5));
}
)",
              R"(in vec2 v_screen;
uniform sampler2D uScene;
void main() { out_Colour = texture(uScene, v_screen); }
)");
  data.load();
  const int scene = target(4, 4);
  draw_set_colour(c_red);
  draw_point(0, 0);
  surface_reset_target();
  const int out = target(4, 4);
  shader_set(0);
  texture_set_stage(shader_get_sampler_index(0, "uScene"), surface_get_texture(scene));
  draw_rectangle(0, 0, 3, 3, false);
  shader_reset();
  surface_reset_target();
  EXPECT_EQ(pixel(out, 0, 0), kRed);
  EXPECT_EQ(pixel(out, 3, 3), kClear);
}

TEST_F(RenderTest, ShadersTakeInTheFilesTheyInclude) {
  // The part declares a uniform: the shader's handles are those of the whole source.
  data.shader_part("tint_part.glsl", "uniform vec4 uTint;\nvec4 tinted() { return uTint; }");
  data.shader("sh_Parted", kPassVertex,
              "#include \"tint_part.glsl\"\nvoid main() { out_Colour = tinted(); }\n");
  data.shader("sh_PartMissing", kPassVertex, "  #  include \"gone.glsl\"\nvoid main() {}\n");
  data.load();
  ASSERT_TRUE(shader_is_compiled(0));
  EXPECT_FALSE(shader_is_compiled(1));
  const int s = target(1, 1);
  shader_set(0);
  shader_set_uniform_f(shader_get_uniform(0, "uTint"), 0, 1, 0, 1);
  draw_rectangle(0, 0, 0, 0, false);
  shader_reset();
  surface_reset_target();
  EXPECT_EQ(pixel(s, 0, 0), kGreen);
}

// Sprites drawn from the atlas: frames of different textures share a batch, filtering at a
// frame's edge reads only that frame, and whatever the atlas cannot give exactly (a shader's view
// of the UVs, repeat across a frame's edge) is drawn from the frame's own texture.
TEST_F(RenderTest, AtlasFramesBatchTogetherAndKeepTheirOwnEdges) {
  data.sprite("spr_Red", 2, 2, 1, 0, 0, [](int, int, int) { return kRed; });
  data.sprite("spr_Green", 2, 2, 1, 0, 0, [](int, int, int) { return kGreen; });
  data.shader("sh_Uv", kPassVertex, R"(in vec2 v_uv;
void main() { out_Colour = vec4(v_uv, 0.0, 1.0); }
)");
  data.shader("sh_Swap", kPassVertex, R"(in vec2 v_uv;
void main() { out_Colour = texture( u_BaseTexture , v_uv ).grba; }
)");
  data.load();
  const int red = 2, green = 3;
  {
    SCOPED_TRACE("two textures, one batch, no bleeding under linear filtering");
    const int s = target(16, 8);
    texture_set_interpolation(true);
    draw_sprite_ext(red, 0, 0, 0, 4, 4, 0, c_white, 1);
    draw_sprite_ext(green, 0, 8, 0, 4, 4, 0, c_white, 1);
    EXPECT_EQ(gfx::m().batch.size(), 12u);
    surface_reset_target();
    texture_set_interpolation(false);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x)
        ASSERT_EQ(pixel(s, x, y), x < 8 ? kRed : kGreen) << x << "," << y;
    surface_free(s);
  }
  {
    SCOPED_TRACE("a shader sees the frame's own UVs");
    const int s = target(2, 2);
    shader_set(0);
    draw_sprite(0, 0, 1, 1);  // spr_Quad, 2 x 2, origin (1, 1)
    shader_reset();
    surface_reset_target();
    EXPECT_TRUE(near(pixel(s, 0, 0), {64, 64, 0, 255}, 2));
    EXPECT_TRUE(near(pixel(s, 1, 1), {191, 191, 0, 255}, 2));
    surface_free(s);
  }
  {
    SCOPED_TRACE("a shader that reads the frame only at its own UVs still batches from the atlas");
    const int s = target(16, 8);
    shader_set(1);
    draw_sprite_ext(red, 0, 0, 0, 4, 4, 0, c_white, 1);
    draw_sprite_ext(green, 0, 8, 0, 4, 4, 0, c_white, 1);
    EXPECT_EQ(gfx::m().batch.size(), 12u);
    shader_reset();
    surface_reset_target();
    // The red and green channels swapped.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x)
        ASSERT_EQ(pixel(s, x, y), x < 8 ? kGreen : kRed) << x << "," << y;
    surface_free(s);
  }
  {
    SCOPED_TRACE("repeat blends a frame's edge with its opposite edge");
    const int s = target(4, 4);
    texture_set_repeat(true);
    texture_set_interpolation(true);
    draw_sprite_ext(0, 0, 2, 2, 2, 2, 0, c_white, 1);
    texture_set_interpolation(false);
    texture_set_repeat(false);
    surface_reset_target();
    // At the top-left pixel, 3/4 of the red corner texel in each direction, 1/4 wrapped round.
    EXPECT_TRUE(near(pixel(s, 0, 0), {159, 64, 64, 255}, 2));
    surface_free(s);
  }
  {
    SCOPED_TRACE("coordinates past the frame clamp to its edge, not to its neighbour's pixels");
    const int s = target(1, 1);
    draw_set_colour(c_white);
    draw_primitive_begin_texture(pr_trianglestrip, sprite_get_texture(red, 0));
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) draw_vertex_texture(x, y, 3, 0.5);
    draw_primitive_end();
    surface_reset_target();
    EXPECT_EQ(pixel(s, 0, 0), kRed);
    surface_free(s);
  }
  {
    SCOPED_TRACE("a frame's texture written over draws as written");
    const int s = target(1, 1);
    std::vector<std::uint8_t> blue(2 * 2 * 4, 0);
    for (std::size_t i = 2; i < blue.size(); i += 4) blue[i] = blue[i + 1] = 255;
    gfx::texture_update(sprite_get_texture(red, 0), 0, 0, 2, 2, blue.data());
    draw_sprite(red, 0, 0, 0);
    surface_reset_target();
    EXPECT_EQ(pixel(s, 0, 0), kBlue);
    surface_free(s);
  }
}

// The alpha test, and the shader's own uniforms with it.
TEST_F(RenderTest, AGameShaderHonoursTheAlphaTest) {
  data.shader("sh_Plain", kPassVertex, R"(in vec2 v_uv;
uniform float uAlpha;
void main() { out_Colour = vec4(1.0, 1.0, 1.0, uAlpha); }
)");
  data.load();
  const int s = target(2, 1);
  shader_set(0);
  draw_set_alpha_test(true);
  draw_set_alpha_test_ref_value(16);
  for (const int alpha : {16, 17}) {
    shader_set_uniform_f(shader_get_uniform(0, "uAlpha"), alpha / 255.0);
    draw_rectangle(alpha - 16, 0, alpha - 16, 0, false);
  }
  draw_set_alpha_test(false);
  shader_reset();
  surface_reset_target();
  EXPECT_EQ(pixel(s, 0, 0), kClear) << "alpha 16 is not above the reference";
  EXPECT_NE(pixel(s, 1, 0), kClear) << "alpha 17 is";
}

// Every shader of the data is compiled when drawing starts; one that fails to compile or to link
// is named with each line of the compiler's log, one without sources in the line that lists them,
// and the game draws on without them.
TEST_F(RenderTest, ABrokenShaderIsNamedWithItsLogAtStartAndLeftOut) {
  const struct {
    const char* what;
    const char* fragment;
    const char* log;  ///< what a line must say after the name
  } cases[] = {
      {"compile", "in vec2 v_uv;\nvoid main() {\n  out_Colour = undeclared;\n}\n",
       "fragment: 0:3("},
      // The vertex stage hands on a vec2 v_uv.
      {"link", "in vec3 v_uv;\nvoid main() { out_Colour = vec4(v_uv, 1.0); }\n", "link: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestData broken;
    broken.shader("sh_Good", kPassVertex,
                  "in vec2 v_uv;\nvoid main() { out_Colour = vec4(1.0); }\n");
    broken.shader("sh_Broken", kPassVertex, c.fragment);
    broken.shader("sh_Unwritten", kPassVertex, "");
    std::filesystem::remove(broken.dir() / "shaders" / "sh_Unwritten.fsh");
    broken.load();
    std::vector<std::string> lines;
    set_debug_sink([&](const std::string& m) { lines.push_back(m); });
    gfx_start(BackendKind::HeadlessGl);
    set_debug_sink(nullptr);
    std::string named;
    for (const std::string& l : lines)
      if (l.starts_with("shaders: sh_Broken did not compile: ")) named += l + "\n";
    EXPECT_NE(named.find(c.log), std::string::npos) << named;
    EXPECT_EQ(named.find('\0'), std::string::npos);
    EXPECT_EQ(named.find(" \n"), std::string::npos) << "log lines end where their text ends";
    const std::string unwritten = "shaders: 1 shader(s) have no sources in " +
                                  broken.dir().string() +
                                  "/shaders and stay uncompiled: sh_Unwritten";
    EXPECT_NE(std::find(lines.begin(), lines.end(), unwritten), lines.end());
    EXPECT_TRUE(shader_is_compiled(0));
    EXPECT_FALSE(shader_is_compiled(1));
    EXPECT_FALSE(shader_is_compiled(2));
    lines.clear();
    set_debug_sink([&](const std::string& m) { lines.push_back(m); });
    const int s = target(1, 1);
    shader_set(1);
    draw_set_colour(c_white);
    draw_rectangle(0, 0, 0, 0, false);
    surface_reset_target();
    set_debug_sink(nullptr);
    EXPECT_EQ(shader_current(), -1);
    EXPECT_EQ(pixel(s, 0, 0), kWhite) << "drawn with the engine's own shader";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not compiled"), std::string::npos);
  }
}

class obj_Swatch : public Instance {};
class obj_Front : public Instance {};

TEST_F(RenderTest, InstancesDrawByDepthThroughTheFrame) {
  ObjectDef back;
  back.sprite = "spr_Frames";
  back.depth = 10;
  ObjectDef front = back;
  front.depth = -10;
  reg<obj_Swatch>("obj_Swatch", 0, back);
  reg<obj_Front>("obj_Front", 1, front);
  objects().resolve_assets(
      [](std::string_view name) { return assets().find(AssetKind::Sprite, name); });
  // The front one is created first, so creation order alone would put it underneath.
  PlacedInstance f = at("obj_Front", 5, 5), b = at("obj_Swatch", 5, 5);
  f.xscale = f.yscale = b.xscale = b.yscale = 4;
  start_room({f, b});
  each<obj_Front>([](obj_Front& i) { i.image_speed = 0, i.image_index = 1; });
  each<obj_Swatch>([](obj_Swatch& i) { i.image_speed = 0; });
  background_showcolour = true;
  background_colour = c_blue;
  run_step();
  EXPECT_EQ(pixel(application_surface, 6, 6), kGreen);  // the front's frame 1
  EXPECT_EQ(pixel(application_surface, 0, 0), kBlue);   // the room's colour
  // A depth change takes effect from the next step.
  each<obj_Front>([](obj_Front& i) { i.depth = 20; });
  run_step();
  EXPECT_EQ(pixel(application_surface, 6, 6), kRed);
}

// Asks for the world overlay in its Draw: a multiply picture of (128, 255, 64) and blue at half
// alpha over it.
class obj_Overlaid : public Instance {
 public:
  static inline double multiply = -1, over = -1;
  static inline bool with_multiply = true, with_over = true;  ///< else -1 in its place
  static inline double multiply_colour = make_colour_rgb(128, 255, 64);
  void draw() override {
    const double w = surface_get_width(application_surface);
    const double h = surface_get_height(application_surface);
    for (double* s : {&multiply, &over})
      if (!surface_exists(*s)) *s = surface_create(w, h);
    surface_set_target(multiply);
    draw_clear_alpha(multiply_colour, 1);
    surface_reset_target();
    surface_set_target(over);
    draw_clear_alpha(c_blue, 0.5);
    surface_reset_target();
    gfx_overlay_world(with_multiply ? multiply : -1, with_over ? over : -1);
  }
};

// Drawn after it: a white pixel at the world's corner, when asked.
class obj_OnTop : public Instance {
 public:
  static inline bool on = false;
  void draw() override {
    if (!on) return;
    draw_set_colour(c_white);
    draw_rectangle(0, 0, 0, 0, false);
  }
};

// Drawn under the overlay's asker: a pixel of its colour at (2, 2).
class obj_Patch : public Instance {
 public:
  static inline double colour = c_white;
  void draw() override {
    draw_set_colour(colour);
    draw_rectangle(2, 2, 2, 2, false);
  }
};

void RenderTest::start_overlaid_room() {
  gfx_start(BackendKind::HeadlessGl, {.display_width = 16, .display_height = 16});
  obj_Overlaid::multiply = obj_Overlaid::over = -1;
  obj_Overlaid::multiply_colour = make_colour_rgb(128, 255, 64);
  obj_Patch::colour = c_white;
  ObjectDef under, top, patch;
  under.depth = 10;
  top.depth = -10;
  patch.depth = 20;
  reg<obj_Overlaid>("obj_Overlaid", 0, under);
  reg<obj_OnTop>("obj_OnTop", 1, top);
  reg<obj_Patch>("obj_Patch", 2, patch);
  start_room({at("obj_Overlaid"), at("obj_OnTop"), at("obj_Patch")});
  room_width = room_height = 16;
  background_showcolour = true;
  background_colour = make_colour_rgb(200, 100, 50);
}

// The overlay comes out as its two passes would, laid where the world is next touched or in the
// present, and once: what is drawn after it lies over it, and the screen shows the world as the
// application surface then holds it.
TEST_F(RenderTest, TheWorldOverlayShowsAsItsTwoPassesWouldWhereverItIsLaid) {
  start_overlaid_room();
  // (200, 100, 50) times the multiply picture, then half blue over that.
  const double a = 128 / 255.0;
  const Rgba laid{static_cast<int>(std::lround(200 * 128 / 255.0 * (1 - a))),
                  static_cast<int>(std::lround(100 * (1 - a))),
                  static_cast<int>(std::lround(std::round(50 * 64 / 255.0) * (1 - a) + 255 * a)),
                  255};
  const auto rgb = [](Rgba c) { return Rgba{c.r, c.g, c.b, 255}; };
  for (bool drawn_after : {false, true}) {
    SCOPED_TRACE(drawn_after ? "something drawn into the world after it" : "nothing after it");
    obj_OnTop::on = drawn_after;
    run_step();
    int w = 0, h = 0;
    const std::vector<unsigned char> px = gfx_test::screen_pixels(w, h);
    ASSERT_EQ(w, 16);
    const auto screen = [&](int x, int y) {
      const unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
      return Rgba{p[0], p[1], p[2], 255};
    };
    EXPECT_TRUE(near(screen(5, 5), laid));
    EXPECT_EQ(screen(0, 0), drawn_after ? kWhite : screen(5, 5));
    if (drawn_after) {
      // Laid into the world before the white pixel, and not laid again in the present.
      EXPECT_TRUE(near(rgb(pixel(application_surface, 5, 5)), laid));
      EXPECT_EQ(rgb(pixel(application_surface, 5, 5)), screen(5, 5));
    }
  }
}

// Asked with one picture and -1 for the other, the overlay lays that one alone, in the present
// as where the world is next drawn into: the missing one leaves the world as it is.
TEST_F(RenderTest, TheWorldOverlayOfOnePictureLaysThatOneAlone) {
  start_overlaid_room();
  const double a = 128 / 255.0;
  struct Case {
    const char* what;
    bool multiply, over;
    Rgba laid;
  };
  const Case cases[] = {
      {"the multiply picture alone", true, false,
       {static_cast<int>(std::lround(200 * 128 / 255.0)), 100,
        static_cast<int>(std::lround(50 * 64 / 255.0)), 255}},
      {"the over picture alone", false, true,
       {static_cast<int>(std::lround(200 * (1 - a))), static_cast<int>(std::lround(100 * (1 - a))),
        static_cast<int>(std::lround(50 * (1 - a) + 255 * a)), 255}},
  };
  for (const Case& c : cases) {
    obj_Overlaid::with_multiply = c.multiply;
    obj_Overlaid::with_over = c.over;
    for (bool drawn_after : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (drawn_after ? ", laid into the world" : ", laid in the present"));
      obj_OnTop::on = drawn_after;
      run_step();
      int w = 0, h = 0;
      const std::vector<unsigned char> px = gfx_test::screen_pixels(w, h);
      ASSERT_EQ(w, 16);
      const unsigned char* p = &px[(static_cast<std::size_t>(5) * w + 5) * 4];
      EXPECT_TRUE(near(Rgba{p[0], p[1], p[2], 255}, c.laid));
    }
  }
  obj_Overlaid::with_multiply = obj_Overlaid::with_over = true;
  obj_OnTop::on = false;
}

// Sets the game's present shader in Post Draw: the world's texel through eng_overlay, lifted by
// its uniform uLift.
class obj_PresentLift : public Instance {
 public:
  void post_draw() override {
    shader_set(0);
    shader_set_uniform_f(shader_get_uniform(0, "uLift"), 20 / 255.0);
  }
};

// A game shader the world is presented through lays the overlay in the present as the engine's
// own does, with the multiply picture alone, with both or with none, and keeps its own uniforms
// in each.
TEST_F(RenderTest, AGameShaderOfThePresentLaysTheOverlayAsAskedAndKeepsItsUniforms) {
  data.shader("sh_Lift", kPassVertex, R"(in vec2 v_uv;
uniform float uLift;
void main() {
  vec4 c = eng_overlay(texture(u_BaseTexture, v_uv), v_uv);
  out_Colour = vec4(c.rgb + uLift, c.a);
}
)");
  data.load();
  start_overlaid_room();
  ObjectDef lift;
  lift.depth = -20;
  reg<obj_PresentLift>("obj_PresentLift", 3, lift);
  instance_create(0, 0, 3);
  const double a = 128 / 255.0;
  const int r = static_cast<int>(std::lround(200 * 128 / 255.0));
  const int b = static_cast<int>(std::lround(50 * 64 / 255.0));
  struct Case {
    const char* what;
    bool multiply, over;
    Rgba laid;  ///< before the lift
  };
  const Case cases[] = {
      {"both pictures", true, true,
       {static_cast<int>(std::lround(r * (1 - a))), static_cast<int>(std::lround(100 * (1 - a))),
        static_cast<int>(std::lround(b * (1 - a) + 255 * a)), 255}},
      {"the multiply picture alone", true, false, {r, 100, b, 255}},
      {"no overlay", false, false, {200, 100, 50, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    obj_Overlaid::with_multiply = c.multiply;
    obj_Overlaid::with_over = c.over;
    run_step();
    int w = 0, h = 0;
    const std::vector<unsigned char> px = gfx_test::screen_pixels(w, h);
    ASSERT_EQ(w, 16);
    const unsigned char* p = &px[(static_cast<std::size_t>(5) * w + 5) * 4];
    EXPECT_TRUE(near(Rgba{p[0], p[1], p[2], 255},
                     {c.laid.r + 20, c.laid.g + 20, c.laid.b + 20, 255}));
    EXPECT_EQ(pixel(application_surface, 5, 5), (Rgba{200, 100, 50, 255}))
        << "laid in the present, not into the world";
  }
  obj_Overlaid::with_multiply = obj_Overlaid::with_over = true;
}

// A present that lays the overlay over a world drawn as the last one was is drawn once into a
// kept picture and the screen copied from it; a change in the world's drawing or in the overlay
// shows in the frame it is made, pixel for pixel as the frame drawn afresh shows it.
TEST_F(RenderTest, AStillWorldAndOverlayArePresentedFromAKeptPictureUntilEitherChanges) {
  start_overlaid_room();
  const auto screen = [] {
    int w = 0, h = 0;
    return gfx_test::screen_pixels(w, h);
  };
  struct Change {
    const char* what;
    void (*make)();
  };
  const Change changes[] = {
      {"as it was", [] {}},
      {"a pixel of the world in another colour", [] { obj_Patch::colour = c_red; }},
      {"the overlay's multiply picture in another colour",
       [] { obj_Overlaid::multiply_colour = make_colour_rgb(255, 64, 128); }},
  };
  // What each frame shows drawn afresh.
  std::vector<std::vector<unsigned char>> afresh;
  gfx_set_frame_caching(false);
  for (const Change& c : changes) {
    c.make();
    run_step();
    afresh.push_back(screen());
  }
  obj_Patch::colour = c_white;
  obj_Overlaid::multiply_colour = make_colour_rgb(128, 255, 64);
  gfx_set_frame_caching(true);
  // A few frames until the world is named and found the same, and the kept picture drawn.
  for (int i = 0; i < 5; ++i) run_step();
  EXPECT_EQ(screen(), afresh[0]);
  const gfx::KeptCounts before = gfx::kept_counts(*gfx::m().kept);
  run_step();
  EXPECT_EQ(screen(), afresh[0]);
  EXPECT_EQ(gfx::kept_counts(*gfx::m().kept).drawn, before.drawn) << "the kept picture stands";
  EXPECT_GT(gfx::kept_counts(*gfx::m().kept).kept, before.kept);
  for (std::size_t i = 1; i < std::size(changes); ++i) {
    SCOPED_TRACE(changes[i].what);
    changes[i].make();
    run_step();
    EXPECT_EQ(screen(), afresh[i]);
    for (int k = 0; k < 4; ++k) run_step();  // back on the kept picture
    EXPECT_EQ(screen(), afresh[i]);
  }
}

TEST_F(RenderTest, ScreenshotShowsTheFrameLetterboxed) {
  gfx_start(BackendKind::HeadlessGl, {.display_width = 64, .display_height = 32});
  start_room({});
  room_width = 32, room_height = 32;
  background_colour = c_red;
  run_step();
  const auto path = data.dir() / "shot.png";
  ASSERT_TRUE(save_screenshot(path.string()));
  int w, h;
  std::vector<std::uint8_t> px;
  ASSERT_TRUE(gfx::load_png(path.string(), w, h, px));
  ASSERT_EQ(w, 64);
  ASSERT_EQ(h, 32);
  auto at = [&](int x, int y) {
    const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(0, 0), (Rgba{0, 0, 0, 255}));  // bar
  EXPECT_EQ(at(16, 16), kRed);
  EXPECT_EQ(at(47, 31), kRed);
  EXPECT_EQ(at(48, 0), (Rgba{0, 0, 0, 255}));
  // The screen's pixels read back as the picture shows them.
  EXPECT_EQ(screen_getpixel_ext(16, 16), 0xFF0000FF);
  EXPECT_EQ(screen_getpixel_ext(0, 0), 0xFF000000);
  EXPECT_EQ(screen_getpixel_ext(64, 0), 0) << "outside the screen";
}

// Brightens the world by a quarter in Post Draw and draws a grey square in the GUI layer.
class obj_Brightener : public Instance {
 public:
  void post_draw() override {
    shader_set(0);
    shader_set_uniform_f(shader_get_uniform(0, "uAdd"), 0.25);
  }
  void draw_gui() override {
    draw_set_colour(make_colour_rgb(64, 64, 64));
    draw_rectangle(0, 0, 7, 7, false);
  }
};

TEST_F(RenderTest, TheWorldReachesTheScreenThroughThePostDrawShaderAndTheGuiDoesNot) {
  data.shader("sh_Add", kPassVertex, R"(in vec2 v_uv;
uniform float uAdd;
void main() { out_Colour = texture(u_BaseTexture, v_uv) + vec4(vec3(uAdd), 0.0); }
)");
  data.load();
  gfx_start(BackendKind::HeadlessGl, {.display_width = 32, .display_height = 32});
  reg<obj_Brightener>("obj_Brightener", 0);
  start_room({at("obj_Brightener")});
  room_width = 32, room_height = 32;
  background_showcolour = true;
  background_colour = make_colour_rgb(64, 64, 64);
  run_step();
  EXPECT_EQ(screen_getpixel_ext(20, 20), 0xFF000000 + 128 * 0x010101) << "the world, brightened";
  EXPECT_EQ(screen_getpixel_ext(3, 3), 0xFF000000 + 64 * 0x010101) << "the GUI, as drawn";
}

TEST_F(RenderTest, StepsWithoutFramePixelsLeaveTheFrameUndrawnAndTheGamesSurfacesDrawn) {
  start_room({});
  room_width = 16, room_height = 16;
  background_showcolour = true;
  background_colour = c_red;
  run_step();
  EXPECT_EQ(pixel(application_surface, 3, 3), kRed);
  const int own = surface_create(4, 4);

  gfx_set_frame_pixels(false);
  background_colour = c_blue;
  run_step();
  EXPECT_EQ(pixel(application_surface, 3, 3), kRed) << "the frame was not drawn";
  EXPECT_FALSE(save_screenshot((data.dir() / "none.png").string()))
      << "no finished frame to take a picture of";
  surface_set_target(own);
  draw_clear(c_lime);
  surface_reset_target();
  EXPECT_EQ(pixel(own, 1, 1), kGreen) << "the game's own surfaces are drawn";

  gfx_set_frame_pixels(true);
  run_step();
  EXPECT_EQ(pixel(application_surface, 3, 3), kBlue);
  EXPECT_TRUE(save_screenshot((data.dir() / "last.png").string()));
}

TEST_F(RenderTest, PlaceholdersAreOpaqueOverTheirBoundingBox) {
  TestData d;
  d.sprite("spr_Hut", 12, 10, 2, 0, 0, nullptr, ", \"bbox\": [2, 1, 9, 8], \"family\": \"huts\"");
  d.sprite("spr_Tree", 12, 10, 1, 0, 0, nullptr, ", \"family\": \"trees\"");
  d.load();
  const int s = target(36, 10);
  draw_sprite(0, 0, 0, 0);
  draw_sprite(0, 1, 12, 0);
  draw_sprite(1, 0, 24, 0);
  surface_reset_target();
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool in_box = x >= 2 && x <= 9 && y >= 1 && y <= 8;
      EXPECT_EQ(pixel(s, x, y).a, in_box ? 255 : 0) << x << "," << y;
    }
  }
  // The shade tells the frames apart; the family colour tells the sprites apart.
  bool frames_differ = false;
  for (int y = 1; y <= 8; ++y)
    for (int x = 2; x <= 9; ++x)
      frames_differ = frames_differ || pixel(s, x, y) != pixel(s, x + 12, y);
  EXPECT_TRUE(frames_differ);
  EXPECT_NE(pixel(s, 5, 5), pixel(s, 29, 5));
}

// How many texels inside the box (its outline left out) differ from the first one.
int texels_off_the_fill(int surface, int left, int top, int right, int bottom) {
  const Rgba fill = pixel(surface, left + 1, top + 1);
  int off = 0;
  for (int y = top + 1; y < bottom; ++y)
    for (int x = left + 1; x < right; ++x) off += pixel(surface, x, y) != fill;
  return off;
}

TEST_F(RenderTest, PlaceholderLabelsShowOnlyInDebugMode) {
  TestData d;
  d.sprite("spr_PlainHut", 40, 24, 1, 0, 0, nullptr, ", \"family\": \"huts\"");
  d.sprite("spr_LabelledHut", 40, 24, 1, 0, 0, nullptr, ", \"family\": \"huts\"");
  d.load();
  std::ofstream(d.dir() / "index" / "objects.tsv");  // no objects: only the sprites matter
  EngineOptions o;
  o.data_dir = d.dir().string();
  const int s = target(80, 24);
  engine_init(o);
  draw_sprite(0, 0, 0, 0);
  o.debug = true;
  engine_init(o);
  draw_sprite(1, 0, 40, 0);
  o.debug = false;
  engine_init(o);
  surface_reset_target();
  EXPECT_EQ(texels_off_the_fill(s, 0, 0, 39, 23), 0) << "a player sees no label";
  EXPECT_GT(texels_off_the_fill(s, 40, 0, 79, 23), 10) << "--debug shows the frame and the name";
}

TEST_F(RenderTest, ASpritesOwnFileWinsOverTheGeneratedOneWhichWinsOverThePlaceholder) {
  namespace fs = std::filesystem;
  const std::string tag = std::to_string(::getpid());
  const fs::path generated = fs::path(default_generated_dir()) / "sprites";
  fs::create_directories(generated);
  struct Case {
    std::string name;
    bool own, made;
    Rgba want;  // kClear: the placeholder, which is neither colour
  };
  const std::vector<Case> cases = {{"spr_BothFiles" + tag, true, true, kRed},
                                   {"spr_MadeOnly" + tag, false, true, kGreen},
                                   {"spr_NoFile" + tag, false, false, kClear}};
  TestData d;
  for (const Case& c : cases) {
    d.sprite(c.name, 2, 2, 1, 0, 0,
             c.own ? TestData::Painter([](int, int, int) { return kRed; }) : nullptr);
    if (c.made) {
      std::vector<std::uint8_t> px(2 * 2 * 4, 0);  // opaque green
      for (std::size_t i = 0; i < px.size(); i += 4) px[i + 1] = 255, px[i + 3] = 255;
      ASSERT_TRUE(gfx::save_png((generated / (c.name + ".png")).string(), 2, 2, px.data()));
    }
  }
  d.load();
  const int s = target(6, 2);
  for (int i = 0; i < static_cast<int>(cases.size()); ++i) draw_sprite(i, 0, 2 * i, 0);
  surface_reset_target();
  for (int i = 0; i < static_cast<int>(cases.size()); ++i) {
    const Rgba got = pixel(s, 2 * i, 0);
    if (cases[i].want == kClear) {
      EXPECT_EQ(got.a, 255) << cases[i].name;
      EXPECT_NE(got, kRed) << cases[i].name;
      EXPECT_NE(got, kGreen) << cases[i].name;
    } else {
      EXPECT_EQ(got, cases[i].want) << cases[i].name;
    }
    fs::remove(generated / (cases[i].name + ".png"));
  }
}

TEST_F(RenderTest, BufferGetSurfaceCopiesRowsFromTheTop) {
  const int s = target(2, 2);
  draw_set_colour(make_colour_rgb(1, 2, 3));
  draw_set_alpha(4 / 255.0);
  draw_enable_alphablend(false);
  draw_point(1, 1);
  draw_enable_alphablend(true);
  draw_set_alpha(1);
  surface_reset_target();
  const int b = buffer_create(16, buffer_fixed, 4);
  buffer_get_surface(b, s, 0, 0, 0);
  // The fourth pixel: red, green, blue, alpha bytes, so a little-endian word reads 0xAABBGGRR.
  EXPECT_EQ(buffer_peek(b, 12, buffer_u32).real(), 0x04030201);
  EXPECT_EQ(buffer_peek(b, 0, buffer_u32).real(), 0);
}

TEST_F(RenderTest, TexturesFromMemoryDrawAndUpdate) {
  // The path the text, particle and tile modules take (texture_quads.h).
  const std::uint8_t px[8] = {255, 0, 0, 255, 0, 0, 255, 128};
  const int tex = gfx::texture_create(2, 1, px);
  ASSERT_GT(tex, 0);
  const int s = target(4, 1);
  texture_set_stage(7, sprite_get_texture(0, 0));  // leaves another unit active
  auto draw_at = [tex](float x) {
    const gfx::QuadVertex q[4] = {{x, 0, 0, 0, 0xFFFFFF, 1},
                                  {x + 2, 0, 1, 0, 0xFFFFFF, 1},
                                  {x + 2, 1, 1, 1, 0xFFFFFF, 1},
                                  {x, 1, 0, 1, 0xFFFFFF, 1}};
    gfx::draw_quads(tex, q, 1);
  };
  draw_at(0);
  gfx_flush();
  const std::uint8_t green[4] = {0, 255, 0, 255};
  gfx::texture_update(tex, 1, 0, 1, 1, green);
  draw_at(2);
  surface_reset_target();
  texture_set_stage(7, -1);
  EXPECT_EQ(pixel(s, 0, 0), kRed);
  EXPECT_TRUE(near(pixel(s, 1, 0), {0, 0, 128, 64}));  // straight alpha 128 over clear
  EXPECT_EQ(pixel(s, 2, 0), kRed);
  EXPECT_EQ(pixel(s, 3, 0), kGreen);
  gfx::texture_free(tex);
  EXPECT_EQ(gfx::texture_width(tex), 0);
}

TEST_F(RenderTest, EveryShaderOfTheGameCompiles) {
  ASSERT_TRUE(assets().load(default_data_dir()));
  gfx_start(BackendKind::HeadlessGl);
  const std::string dir = default_data_dir() + "/shaders/";
  for (int i = 0; i < assets().count(AssetKind::Shader); ++i) {
    const ShaderInfo* info = assets().shader(i);
    if (!info) continue;  // an index the manifest leaves free
    EXPECT_TRUE(std::filesystem::exists(dir + info->vertex) &&
                std::filesystem::exists(dir + info->fragment))
        << info->name << " has no sources";
    EXPECT_TRUE(shader_is_compiled(i)) << info->name;
  }
}

}  // namespace
}  // namespace eng::test
