// Colour grading: the tables by key, the markers around the world's drawing, and the grading
// shader's arithmetic on headless OpenGL.
#include "lighting/lut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "game/controller.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"

namespace game {
namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba rgba(double pixel) {
  const auto v = static_cast<std::uint32_t>(pixel);
  return {static_cast<int>(v & 255), static_cast<int>(v >> 8 & 255),
          static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 24)};
}

/// Draws a one-pixel square at its position in Draw Begin and in Draw.
class obj_TestSwatch : public GameObject {
 public:
  void draw_begin() override { draw_rectangle_here(); }
  void draw() override { draw_rectangle_here(); }

 private:
  void draw_rectangle_here() const { eng::draw_rectangle(x, y, x, y, false); }
};

class LutTest : public test::GameTest {
 protected:
  static double sh_lut() { return eng::asset_get_index("sh_lut"); }
  static obj_lut_start& marker() { return *eng::first<obj_lut_start>(); }

  /// A sprite of one row of pixels, each exactly the colour and alpha given.
  static eng::AssetIndex row_sprite(const std::vector<Rgba>& pixels) {
    const double surf = eng::surface_create(static_cast<double>(pixels.size()), 1);
    eng::surface_set_target(surf);
    eng::draw_enable_alphablend(false);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const Rgba& p = pixels[i];
      eng::draw_set_alpha(p.a / 255.0);
      eng::draw_point_colour(static_cast<double>(i), 0, eng::make_colour_rgb(p.r, p.g, p.b));
    }
    eng::draw_set_alpha(1);
    eng::draw_enable_alphablend(true);
    eng::surface_reset_target();
    const eng::AssetIndex sprite = eng::sprite_create_from_surface(
        surf, 0, 0, static_cast<double>(pixels.size()), 1, false, false, 0, 0);
    eng::surface_free(surf);
    return sprite;
  }

  /// The sprite drawn through the start marker's grading in `tint`, blending off so that what
  /// the shader gives is what is stored; the pixels read back.
  static std::vector<Rgba> graded(eng::AssetIndex sprite, double tint = eng::c_white) {
    const int w = static_cast<int>(eng::sprite_get_width(sprite));
    const double out = eng::surface_create(w, 1);
    eng::surface_set_target(out);
    eng::draw_clear_alpha(eng::c_black, 0);
    eng::draw_enable_alphablend(false);
    marker().draw();
    EXPECT_EQ(eng::shader_current(), sh_lut());
    eng::draw_sprite_ext(sprite, 0, 0, 0, 1, 1, 0, tint, 1);
    eng::shader_reset();
    eng::draw_enable_alphablend(true);
    eng::surface_reset_target();
    std::vector<Rgba> px;
    for (int i = 0; i < w; ++i) px.push_back(rgba(eng::surface_getpixel_ext(out, i, 0)));
    eng::surface_free(out);
    return px;
  }

  /// A table whose tile (column, row) is red column x 32 and green row x 32, and whose blue is
  /// four times the red position inside the tile: it shows which tiles a colour's blue picks and
  /// how far along red it reads.
  static double tile_table() {
    const double table = eng::surface_create(512, 512);
    eng::surface_set_target(table);
    eng::draw_clear(eng::c_black);
    for (int m = 0; m < 64; ++m) {
      const int column = m % 8, row = m / 8;
      for (int red = 0; red < 64; ++red) {
        eng::draw_set_colour(eng::make_colour_rgb(column * 32, row * 32, red * 4));
        const double x = column * 64 + red;
        eng::draw_rectangle(x, row * 64, x, row * 64 + 63, false);
      }
    }
    eng::surface_reset_target();
    return table;
  }
};

void expect_near(const Rgba& got, const Rgba& want, int tolerance, const std::string& what) {
  EXPECT_LE(std::abs(got.r - want.r), tolerance) << what << " red " << got.r;
  EXPECT_LE(std::abs(got.g - want.g), tolerance) << what << " green " << got.g;
  EXPECT_LE(std::abs(got.b - want.b), tolerance) << what << " blue " << got.b;
  EXPECT_EQ(got.a, want.a) << what << ": alpha is not graded";
}

TEST_F(LutTest, TheStandardTableKeepsEveryColourAndItsAlpha) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  start_room({at("obj_lut_start")}, 64, 64);
  ASSERT_TRUE(eng::shader_is_compiled(sh_lut()));
  EXPECT_EQ(marker().lut_texture, eng::sprite_get_texture(eng::asset_get_index("s_lut"), 0));
  // Red and green apart from each other and from blue, so a channel read in another's place shows.
  const std::vector<Rgba> colours = {{255, 0, 128, 255},   {0, 255, 64, 255},    {17, 200, 99, 128},
                                     {90, 90, 90, 0},      {128, 128, 128, 255}, {0, 0, 0, 255},
                                     {255, 255, 255, 255}, {201, 37, 250, 77}};
  const std::vector<Rgba> out = graded(row_sprite(colours));
  for (std::size_t i = 0; i < colours.size(); ++i)
    expect_near(out[i], colours[i], 3, "colour " + std::to_string(i));
  // The draw's colour multiplies the graded colour.
  const std::vector<Rgba> tinted = graded(row_sprite({{128, 128, 128, 255}}), eng::c_red);
  expect_near(tinted[0], {128, 0, 0, 255}, 3, "tinted red");
}

TEST_F(LutTest, BlueChoosesTwoTilesAndBlendsThem) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  start_room({at("obj_lut_start")}, 64, 64);
  const double table = tile_table();
  marker().lut_texture = eng::surface_get_texture(table);
  const struct {
    const char* what;
    Rgba in, want;
  } cases[] = {
      {"blue 0: tile 0", {0, 0, 0, 255}, {0, 0, 0, 255}},
      // 85 / 255 x 63 = 21: tile 21 alone, column 5 of row 2; red 255 is the tile's last texel.
      {"blue level 21", {255, 0, 85, 255}, {160, 64, 252, 255}},
      // Level 42: column 2 of row 5, not row 2 of column 5.
      {"blue level 42", {0, 255, 170, 200}, {64, 160, 0, 200}},
      // Level 63, the last tile; red 85 reads texel 21 of it.
      {"blue level 63", {85, 0, 255, 255}, {224, 224, 84, 255}},
      // 128 / 255 x 63 = 31.62: tile 31 (224, 96) and tile 32 (0, 128) blended by 0.62.
      {"between levels 31 and 32", {0, 0, 128, 255}, {84, 116, 0, 255}},
  };
  std::vector<Rgba> in;
  for (const auto& c : cases) in.push_back(c.in);
  const eng::AssetIndex sprite = row_sprite(in);
  // Every sample lies on a texel's centre, so filtering the table changes nothing.
  for (bool linear : {false, true}) {
    SCOPED_TRACE(linear ? "linear" : "nearest");
    eng::texture_set_interpolation_ext(marker().lut_sampler, linear);
    const std::vector<Rgba> out = graded(sprite);
    for (std::size_t i = 0; i < std::size(cases); ++i)
      expect_near(out[i], cases[i].want, 1, cases[i].what);
  }
  eng::texture_set_interpolation_ext(marker().lut_sampler, false);
}

TEST_F(LutTest, AKeyInstallsItsTableInTheNextAlarmPhaseAndTheLastKeyWins) {
  start_room(play_room());
  step();
  obj_Controller& c = the<obj_Controller>();
  const eng::AssetIndex s_lut = eng::asset_get_index("s_lut");
  EXPECT_EQ(marker().subimageIndex, eng::Value(7)) << "grassland_original";

  scr_set_lut("winter");
  scr_set_lut("swamp");
  EXPECT_EQ(c.queued_lut_shader_key, eng::Value("swamp"));
  EXPECT_EQ(c.alarm[2], 1);
  EXPECT_EQ(marker().subimageIndex, eng::Value(7)) << "nothing changes before the alarm";
  step();
  EXPECT_EQ(marker().subimageIndex, eng::Value(5));
  EXPECT_EQ(marker().lut_texture, eng::sprite_get_texture(s_lut, 5));
  EXPECT_NE(marker().lut_texture, eng::sprite_get_texture(s_lut, 7));
  EXPECT_EQ(c.queued_lut_shader_key, eng::Value("swamp")) << "the alarm keeps the key";

  // A key that names no table keeps the table in use and says so.
  capture_debug();
  scr_set_lut("lunar");
  step();
  EXPECT_EQ(marker().subimageIndex, eng::Value(5));
  EXPECT_EQ(marker().lut_texture, eng::sprite_get_texture(s_lut, 5));
  EXPECT_NE(std::find(debug_lines.begin(), debug_lines.end(),
                      "obj_Controller: no colour-grading table lunar"),
            debug_lines.end());
}

TEST_F(LutTest, ATableQueuedOnTheMarkerIsInstalledByItsAlarm0) {
  start_room({at("obj_lut_start")}, 64, 64);
  obj_lut_start& lut = marker();
  const eng::TextureId standard = lut.lut_texture;
  EXPECT_EQ(lut.queued_lut_texture, eng::noone);
  lut.alarm[0] = 1;
  step();
  EXPECT_EQ(lut.lut_texture, standard) << "nothing queued";
  lut.queued_lut_texture = eng::sprite_get_texture(eng::asset_get_index("s_lut"), 3);
  lut.alarm[0] = 1;
  step();
  EXPECT_EQ(lut.lut_texture, eng::sprite_get_texture(eng::asset_get_index("s_lut"), 3));
  EXPECT_EQ(lut.queued_lut_texture, eng::noone);
}

// What lies between the markers by depth is drawn through the grading in Draw Begin and in Draw;
// what lies below the start marker or above the stop marker is not.
TEST_F(LutTest, OnlyWhatLiesBetweenTheMarkersIsGraded) {
  const struct {
    double x, depth;
    bool graded;
  } swatches[] = {{1, 1000000, false}, {2, 0, true}, {3, -1000, true}, {4, -10000000, false}};
  for (bool working_shader : {true, false}) {
    SCOPED_TRACE(working_shader ? "with the shader" : "without the shader");
    fresh();
    eng::objects().set_index("obj_TestSwatch", 9000);
    eng::objects().add<obj_TestSwatch, GameObject>(
        {"obj_TestSwatch", "", "", 0, true, false, false});
    test::start_draw_log();
    if (!working_shader) eng::gfx_test::fail_shader_compile(sh_lut());
    start_room({at("obj_lut_start"), at("obj_lut_stop")}, 64, 64);
    for (const auto& s : swatches) {
      const eng::InstanceId id =
          eng::instance_create(s.x, 0, eng::objects().find("obj_TestSwatch"));
      eng::find_instance(id)->depth = s.depth;
    }
    step();
    debug_lines.clear();
    capture_debug();
    const auto log = test::draws_of_a_step();
    for (const auto& s : swatches) {
      int drawn = 0;
      for (const auto& d : log) {
        if (d.vertices.empty() || test::draw_box(d).left != s.x) continue;
        ++drawn;
        EXPECT_EQ(d.shader, s.graded && working_shader ? sh_lut() : -1) << "depth " << s.depth;
      }
      EXPECT_EQ(drawn, 2) << "depth " << s.depth << ": once in Draw Begin, once in Draw";
    }
    EXPECT_TRUE(debug_lines.empty()) << "no refusal every frame: " << debug_lines.front();
  }
}

}  // namespace
}  // namespace game
