// The beams that ride on their owners: the commander's torch on and off by its key, following
// him; the soldiers', heroes' and the scientist's torches and the searchlight's beam following
// their owners and going with them; and the beam's light on the ground at night.
#include "lighting/beam.h"

#include <gtest/gtest.h>

#include <string>

#include "construction/construction_test_support.h"
#include "defences/searchlight.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/engine.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/pause.h"
#include "hud_panels/top_panel.h"
#include "lighting/flashlight.h"
#include "lighting/glr.h"
#include "lighting/glr_ambient.h"
#include "lighting/glr_readback.h"
#include "lighting/glr_state.h"
#include "lighting/searchlight_beam.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

double field(double light, int at) {
  return eng::ds_list_find_value(static_cast<eng::DsId>(light), at).real();
}

/// Both lights of `beam` stand 20 pixels ahead of it along its facing, turned to it.
void expect_lights_ahead(const Beam& beam) {
  for (const double light : {beam.light, beam.circleLight}) {
    ASSERT_TRUE(eng::is_true(glr_debug_is_light(light)));
    EXPECT_NEAR(field(light, glr_light::kX), beam.x + 20 * eng::dcos(beam.image_angle), 1e-3);
    EXPECT_NEAR(field(light, glr_light::kY), beam.y - 20 * eng::dsin(beam.image_angle), 1e-3);
    EXPECT_NEAR(field(light, glr_light::kRotation), beam.image_angle, 1e-3);
  }
}

/// Whether each of `beam`'s two lights is on.
std::pair<double, double> switched(const Beam& beam) {
  return {glr_light_get_active(beam.light), glr_light_get_active(beam.circleLight)};
}

class BeamTest : public GameTest {
 protected:
  template <class T>
  static T& make(double x, double y) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  /// The owner goes; at the beam's next step the beam and both its lights are gone.
  static void expect_gone_with(eng::InstanceId owner, const Beam& beam) {
    const eng::InstanceId id = beam.id;
    const double cone = beam.light, glow = beam.circleLight;
    const double lights = glr_light_get_count();
    eng::instance_destroy(owner);
    step();
    EXPECT_FALSE(eng::instance_exists(id));
    EXPECT_EQ(glr_light_get_count(), lights - 2);
    EXPECT_FALSE(eng::is_true(glr_debug_is_light(cone)));
    EXPECT_FALSE(eng::is_true(glr_debug_is_light(glow)));
  }
};

TEST_F(BeamTest, ANewBeamIsTwoWarmLightsAndWithoutAnOwnerItStaysPut) {
  start_commander(100, 100);
  const double before = glr_light_get_count();
  auto& torch = make<obj_Flashlight>(600, 500);
  auto& search = make<obj_SearchlightLight>(900, 500);
  EXPECT_EQ(glr_light_get_count(), before + 4);
  const double warm = eng::make_colour_hsv(27, 128, 255);
  for (const Beam* beam : {static_cast<const Beam*>(&torch), static_cast<const Beam*>(&search)}) {
    EXPECT_EQ(beam->owner, eng::noone);
    EXPECT_EQ(beam->fogMod, 1);
    EXPECT_EQ(beam->image_alpha, 0.25);
    EXPECT_EQ(switched(*beam), std::make_pair(1.0, 1.0));
    EXPECT_EQ(glr_light_get_sprite(beam->light), eng::asset_get_index("spr_light_mask_spot"));
    EXPECT_EQ(glr_light_get_sprite(beam->circleLight),
              eng::asset_get_index("spr_light_mask_point"));
    for (const double light : {beam->light, beam->circleLight}) {
      EXPECT_EQ(glr_light_get_color(light), warm);
      EXPECT_EQ(glr_light_get_intensity(light), 0);
      EXPECT_EQ(glr_light_get_static(light), 0);
    }
    EXPECT_EQ(field(beam->circleLight, glr_light::kXScale), 1);
  }
  // Only the searchlight's cone is half as large again.
  EXPECT_EQ(field(torch.light, glr_light::kXScale), 1);
  EXPECT_EQ(field(search.light, glr_light::kXScale), 1.5);
  EXPECT_EQ(field(search.light, glr_light::kYScale), 1.5);

  step(3);
  EXPECT_TRUE(eng::instance_exists(torch.id));
  EXPECT_EQ(torch.x, 600);
  EXPECT_EQ(torch.y, 500);
  expect_lights_ahead(torch);  // facing 0: 20 pixels to the right
  EXPECT_EQ(field(torch.light, glr_light::kX), 620);
}

// Where no lighting controller empties the library at room end, a beam that leaves with its
// room still takes both its lights along.
TEST_F(BeamTest, ABeamLeavingWithItsRoomTakesBothLights) {
  start_room(std::vector<eng::PlacedInstance>{});
  glr_init(1);
  make<obj_Flashlight>(300, 300);
  EXPECT_EQ(glr_light_get_count(), 2);
  eng::room_goto(eng::room);
  step();
  EXPECT_EQ(glr_light_get_count(), 0);
}

// A beam frees each of its lights once, whether its owner dies, it is destroyed itself or its
// room ends: in debug mode no call finds an id that is no longer a light.
TEST_F(BeamTest, InDebugModeABeamFreesItsLightsOnceWhicheverWayItGoes) {
  eng::EngineOptions options = eng::engine_options();
  options.debug = true;
  eng::engine_init(options);
  start_room(std::vector<eng::PlacedInstance>{});
  glr_init(1);
  capture_debug();
  auto& carrier = make<obj_Flashlight>(100, 100);
  make<obj_Flashlight>(300, 300).owner = carrier.id;
  auto& search = make<obj_SearchlightLight>(500, 300);
  make<obj_Flashlight>(700, 300);
  ASSERT_EQ(glr_light_get_count(), 8);
  eng::instance_destroy(search.id);
  eng::instance_destroy(carrier.id);
  step();  // the follower sees its owner gone
  EXPECT_EQ(glr_light_get_count(), 2);
  eng::room_goto(eng::room);
  step();
  EXPECT_EQ(glr_light_get_count(), 0);
  for (const std::string& line : debug_lines)
    EXPECT_EQ(line.find("not a light"), std::string::npos) << line;
}

TEST_F(BeamTest, TheCommandersTorchGoesOnAndOffWithFAndFollowsHimAndTheSoldiersSwitchWithIt) {
  obj_Player& p = start_commander(500, 500);
  const auto& torch = *eng::as<obj_Flashlight>(p.flashlight);
  EXPECT_EQ(torch.owner, p.id);
  EXPECT_EQ(torch.fogMod, 5);
  // The room starts with the flashlights off; a soldier's torch follows the switch too.
  const auto& soldiers = *eng::as<obj_Flashlight>(make<obj_PlayerSoldier>(700, 500).flashlight);
  for (const Beam* beam : {static_cast<const Beam*>(&torch), static_cast<const Beam*>(&soldiers)})
    EXPECT_EQ(switched(*beam), std::make_pair(0.0, 0.0));
  tap('F');
  step();
  EXPECT_EQ(switched(torch), std::make_pair(1.0, 1.0));
  EXPECT_EQ(switched(soldiers), std::make_pair(1.0, 1.0));
  tap('F');
  step();
  EXPECT_EQ(switched(torch), std::make_pair(0.0, 0.0));
  EXPECT_EQ(switched(soldiers), std::make_pair(0.0, 0.0));

  for (const double angle : {90.0, 200.0, 0.0}) {
    SCOPED_TRACE(angle);
    face(angle);
    step();  // the torch takes his new facing at its next step
    EXPECT_EQ(torch.x, p.x);
    EXPECT_EQ(torch.y, p.y);
    EXPECT_NEAR(torch.image_angle, angle, 1e-3);
    expect_lights_ahead(torch);
  }
  ASSERT_TRUE(walk_to(640, 560));
  step();
  EXPECT_EQ(torch.x, p.x);
  EXPECT_EQ(torch.y, p.y);
  expect_lights_ahead(torch);
}

TEST_F(BeamTest, ASoldiersHerosAndTheScientistsTorchFollowsThemAndGoesWithThem) {
  start_commander(100, 100);
  eng::first<obj_TopPanel>()->flashIndex = 11;  // the flashlights shown on
  scr_toggle_pause_game(1);  // the units stand still; their torches still follow them
  const auto check = [&](FightingUnit& unit) {
    const auto& torch = *eng::as<obj_Flashlight>(unit.flashlight);
    EXPECT_EQ(torch.owner, unit.id);
    EXPECT_EQ(torch.fogMod, 3);
    unit.path_end();
    unit.x += 40;
    unit.y -= 30;
    unit.image_angle = 135;
    step();
    EXPECT_EQ(torch.x, unit.x);
    EXPECT_EQ(torch.y, unit.y);
    expect_lights_ahead(torch);
    expect_gone_with(unit.id, torch);
  };
  {
    SCOPED_TRACE("soldier");
    check(make<obj_PlayerSoldier>(700, 700));
  }
  {
    SCOPED_TRACE("hero");
    check(make<obj_Kestermole>(900, 700));
  }
  {
    SCOPED_TRACE("scientist");
    check(make<obj_Scientist>(700, 900));
  }
  {
    SCOPED_TRACE("soldier prop");
    check(make<obj_PlayerSoldierProp>(900, 900));
  }
}

TEST_F(BeamTest, TheSearchlightsBeamFollowsItsTowersFacingAndGoesWithIt) {
  start_building(0, 0);
  auto& tower = make<obj_Searchlight>(640, 320);
  step();  // the tower makes its beam the step after it is built
  const auto& beam = *eng::as<obj_SearchlightLight>(tower.light);
  EXPECT_EQ(beam.owner, tower.id);
  for (int i = 0; i < 3; ++i) {
    step();  // the head sweeps on; the beam takes its facing
    EXPECT_EQ(beam.x, tower.x);
    EXPECT_EQ(beam.y, tower.y);
    EXPECT_EQ(beam.image_angle, tower.image_angle);
    expect_lights_ahead(beam);
  }
  expect_gone_with(tower.id, beam);
}

// At night the torch lights the ground ahead of its carrier, in its cone, and leaves the ground
// behind him dark.
class BeamLightTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  }
};

TEST_F(BeamLightTest, AtNightTheTorchLightsTheGroundAheadOfItsCarrier) {
  start_lit_room({}, eng::c_white);
  glr_enable_fxaa(0);
  glr_enable_occlusion(0);
  glr_enable_directional(0);
  glr_set_ambient_daytime(0.2);  // midnight
  eng::gfx_set_frame_pixels(true);
  auto& carrier = *eng::as<obj_LightParent>(eng::instance_create<obj_LightParent>(200, 240));
  auto& torch = *eng::as<obj_Flashlight>(eng::instance_create<obj_Flashlight>(0, 0));
  torch.owner = carrier.id;
  const auto frame = [] {
    for (int i = 0; i < 2; ++i) eng::run_step();
    glr_get_illumination_update();
  };
  frame();
  // The lights stand 20 pixels ahead of him; the cone reaches on where the glow has faded.
  const double dark = glr_get_illumination(200, 400);
  EXPECT_GT(glr_get_illumination(280, 240), dark + 0.15);
  EXPECT_NEAR(glr_get_illumination(140, 240), dark, 0.03);
  // Turned to face down the screen, the cone falls below him instead.
  carrier.image_angle = 270;
  frame();
  EXPECT_GT(glr_get_illumination(200, 320), dark + 0.15);
  EXPECT_NEAR(glr_get_illumination(280, 240), dark, 0.04);
}

}  // namespace
}  // namespace game::test
