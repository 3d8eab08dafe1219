// Reading the light map back on headless OpenGL: the brightest channel of the pixel under a spot
// of the rendered area, spots off the map, and the meshes' outline points counted.
#include "lighting/glr_readback.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

class GlrReadbackTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({}, 2048, 2048);
  }
  /// The light map cleared to `colour` at `alpha`, with single pixels in other colours.
  static void paint_light_map(double colour, double alpha,
                              std::initializer_list<std::pair<int, int>> pixels = {},
                              std::initializer_list<double> colours = {}) {
    ASSERT_TRUE(eng::surface_set_target(glr_state().GLR_MAIN_SURFACE));
    eng::draw_clear_alpha(colour, alpha);
    eng::draw_set_alpha(1);
    auto c = colours.begin();
    for (auto [x, y] : pixels) {
      eng::draw_set_colour(*c++);
      eng::draw_point(x, y);
    }
    eng::surface_reset_target();
  }
};

class GlrReadbackPixelTest : public GlrReadbackTest {
 protected:
  void SetUp() override {
    GlrReadbackTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  }
};

TEST_F(GlrReadbackPixelTest, ASpotReadsTheBrightestChannelOfItsPixel) {
  // A 20 x 10 light map of a 40 x 20 area.
  glr_init(0.5, 40, 20, 0);
  const double background = eng::make_colour_rgb(40, 200, 90);
  paint_light_map(background, 0, {{5, 1}, {0, 1}, {19, 9}},
                  {eng::make_colour_rgb(0, 0, 255), eng::make_colour_rgb(128, 0, 0),
                   eng::make_colour_rgb(0, 0, 0)});
  EXPECT_EQ(glr_get_illumination(10, 3), 0) << "nothing copied yet";
  glr_get_illumination_update();
  const struct {
    const char* what;
    double x, y, light;
  } cases[] = {
      {"the first pixel, whatever its alpha", 0, 0, 200 / 255.0},
      {"a pixel of full blue", 10, 3, 1},
      {"the same pixel, fractions dropped", 11.9, 3.9, 1},
      {"the next pixel", 12, 3, 200 / 255.0},
      {"a black pixel", 38, 18, 0},
      {"past the right edge: the next row's first pixel", 40, 0, 128 / 255.0},
      {"left of the map", -2, 0, 0},
      {"above the map", 0, -2, 0},
      {"below the map", 0, 20, 0},
      {"the last row, one pixel past its end", 41.5, 19.5, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(glr_get_illumination(c.x, c.y), c.light) << c.what;

  // The copy is a snapshot: a new light map is seen only after the next update.
  paint_light_map(eng::c_white, 1);
  EXPECT_DOUBLE_EQ(glr_get_illumination(0, 0), 200 / 255.0);
  glr_get_illumination_update();
  EXPECT_DOUBLE_EQ(glr_get_illumination(0, 0), 1);
  // A new quality brings a new, empty buffer.
  glr_set_quality(0.5);
  EXPECT_EQ(glr_get_illumination(0, 0), 0);
}

TEST_F(GlrReadbackPixelTest, ALightMapOfFractionalWidthIsReadByItsWholeRows) {
  // 1366 x 0.6 = 819.6: the surface's rows are 819 pixels long.
  glr_init(0.6, 1366, 768, 0);
  paint_light_map(eng::c_black, 1, {{100, 300}}, {eng::c_white});
  glr_get_illumination_update();
  EXPECT_DOUBLE_EQ(glr_get_illumination(167, 501), 1);
  EXPECT_DOUBLE_EQ(glr_get_illumination(169, 501), 0);
}

TEST_F(GlrReadbackPixelTest, WithoutALightMapTheLastCopyStays) {
  glr_init(1, 8, 8, 0);
  paint_light_map(eng::c_white, 1);
  glr_get_illumination_update();
  eng::gfx_test::lose_surfaces();
  capture_debug();
  glr_get_illumination_update();
  EXPECT_DOUBLE_EQ(glr_get_illumination(3, 3), 1);
}

TEST_F(GlrReadbackTest, TheVertexCountAddsUpEveryMesh) {
  EXPECT_EQ(glr_get_vertex_count(), 0) << "before the library starts";
  glr_init(1);
  EXPECT_EQ(glr_get_vertex_count(), 0);
  // The outline's point count of a built mesh.
  const auto mesh_of = [](double is_static, double points, double active) {
    const auto mesh = static_cast<eng::DsId>(glr_mesh_create(0, 0, is_static));
    eng::ds_list_replace(mesh, glr_mesh::kVertexCount, points);
    eng::ds_list_replace(mesh, glr_mesh::kActive, active);
  };
  mesh_of(1, 4, 1);
  mesh_of(0, 3, 1);
  mesh_of(0, 5, 0);  // inactive meshes count too
  EXPECT_EQ(glr_get_vertex_count(), 12);
}

}  // namespace
}  // namespace game
