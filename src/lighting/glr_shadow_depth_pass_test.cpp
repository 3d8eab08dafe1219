// The shadow-depth sprites of a light: one deeper than the light blots it out where it stands.
#include <gtest/gtest.h>

#include "lighting/glr_light_test_support.h"
#include "lighting/glr_shadow_depths.h"

namespace game {
namespace {

using namespace glr_shadowdepth;

class GlrShadowDepthTest : public test::GlrLightTest {
 protected:
  static constexpr double kSpriteX = kLightX + 30;
  /// An 8 x 8 shadow-depth sprite centred on (x, y), at `depth`.
  static double depth_sprite(double x, double y, double depth) {
    return glr_shadowdepth_create(test::solid_sprite(8, 8, eng::c_white, 4, 4), 0, x, y, depth, 1,
                                  1, 0);
  }
};

TEST_F(GlrShadowDepthTest, ASpriteDeeperThanTheLightBlotsItOut) {
  struct Case {
    const char* what;
    double depth;
    int field;
    double value;
    double blots;
  };
  // The light stands at depth 50000. The sprite, squashed to half its height, stands 60 pixels
  // from it and reaches 10 after the light's tolerance.
  for (const Case& c :
       {Case{"deeper", 50001, kActive, 1, 1}, Case{"as deep", 50000, kActive, 1, 0},
        Case{"shallower", 100, kActive, 1, 0}, Case{"switched off", 60000, kActive, 0, 0},
        Case{"mirrored, at the edge of its reach", 60000, kXScale, -1, 1},
        Case{"just out of reach", 60000, kRadius, 10 - 0.01, 0}}) {
    SCOPED_TRACE(c.what);
    fresh();
    const double l = light();
    put(l, glr_light::kTolerance, get(l, glr_light::kScaledRadius) - 50);
    const double dp = depth_sprite(kLightX + 60, kLightY, c.depth);
    put(dp, kRadius, 10);
    put(dp, kYScale, 0.5);
    put(dp, c.field, c.value);
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(red_at(l, kLightX + 60, kLightY), c.blots ? 0 : 255);
    EXPECT_EQ(red_at(l, kLightX + 50, kLightY), 255) << "beside it";
    EXPECT_EQ(get(l, glr_light::kClear), 1 - c.blots);
  }
}

// Whatever the light's scale and rotation, the sprite is stamped where it stands in the room.
TEST_F(GlrShadowDepthTest, TheSpriteLandsWhereItStandsUnderATurnedLight) {
  for (double rotation : {0.0, 90.0, 200.0}) {
    SCOPED_TRACE(rotation);
    fresh();
    const double l = corner_light();
    glr_light_set_scaling(l, 2, 1.5);
    glr_light_set_rotation(l, rotation);
    depth_sprite(kSpriteX, kLightY - 20, 60000);
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(red_at(l, kSpriteX, kLightY - 20), 0);
    EXPECT_EQ(red_at(l, kSpriteX, kLightY - 10), 255);
    EXPECT_EQ(red_at(l, kSpriteX - 10, kLightY - 20), 255);
  }
}

}  // namespace
}  // namespace game
