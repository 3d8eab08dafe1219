// The light's own surface: its image in its colour, drawn again only when something was drawn over
// it, and the frame's stop when the surface cannot be made.
#include <gtest/gtest.h>

#include "engine/colour.h"
#include "engine/surfaces.h"
#include "lighting/glr_light_test_support.h"
#include "lighting/glr_shadow_depths.h"

namespace game {
namespace {

using namespace glr_light;

class GlrLightSurfaceTest : public test::GlrLightTest {
 protected:
  /// A green dot in the corner of the light's surface, which only drawing the image covers.
  static void mark(double l) {
    eng::surface_set_target(get(l, kSurface));
    eng::draw_point_colour(1, 1, eng::c_green);
    eng::surface_reset_target();
  }
  static bool marked(double l) {
    return eng::surface_getpixel(get(l, kSurface), 1, 1) == eng::c_green;
  }
};

TEST_F(GlrLightSurfaceTest, ALightsSurfaceHoldsItsImageInItsColour) {
  const double colour = eng::make_colour_rgb(200, 100, 50);
  const double l = light(kLightX, kLightY, colour);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(eng::surface_getpixel_ext(get(l, kSurface), 64, 64), colour + 255.0 * 16777216);
  EXPECT_EQ(eng::surface_getpixel_ext(get(l, kSurface), 0, 127), colour + 255.0 * 16777216);
  EXPECT_EQ(get(l, kClear), 1);
  EXPECT_EQ(get(l, kCulled), 0);
}

TEST_F(GlrLightSurfaceTest, TheImageIsDrawnAgainOnlyAfterSomethingWasDrawnOverIt) {
  const double l = light();
  ASSERT_EQ(render(), 1);
  mark(l);
  ASSERT_EQ(render(), 1);
  EXPECT_TRUE(marked(l)) << "still the bare image: untouched";

  // Something stands over the light in this frame: the image under it is last frame's.
  glr_shadowdepth_create(test::solid_sprite(8, 8, eng::c_white, 4, 4), 0, kLightX, kLightY, 60000,
                         1, 1, 0);
  ASSERT_EQ(render(), 1);
  EXPECT_TRUE(marked(l));
  EXPECT_EQ(get(l, kClear), 0);
  ASSERT_EQ(render(), 1);
  EXPECT_FALSE(marked(l)) << "the next frame starts from the image";
}

TEST_F(GlrLightSurfaceTest, ASurfaceMadeAnewGetsItsImage) {
  const double l = light();
  ASSERT_EQ(render(), 1);
  ASSERT_EQ(get(l, kClear), 1);
  eng::gfx_test::lose_surfaces();
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(red_at(l, kLightX, kLightY), 255);
}

TEST_F(GlrLightSurfaceTest, AStaticLightShowsItsCacheNotItsSprite) {
  const double l = light();
  glr_light_set_static(l, 1);
  ASSERT_EQ(render(), 1);
  eng::surface_set_target(get(l, kStaticSurface));
  eng::draw_clear_alpha(eng::c_blue, 1);
  eng::surface_reset_target();
  put(l, kClear, 0);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(eng::surface_getpixel(get(l, kSurface), 64, 64), eng::c_blue);
}

TEST_F(GlrLightSurfaceTest, ALightSurfaceThatCannotBeMadeStopsTheFrame) {
  const double first = light(kLightX, kLightY, eng::c_red);
  const double second = light(kLightX, kLightY + 100, eng::c_red);
  ASSERT_EQ(render(), 1);
  glr_light_set_color(first, eng::c_white);
  glr_light_set_color(second, eng::c_white);
  put(second, kClear, 0);
  eng::surface_free(get(first, kSurface));
  eng::gfx_test::fail_next_surface_creates(1);
  EXPECT_EQ(render(), 0);
  EXPECT_EQ(eng::surface_get_target(), -1);
  EXPECT_EQ(eng::surface_getpixel(get(second, kSurface), 64, 64), eng::c_red)
      << "no later light runs";
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(red_at(first, kLightX, kLightY), 255);
  EXPECT_EQ(eng::surface_getpixel(get(second, kSurface), 64, 64), eng::c_white);
}

}  // namespace
}  // namespace game
