// The game's light sources in play: a lamp's pool at night, the placed lights' flicker, the
// pulse, lights that go with their owners and the static shadows a destroyed caster leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "hud_panels/top_panel.h"
#include "lighting/glr.h"
#include "lighting/glr_ambient.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/glr_readback.h"
#include "lighting/glr_state.h"
#include "lighting/lights.h"
#include "lighting/placed_lights.h"

namespace game {
namespace {

class LightSourcesTest : public test::GameTest {
 protected:
  static double field(double light, int position) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(light), position).real();
  }
  static bool gl() { return eng::gfx_start(eng::BackendKind::HeadlessGl); }
};

TEST_F(LightSourcesTest, AStreetLampLightsItsFootAtNightAndLeavesTheFarGroundDark) {
  if (!gl()) GTEST_SKIP() << eng::gfx_start_error();
  start_room(play_room({at("obj_StreetLamp", 320, 320)}));
  obj_TopPanel& clock = *eng::first<obj_TopPanel>();
  clock.cntMinutes = 23;
  clock.cntTens = 0;
  clock.cntSeconds = 0;
  eng::gfx_set_frame_pixels(true);
  step(3);
  glr_get_illumination_update();
  const double foot = glr_get_illumination(336, 340), far = glr_get_illumination(1200, 340);
  EXPECT_GT(foot, far + 0.15);
  EXPECT_LT(far, 0.3) << "the night's ambient light alone";
}

// The first step of a light gives it its creator's fogMod; until then it has the size 2 it was
// made with, whatever the creator set on the library light itself.
TEST_F(LightSourcesTest, ALightTakesItsSizeOneStepAfterItsCreator) {
  start_lit_room({at("obj_GlowMushroom", 200, 200)});
  auto& lamp = *eng::as<obj_Light>(eng::instance_create<obj_Light>(100, 100));
  lamp.fogMod = 0.5;
  const double light = lamp.light;
  EXPECT_EQ(glr_light_get_color(light), 6618879);
  EXPECT_DOUBLE_EQ(glr_light_get_intensity(light), 0.5);
  EXPECT_DOUBLE_EQ(glr_light_get_shadow_strength(light), 0.6);
  EXPECT_EQ(glr_light_get_layer(light), 2);
  EXPECT_EQ(glr_light_get_static(light), 1);
  EXPECT_EQ(glr_light_get_sprite(light), eng::asset_get_index("spr_light_mask_point"));
  EXPECT_DOUBLE_EQ(field(light, glr_light::kXScale), 2);

  const auto& mushroom = the<obj_GlowMushroom>();
  const double glow = library_light(mushroom.light);
  EXPECT_EQ(eng::as<obj_Light>(mushroom.light)->x, 216);
  EXPECT_EQ(glr_light_get_color(glow), 13222705);
  EXPECT_DOUBLE_EQ(glr_light_get_intensity(glow), 0.1);
  EXPECT_DOUBLE_EQ(field(glow, glr_light::kXScale), 0.5);

  step();
  EXPECT_DOUBLE_EQ(field(light, glr_light::kXScale), 0.5);
  EXPECT_DOUBLE_EQ(field(light, glr_light::kYScale), 0.5);
  EXPECT_DOUBLE_EQ(field(glow, glr_light::kXScale), 2) << "the mushroom leaves fogMod at 2";
}

TEST_F(LightSourcesTest, APulsingLightSwellsByAQuarterOfItsScaleWithTheClock) {
  start_lit_room();
  auto& lamp = *eng::as<obj_Light>(eng::instance_create<obj_Light>(100, 100));
  lamp.shouldPulse = 1;
  lamp.scale = 0.5;
  double low = 1, high = 0;
  for (int i = 0; i < 90; ++i) {
    step();
    const double s = field(lamp.light, glr_light::kXScale);
    EXPECT_NEAR(s, 0.5 * (1 + std::abs(std::sin(eng::current_time() / 500) * 0.25)), 1e-6);
    EXPECT_DOUBLE_EQ(field(lamp.light, glr_light::kYScale), s);
    low = std::min(low, s);
    high = std::max(high, s);
  }
  EXPECT_GE(low, 0.5);
  EXPECT_LE(high, 0.625 + 1e-9);
  EXPECT_GT(high - low, 0.1) << "three seconds cover a whole swell";
}

// The placed lights switch their companion: the flickering ones off at their fifth step, then
// off for 30 to 40 steps and on for 5 to 25; the steady one never.
TEST_F(LightSourcesTest, PlacedLightsFlickerAsStatedAndTheSteadyOneStaysOn) {
  const struct {
    const char* object;
    double colour, fogMod;
    bool flickers;
  } cases[] = {{"obj_FlickeringLight", 6618879, 1, true},
               {"obj_FlickeringLightRed", 1973961, 1, true},
               {"obj_StaticLight", 6618879, 0.5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    fresh();
    start_lit_room({at(c.object, 64, 96)});
    const auto* placed = eng::as<PlacedLight>(eng::instance_find(eng::objects().find(c.object), 0));
    ASSERT_NE(placed, nullptr);
    const auto* companion = eng::as<obj_Light>(placed->light);
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->x, 80);
    EXPECT_EQ(companion->y, 112);
    const double light = companion->light;
    EXPECT_EQ(glr_light_get_color(light), c.colour) << "from the first frame";
    EXPECT_DOUBLE_EQ(glr_light_get_intensity(light), 0.15);

    std::vector<int> on;
    for (int i = 0; i < 400; ++i) {
      on.push_back(glr_light_get_active(light) > 0.5 ? 1 : 0);
      step();
    }
    EXPECT_DOUBLE_EQ(field(light, glr_light::kXScale), c.fogMod);
    if (!c.flickers) {
      EXPECT_EQ(std::count(on.begin(), on.end(), 0), 0);
      continue;
    }
    // Runs of equal states; the last one may be cut short.
    std::vector<std::pair<int, int>> runs;
    for (int v : on) {
      if (runs.empty() || runs.back().first != v) runs.push_back({v, 0});
      ++runs.back().second;
    }
    ASSERT_GE(runs.size(), 6u);
    EXPECT_EQ(runs[0], std::make_pair(1, 5));
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
      SCOPED_TRACE(i);
      if (runs[i].first == 0) {
        EXPECT_GE(runs[i].second, 30);
        EXPECT_LE(runs[i].second, 40);
      } else {
        EXPECT_GE(runs[i].second, 5);
        EXPECT_LE(runs[i].second, 25);
      }
    }
  }
}

TEST_F(LightSourcesTest, TheZezeruLightIsCyanAndNeverChanges) {
  start_lit_room({at("obj_ZezeruLight", 300, 200)});
  const auto& zl = the<obj_ZezeruLight>();
  const double light = zl.light;
  EXPECT_EQ(glr_light_get_color(light), 11330336);
  EXPECT_DOUBLE_EQ(glr_light_get_intensity(light), 0.5);
  EXPECT_EQ(glr_light_get_sprite(light), eng::asset_get_index("spr_SmallCircle"));
  EXPECT_EQ(glr_light_get_static(light), 1);
  EXPECT_EQ(glr_light_get_layer(light), 2);
  EXPECT_DOUBLE_EQ(glr_light_get_shadow_strength(light), 0.6);
  step(3);
  EXPECT_DOUBLE_EQ(field(light, glr_light::kXScale), 2);
  int generic = 0;
  eng::each<obj_Light>([&](obj_Light&) { ++generic; });
  EXPECT_EQ(generic, 0) << "it is no generic light";
}

// Every owner takes its light with it; at room end the controller's clear takes the rest.
TEST_F(LightSourcesTest, LightsGoWithTheirOwnersAndWithTheRoom) {
  start_lit_room({at("obj_FlickeringLight", 64, 64), at("obj_GlowMushroom", 128, 64),
                  at("obj_ZezeruLight", 192, 64), at("obj_StaticLight", 256, 64)});
  step();
  EXPECT_EQ(glr_light_get_count(), 4);
  const eng::InstanceId companion = the<obj_FlickeringLight>().light;
  const double companion_light = library_light(companion);
  eng::instance_destroy(eng::first<obj_FlickeringLight>()->id);
  EXPECT_FALSE(eng::instance_exists(companion));
  EXPECT_FALSE(eng::ds_exists(companion_light, eng::ds_type_list));
  eng::instance_destroy(eng::first<obj_GlowMushroom>()->id);
  eng::instance_destroy(eng::first<obj_ZezeruLight>()->id);
  EXPECT_EQ(glr_light_get_count(), 1);

  // A light created and destroyed in one step leaves nothing behind.
  eng::instance_destroy(eng::instance_create<obj_Light>(10, 10));
  EXPECT_EQ(glr_light_get_count(), 1);

  // The steady light's companion is left to the room's end.
  eng::room_goto(eng::room_add(lit_room({}, eng::c_black, "rm_Next")));
  step();
  EXPECT_EQ(glr_light_get_count(), 0);
  EXPECT_EQ(eng::first<obj_Light>(), nullptr);
}

// A static light keeps the shadows it baked; when a shadow caster of the map goes, the light
// drops them at its next step and the frame drawn after it shows none of the caster's.
TEST_F(LightSourcesTest, DestroyingAShadowCasterClearsTheStaticLightsCachedShadows) {
  if (!gl()) GTEST_SKIP() << eng::gfx_start_error();
  start_lit_room();
  glr_enable_fxaa(0);
  glr_enable_occlusion(0);
  glr_set_ambient_color(eng::make_colour_rgb(20, 20, 20));
  eng::gfx_set_frame_pixels(true);
  const eng::InstanceId lamp = eng::instance_create<obj_Light>(320, 240);
  const double light = eng::as<obj_Light>(lamp)->light;
  glr_light_set_color(light, eng::c_white);
  glr_light_set_intensity(light, 1);
  // The caster's shadow: a box between the lamp and the ground behind it.
  const double wall = glr_mesh_create(350, 220, 1);
  glr_mesh_submesh_add_box(wall, 10, 40, 0, 0);
  glr_mesh_update(wall);
  const eng::InstanceId crate =
      eng::instance_create(560, 400, eng::objects().find("obj_CargoCrate01"));
  auto behind = [] {
    glr_get_illumination_update();
    return glr_get_illumination(385, 240);
  };
  step(2);
  const double shaded = behind();
  EXPECT_LT(shaded, glr_get_illumination(340, 240) - 0.2);
  const double baked = field(light, glr_light::kStaticSurface);

  // The mesh alone going leaves the baked shadow where it was.
  glr_mesh_destroy(wall);
  step();
  EXPECT_DOUBLE_EQ(behind(), shaded);
  EXPECT_EQ(field(light, glr_light::kStaticSurface), baked);

  eng::instance_destroy(crate);
  EXPECT_EQ(eng::as<obj_Light>(lamp)->refreshStatic, 1);
  step();
  EXPECT_EQ(eng::as<obj_Light>(lamp)->refreshStatic, 0);
  // Lit again as the ground as far from the lamp on its other side is.
  const double lit = behind();
  EXPECT_GT(lit, shaded);
  EXPECT_NEAR(lit, glr_get_illumination(255, 240), 0.01);
}

// The light map is laid over the world at depth -1000: a sprite drawn before it is darkened by
// the night, one drawn after it keeps its own colours.
TEST_F(LightSourcesTest, OnlyWhatIsDrawnBeforeTheControllerIsDarkened) {
  if (!gl()) GTEST_SKIP() << eng::gfx_start_error();
  start_lit_room();
  glr_enable_fxaa(0);
  glr_enable_occlusion(0);
  glr_set_ambient_color(eng::make_colour_rgb(40, 40, 40));
  eng::gfx_set_frame_pixels(true);
  const eng::AssetIndex square = eng::asset_get_index("spr_SmallCircle");
  auto sprite_at = [&](double x, double depth) {
    auto& inst = *eng::as<obj_LightParent>(eng::instance_create<obj_LightParent>(x, 240));
    inst.sprite_index = square;
    inst.depth = depth;
  };
  sprite_at(160, -999);
  sprite_at(480, -1001);
  step();
  const auto red = [](double x) {
    return static_cast<int>(
        static_cast<std::uint64_t>(eng::surface_getpixel_ext(eng::application_surface, x, 240)) &
        255);
  };
  EXPECT_NEAR(red(160), 40, 2) << "lit by the ambient colour alone";
  EXPECT_GT(red(480), 200) << "drawn over the light map";
}

}  // namespace
}  // namespace game
