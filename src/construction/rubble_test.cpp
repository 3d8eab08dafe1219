// Rubble where buildings fall, the blocker below a camp, and the refugees' tent.
#include "construction/rubble.h"

#include "construction/construction_test_support.h"
#include "construction/placement_check.h"
#include "defences/wall.h"
#include "economy/hubs.h"
#include "enemy_command/controllers.h"
#include "lighting/lights.h"

namespace game::test {
namespace {

// Checks debris, blocker and tent by creating real instances in a started building scene,
// destroying them or running steps, and reading what is left. Positions are compared exactly,
// while faded alpha values get a small tolerance. Ids are copied before an instance is destroyed,
// so that its absence can be checked afterwards.
class RubbleTest : public GameTest {};

TEST_F(RubbleTest, RubbleLandsOnTheCellOfItsPointMovedAPixelUpAndLeftAndFadesAwayIn160Seconds) {
  start_building(0, 0);
  // Each pair is a coordinate, used for both x and y, and the cell expected: 48 and 47 both give
  // 32, 16 gives 0, and 64 stays.
  const std::pair<double, double> snaps[] = {{48, 32}, {47, 32}, {16, 0}, {64, 64}};
  for (auto [at, cell] : snaps) {
    auto& r = *eng::as<obj_Rubble>(eng::instance_create<obj_Rubble>(at, at));
    EXPECT_EQ(r.x, cell) << at;
    EXPECT_EQ(r.y, cell) << at;
    eng::instance_destroy(r.id);
  }
  auto& r = *eng::as<obj_Rubble>(eng::instance_create<obj_Rubble>(320, 320));
  const eng::InstanceId id = r.id;
  EXPECT_DOUBLE_EQ(r.image_alpha, 0.8);
  step(600);
  EXPECT_NEAR(r.image_alpha, 0.7, 1e-9);
  // Six more fades make seven, leaving 0.8 - 0.7 = 0.1. The eighth is due 600 steps later, so the
  // rubble must outlive 599 of them and go on the next.
  step(600 * 6);
  EXPECT_NEAR(r.image_alpha, 0.1, 1e-9);
  step(599);
  EXPECT_TRUE(eng::instance_exists(id));
  step();
  EXPECT_FALSE(eng::instance_exists(id));
}

TEST_F(RubbleTest, AFallenWallLeavesOneRubbleAndAFallenCampNineOnItsCells) {
  start_building(0, 0);
  const eng::InstanceId wall = eng::instance_create<obj_Wall>(320, 320);
  const eng::InstanceId camp = eng::instance_create<obj_LumberCamp>(640, 320);
  step();
  eng::instance_destroy(wall);
  ASSERT_EQ(eng::instance_number(eng::object_index_of<obj_Rubble>()), 1);
  EXPECT_EQ(the<obj_Rubble>().x, 320);
  eng::instance_destroy(camp);
  std::vector<std::pair<double, double>> cells;
  eng::each<obj_Rubble>([&](obj_Rubble& r) { cells.push_back({r.x, r.y}); });
  // One rubble from the wall and nine from the camp. The wall's was created first, so index 1 is
  // the camp's corner and index 9 its last cell, 640 + 2 * 32 by 320 + 2 * 32.
  ASSERT_EQ(cells.size(), 10u);
  EXPECT_EQ(cells[1], std::make_pair(640.0, 320.0));
  EXPECT_EQ(cells[9], std::make_pair(704.0, 384.0));
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_BuildingBlocker>()), 0);
}

TEST_F(RubbleTest, TheCellBelowACampIsKeptFreeWhileTheCampStands) {
  start_building(0, 0);
  const eng::InstanceId camp = eng::instance_create<obj_LumberCamp>(640, 320);
  step();
  const auto& blocker = the<obj_BuildingBlocker>();
  EXPECT_EQ(blocker.x, 672);  // a third of the way in, just below the bottom edge
  EXPECT_EQ(blocker.y, 416);
  EXPECT_FALSE(blocker.visible);
  PlacementFields caller;
  // The point lies 16 pixels inside the blocker's cell on both axes, as 672 + 16 = 688 and 416 +
  // 16 = 432. The same query must succeed once the camp has gone.
  EXPECT_EQ(scr_check_building_placement(caller, 688, 432, 32, 32, 0, 0), kSpotBlocked);
  EXPECT_NE(caller.collideBuildingBlocker, eng::noone);
  eng::instance_destroy(camp);
  EXPECT_EQ(scr_check_building_placement(caller, 688, 432, 32, 32, 0, 0), kSpotFree);
}

TEST_F(RubbleTest, ATentAtOneHitPointHitForOneGoesAtTheNextStepWithItsLightAndGridCell) {
  start_building(0, 0);
  auto& tent = *eng::as<obj_DestructableTent>(eng::instance_create<obj_DestructableTent>(640, 320));
  const eng::InstanceId id = tent.id, light = tent.light;
  EXPECT_EQ(tent.title, "Tent");
  EXPECT_EQ(tent.desc, "A place where refugees sleep.");
  EXPECT_EQ(tent.hp, 50);
  EXPECT_DOUBLE_EQ(tent.targetPriority, 0.1);
  EXPECT_TRUE(eng::instance_exists(light));
  EXPECT_TRUE(closed_at(640, 320).enemies_all);
  EXPECT_FALSE(closed_at(640, 320).enemies_walls);
  // Hit points are lowered directly, as a projectile does, so nothing happens until the tent's own
  // step sees 0.
  tent.hp = 1;
  tent.hp -= 1;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_FALSE(eng::instance_exists(light));
  EXPECT_FALSE(closed_at(640, 320).enemies_all);
  // The tent is wider than one cell, so it leaves the full nine pieces.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Rubble>()), 9);
}

}  // namespace
}  // namespace game::test
