// The static bake: a static light's cached image with the shadows of what does not move, made
// once and kept until the light is refreshed or the surface is lost.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/colour.h"
#include "engine/surfaces.h"
#include "lighting/glr_light_test_support.h"
#include "lighting/glr_shadow_sprites.h"

namespace game {
namespace {

using namespace glr_light;

class GlrStaticBakeTest : public test::GlrLightTest {
 protected:
  static constexpr double kMeshX = kLightX + 30, kBehind = kLightX + 60, kBefore = kLightX - 30;

  /// A static light with a static mesh standing right of it.
  double static_scene() {
    const double l = light();
    glr_light_set_static(l, 1);
    box(kMeshX, kLightY, 10, 1);
    return l;
  }
  static double cached_red(double l, double x, double y) { return red_at(l, x, y, kStaticSurface); }
  /// A red dot in the cache's corner, which only the cache's own surface keeps.
  static void mark_cache(double l) {
    eng::surface_set_target(get(l, kStaticSurface));
    eng::draw_point_colour(1, 1, eng::c_red);
    eng::surface_reset_target();
  }
  static bool cache_marked(double l) {
    return eng::surface_getpixel(get(l, kStaticSurface), 1, 1) == eng::c_red;
  }
};

TEST_F(GlrStaticBakeTest, AStaticLightBakesOnceAndKeepsItsCacheUntilRefreshed) {
  const double l = static_scene();
  ASSERT_EQ(render(), 1);
  const double cache = get(l, kStaticSurface);
  ASSERT_TRUE(eng::surface_exists(cache));
  EXPECT_EQ(cached_red(l, kBehind, kLightY), 0) << "the static mesh's shadow, baked";
  EXPECT_EQ(cached_red(l, kBefore, kLightY), 255) << "the light's own image";
  EXPECT_EQ(red_at(l, kBehind, kLightY), 0) << "copied into the light's surface";

  mark_cache(l);
  for (int frame = 0; frame < 2; ++frame) {
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(get(l, kStaticSurface), cache);
    EXPECT_TRUE(cache_marked(l)) << "nothing moved: the cache is not drawn again";
  }

  glr_light_refresh(l);
  ASSERT_EQ(render(), 1);
  EXPECT_TRUE(eng::surface_exists(get(l, kStaticSurface)));
  EXPECT_NE(get(l, kStaticSurface), cache);
  EXPECT_FALSE(cache_marked(l));
  EXPECT_EQ(cached_red(l, kBehind, kLightY), 0);
}

TEST_F(GlrStaticBakeTest, ARefreshedCacheReachesTheLightsSurface) {
  const double l = static_scene();
  ASSERT_EQ(render(), 1);
  const double mesh = get(glr_state().GLR_MESH_STC_LIST, 0);
  glr_mesh_set_position(mesh, kLightX, kLightY + 30);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(red_at(l, kBehind, kLightY), 0) << "until the light is refreshed";
  glr_light_refresh(l);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(red_at(l, kBehind, kLightY), 255);
  EXPECT_EQ(red_at(l, kLightX, kLightY + 60), 0);
}

TEST_F(GlrStaticBakeTest, AHalfStrengthShadowKeepsHalfTheLightAndTheCacheOpaque) {
  const double l = static_scene();
  glr_light_set_shadow_strength(l, 0.5);
  put(get(glr_state().GLR_MESH_STC_LIST, 0), glr_mesh::kShadowStrength, 0);
  ASSERT_EQ(render(), 1);
  const auto [px, py] = pixel_of(l, kBehind, kLightY);
  const double pixel = eng::surface_getpixel_ext(get(l, kStaticSurface), px, py);
  EXPECT_EQ(std::floor(pixel / 16777216), 255) << "opaque";
  EXPECT_NEAR(cached_red(l, kBehind, kLightY), 128, 1);
  EXPECT_NEAR(red_at(l, kBehind, kLightY), 128, 1);
}

TEST_F(GlrStaticBakeTest, ALostCacheIsBakedAgainInTheNextFrame) {
  const double l = static_scene();
  ASSERT_EQ(render(), 1);
  const double cache = get(l, kStaticSurface);
  eng::gfx_test::lose_surfaces();
  ASSERT_EQ(render(), 1);
  EXPECT_NE(get(l, kStaticSurface), cache);
  EXPECT_EQ(cached_red(l, kBehind, kLightY), 0);
  EXPECT_EQ(red_at(l, kBehind, kLightY), 0);
  EXPECT_EQ(red_at(l, kBefore, kLightY), 255);
}

// The light's own depth map: the static mesh's shadow does not fall on a deeper caster, here
// also for a light turned and stretched, whose map turns and stretches with it.
TEST_F(GlrStaticBakeTest, TheBakedShadowSparesWhatStandsDeeperThanTheMesh) {
  for (double rotation : {0.0, 90.0}) {
    SCOPED_TRACE(rotation);
    fresh();
    const double l = corner_light();
    glr_light_set_static(l, 1);
    glr_light_set_rotation(l, rotation);
    glr_light_set_scaling(l, 1.25, 1.25);
    box(kMeshX, kLightY, 10, 1, 50);
    box(kBehind, kLightY, 16, 1, 60000, false);
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(cached_red(l, kBehind, kLightY), 255) << "on the deeper caster";
    EXPECT_EQ(cached_red(l, kBehind + 20, kLightY), 0) << "behind it";
    EXPECT_EQ(cached_red(l, kBehind, kLightY + 40), 255) << "beside the shadow";
  }
}

TEST_F(GlrStaticBakeTest, StaticShadowSpritesAreBakedNotDrawnEachFrame) {
  const double l = light();
  glr_light_set_static(l, 1);
  glr_shadowsprite_create(test::solid_sprite(8, 8, eng::c_white, 4, 4), 0, kMeshX, kLightY, 1, 1, 0,
                          1);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(cached_red(l, kMeshX, kLightY), 0) << "its shadow, in the cache";
  EXPECT_EQ(cached_red(l, kBefore, kLightY), 255);
  EXPECT_EQ(red_at(l, kMeshX, kLightY), 0);
  EXPECT_EQ(get(l, kClear), 1) << "nothing was drawn over the cached image in this frame";
}

TEST_F(GlrStaticBakeTest, WithoutTheShadowSpriteShaderNoShadowSpriteIsBaked) {
  eng::gfx_test::fail_shader_compile(eng::asset_get_index("glr_shader_shadow_sprite"));
  glr_init(0.6, 640, 480, 0);
  ASSERT_EQ(glr_state().GLR_SHADOWSPRITE_ENABLED, 0);
  const double l = static_scene();
  glr_shadowsprite_create(test::solid_sprite(8, 8, eng::c_white, 4, 4), 0, kLightX, kLightY + 30, 1,
                          1, 0, 1);
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(cached_red(l, kLightX, kLightY + 30), 255);
  EXPECT_EQ(cached_red(l, kBehind, kLightY), 0) << "the static mesh still casts";
}

// A bake that stops for want of a surface leaves no half-made cache behind: the next frame bakes
// the light whole.
TEST_F(GlrStaticBakeTest, ABakeThatCannotFinishIsTriedAgainInTheNextFrame) {
  struct Case {
    const char* what;
    int missing;  // the working surface the bake must make
  };
  for (const Case& c : {Case{"the shadow sprites' surface", kShadowSpriteSurface},
                        Case{"their blur partner", kShadowSpriteSurface2}}) {
    SCOPED_TRACE(c.what);
    fresh();
    const double l = static_scene();
    eng::surface_free(get(l, c.missing));
    // The cache itself is made; the working surface after it is not.
    eng::gfx_test::fail_next_surface_creates(1, 1);
    EXPECT_EQ(render(), 0);
    EXPECT_EQ(eng::surface_get_target(), -1);
    EXPECT_EQ(get(l, kStaticSurface), -1);
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(cached_red(l, kBehind, kLightY), 0);
    EXPECT_EQ(red_at(l, kBefore, kLightY), 255);
  }
  // The cache itself cannot be made: it stays missing, and the light is drawn the frame after.
  const double l = get(glr_state().GLR_LIGHT_LIST, 0);
  glr_light_refresh(l);
  eng::gfx_test::fail_next_surface_creates(1);
  EXPECT_EQ(render(), 0);
  EXPECT_EQ(get(l, kStaticSurface), -1);
  EXPECT_EQ(render(), 1);
  EXPECT_EQ(cached_red(l, kBehind, kLightY), 0);
}

}  // namespace
}  // namespace game
