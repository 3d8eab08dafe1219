// The head of a light's iteration: which lights the frame culls or skips, and the light's
// footprint, which every later stage draws through.
#include <gtest/gtest.h>

#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr_light_test_support.h"
#include "lighting/glr_passes.h"

namespace game {
namespace {

using namespace glr_light;

constexpr double kUnmarked = 7;  // a culled flag that no frame writes

class GlrLightCullingTest : public test::GlrLightTest {
 protected:
  static GlrStage cull(double l, GlrLight& out) {
    return glr_cull_light(controller(), l, glr_view(), out);
  }
};

TEST_F(GlrLightCullingTest, ALightWhoseCircleMissesTheViewIsCulledAndMarked) {
  struct Case {
    const char* what;
    double x, y, radius;
    double culled;
  };
  // The view is the room, 640 x 480 from (0, 0).
  for (const Case& c : {Case{"inside", 320, 240, 50, 0}, Case{"touching a corner", -30, -40, 50, 0},
                        Case{"just past a corner", -30, -40.001, 50, 1},
                        Case{"off the right side", 800, 240, 100, 1},
                        Case{"reaching in from below", 320, 540, 61, 0}}) {
    SCOPED_TRACE(c.what);
    const double l = light(c.x, c.y);
    put(l, kScaledRadius, c.radius);
    put(l, kCulled, kUnmarked);
    GlrLight out;
    EXPECT_EQ(cull(l, out), c.culled ? GlrStage::SkipLight : GlrStage::Next);
    EXPECT_EQ(get(l, kCulled), c.culled);
  }
}

TEST_F(GlrLightCullingTest, ALightThatIsOffOrFlatIsSkippedAndKeepsItsMark) {
  struct Case {
    const char* what;
    int field;
    double value;
  };
  for (const Case& c :
       {Case{"off", kActive, 0}, Case{"no width", kXScale, 0}, Case{"no height", kYScale, 0}}) {
    SCOPED_TRACE(c.what);
    const double l = light();
    put(l, kCulled, kUnmarked);
    put(l, c.field, c.value);
    GlrLight out;
    EXPECT_EQ(cull(l, out), GlrStage::SkipLight);
    EXPECT_EQ(get(l, kCulled), kUnmarked);
  }
  // A light without a sprite is seen, but has nothing to draw.
  const double bare = light();
  put(bare, kSprite, -1);
  GlrLight out;
  EXPECT_EQ(cull(bare, out), GlrStage::SkipLight);
  EXPECT_EQ(get(bare, kCulled), 0);
}

TEST_F(GlrLightCullingTest, OnlyAnUnturnedLightIsSkippedForItsRectangleMissingTheView) {
  // Its square ends 6 pixels left of the view; its circle reaches 20 pixels into it.
  const double l = light(-70, 240);
  GlrLight out;
  EXPECT_EQ(cull(l, out), GlrStage::SkipLight);
  EXPECT_EQ(get(l, kCulled), 0);
  glr_light_set_rotation(l, 10);
  EXPECT_EQ(cull(l, out), GlrStage::Next);
}

TEST_F(GlrLightCullingTest, TheLightsMatricesMapItsImageOntoItsSurface) {
  // Scaled, turned, and with its origin off the centre of its sprite.
  const double l =
      glr_light_create(test::solid_sprite(kLightSide, kLightSide, eng::c_white, 32, 96), 0, 300,
                       200, eng::c_white, 1);
  glr_light_set_scaling(l, 2, 1.5);
  glr_light_set_rotation(l, 30);
  ASSERT_EQ(render(), 1);
  GlrLight out;
  ASSERT_EQ(cull(l, out), GlrStage::Next);
  EXPECT_DOUBLE_EQ(out.fp.scaled_width, 256);
  EXPECT_DOUBLE_EQ(out.fp.scaled_yorigin, 144);

  // Where each corner and the origin of the light's image stand in the room, and where that room
  // point lands in a surface of the light's size.
  const eng::Matrix image =
      eng::matrix_from_value(eng::ds_list_find_value(static_cast<eng::DsId>(l), kWorldMatrix));
  eng::surface_set_target(get(l, kSurface));
  glr_set_light_sprite_projection(out);
  const eng::Matrix onto = eng::matrix_multiply(eng::matrix_get(eng::matrix_view),
                                                eng::matrix_get(eng::matrix_projection));
  eng::surface_reset_target();
  for (auto [u, v] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}, {0.25, 0.75}}) {
    SCOPED_TRACE(testing::Message() << u << ", " << v);
    const auto room = eng::matrix_transform_vertex(image, u, v, 0);
    const auto clip = eng::matrix_transform_vertex(onto, room[0], room[1], 0);
    EXPECT_NEAR(clip[0], 2 * u - 1, 1e-9);
    EXPECT_NEAR(clip[1], 1 - 2 * v, 1e-9);
  }
  const auto origin = eng::matrix_transform_vertex(onto, 300, 200, 0);
  EXPECT_NEAR(origin[0], out.fp.offset_x, 1e-9);
  EXPECT_NEAR(origin[1], out.fp.offset_y, 1e-9);
}

}  // namespace
}  // namespace game
