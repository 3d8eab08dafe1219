// A lamp's light through a whole save and load of a running game at night, read back from the light
// map on headless OpenGL: lit at the lamp's foot and dark far from it before the save, and the same
// after the load, as bright as before.
#include <gtest/gtest.h>

#include <string>

#include "defences/lamps.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "hud_panels/top_panel.h"
#include "lighting/glr_readback.h"
#include "player/player.h"
#include "save/save_load_controller.h"
#include "save/save_test_support.h"
#include "session/day_cycle.h"

namespace game::test {
namespace {

constexpr double kLampOffset = 200;  // east of the commander, inside his view
constexpr double kGrid = 32;         // structures stand on the building grid
constexpr double kLitAbove = 0.1;    // above the night's own light

class LampLightSaveTest : public SaveRecordTest {
 protected:
  void SetUp() override {
    SaveRecordTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  }
  // Every stage in one step, as the pause menu's save and load run them over several.
  static void save_now(const std::string& file) {
    for (int stage = 0; stage <= 6; ++stage) ASSERT_EQ(scr_save_game(file, stage), stage + 1);
  }
  static void load_now(const std::string& file) {
    for (int stage = 0; stage < 7; ++stage) ASSERT_EQ(scr_load_game(file, stage), stage + 1);
    scr_load_game(file, 7);
  }
  static void midnight() {
    if (eng::is_true(global.Day)) scr_toggle_day(0);
    eng::each<obj_TopPanel>([](obj_TopPanel& clock) {
      clock.cntMinutes = 0;
      clock.cntTens = clock.cntSeconds = 0;
      return true;
    });
  }
  /// The light map at a room point, after a few frames.
  static double light_at(double x, double y) {
    for (int i = 0; i < 4; ++i) eng::run_step();
    glr_get_illumination_update();
    return glr_get_illumination(x - eng::view_xview[0], y - eng::view_yview[0]);
  }
  /// The street lamp nearest (x, y); nullptr when there is none.
  static obj_StreetLamp* lamp_near(double x, double y) {
    obj_StreetLamp* best = nullptr;
    eng::each<obj_StreetLamp>([&](obj_StreetLamp& l) {
      if (!best ||
          eng::point_distance(x, y, l.x, l.y) < eng::point_distance(x, y, best->x, best->y))
        best = &l;
      return true;
    });
    return best;
  }
};

TEST_F(LampLightSaveTest, ALampLightsItsFootAtNightBeforeASaveAndAfterTheLoad) {
  ASSERT_TRUE(start_room("rm_PlayTest"));
  step(5);
  const obj_Player* commander = eng::first<obj_Player>();
  ASSERT_NE(commander, nullptr);
  const double lx = eng::floor((commander->x + kLampOffset) / kGrid) * kGrid;
  const double ly = eng::floor(commander->y / kGrid) * kGrid;
  eng::instance_create<obj_StreetLamp>(lx, ly);
  step(5);  // the lamp lights up and its light takes its size
  midnight();
  eng::gfx_set_frame_pixels(true);
  // A point as far from the lamp as the view allows on the commander's other side.
  const double fx = commander->x - eng::view_wview[0] / 2 + 8, fy = ly;
  const double far_before = light_at(fx, fy);
  const double foot_before = light_at(lx, ly);
  EXPECT_GT(foot_before, far_before + kLitAbove);
  // Each frame's image of the light replaces the last one instead of adding to it.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(light_at(lx, ly), foot_before, 0.02) << "frame " << i;

  save_now("lamp.ini");
  load_now("lamp.ini");
  step(5);
  midnight();
  const obj_StreetLamp* lamp = lamp_near(lx, ly);
  ASSERT_NE(lamp, nullptr);
  EXPECT_NEAR(lamp->x, lx, 1);
  EXPECT_NEAR(lamp->y, ly, 1);
  EXPECT_GT(light_at(lx, ly), light_at(fx, fy) + kLitAbove);
  EXPECT_NEAR(light_at(lx, ly), foot_before, 0.02) << "as bright as before the save";
}

}  // namespace
}  // namespace game::test
