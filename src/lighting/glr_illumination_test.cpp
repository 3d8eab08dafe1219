// The light map read back as the game reads it, after whole frames of the lighting controller on
// headless OpenGL: the ambient colour, a shadow area and the sun's shadow at their stated values,
// a lamp's pool cut by the mesh that stands between it and a point, a static light baked once, and
// the shadow entities: a shadow-depth sprite, receivers, a shadow sprite and a custom sun caster.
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
#include "lighting/glr_custom_casters.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/glr_pass_test_support.h"
#include "lighting/glr_readback.h"
#include "lighting/glr_receivers.h"
#include "lighting/glr_shadow_depths.h"
#include "lighting/glr_shadow_sprites.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

class GlrIlluminationTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
    start_lit_room({}, eng::c_white);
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

// A shadow-depth sprite deeper than the lamp (50000) blots the lamp's pool out where it stands;
// at the lamp's own depth, or switched off, it leaves the pool whole. Each case has a lamp of its
// own: a lamp once shadowed draws its next image over the last one.
TEST_F(GlrIlluminationTest, AShadowDepthSpriteBlotsOutOnlyAShallowerLight) {
  glr_set_ambient_color(eng::make_colour_rgb(20, 20, 20));
  const double ambient = 20 / 255.0;
  const eng::AssetIndex square = test::solid_sprite(20, 20, eng::c_white, 10, 10);
  struct Case {
    const char* what;
    double depth, active;
    bool blots;
  };
  for (const Case& c :
       {Case{"deeper by a little", 50000.5, 1, true}, Case{"as deep as the lamp", 50000, 1, false},
        Case{"switched off", 60000, 0, false}}) {
    SCOPED_TRACE(c.what);
    glr_clear_all();
    lamp(320, 240);
    const double blot = glr_shadowdepth_create(square, 0, 0, 0, 0, 1, 1, 0);
    glr_shadowdepth_set_transform(blot, 350, 240, 1, 1, 0);
    glr_shadowdepth_set_depth(blot, c.depth);
    glr_shadowdepth_set_active(blot, c.active);
    frame();
    const double mirror = glr_get_illumination(290, 240);
    EXPECT_GT(mirror, 0.3);
    EXPECT_NEAR(glr_get_illumination(350, 240), c.blots ? ambient : mirror, 0.03);
    EXPECT_NEAR(glr_get_illumination(365, 240), glr_get_illumination(275, 240), 0.03)
        << "beside it the lamp shines";
  }
}

// With the background taking no shadows, the map is full light but where a receiver stands (and
// the caster that makes the depth pass run); a receiver gone or off gives its place up too.
TEST_F(GlrIlluminationTest, WithTheBackgroundTakingNoShadowsOnlyReceiversStayDark) {
  glr_set_ambient_color(eng::make_colour_rgb(20, 20, 20));
  const double ambient = 20 / 255.0;
  glr_state().GLR_BACKGROUND_RECEIVE_SHADOWS = 0;
  box_mesh(600, 440, 20, 20, 10);
  const eng::AssetIndex square = test::solid_sprite(40, 40, eng::c_white);
  const double receiver = glr_receiver_create(square, 0, 100, 100, 1, 1, 0);
  const double other = glr_receiver_create(square, 0, 300, 100, 1, 1, 0);
  frame();
  EXPECT_NEAR(glr_get_illumination(120, 120), ambient, 0.02);
  EXPECT_NEAR(glr_get_illumination(320, 120), ambient, 0.02);
  EXPECT_NEAR(glr_get_illumination(610, 450), ambient, 0.02) << "the caster's own place";
  EXPECT_NEAR(glr_get_illumination(200, 300), 1, 0.01);
  EXPECT_NEAR(glr_get_illumination(145, 120), 1, 0.01) << "just beside it";
  glr_receiver_set_active(receiver, 0.5);
  glr_receiver_destroy(other);
  frame();
  EXPECT_NEAR(glr_get_illumination(120, 120), 1, 0.01);
  EXPECT_NEAR(glr_get_illumination(320, 120), 1, 0.01);
  glr_receiver_set_active(receiver, 1);
  glr_receiver_set_transform(receiver, 400, 300, 1, 1, 0);
  frame();
  EXPECT_NEAR(glr_get_illumination(120, 120), 1, 0.01);
  EXPECT_NEAR(glr_get_illumination(420, 320), ambient, 0.02) << "moved";

  glr_state().GLR_BACKGROUND_RECEIVE_SHADOWS = 1;
  frame();
  EXPECT_NEAR(glr_get_illumination(200, 300), ambient, 0.02) << "the background dark again";
}

// A shadow sprite darkens the lamp's pool where it stands and on behind it, smeared away from the
// lamp, while the pool on the lamp's side of it and to the side of its shadow stays lit; on a
// layer above the lamp's it casts nothing. Each case has a lamp of its own.
TEST_F(GlrIlluminationTest, AShadowSpriteSmearsItsShadowAwayFromTheLamp) {
  glr_set_ambient_color(eng::make_colour_rgb(20, 20, 20));
  const double ambient = 20 / 255.0;
  const auto pool = [](double x, double y) { return glr_get_illumination(x, y); };
  const eng::AssetIndex square = test::solid_sprite(8, 8, eng::c_white, 4, 4);
  for (double layer : {0, 1}) {
    SCOPED_TRACE(layer);
    glr_clear_all();
    lamp(320, 240);
    const double blocker = glr_shadowsprite_create(square, 0, 350, 240, 1, 1, 0, 0);
    glr_shadowsprite_set_layer(blocker, layer);
    frame();
    if (layer > 0) {
      // The pool falls off alike on either side of the lamp.
      EXPECT_NEAR(pool(350, 240), pool(290, 240), 0.03);
      EXPECT_NEAR(pool(375, 240), pool(265, 240), 0.03);
      continue;
    }
    EXPECT_NEAR(pool(350, 240), ambient, 0.03) << "where it stands";
    EXPECT_LT(pool(375, 240), pool(265, 240) - 0.1) << "smeared on behind it";
    EXPECT_NEAR(pool(335, 240), pool(305, 240), 0.03) << "on the lamp's side";
    EXPECT_NEAR(pool(375, 270), pool(265, 270), 0.03) << "beside its shadow";
  }
}

// A custom caster's sun shadow falls on the ground and on a mesh shallower than it, but not on a
// mesh deeper than it, which stands above the shadow.
TEST_F(GlrIlluminationTest, ACustomCastersSunShadowFallsOnlyOnWhatIsNoDeeper) {
  glr_set_ambient_color(eng::make_colour_rgb(51, 102, 153));
  glr_enable_directional(1);
  GlrState& s = glr_state();
  // Due east, the shadow sprite at its own length: 60 pixels from (100, 240).
  s.GLR_DIRECTIONAL_ANGLE = 0;
  s.GLR_DIRECTIONAL_LENGTH = 0.4;
  glr_directional_custom_create(test::solid_sprite(4, 4, eng::c_white, 2, 2), 0,
                                test::solid_sprite(60, 8, eng::c_black, 0, 4), 0, 100, 240, 1000, 1,
                                1, 0);
  const double block = box_mesh(130, 200, 20, 80, 2000);
  // The block's own sun shadow would fall over it.
  glr_mesh_set_directional_shadow_length(block, 0);
  const auto sun_shadow_at = [&](double mesh_depth) {
    glr_mesh_set_depth(block, mesh_depth);
    frame();
  };
  sun_shadow_at(2000);
  EXPECT_NEAR(glr_get_illumination(115, 240), 0.3, 0.02) << "on the ground";
  EXPECT_NEAR(glr_get_illumination(140, 240), 0.6, 0.02) << "the deeper block stands clear";
  EXPECT_NEAR(glr_get_illumination(155, 240), 0.3, 0.02) << "the ground beyond it";
  EXPECT_NEAR(glr_get_illumination(115, 260), 0.6, 0.02) << "beside the shadow";
  sun_shadow_at(500);
  EXPECT_NEAR(glr_get_illumination(140, 240), 0.3, 0.02) << "on the shallower block";
}

}  // namespace
}  // namespace game
