// The drawing module without pixels: matrices and the projection conventions, the target stack,
// surface lifecycle and its fault hooks, state read-back, draws as the log records them, vertex
// buffers and shader handles. Everything here must come out the same with a window.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/filesystem.h"
#include "engine/runtime.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "gfx/gfx_test_support.h"

namespace eng::test {
namespace {

class GfxStateTest : public NullGfxTest {
 protected:
  std::vector<std::string> messages;
  void capture() {
    set_debug_sink([this](const std::string& m) { messages.push_back(m); });
  }
  void TearDown() override {
    set_debug_sink(nullptr);
    NullGfxTest::TearDown();
  }
};

std::pair<double, double> through(const Matrix& mat, double x, double y) {
  const auto p = matrix_transform_vertex(mat, x, y, 0);
  return {p[0], p[1]};
}

TEST_F(GfxStateTest, MatrixBuildScalesThenRotatesThenTranslates) {
  // A 64 x 32 image with origin (32, 16): the unit square is first taken onto the sprite's
  // rectangle, then through the image's own matrix_build.
  const Matrix local = matrix_build(-32, -16, 0, 0, 0, 0, 64, 32, 1);
  struct Case {
    double x, y, rot, xs, ys;
    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> corners;
  };
  const Case cases[] = {
      {100, 50, 0, 1, 1, {{{0, 0}, {68, 34}}, {{1, 0}, {132, 34}}, {{1, 1}, {132, 66}}}},
      {100, 50, 90, 1, 1, {{{0, 0}, {84, 82}}, {{1, 0}, {84, 18}}, {{1, 1}, {116, 18}}}},
      {100, 50, 0, 2, 3, {{{0, 0}, {36, 2}}, {{1, 1}, {164, 98}}}},
      // Unequal scales with a turn: the scale acts along the sprite's own axes.
      {0, 0, 90, 2, 1, {{{1, 0}, {-16, -64}}}},
  };
  for (const Case& c : cases) {
    const Matrix world =
        matrix_multiply(local, matrix_build(c.x, c.y, 0, 0, 0, c.rot, c.xs, c.ys, 1));
    for (const auto& [from, to] : c.corners) {
      const auto got = through(world, from.first, from.second);
      EXPECT_NEAR(got.first, to.first, 1e-9) << "rot " << c.rot << " corner " << from.first;
      EXPECT_NEAR(got.second, to.second, 1e-9) << "rot " << c.rot << " corner " << from.first;
    }
  }
}

TEST_F(GfxStateTest, AnImageFrameLandsOnItsSurface) {
  // Drawing a room around an image of a sprite placed at (x, y): on a w x h surface,
  // d3d_set_projection_ortho over the scaled sprite rectangle turned by -rotation, then the
  // projection right after targeting times an offset matrix, must put room point p at
  // (xoff, yoff) + R(-rotation)(p - (x, y)) / scale.
  struct Case {
    double w, h, xoff, yoff, x, y, rot, xs, ys;
  };
  const Case cases[] = {{64, 32, 32, 16, 100, 50, 0, 1, 1},
                        {64, 32, 10, 4, 100, 50, 30, 1, 1},
                        {40, 20, 0, 0, -5, 7, -75, 2, 0.5}};
  const std::pair<double, double> points[] = {{100, 50}, {110, 47}, {80, 70}, {-3, 9}};
  for (const Case& c : cases) {
    const int s = surface_create(c.w, c.h);
    surface_set_target(s);
    const Matrix p = matrix_get(matrix_projection);
    const double X = c.xoff * c.xs, W = c.yoff * c.ys, V = c.w * c.xs, U = c.h * c.ys;
    d3d_set_projection_ortho(c.x - V / 2, c.y - U / 2, V, U, -c.rot);
    matrix_set(matrix_projection, matrix_multiply(p, matrix_build(2 * X / V - 1, 1 - 2 * W / U, 0,
                                                                  0, 0, 0, 1 / c.xs, 1 / c.ys, 1)));
    gfx_clear_draw_log();
    draw_primitive_begin(pr_pointlist);
    for (auto [px, py] : points) draw_vertex(px, py);
    draw_primitive_end();
    surface_reset_target();
    const auto log = gfx_draw_log();
    ASSERT_EQ(log.size(), 1u);
    const double r = -c.rot * 3.14159265358979323846 / 180;
    for (std::size_t i = 0; i < std::size(points); ++i) {
      // R(a) as matrix_build turns: counter-clockwise on screen, y down.
      const double dx = points[i].first - c.x, dy = points[i].second - c.y;
      const double rx = dx * std::cos(r) + dy * std::sin(r);
      const double ry = -dx * std::sin(r) + dy * std::cos(r);
      EXPECT_NEAR(log[0].vertices[i].px, c.xoff + rx / c.xs, 1e-3) << "case rot " << c.rot;
      EXPECT_NEAR(log[0].vertices[i].py, c.yoff + ry / c.ys, 1e-3) << "case rot " << c.rot;
    }
    surface_free(s);
  }
}

TEST_F(GfxStateTest, TargetStackRestoresTheFramesViewAndProjection) {
  // What a pass leaves on the frame's target survives a surface set and reset.
  d3d_set_projection_ortho(-1, -1, 200, 100, 0);
  const Matrix view = matrix_get(matrix_view), proj = matrix_get(matrix_projection);
  const int s = surface_create(40, 20);
  ASSERT_TRUE(surface_set_target(s));
  EXPECT_EQ(surface_get_target(), s);
  EXPECT_EQ(matrix_get(matrix_view), matrix_build(-20, -10, 0, 0, 0, 0, 1, 1, 1));
  EXPECT_EQ(matrix_get(matrix_projection), matrix_build(0, 0, 0, 0, 0, 0, 2.0 / 40, -2.0 / 20, 1));
  d3d_set_projection_ortho(0, 0, 8, 8, 45);  // changes only the surface's
  ASSERT_TRUE(surface_reset_target());
  EXPECT_EQ(surface_get_target(), -1);
  EXPECT_EQ(matrix_get(matrix_view), view);
  EXPECT_EQ(matrix_get(matrix_projection), proj);
  capture();
  EXPECT_FALSE(surface_reset_target());
  EXPECT_FALSE(surface_set_target(-1));
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(GfxStateTest, SurfaceIdsRiseAndAreNeverReused) {
  EXPECT_TRUE(surface_exists(application_surface));
  const int a = surface_create(819.6, 10.9);
  EXPECT_EQ(surface_get_width(a), 819);
  EXPECT_EQ(surface_get_height(a), 10);
  surface_free(a);
  EXPECT_FALSE(surface_exists(a));
  const int b = surface_create(4, 4);
  EXPECT_GT(b, a);
  capture();
  for (double bad : {0.0, 0.5, -3.0, 9000.0, static_cast<double>(NAN)})
    EXPECT_EQ(surface_create(bad, 4), -1) << bad;
  EXPECT_EQ(messages.size(), 5u);
  // Anything that is not a live surface is no surface, and freeing it does nothing.
  for (const Value& v : {Value(a), Value(-1), Value("3"), Value(), Value(1e12)}) {
    EXPECT_FALSE(surface_exists(v));
    surface_free(v);
  }
  EXPECT_TRUE(surface_exists(b));
  surface_free(application_surface);
  EXPECT_TRUE(surface_exists(application_surface));
}

TEST_F(GfxStateTest, AnUnlistedSurfaceLeavesTheOtherIdsAsTheyWouldBe) {
  const int first = surface_create(4, 4);
  const TextureId first_texture = surface_get_texture(first);
  surface_free(first);
  // As a run with pixels makes one for a picture it keeps and a run without does not.
  const double kept = surface_create_unlisted(64, 32);
  const int next = surface_create(4, 4);
  EXPECT_EQ(next, first + 1);
  EXPECT_EQ(surface_get_texture(next), first_texture + 1);
  EXPECT_GE(kept, 1 << 30);
  EXPECT_EQ(surface_get_width(kept), 64);
  EXPECT_TRUE(surface_set_target(kept));
  EXPECT_EQ(surface_get_target(), kept);
  surface_reset_target();
  EXPECT_TRUE(surface_resize(kept, 16, 16));
  EXPECT_EQ(surface_get_height(kept), 16);
  EXPECT_EQ(surface_create(4, 4), next + 1);
  EXPECT_GT(surface_create_unlisted(8, 8), kept) << "never reused";
  gfx_test::lose_surfaces();
  EXPECT_FALSE(surface_exists(kept));
}

TEST_F(GfxStateTest, HooksLoseSurfacesAndFailCreations) {
  const int a = surface_create(8, 8), b = surface_create(8, 8);
  surface_set_target(b);
  gfx_test::lose_surfaces();
  EXPECT_FALSE(surface_exists(a));
  EXPECT_FALSE(surface_exists(b));
  EXPECT_TRUE(surface_exists(application_surface));
  EXPECT_EQ(surface_get_target(), -1);  // a lost target is no longer drawn into
  EXPECT_EQ(surface_get_width(a), 0);

  capture();
  gfx_test::fail_next_surface_creates(1);
  EXPECT_EQ(surface_create(8, 8), -1);
  const int c = surface_create(8, 8);
  gfx_test::fail_next_surface_creates(1);
  EXPECT_FALSE(surface_resize(c, 16, 16));
  EXPECT_EQ(surface_get_width(c), 8);
  EXPECT_TRUE(surface_resize(c, 16.7, 2));
  EXPECT_EQ(surface_get_width(c), 16);
  EXPECT_GT(surface_create(8, 8), c);
  EXPECT_EQ(messages.size(), 2u);
  // A failure can wait for creations that go through first.
  gfx_test::fail_next_surface_creates(1, 1);
  EXPECT_GE(surface_create(8, 8), 0);
  EXPECT_EQ(surface_create(8, 8), -1);
  EXPECT_GE(surface_create(8, 8), 0);
}

TEST_F(GfxStateTest, DrawStateReadsBackAsTheGameSetsIt) {
  capture();
  draw_set_alpha(1.5);
  EXPECT_EQ(draw_get_alpha(), 1);
  draw_set_alpha(-0.2);
  EXPECT_EQ(draw_get_alpha(), 0);
  draw_set_colour(-1);
  EXPECT_EQ(draw_get_colour(), c_white);
  EXPECT_EQ(draw_get_font(), -1);
  draw_set_font(2.7);
  EXPECT_EQ(draw_get_font(), 2);
  draw_set_font(undefined);
  EXPECT_EQ(draw_get_font(), 0);
  draw_set_font("fnt_Interface");  // refused
  EXPECT_EQ(draw_get_font(), 0);
  draw_set_halign(fa_right);
  draw_set_halign(3);  // refused
  EXPECT_EQ(draw_get_halign(), fa_right);
  draw_set_circle_precision(33);
  EXPECT_EQ(draw_get_circle_precision(), 32);
  draw_set_blend_mode_ext(bm_one, bm_inv_src_alpha);
  draw_set_blend_mode_ext(0, bm_inv_src_colour);  // 0 names no factor: nothing changes
  EXPECT_EQ(draw_get_blend_src(), bm_one);
  EXPECT_EQ(draw_get_blend_dest(), bm_inv_src_alpha);
  draw_set_blend_mode(bm_subtract);
  EXPECT_EQ(draw_get_blend_src(), bm_zero);
  EXPECT_EQ(draw_get_blend_dest(), bm_inv_src_colour);
  EXPECT_EQ(messages.size(), 3u);
  // Persisting state is what the next draw uses.
  gfx_clear_draw_log();
  draw_set_alpha(0.25);
  draw_rectangle(0, 0, 1, 1, false);
  const auto log = gfx_draw_log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].blend_src, bm_zero);
  EXPECT_NEAR(log[0].vertices[0].alpha, 0.25, 1.0 / 255);
  EXPECT_EQ(log[0].vertices[0].colour, c_white);
}

class obj_Drawn : public Instance {};

TEST_F(GfxStateTest, DrawSelfAndSubimageMinusOneUseTheCallingInstance) {
  TestData data;
  data.sprite("spr_Box", 10, 4, 3, 5, 2, nullptr);
  data.load();
  ObjectDef def;
  def.sprite = "spr_Box";
  reg<obj_Drawn>("obj_Drawn", 0, def);
  objects().resolve_assets([](std::string_view n) { return assets().find(AssetKind::Sprite, n); });
  start_room({at("obj_Drawn", 50, 60)});
  auto* inst = first<obj_Drawn>();
  ASSERT_NE(inst, nullptr);
  inst->image_speed = 0;
  inst->image_index = 2;
  inst->image_xscale = 2;
  inst->image_blend = c_red;
  inst->image_alpha = 0.5;
  gfx_clear_draw_log();
  {
    ContextGuard g(inst, inst);
    inst->draw_self();
    draw_sprite_ext(0, -1, 0, 0, 1, 1, 0, c_white, 1);
  }
  const auto log = gfx_draw_log();
  ASSERT_EQ(log.size(), 2u);
  const TextureId frame2 = sprite_get_texture(0, 2);
  EXPECT_EQ(log[0].texture, frame2);
  EXPECT_EQ(log[1].texture, frame2);
  // Top-left corner: origin (5, 2) scaled by (2, 1) from (50, 60).
  EXPECT_DOUBLE_EQ(log[0].vertices[0].x, 40);
  EXPECT_DOUBLE_EQ(log[0].vertices[0].y, 58);
  EXPECT_DOUBLE_EQ(log[0].vertices[2].x, 60);  // bottom-right
  EXPECT_EQ(log[0].vertices[0].colour, c_red);
  EXPECT_NEAR(log[0].vertices[0].alpha, 0.5, 1.0 / 255);
}

// Without a log the null backend keeps nothing of a draw, yet a sprite's first draw still makes
// its textures then, and again after the sprite changed, so ids come out as where draws are seen.
TEST_F(GfxStateTest, DrawsThatLeaveNothingStillMakeTexturesInDrawOrder) {
  gfx_start(BackendKind::Null);
  TestData data;
  data.sprite("spr_Early", 8, 8, 2, 0, 0, nullptr);
  data.sprite("spr_Late", 8, 8, 1, 0, 0, nullptr);
  data.load();
  const AssetIndex early = assets().find(AssetKind::Sprite, "spr_Early");
  const AssetIndex late = assets().find(AssetKind::Sprite, "spr_Late");
  draw_sprite_ext(late, 0, 0, 0, 1, 1, 0, c_white, 1);
  draw_sprite(early, 1, 0, 0);
  draw_sprite(late, 0, 0, 0);  // made already: takes no id
  const TextureId late0 = sprite_get_texture(late, 0);
  EXPECT_EQ(sprite_get_texture(early, 0), late0 + 1);
  EXPECT_EQ(sprite_get_texture(early, 1), late0 + 2);

  SpriteInfo other = *assets().sprite(early);
  other.name = "spr_Other";
  assets().add_sprite(other, early);
  draw_sprite_stretched(early, 0, 0, 0, 4, 4);  // the changed sprite's textures, made now
  const int s = surface_create(4, 4);
  EXPECT_EQ(sprite_get_texture(early, 0), late0 + 3);
  EXPECT_EQ(surface_get_texture(s), late0 + 5);
}

TEST_F(GfxStateTest, VertexBuffersKeepTheirVertices) {
  vertex_format_begin();
  vertex_format_add_position_3d();
  const double fmt = vertex_format_end();
  EXPECT_EQ(fmt, 0);
  const double b = vertex_create_buffer();
  EXPECT_EQ(b, 0);
  vertex_begin(b, fmt);
  vertex_position_3d(b, 0, 0, 1);
  vertex_position_3d(b, 32, 0, 0);
  capture();
  vertex_colour(b, c_red, 1);  // not in the format: refused
  vertex_position_3d(b, 32, 32, 0);
  vertex_end(b);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(vertex_get_number(b), 3);
  EXPECT_EQ(vertex_get_data(b), (std::vector<double>{0, 0, 1, 32, 0, 0, 32, 32, 0}));
  EXPECT_TRUE(vertex_freeze(b));
  gfx_clear_draw_log();
  vertex_submit(b, pr_trianglelist, -1);
  const auto log = gfx_draw_log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].prim, pr_trianglelist);
  ASSERT_EQ(log[0].vertices.size(), 3u);
  EXPECT_EQ(log[0].vertices[1].x, 32);
  EXPECT_EQ(log[0].vertices[0].colour, c_white);  // a format without colour draws white
  for (const Value& v : {Value("x"), Value(-1), Value(7)}) vertex_delete_buffer(v);
  EXPECT_EQ(vertex_get_number(b), 3);
  vertex_delete_buffer(b);
  EXPECT_EQ(vertex_get_number(b), 0);
  EXPECT_EQ(vertex_create_buffer(), 1);  // never reused
}

TEST_F(GfxStateTest, ShaderHandlesComeFromTheSources) {
  TestData data;
  data.shader("sh_Test", "uniform mat4 uMat;\nvoid main() { gl_Position = vec4(0.0); }\n",
              "uniform vec2 uOffset, uScale; // two at once\n"
              "uniform sampler2D uSamplerA;\n/* uniform float uHidden; */\n"
              "uniform highp sampler2D uSamplerB;\nvoid main() { out_Colour = vec4(1.0); }\n");
  data.load();
  EXPECT_TRUE(shader_is_compiled(0));
  const double off = shader_get_uniform(0, "uOffset");
  EXPECT_GE(off, 0);
  EXPECT_EQ(shader_get_uniform(0, "uOffset"), off);  // the same handle again
  EXPECT_GE(shader_get_uniform(0, "uScale"), 0);
  EXPECT_GE(shader_get_uniform(0, "uMat"), 0);
  EXPECT_EQ(shader_get_uniform(0, "uHidden"), -1);
  EXPECT_EQ(shader_get_uniform(0, "uSamplerA"), -1);
  EXPECT_EQ(shader_get_sampler_index(0, "uSamplerA"), 1);
  EXPECT_EQ(shader_get_sampler_index(0, "uSamplerB"), 2);
  EXPECT_EQ(shader_get_uniform(5, "uOffset"), -1);
  shader_set_uniform_f(-1, 1);  // does nothing, says nothing

  capture();
  gfx_test::fail_shader_compile(0);
  EXPECT_FALSE(shader_is_compiled(0));
  shader_set(0);
  EXPECT_EQ(shader_current(), -1);
  gfx_test::fail_shader_compile(0, false);
  EXPECT_TRUE(shader_is_compiled(0));
  shader_set(0);
  EXPECT_EQ(shader_current(), 0);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(GfxStateTest, ByteBuffersPeekInsideOnly) {
  const int b = buffer_create(8, buffer_fixed, 4);
  buffer_poke(b, 0, buffer_u32, 0xAABBCCDD);
  EXPECT_EQ(buffer_peek(b, 0, buffer_u32).real(), 0xAABBCCDD);
  EXPECT_EQ(buffer_peek(b, 0, buffer_u8).real(), 0xDD);  // little-endian
  EXPECT_EQ(buffer_peek(b, 4.9, buffer_u32).real(), 0);
  EXPECT_TRUE(buffer_peek(b, 5, buffer_u32).is_undefined());
  EXPECT_TRUE(buffer_peek(b, -1, buffer_u8).is_undefined());
  // Too small for a 2 x 2 surface: nothing is copied.
  capture();
  buffer_get_surface(b, surface_create(2, 2), 0, 0, 0);
  EXPECT_EQ(buffer_peek(b, 0, buffer_u32).real(), 0xAABBCCDD);
  EXPECT_EQ(messages.size(), 1u);
  buffer_delete(b);
  EXPECT_FALSE(buffer_exists(b));
  EXPECT_EQ(buffer_create(4, buffer_fixed, 4), b + 1);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

TEST(GfxWindowed, AWindowKeptWindowedNeverGoesFullScreen) {
  gfx_start(BackendKind::Null, {.keep_windowed = true});
  window_set_fullscreen(true);
  EXPECT_FALSE(window_get_fullscreen());
  gfx_start(BackendKind::Null);
  window_set_fullscreen(true);
  EXPECT_TRUE(window_get_fullscreen());
  window_set_fullscreen(false);
  EXPECT_FALSE(window_get_fullscreen());
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(GfxStateTest, PicturesGoThroughATemporaryNameAndTheGamesOnlyIntoItsUserFolder) {
  const fs::path dir =
      fs::path(::testing::TempDir()) /
      ("thresked-pictures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The old picture is replaced, not written over: another name for it keeps the old bytes.
  const fs::path shot = dir / "shot.png";
  std::ofstream(shot) << "old picture";
  fs::create_hard_link(shot, dir / "shot-old.png");
  const std::uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
  ASSERT_TRUE(gfx::save_png(shot.string(), 2, 2, px));
  EXPECT_EQ(file_text(dir / "shot-old.png"), "old picture");
  int w = 0, h = 0;
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(gfx::load_png(shot.string(), w, h, back));
  EXPECT_EQ(w, 2);
  EXPECT_EQ(back, std::vector<std::uint8_t>(px, px + 16));
  EXPECT_FALSE(fs::exists(dir / ".shot.png.tmp"));

  // The game's own pictures are named inside the user folder, like every file it writes.
  set_user_dir((dir / "user").string());
  const int s = surface_create(4, 4);
  capture();
  for (const std::string& name : {(dir / "outside.png").string(), std::string("../outside.png")}) {
    messages.clear();
    EXPECT_FALSE(screen_save(name));
    EXPECT_FALSE(surface_save(s, name));
    ASSERT_EQ(messages.size(), 2u) << name;
    EXPECT_EQ(messages[0].rfind("screen_save: refused file name", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1].rfind("surface_save: refused file name", 0), 0u) << messages[1];
  }
  EXPECT_FALSE(fs::exists(dir / "outside.png"));
  messages.clear();
  EXPECT_FALSE(surface_save(s, "shots/surface.png"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "surface_save: this run draws no pixels") << "the name itself was fine";
  set_user_dir("");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace eng::test
