// The sun's shadows on headless OpenGL: meshes and custom casters stretched along its direction,
// cut to what lies no deeper than them, and the directional surface's upkeep.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/controllers.h"
#include "lighting/glr.h"
#include "lighting/glr_custom_casters.h"
#include "lighting/glr_pass_test_support.h"
#include "lighting/glr_render.h"
#include "lighting/glr_render_html5.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

constexpr double kOpaque = 255.0 * 16777216;  // the alpha byte of a read pixel
constexpr double kShadow = eng::c_black + kOpaque;

class GlrDirectionalPassTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
    // Views off: the room is the view; the light map covers it, 640 x 480, and the directional
    // surface holds it at the directional quality (0.6).
    start_room({at("obj_zovov_controller")}, 640, 480);
    glr_set_size(640, 480);
    glr_enable_directional(1);
  }
  static obj_zovov_controller& controller() { return the<obj_zovov_controller>(); }
  static double render() { return glr_render(controller()); }
  /// The directional surface's pixel under a room point; the surface starts at view 0's corner.
  static double sun_at(double x, double y) {
    const GlrState& s = glr_state();
    const double left = eng::view_enabled ? eng::view_xview[0] : 0;
    const double top = eng::view_enabled ? eng::view_yview[0] : 0;
    return eng::surface_getpixel_ext(s.GLR_DIRECTIONAL_SURFACE,
                                     (x - left) * s.GLR_DIRECTIONAL_QUALITY,
                                     (y - top) * s.GLR_DIRECTIONAL_QUALITY);
  }
  static void fill_sun_surface(double colour) {
    eng::surface_set_target(glr_state().GLR_DIRECTIONAL_SURFACE);
    eng::draw_clear_alpha(colour, 1);
    eng::surface_reset_target();
  }
};

TEST_F(GlrDirectionalPassTest, AMeshShadowStretchesAlongTheSunByItsLength) {
  struct Case {
    const char* what;
    double angle, length, mesh_length, is_static;
    std::optional<std::array<double, 2>> shadowed;  // a room point in the shadow
    std::array<double, 2> lit;                      // just past its end
    bool from_a_view = false;  // seen from a view at (100, 50) instead of the room's corner
  };
  // The mesh is the square (300, 200) to (320, 220). A length of 1 reaches half the area drawn:
  // 320 pixels across, 240 down.
  const Case cases[] = {
      {"east, a quarter", 0, 0.25, 1, 0, {{399, 210}}, {401, 210}},
      {"north, a half", 90, 0.5, 1, 0, {{310, 81}}, {310, 79}},
      {"north, a quarter doubled by a static mesh", 90, 0.25, 2, 1, {{310, 81}}, {310, 79}},
      {"south-west", 225, 0.25, 1, 0, {{250, 255}}, {240, 270}},
      {"a mesh of no length casts nothing", 0, 0.25, 0, 0, std::nullopt, {325, 210}},
      {"east, seen from a view", 0, 0.25, 1, 0, {{399, 210}}, {401, 210}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    GlrState& s = glr_state();
    s.GLR_DIRECTIONAL_ANGLE = c.angle;
    s.GLR_DIRECTIONAL_LENGTH = c.length;
    if (c.from_a_view) {
      eng::view_enabled = true;
      eng::view_xview[0] = 100;
      eng::view_yview[0] = 50;
    }
    const double mesh = test::box_mesh(300, 200, 0, 0, 20, 20, 1000, c.is_static);
    eng::ds_list_replace(static_cast<eng::DsId>(mesh), glr_mesh::kDirectionalLength, c.mesh_length);
    ASSERT_EQ(render(), 1);
    if (c.shadowed) {
      EXPECT_EQ(sun_at((*c.shadowed)[0], (*c.shadowed)[1]), kShadow);
    }
    EXPECT_EQ(sun_at(c.lit[0], c.lit[1]), 0);
    EXPECT_EQ(sun_at(360, 400), 0) << "away from the shadow";
    EXPECT_EQ(s.GLR_DIRECTIONAL_CLEAR, 0) << "a mesh was drawn";
  }
}

TEST_F(GlrDirectionalPassTest, ACustomCasterStretchesItsShadowSpriteAlongTheSun) {
  struct Case {
    double length, caster_length;
    double end;  // the room y its shadow reaches
  };
  // Its own sprite and rotation stand only in the depth order; the shadow sprite, 10 x 4 from the
  // middle of its left side, keeps its own colour whatever the draw colour. Turned to the north
  // from (200, 300), it is 10 pixels long at a length of 0.4, 20 at 1.4 or with a caster's
  // length of 2, and 4 wide at any length.
  const double colour = eng::make_colour_rgb(30, 60, 90);
  for (const Case& c : {Case{0.4, 1, 290}, Case{1.4, 1, 280}, Case{0.4, 2, 280}}) {
    SCOPED_TRACE(testing::Message() << c.length << " by " << c.caster_length);
    fresh();
    GlrState& s = glr_state();
    s.GLR_DIRECTIONAL_ANGLE = 90;
    s.GLR_DIRECTIONAL_LENGTH = c.length;
    const double caster = glr_directional_custom_create(test::solid_sprite(2, 2, eng::c_white), 0,
                                                        test::solid_sprite(10, 4, colour, 0, 2), 0,
                                                        200, 300, 500, 1, 1, 45);
    eng::ds_list_replace(static_cast<eng::DsId>(caster), glr_custom_caster::kShadowLength,
                         c.caster_length);
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(sun_at(200, 295), colour + kOpaque);
    EXPECT_EQ(sun_at(200, c.end + 0.5), colour + kOpaque) << "its far end";
    EXPECT_EQ(sun_at(200, c.end - 1), 0) << "past it";
    EXPECT_EQ(sun_at(203, 295), 0) << "beside it";
    EXPECT_EQ(s.GLR_DIRECTIONAL_CLEAR, 1) << "casters leave the clear flag to the meshes";
  }
}

TEST_F(GlrDirectionalPassTest, AShadowFallsOnlyWhereTheSceneIsNoDeeperThanItsCaster) {
  struct Case {
    const char* what;
    bool custom;
    double depth;
    bool on_the_shallower;  // whether it shades the mesh of depth 100
  };
  for (const Case& c :
       {Case{"a mesh of depth 500", false, 500, true},
        Case{"a caster of depth 500", true, 500, true}, Case{"a mesh of depth 0", false, 0, false},
        Case{"a caster of depth 0", true, 0, false}}) {
    SCOPED_TRACE(c.what);
    fresh();
    GlrState& s = glr_state();
    s.GLR_DIRECTIONAL_ANGLE = 0;
    // Both shadows cover x 100 to 140, y 80 to 120.
    if (c.custom) {
      s.GLR_DIRECTIONAL_LENGTH = 0.4;
      glr_directional_custom_create(test::solid_sprite(2, 2, eng::c_white), 0,
                                    test::solid_sprite(40, 40, eng::c_black, 0, 20), 0, 100, 100,
                                    c.depth, 1, 1, 0);
    } else {
      s.GLR_DIRECTIONAL_LENGTH = 0.125;
      test::box_mesh(60, 80, 0, 0, 40, 40, c.depth);
    }
    // Two meshes that take shadows but, with no walls, cast none.
    for (auto [x, depth] : {std::pair{110.0, 2000.0}, {125.0, 100.0}}) {
      const double receiver = test::box_mesh(x, 80, 0, 0, 10, 40, depth);
      eng::ds_list_replace(static_cast<eng::DsId>(receiver), glr_mesh::kShadowBuffer, -1);
    }
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(sun_at(105, 100), kShadow) << "the open ground, depth 0";
    EXPECT_EQ(sun_at(115, 100), 0) << "the deeper mesh";
    EXPECT_EQ(sun_at(130, 100), c.on_the_shallower ? kShadow : 0) << "the shallower mesh";
  }
}

TEST_F(GlrDirectionalPassTest, TheSurfaceIsRedrawnOnlyWhileTheSunShines) {
  struct Case {
    const char* what;
    double enabled, strength;
    bool redrawn;
  };
  const double old = eng::make_colour_rgb(1, 2, 3) + kOpaque;
  for (const Case& c : {Case{"on", 1, 0.5, true}, Case{"a switch of 0.7 is off", 0.7, 0.5, false},
                        Case{"no strength", 1, 0, false}}) {
    SCOPED_TRACE(c.what);
    fresh();
    GlrState& s = glr_state();
    // Nothing that casts: an inactive mesh, and a custom caster, which never clears the flag.
    const double mesh = test::box_mesh(300, 200, 0, 0, 20, 20, 1000);
    eng::ds_list_replace(static_cast<eng::DsId>(mesh), glr_mesh::kActive, 0);
    glr_directional_custom_create(test::solid_sprite(2, 2, eng::c_white), 0,
                                  test::solid_sprite(10, 4, eng::c_black, 0, 2), 0, 200, 300, 500,
                                  1, 1, 0);
    s.GLR_DIRECTIONAL_ENABLED = c.enabled;
    s.GLR_DIRECTIONAL_STRENGTH = c.strength;
    s.GLR_DIRECTIONAL_CLEAR = 0;
    fill_sun_surface(eng::make_colour_rgb(1, 2, 3));
    ASSERT_EQ(render(), 1);
    EXPECT_EQ(sun_at(400, 400), c.redrawn ? 0 : old) << "transparent black when redrawn";
    EXPECT_EQ(s.GLR_DIRECTIONAL_CLEAR, c.redrawn ? 1 : 0);

    // The browser's pass keeps the same surface by the same switches.
    fill_sun_surface(eng::make_colour_rgb(1, 2, 3));
    ASSERT_EQ(glr_render_html5(), 1);
    EXPECT_EQ(sun_at(400, 400), c.redrawn ? 0 : old);
  }
}

TEST_F(GlrDirectionalPassTest, ASurfaceThatCannotBeMadeAgainStopsTheFrame) {
  struct Case {
    const char* pass;
    std::function<double()> run;
  };
  for (const Case& c : {Case{"the game's", [] { return render(); }},
                        Case{"the browser's", [] { return glr_render_html5(); }}}) {
    SCOPED_TRACE(c.pass);
    fresh();
    GlrState& s = glr_state();
    test::box_mesh(300, 200, 0, 0, 20, 20, 1000);
    s.GLR_DIRECTIONAL_CLEAR = 7;
    eng::surface_free(s.GLR_DIRECTIONAL_SURFACE);
    eng::gfx_test::fail_next_surface_creates(1);
    EXPECT_EQ(c.run(), 0);
    EXPECT_EQ(eng::surface_get_target(), -1) << "no target is left set";
    EXPECT_EQ(eng::shader_current(), -1);
    EXPECT_EQ(s.GLR_DIRECTIONAL_CLEAR, 7);

    EXPECT_EQ(c.run(), 1) << "the next frame makes it again";
    ASSERT_TRUE(eng::surface_exists(s.GLR_DIRECTIONAL_SURFACE));
    EXPECT_EQ(eng::surface_get_width(s.GLR_DIRECTIONAL_SURFACE),
              static_cast<int>(s.GLR_DIRECTIONAL_WIDTH));
    EXPECT_EQ(eng::surface_get_height(s.GLR_DIRECTIONAL_SURFACE),
              static_cast<int>(s.GLR_DIRECTIONAL_HEIGHT));
  }
}

}  // namespace
}  // namespace game
