// The portal plot: its long fixed work, its completion that wakes the portal at its middle, and
// the enemies that wipe it out with the unfinished portal.
#include "construction/construction_test_support.h"
#include "defences/mission_structures.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "game/globals.h"

namespace game::test {
namespace {

class PortalPlotTest : public GameTest {
 protected:
  static obj_PlotPortal& make() {
    return *eng::as<obj_PlotPortal>(eng::instance_create<obj_PlotPortal>(640, 640));
  }
  static bool portal_awake(eng::InstanceId portal) { return eng::as<obj_AscensionPortal>(portal); }
};

TEST_F(PortalPlotTest, TheWorkIsLongAndFixedAndItsEndWakesThePortalAtTheMiddle) {
  start_building(0, 0);
  auto& plot = make();
  const eng::InstanceId portal = plot.buildTarget;
  const auto* asleep = eng::find_instance(portal);
  ASSERT_TRUE(asleep);
  EXPECT_EQ(asleep->x, 688);
  EXPECT_EQ(asleep->y, 688);
  EXPECT_FALSE(portal_awake(portal));
  EXPECT_TRUE(closed_at(700, 700).enemies_all);  // its cell is closed from the start
  step(3);
  EXPECT_EQ(plot.initBuildTime, 270000);  // not scaled by the plot's size
  EXPECT_EQ(plot.buildTime, 270000);

  global.Paused = 1;
  global.instantBuild = 1;
  step();  // the pause holds the step's check
  EXPECT_TRUE(eng::instance_exists(plot.id));
  global.Paused = 0;
  global.instantBuild = 0;
  const eng::InstanceId id = plot.id;
  plot.buildTime = -3;  // a stroke past the end
  eng::event_user(id, 0);
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_TRUE(portal_awake(portal));
}

TEST_F(PortalPlotTest, AnOlderEnemyWipesItOutWithThePortalAndADataDrivenOneDoesNot) {
  start_building(0, 0);
  auto& plot = make();
  const eng::InstanceId id = plot.id, portal = plot.buildTarget;
  auto& generic = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(650, 650));
  generic.sprite_index = eng::asset_get_index("spr_Wall");
  step(2);
  ASSERT_TRUE(eng::instance_exists(id));
  auto& demon = *eng::as<obj_Demon>(eng::instance_create<obj_Demon>(650, 650));
  demon.sprite_index = eng::asset_get_index("spr_Wall");
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_FALSE(eng::find_instance(portal));
}

}  // namespace
}  // namespace game::test
