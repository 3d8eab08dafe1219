// The browser target's render pass on headless OpenGL: a light's image with the shadows of the
// casters near it, drawn without a depth surface.
#include "lighting/glr_render_html5.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_pass_test_support.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

constexpr double kOpaque = 255.0 * 16777216;  // the alpha byte of a read pixel
constexpr double kLit = eng::c_white + kOpaque, kShadow = eng::c_black + kOpaque;

class GlrRenderHtml5Test : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
    // Views off: the room is the view.
    start_room({at("obj_zovov_controller")}, 640, 480);
  }
  /// A white light at (320, 240) whose 64 x 64 white sprite has its origin in the middle, or
  /// where given.
  static double light(double xorigin = 32, double yorigin = 32) {
    return glr_light_create(test::solid_sprite(64, 64, eng::c_white, xorigin, yorigin), 0, 320, 240,
                            eng::c_white, 1);
  }
  static double field(double record, int pos) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(record), pos).real();
  }
  static double image_at(double light, std::array<double, 2> pixel) {
    return eng::surface_getpixel_ext(field(light, glr_light::kSurface), pixel[0], pixel[1]);
  }
};

TEST_F(GlrRenderHtml5Test, AMeshCastsItsShadowIntoTheLightsImageInTheLightsFrame) {
  struct Case {
    const char* what;
    double rotation, xscale, xorigin, yorigin;
    std::array<double, 2> shadowed, lit;  // pixels of the light's image
  };
  // The mesh stands 14 pixels north of the light. A room point p lands on the image at the
  // origin + the point turned back by the light's rotation, over its scales.
  const Case cases[] = {
      {"unturned", 0, 1, 32, 32, {32, 10}, {55, 32}},
      {"turned a quarter, twice as wide", 90, 2, 32, 32, {55, 32}, {32, 10}},
      {"its origin low and to the left", 0, 1, 16, 48, {16, 20}, {40, 48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    const double l = light(c.xorigin, c.yorigin);
    glr_light_set_rotation(l, c.rotation);
    glr_light_set_scaling(l, c.xscale, 1);
    test::box_mesh(320, 226, -4, -4, 8, 8, 1000);
    ASSERT_EQ(glr_render_html5(), 1);
    EXPECT_EQ(image_at(l, c.shadowed), kShadow) << "behind the mesh";
    EXPECT_EQ(image_at(l, c.lit), kLit);
    EXPECT_EQ(image_at(l, {c.xorigin, 60}), kLit) << "the light's other side";
    EXPECT_EQ(field(l, glr_light::kCulled), 0);
    EXPECT_EQ(field(l, glr_light::kClear), 0) << "a shadow was drawn";
  }
}

TEST_F(GlrRenderHtml5Test, ShadowDepthSpritesDeeperThanTheLightBlotItOutInBlack) {
  const double l = light();  // of depth 50000
  glr_light_set_scaling(l, 2, 1);
  const eng::AssetIndex blot = test::solid_sprite(4, 4, eng::c_white, 2, 2);
  for (auto [x, depth] : {std::pair{300.0, 50001.0}, {340.0, 50000.0}}) {
    const eng::DsId dp = eng::ds_list_create();
    eng::ds_list_add(dp, 1, blot, 0, x, 240, depth, 2, 2, 0, 3);
    eng::ds_list_add(glr_state().GLR_DEP_DYN_LIST, dp);
  }
  ASSERT_EQ(glr_render_html5(), 1);
  // Scaled to 8 x 8 in the room, half as wide in the image of a light twice as wide.
  EXPECT_EQ(image_at(l, {22, 34}), kShadow) << "the deeper one";
  EXPECT_EQ(image_at(l, {18, 34}), kLit);
  EXPECT_EQ(image_at(l, {22, 38}), kLit);
  EXPECT_EQ(image_at(l, {42, 34}), kLit) << "one as deep as the light casts nothing";
}

TEST_F(GlrRenderHtml5Test, ALightOutOfViewIsMarkedCulledAndLeftAsItWas) {
  const double far = light();
  glr_light_set_position(far, 2000, 240);
  ASSERT_EQ(glr_render_html5(), 1);
  EXPECT_EQ(field(far, glr_light::kCulled), 1);
  EXPECT_EQ(image_at(far, {32, 10}), 0) << "its image was never drawn";

  // Back in view it is drawn; a lost image is made again.
  glr_light_set_position(far, 320, 240);
  eng::gfx_test::lose_surfaces();
  ASSERT_EQ(glr_render_html5(), 1);
  EXPECT_EQ(field(far, glr_light::kCulled), 0);
  EXPECT_EQ(image_at(far, {32, 55}), kLit);
}

TEST_F(GlrRenderHtml5Test, AStaticLightKeepsItsStaticShadowsUntilItIsRefreshed) {
  const double l = light();
  glr_light_set_static(l, 1);
  const double wall = test::box_mesh(320, 226, -4, -4, 8, 8, 1000, 1);  // north of the light
  const double dynamic = test::box_mesh(334, 240, -4, -4, 8, 8, 1000);  // east
  ASSERT_EQ(glr_render_html5(), 1);
  EXPECT_TRUE(eng::surface_exists(field(l, glr_light::kStaticSurface)));
  EXPECT_EQ(image_at(l, {32, 10}), kShadow) << "the static wall's, from the cache";
  EXPECT_EQ(image_at(l, {55, 32}), kShadow) << "the dynamic mesh's, every frame";

  // The wall moves south: the light keeps its old shadow until it is refreshed.
  eng::ds_list_replace(static_cast<eng::DsId>(wall), glr_mesh::kY, 254);
  eng::ds_list_replace(static_cast<eng::DsId>(wall), glr_mesh::kWorldMatrix,
                       eng::matrix_to_value(eng::matrix_build(320, 254, 0, 0, 0, 0, 1, 1, 1)));
  ASSERT_EQ(glr_render_html5(), 1);
  EXPECT_EQ(image_at(l, {32, 10}), kShadow);
  EXPECT_EQ(image_at(l, {32, 55}), kLit);
  EXPECT_EQ(image_at(l, {55, 32}), kShadow);

  // With the dynamic mesh gone nothing is drawn over the image; the refreshed cache still shows.
  eng::ds_list_replace(static_cast<eng::DsId>(dynamic), glr_mesh::kActive, 0);
  ASSERT_EQ(glr_render_html5(), 1);
  EXPECT_EQ(field(l, glr_light::kClear), 1);
  glr_light_refresh(l);
  ASSERT_EQ(glr_render_html5(), 1);
  EXPECT_EQ(image_at(l, {32, 10}), kLit);
  EXPECT_EQ(image_at(l, {32, 55}), kShadow);
  EXPECT_EQ(image_at(l, {55, 32}), kLit);
}

TEST_F(GlrRenderHtml5Test, ALightNoCasterReachesIsDrawnOnceAndAgainOnlyWhenItsImageIsLost) {
  const double l = light();
  // Near enough to be drawn by a light of its layer; it is on a higher one.
  const double high = test::box_mesh(320, 226, -4, -4, 8, 8, 1000);
  eng::ds_list_replace(static_cast<eng::DsId>(high), glr_mesh::kLayer, 1);
  // Within its reach and the light's, but not once the light's tolerance is taken off.
  test::box_mesh(320, 210, -4, -4, 8, 8, 1000);
  ASSERT_EQ(glr_render_html5(), 1);
  EXPECT_EQ(image_at(l, {32, 10}), kLit);
  EXPECT_EQ(image_at(l, {32, 3}), kLit);
  EXPECT_EQ(field(l, glr_light::kClear), 1);

  // Its image is left as it is from now on...
  const double red = eng::make_colour_rgb(255, 0, 0);
  eng::surface_set_target(field(l, glr_light::kSurface));
  eng::draw_clear_alpha(red, 1);
  eng::surface_reset_target();
  ASSERT_EQ(glr_render_html5(), 1);
  EXPECT_EQ(image_at(l, {32, 32}), red + kOpaque);
  // ...unless the engine loses it.
  eng::gfx_test::lose_surfaces();
  ASSERT_EQ(glr_render_html5(), 1);
  EXPECT_EQ(image_at(l, {32, 32}), kLit);
}

TEST_F(GlrRenderHtml5Test, AnUnturnedLightWhoseSpriteMissesTheViewIsVisibleButNotDrawn) {
  // Its sprite reaches 64 pixels west of its origin and its circle 72 pixels: from 40 pixels west
  // of the view the circle meets it and the sprite does not.
  const double l = glr_light_create(test::solid_sprite(64, 64, eng::c_white, 64, 32), 0, -40, 240,
                                    eng::c_white, 1);
  eng::ds_list_replace(static_cast<eng::DsId>(l), glr_light::kCulled, 1);
  ASSERT_EQ(glr_render_html5(), 1);
  EXPECT_EQ(field(l, glr_light::kCulled), 0);
  EXPECT_EQ(image_at(l, {32, 32}), 0) << "never drawn";

  glr_light_set_rotation(l, 180);  // a turned light is not tested by its rectangle
  ASSERT_EQ(glr_render_html5(), 1);
  EXPECT_EQ(image_at(l, {32, 32}), kLit);
}

}  // namespace
}  // namespace game
