// The demonstration lights in their room, driven through the window's input: the mouse light
// follows the pointer and fades after a click, the point light pulses with the clock, the spot
// circles its start point at its own rate, the static lights and the path light stand, a click
// removes the lights it should, and at night a light brightens the light map around it.
#include "lighting/demo_lights.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "game/game_test_support.h"
#include "game/pointer_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_ambient.h"
#include "lighting/glr_readback.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

class DemoLightsTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    enter_room();
  }

  static void enter_room() {
    ASSERT_TRUE(start_test_room("rm_LightDemo"));
  }

  /// A field of a light or simple-light record.
  static double field(double light, int position) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(light), position).real();
  }
  static double light_count() { return glr_light_get_count() + glr_lightsimple_get_count(); }
};

// Each light is made at its instance with its stated shape and settings, in a colour of full
// saturation and value; each shows the light icon at its depth.
TEST_F(DemoLightsTest, EachLightIsMadeAsItsObjectStates) {
  struct Made {
    const char* object;
    const char* sprite;
    double depth, intensity, layer, shadow_strength, is_static;
  };
  const Made table[] = {
      {"obj_light_mouse", "spr_light_mask_point_hd", -2, 0, 2, 1, 0},
      {"obj_light_path", "spr_light_mask_point", -2, 0, 0, 1, 0},
      {"obj_light_point", "spr_light_mask_point_hd", -2, 0, 1, 0.5, 0},
      {"obj_light_point_static", "spr_light_mask_point", -2, 0.2, 2, 0.5, 1},
      {"obj_light_random_static", nullptr, 0, 0.2, 2, 0.5, 1},
      {"obj_light_spot", "spr_light_mask_spot", -2, 0, 0, 1, 0},
  };
  for (const Made& m : table) {
    SCOPED_TRACE(m.object);
    const DemoLight& l = *eng::as<DemoLight>(eng::instance_find(eng::objects().find(m.object), 0));
    EXPECT_EQ(l.sprite_index, eng::asset_get_index("glr_icon_light"));
    EXPECT_EQ(l.depth, m.depth);
    EXPECT_EQ(field(l.light, glr_light::kX), l.x);
    EXPECT_EQ(field(l.light, glr_light::kY), l.y);
    if (m.sprite) {
      EXPECT_EQ(field(l.light, glr_light::kSprite), eng::asset_get_index(m.sprite));
    }
    EXPECT_EQ(field(l.light, glr_light::kColour), l.color);
    EXPECT_EQ(eng::colour_get_saturation(l.color), 255);
    EXPECT_EQ(eng::colour_get_value(l.color), 255);
    EXPECT_NEAR(field(l.light, glr_light::kIntensity), m.intensity, 1e-6);
    EXPECT_EQ(field(l.light, glr_light::kLayer), m.layer);
    EXPECT_NEAR(field(l.light, glr_light::kShadowStrength), m.shadow_strength, 1e-6);
    EXPECT_EQ(field(l.light, glr_light::kStatic), m.is_static);
  }
  const obj_lightsimple& simple = the<obj_lightsimple>();
  EXPECT_EQ(field(simple.light, glr_simple_light::kSprite),
            eng::asset_get_index("spr_light_mask_point"));
  EXPECT_EQ(field(simple.light, glr_simple_light::kColour), simple.color);
  EXPECT_EQ(field(simple.light, glr_simple_light::kIntensity), 0);
  EXPECT_EQ(simple.depth, -2);
}

// With a share of 0.5 the light halves its distance to the pointer each step, snapping down to
// whole pixels, and its depth follows its y; then it stays within a pixel of the pointer.
TEST_F(DemoLightsTest, TheMouseLightClosesHalfItsDistanceEachStepAndStaysAtThePointer) {
  auto& m = the<obj_light_mouse>();
  m.spd = 0.5;
  m.x = 640;
  m.y = 300;
  test::point_room(540, 400);
  for (auto [x, y] : {std::pair{590.0, 350.0}, {565.0, 375.0}, {552.0, 387.0}}) {
    step();
    EXPECT_EQ(m.x, x);
    EXPECT_EQ(m.y, y);
    EXPECT_EQ(field(m.light, glr_light::kX), x);
    EXPECT_EQ(field(m.light, glr_light::kY), y);
    EXPECT_EQ(field(m.light, glr_light::kDepth), y);
  }
  step(3);  // 6, 3, then 1 pixel
  for (int i = 0; i < 20; ++i) {
    step();
    EXPECT_LE(std::abs(m.x - 540), 1);
    EXPECT_LE(std::abs(m.y - 400), 1);
  }
  // Unclicked, it keeps the scale it was made with.
  EXPECT_EQ(field(m.light, glr_light::kXScale), 1);

  test::point_room(200, 100);
  step(40);
  EXPECT_LE(std::abs(field(m.light, glr_light::kX) - 200), 1);
  EXPECT_LE(std::abs(field(m.light, glr_light::kY) - 100), 1);
}

// A click shrinks the light at once to 29/60 and then by 1/60 a step; a second click ten steps
// later starts the fade again, and the light goes 30 steps after that click.
TEST_F(DemoLightsTest, TheMouseLightFadesAndGoesThirtyStepsAfterTheLastClick) {
  auto& m = the<obj_light_mouse>();
  const eng::InstanceId id = m.id;
  const double light = m.light;
  const double lights = light_count();
  test::point_room(m.x, m.y);
  step(30);              // it stands on the pointer
  test::left_click(id);  // pressed in the first of its two steps
  EXPECT_DOUBLE_EQ(field(light, glr_light::kXScale), 28.0 / 60);
  EXPECT_DOUBLE_EQ(field(light, glr_light::kYScale), 28.0 / 60);
  step(8);
  EXPECT_DOUBLE_EQ(field(light, glr_light::kXScale), 20.0 / 60);
  test::left_click(id);  // ten steps after the first press
  EXPECT_DOUBLE_EQ(field(light, glr_light::kXScale), 28.0 / 60);
  step(27);
  ASSERT_TRUE(eng::instance_exists(id));
  EXPECT_DOUBLE_EQ(field(light, glr_light::kXScale), 1.0 / 60);
  step();  // the 30th step since the second press
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(light_count(), lights - 1);
}

// Every point light has the clock's scale, 0.75 + 0.25 sin(ms / 500), whenever it was made: over
// a full swing it reaches 0.5 and 1 and never leaves them.
TEST_F(DemoLightsTest, ThePointLightsPulseTogetherWithTheClock) {
  auto& first = the<obj_light_point>();
  step(7);
  auto* later = eng::as<obj_light_point>(eng::instance_create<obj_light_point>(100, 600));
  double low = 1, high = 0;
  for (int i = 0; i < 100; ++i) {  // 3.3 s, past one period of 3.14 s
    step();
    const double s = field(first.light, glr_light::kXScale);
    EXPECT_NEAR(s, 0.75 + std::sin(eng::current_time() / 500) * 0.25, 1e-6);
    EXPECT_EQ(field(first.light, glr_light::kYScale), s);
    EXPECT_EQ(field(later->light, glr_light::kXScale), s);
    EXPECT_EQ(first.scal, s);
    low = std::min(low, s);
    high = std::max(high, s);
  }
  EXPECT_NEAR(low, 0.5, 0.002);
  EXPECT_NEAR(high, 1, 0.002);
}

// The spot is made on its start point; from its first step it stands on the circle of radius 10
// about it, starting near its right, and turns by the time passed, so a second at 60 steps a
// second turns it as far as a second at 30.
TEST_F(DemoLightsTest, TheSpotCirclesItsStartPointAtItsOwnRateAtAnyFrameRate) {
  auto& s = the<obj_light_spot>();
  EXPECT_EQ(field(s.light, glr_light::kX), 400);
  EXPECT_EQ(field(s.light, glr_light::kY), 560);
  ASSERT_GT(s.rot_speed, 1.0 / 35000);
  ASSERT_LE(s.rot_speed, 1.0 / 6000);
  step();
  EXPECT_NEAR(field(s.light, glr_light::kX), 410, 0.1);
  EXPECT_NEAR(field(s.light, glr_light::kY), 560, 1);
  const double per_second = 1e6 * s.rot_speed;
  double before = s.rot;
  step(30);
  EXPECT_NEAR(s.rot - before, per_second, 1e-9);
  eng::room_speed = 60;
  before = s.rot;
  for (int i = 0; i < 60; ++i) {
    step();
    const double lx = field(s.light, glr_light::kX), ly = field(s.light, glr_light::kY);
    EXPECT_NEAR(std::hypot(lx - 400, ly - 560), 10, 1e-3);
    EXPECT_EQ(lx, s.x);
    EXPECT_EQ(ly, s.y);
    // y grows down: the angle turns counter-clockwise on screen.
    EXPECT_NEAR(lx, 400 + eng::lengthdir_x(10, s.rot), 1e-9);
    EXPECT_NEAR(ly, 560 + eng::lengthdir_y(10, s.rot), 1e-9);
    EXPECT_EQ(field(s.light, glr_light::kRotation), s.rot);
  }
  EXPECT_NEAR(s.rot - before, per_second, 1e-9);
}

// The simple light's alpha is 0.5 + 0.5 sin of its phase, which grows by the seconds passed.
TEST_F(DemoLightsTest, TheSimpleLightsAlphaSwingsWithItsPhase) {
  auto& s = the<obj_lightsimple>();
  const double start = s.alpha_d;
  EXPECT_GE(start, 0);
  EXPECT_LT(start, 3.14);
  EXPECT_EQ(field(s.light, glr_simple_light::kXScale), 2);
  EXPECT_EQ(field(s.light, glr_simple_light::kYScale), 2);
  double low = 1, high = 0;
  for (int i = 1; i <= 200; ++i) {  // 6.7 s, past one period of 2 pi seconds
    step();
    EXPECT_NEAR(s.alpha_d, start + i / 30.0, 1e-9);
    const double a = field(s.light, glr_simple_light::kAlpha);
    EXPECT_NEAR(a, 0.5 + 0.5 * std::sin(s.alpha_d), 1e-6);
    low = std::min(low, a);
    high = std::max(high, a);
  }
  EXPECT_NEAR(low, 0, 0.002);
  EXPECT_NEAR(high, 1, 0.002);
}

// The static lights are made static with their stated settings and never change; the path light
// keeps to its instance, which nothing moves.
TEST_F(DemoLightsTest, TheStaticLightsAndThePathLightStand) {
  auto& point = the<obj_light_point_static>();
  auto& random = the<obj_light_random_static>();
  auto& path = the<obj_light_path>();
  EXPECT_EQ(point.sprite, eng::asset_get_index("spr_light_mask_point"));
  bool listed = random.sprite == eng::asset_get_index("spr_light_mask_point_hd");
  for (int i = 0; i < 8; ++i)
    listed |= random.sprite == eng::asset_get_index("spr_light_mask_" + std::to_string(i));
  EXPECT_TRUE(listed) << random.sprite;
  step(20);
  for (const auto* l :
       {static_cast<const DemoLight*>(&point), static_cast<const DemoLight*>(&random)}) {
    EXPECT_EQ(field(l->light, glr_light::kStatic), 1);
    EXPECT_EQ(field(l->light, glr_light::kIntensity), 0.2);
    EXPECT_EQ(field(l->light, glr_light::kShadowStrength), 0.5);
    EXPECT_EQ(field(l->light, glr_light::kLayer), 2);
    EXPECT_EQ(field(l->light, glr_light::kXScale), 1);
    EXPECT_EQ(field(l->light, glr_light::kX), l->x);
    EXPECT_EQ(field(l->light, glr_light::kY), l->y);
  }
  EXPECT_EQ(field(path.light, glr_light::kX), 160);
  EXPECT_EQ(field(path.light, glr_light::kY), 160);
  path.x = 200;
  step();
  EXPECT_EQ(field(path.light, glr_light::kX), 200);
}

// A left click on one of the five takes its light and itself away; on the path light it does
// nothing.
TEST_F(DemoLightsTest, AClickRemovesEveryLightButThePathLight) {
  const eng::InstanceId path = the<obj_light_path>().id;
  test::left_click(path);
  EXPECT_TRUE(eng::instance_exists(path));
  EXPECT_EQ(light_count(), 7);
  const std::vector<eng::InstanceId> removed = {
      the<obj_light_point>().id, the<obj_light_point_static>().id,
      the<obj_light_random_static>().id, the<obj_light_spot>().id, the<obj_lightsimple>().id};
  double lights = light_count();
  for (eng::InstanceId id : removed) {
    const DemoLight& l = *eng::as<DemoLight>(id);
    const double light = l.light;
    const std::string name = eng::object_get_name(l.object_index);
    test::left_click(id);
    EXPECT_FALSE(eng::instance_exists(id)) << name;
    EXPECT_FALSE(eng::ds_exists(static_cast<eng::DsId>(light), eng::ds_type_list));
    EXPECT_EQ(light_count(), --lights);
  }
  EXPECT_EQ(glr_lightsimple_get_count(), 0);
}

/// The room drawn on headless OpenGL, its light map read back as the game reads it.
class DemoLightsNightTest : public DemoLightsTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
    enter_room();
  }
};

// At night the static point light lifts the light map around it well above the ambient light,
// which a point far from every light keeps.
TEST_F(DemoLightsNightTest, TheStaticPointLightLightsTheMapAroundIt) {
  glr_set_ambient_daytime(0.2);
  glr_enable_fxaa(0);
  glr_enable_occlusion(0);
  eng::gfx_set_frame_pixels(true);
  const double ambient =
      std::max({glr_state().GLR_AMBIENT_R, glr_state().GLR_AMBIENT_G, glr_state().GLR_AMBIENT_B});
  step(2);
  glr_get_illumination_update();
  const auto& lamp = the<obj_light_point_static>();
  EXPECT_GT(glr_get_illumination(lamp.x + 5, lamp.y), ambient + 0.4);
  EXPECT_NEAR(glr_get_illumination(1240, 700), ambient, 0.03);
}

}  // namespace
}  // namespace game
