// Building ghosts and upgrade markers: their fade and pulse by stage, a plot that lands on one,
// an upgrade that satisfies one, and a stage that passes them by.
#include "construction/ghosts.h"

#include <algorithm>

#include "construction/construction_test_support.h"
#include "construction/upgrades.h"
#include "defences/wall.h"
#include "engine/scripts.h"
#include "lighting/lights.h"

namespace game::test {
namespace {

class GhostTest : public GameTest {
 protected:
  template <class T>
  static T& ghost(double x, double y, double stage) {
    auto& g = *eng::as<T>(eng::instance_create<T>(x, y));
    g.stage = stage;  // as its creation code sets it
    return g;
  }
};

TEST_F(GhostTest, AStageZeroGhostWaitsASecondFadesInForTwentyStepsAndThenPulses) {
  start_building(0, 0);
  auto& g = ghost<obj_BuildingGhost>(640, 320, 0);
  g.sprite_index = eng::asset_get_index("spr_LumberCamp");
  const auto* lamp = eng::as<obj_Light>(g.light);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->x, 656);  // the middle of its top-left cell, whatever it shows
  step(29);
  EXPECT_EQ(g.image_alpha, 0);
  step();  // the second's alarm comes before the step that fades
  EXPECT_EQ(g.lifeState, 1);
  EXPECT_NEAR(g.image_alpha, 1.0 / 30, 1e-9);
  step(18);
  EXPECT_EQ(g.lifeState, 1);
  step();
  EXPECT_EQ(g.lifeState, 2);
  EXPECT_DOUBLE_EQ(g.image_alpha, 0.66);
  step();
  EXPECT_NEAR(g.image_alpha, 0.81, 1e-9);  // the cosine of 0
  double low = 1, high = 0;
  for (int i = 0; i < 70; ++i) {
    step();
    low = std::min(low, g.image_alpha);
    high = std::max(high, g.image_alpha);
  }
  EXPECT_NEAR(low, 0.51, 1e-3);
  EXPECT_NEAR(high, 0.81, 1e-3);
}

int g_defences_scripted = 0;

TEST_F(GhostTest, APlotOnAHiddenGhostRemovesItAndRunsItsScript) {
  eng::script_register("scr_test_defenses", [](const std::vector<eng::Value>&) {
    ++g_defences_scripted;
    return eng::Value();
  });
  g_defences_scripted = 0;
  start_building(500, 500);
  auto& g = ghost<obj_BuildingGhost>(20 * 32, 12 * 32, 3);  // a later stage: still hidden
  g.executeScriptOnComplete = "scr_test_defenses";
  const eng::InstanceId id = g.id, light = g.light;
  press_button("btnBuildMill");  // another building than the ghost shows
  click_cell(20, 12);
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_FALSE(eng::instance_exists(light));
  EXPECT_EQ(g_defences_scripted, 1);
}

TEST_F(GhostTest, AnUpgradeMarkerGoesOnceTheNearestWallOfItsKindIsUpgraded) {
  start_building(0, 0);
  auto& near = *eng::as<obj_Wall>(eng::instance_create<obj_Wall>(640, 320));
  auto& far = *eng::as<obj_Wall>(eng::instance_create<obj_Wall>(900, 320));
  auto& g = ghost<obj_BuildingUpgradeGhost>(640, 320, 0);
  g.targetObjectIndex = eng::object_index_of<obj_Wall>();
  const eng::InstanceId id = g.id;
  scr_perform_structure_upgrade(far.id);  // not the nearest
  step(120);
  EXPECT_TRUE(eng::instance_exists(id));
  scr_perform_structure_upgrade(near.id);
  step(15);
  EXPECT_FALSE(eng::instance_exists(id));
}

TEST_F(GhostTest, ALaterStageShowsItsGhostsAndRemovesThoseItPassesAtTheNextStep) {
  start_building(0, 0);
  auto& first = ghost<obj_BuildingGhost>(640, 320, 1);
  auto& second = ghost<obj_BuildingUpgradeGhost>(740, 320, 2);
  auto& unset = ghost<obj_BuildingGhost>(840, 320, -1);
  const eng::InstanceId first_id = first.id, first_light = first.light, unset_id = unset.id;
  step(40);
  EXPECT_EQ(first.lifeState, 0);
  ghosts_enter_stage(1);
  EXPECT_EQ(first.lifeState, 1);
  EXPECT_EQ(second.lifeState, 0);
  step();
  EXPECT_FALSE(eng::instance_exists(unset_id));  // a ghost of no stage goes at the first change
  ghosts_enter_stage(2);
  EXPECT_EQ(second.lifeState, 1);
  step();
  EXPECT_FALSE(eng::instance_exists(first_id));
  EXPECT_FALSE(eng::instance_exists(first_light));
}

}  // namespace
}  // namespace game::test
