// The light map read back as the game reads it, after whole frames of the lighting controller on
// headless OpenGL: the ambient colour, a shadow area and the sun's shadow at their stated values,
// a lamp's pool cut by the mesh that stands between it and a point, and a static light baked once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_ambient.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/glr_readback.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

class GlrIlluminationTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
    eng::RoomData r;
    r.name = "rm_Lit";
    r.width = r.views[0].wview = 640;
    r.height = r.views[0].hview = 480;
    r.colour = eng::c_white;
    r.instances = {at("obj_zovov_controller")};
    eng::room_start_run(eng::room_add(std::move(r)));
    // The plain light map, every pixel its own.
    glr_enable_fxaa(0);
    glr_enable_occlusion(0);
    eng::gfx_set_frame_pixels(true);
  }
  /// Draws `frames` frames and copies the light map back.
  static void frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) eng::run_step();
    glr_get_illumination_update();
  }
  /// A block's mesh; at a depth above 0 the sun's shadow falls from it onto the ground.
  static double box_mesh(double x, double y, double w, double h, double depth = 0) {
    const double mesh = glr_mesh_create(x, y, 1);
    glr_mesh_submesh_add_box(mesh, w, h, 0, 0);
    glr_mesh_update(mesh);
    glr_mesh_set_depth(mesh, depth);
    return mesh;
  }
  static double lamp(double x, double y) {
    const double light =
        glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, x, y, eng::c_white, 1);
    glr_light_set_scaling(light, 2, 2);
    return light;
  }
};

// The ambient colour 51, 102, 153 reads as its brightest channel; a shadow area of illumination
// 0.5 holds a quarter of it with the sun off (its strength 0.5 still dims the areas), and the
// sun's shadow beside a block holds half of it.
TEST_F(GlrIlluminationTest, TheAmbientColourAShadowAreaAndTheSunsShadowReadAsStated) {
  glr_set_ambient_color(eng::make_colour_rgb(51, 102, 153));
  glr_shadowarea_create(100, 100, 80, 60, 0.5);
  frame();
  EXPECT_NEAR(glr_get_illumination(400, 300), 0.6, 0.01);
  EXPECT_NEAR(glr_get_illumination(140, 130), 0.15, 0.01);

  glr_enable_directional(1);
  box_mesh(300, 200, 40, 40, 1000);
  frame();
  // Somewhere on the far side of the block from the sun its shadow falls.
  double darkest = 1;
  for (double d = 2; d < 80; d += 2)
    for (double x : {300.0, 320.0, 340.0}) {
      darkest = std::min(darkest, glr_get_illumination(x + d * 0.77, 240 + d * 0.64));
      darkest = std::min(darkest, glr_get_illumination(x - d * 0.77, 200 - d * 0.64));
    }
  EXPECT_NEAR(darkest, 0.3, 0.02);
}

// A lamp lights its pool; a block between the lamp and a point leaves that point at the ambient
// light, while the point as far on the other side is lit.
TEST_F(GlrIlluminationTest, ALampsPoolIsDarkBehindTheBlockBetweenItAndAPoint) {
  glr_set_ambient_color(eng::make_colour_rgb(20, 20, 20));
  const double ambient = 20 / 255.0;
  lamp(320, 240);
  box_mesh(350, 220, 20, 40);
  frame();
  EXPECT_GT(glr_get_illumination(330, 240), 0.5);
  const double behind = glr_get_illumination(385, 240);
  const double mirror = glr_get_illumination(255, 240);
  EXPECT_NEAR(behind, ambient, 0.03);
  EXPECT_GT(mirror, behind + 0.05);
}

// A static light bakes its shadows once: on frames where nothing moved its cached surface stays
// the one it made and the map reads the same; a refresh bakes it again.
TEST_F(GlrIlluminationTest, AStaticLightIsBakedOnceUntilRefreshed) {
  glr_set_ambient_color(eng::make_colour_rgb(20, 20, 20));
  const double light = lamp(320, 240);
  glr_light_set_static(light, 1);
  box_mesh(390, 220, 20, 40);
  frame();
  const auto cached = [&] {
    return eng::ds_list_find_value(static_cast<eng::DsId>(light), glr_light::kStaticSurface).real();
  };
  const double baked = cached();
  ASSERT_TRUE(eng::surface_exists(baked));
  const double lit = glr_get_illumination(340, 240), behind = glr_get_illumination(470, 240);
  frame(3);
  EXPECT_EQ(cached(), baked);
  EXPECT_DOUBLE_EQ(glr_get_illumination(340, 240), lit);
  EXPECT_DOUBLE_EQ(glr_get_illumination(470, 240), behind);
  EXPECT_LT(behind, lit - 0.2);
  glr_light_refresh(light);
  frame();
  EXPECT_TRUE(eng::surface_exists(cached()));
  EXPECT_NE(cached(), baked);
}

}  // namespace
}  // namespace game
