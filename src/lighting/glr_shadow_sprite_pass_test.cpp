// The shadow sprites of a light: a shadow where a shadow sprite stands, smeared on away from
// the light, from the sprites that the light's layer admits and that reach it.
#include <gtest/gtest.h>

#include "engine/surfaces.h"
#include "lighting/glr_light_test_support.h"
#include "lighting/glr_shadow_sprites.h"

namespace game {
namespace {

using namespace glr_shadowsprite;

class GlrShadowSpriteTest : public test::GlrLightTest {
 protected:
  static constexpr double kSpriteX = kLightX + 30;
  /// An 8 x 8 shadow sprite centred on (x, y): it reaches 5.66 pixels.
  static double shadow_sprite(double x, double y, double is_static = 0) {
    return glr_shadowsprite_create(test::solid_sprite(8, 8, eng::c_white, 4, 4), 0, x, y, 1, 1, 0,
                                   is_static);
  }
};

TEST_F(GlrShadowSpriteTest, AShadowSpriteCastsAShadowAwayFromTheLight) {
  for (double is_static : {0, 1}) {
    SCOPED_TRACE(is_static);
    fresh();
    const double l = light();
    shadow_sprite(kSpriteX, kLightY, is_static);
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(red_at(l, kSpriteX, kLightY), 0) << "where it stands";
    // Smeared on behind it, widening, and nothing on the light's side of it.
    EXPECT_EQ(red_at(l, kSpriteX + 30, kLightY), 0);
    EXPECT_EQ(red_at(l, kSpriteX + 30, kLightY + 6), 0);
    EXPECT_EQ(red_at(l, kSpriteX, kLightY + 6), 255);
    EXPECT_EQ(red_at(l, kSpriteX - 12, kLightY), 255);
    EXPECT_EQ(red_at(l, kSpriteX, kLightY + 12), 255);
    EXPECT_EQ(get(l, glr_light::kClear), 0);
    glr_light_set_shadow_strength(l, 0.5);
    ASSERT_EQ(render(), 1);
    EXPECT_NEAR(red_at(l, kSpriteX, kLightY), 128, 1) << "at the light's shadow strength";
  }
}

TEST_F(GlrShadowSpriteTest, OnlySpritesTheLightAdmitsAndReachesCastIntoIt) {
  struct Case {
    const char* what;
    int field;
    double value;
    double casts;
  };
  for (const Case& c : {Case{"a plain sprite", kActive, 1, 1}, Case{"switched off", kActive, 0, 0},
                        Case{"on a higher layer", kLayer, 1, 0}, Case{"mirrored", kXScale, -1, 1},
                        Case{"just out of reach", kRadius, 10 - 0.01, 0}}) {
    SCOPED_TRACE(c.what);
    fresh();
    // The sprite, squashed to half its height, stands 60 pixels from the light and reaches 10:
    // the light's tolerance leaves them just touching.
    const double l = light();
    put(l, glr_light::kTolerance, get(l, glr_light::kScaledRadius) - 50);
    const double s = shadow_sprite(kLightX + 60, kLightY);
    put(s, kRadius, 10);
    put(s, kYScale, 0.5);
    put(s, c.field, c.value);
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(get(l, glr_light::kClear), 1 - c.casts);
    EXPECT_EQ(controller().is_clear, 1 - c.casts);
  }
}

TEST_F(GlrShadowSpriteTest, WithoutShadowSpritesTheLightsSurfacesAreLeftAlone) {
  const double l = light();
  glr_light_set_static(l, 1);
  // A static light's static sprites are in its cache, not drawn again each frame.
  shadow_sprite(kSpriteX, kLightY, 1);
  ASSERT_EQ(render(), 1);
  controller().l_shadowsprite_surf2 = -7;
  eng::surface_set_target(get(l, glr_light::kShadowSpriteSurface2));
  eng::draw_clear_alpha(eng::c_red, 1);
  eng::surface_reset_target();
  ASSERT_EQ(render(), 1);
  EXPECT_EQ(controller().is_clear, 1);
  EXPECT_EQ(controller().l_shadowsprite_surf2, -7);
  EXPECT_EQ(eng::surface_getpixel(get(l, glr_light::kShadowSpriteSurface2), 9, 9), eng::c_red);
}

TEST_F(GlrShadowSpriteTest, ASurfaceThatCannotBeMadeStopsTheFrame) {
  for (int missing : {glr_light::kShadowSpriteSurface, glr_light::kShadowSpriteSurface2}) {
    SCOPED_TRACE(missing);
    fresh();
    const double l = light();
    const double next = light(kLightX, kLightY + 100);
    put(next, glr_light::kCulled, 7);
    shadow_sprite(kSpriteX, kLightY);
    eng::surface_free(get(l, missing));
    eng::gfx_test::fail_next_surface_creates(1);
    EXPECT_EQ(render(), 0);
    EXPECT_EQ(eng::surface_get_target(), -1);
    EXPECT_EQ(get(next, glr_light::kCulled), 7) << "no later light runs";
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(red_at(l, kSpriteX, kLightY), 0);
  }
}

}  // namespace
}  // namespace game
