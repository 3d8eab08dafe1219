// The turrets' line-of-fire test: the reach, and what stops the line and what lets it through.
#include "defences/line_of_fire.h"

#include "construction/construction_test_support.h"
#include "defences/auto_turret.h"
#include "defences/stronghold_walls.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "world/barrier.h"

namespace game::test {
namespace {

// Sets a turret at (320, 320) with a reach of 300 and an enemy on the same horizontal line, then
// puts things between them and checks the answer of scr_turret_can_shoot_target. The first test
// covers reach and missing instances, the others what lies on the line. Where the line is under
// test the target stays well inside the reach, so a 0 can come only from a blocker.
class LineOfFireTest : public GameTest {
 protected:
  static constexpr double kY = 320;
  static obj_AutoTurret& turret() {
    auto& t = *eng::as<obj_AutoTurret>(eng::instance_create<obj_AutoTurret>(320, kY));
    t.range = 300;
    return t;
  }
  static obj_GenericEnemy& enemy(double x) {
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(x, kY));
    // Reach is measured between boxes, and this sprite gives the enemy its box.
    e.sprite_index = eng::asset_get_index("spr_Wall");
    return e;
  }
};

TEST_F(LineOfFireTest, ATargetWithinReachPassesAndOnePixelFartherFails) {
  start_building(0, 0);
  auto& t = turret();
  // Counted from the turret's right edge, so the gap between the boxes is exactly 300; the code
  // refuses only a larger one, hence the pixel added below.
  auto& e = enemy(t.bbox_right() + 300);
  ASSERT_EQ(t.distance_to_object(e.id), 300);
  EXPECT_EQ(scr_turret_can_shoot_target(t.id, e.id), 1);
  e.x += 1;
  EXPECT_EQ(scr_turret_can_shoot_target(t.id, e.id), 0);
  EXPECT_EQ(scr_turret_can_shoot_target(t.id, eng::noone), 0);
  const eng::InstanceId gone = t.id;
  eng::instance_destroy(gone);
  EXPECT_EQ(scr_turret_can_shoot_target(gone, e.id), 0);
}

TEST_F(LineOfFireTest, RockTheEconomysBuildingsAndCityWallsBlockThePlayersWallsDoNot) {
  struct Case {
    const char* kind;
    // The result expected from the call: 0 where the kind stops the line, 1 where it lets it
    // through.
    double blocks;
  };
  for (const Case c : {Case{"obj_Block", 0}, {"obj_StreetLamp", 0}, {"obj_Teleporter", 0},
                       {"obj_HumanWallLarge", 0}, {"obj_HumanWallTower", 0}, {"obj_Wall", 1},
                       {"obj_Barrel", 1}, {"obj_Searchlight", 1}, {"obj_CastleWallSnowy", 1},
                       {"obj_HealingFountain", 1}}) {
    // A new game for each case, so that the previous case's blocker can't stop this line.
    fresh();
    start_building(0, 0);
    auto& t = turret();
    auto& e = enemy(t.x + 250);
    // The line runs along y = 320; the blocker's box only grazes it from below.
    eng::instance_create(t.x + 128, kY, eng::objects().find(c.kind));
    EXPECT_EQ(scr_turret_can_shoot_target(t.id, e.id), c.blocks) << c.kind;
  }
}

TEST_F(LineOfFireTest, ATargetOfABlockingKindIsNeverInSight) {
  start_building(0, 0);
  auto& t = turret();
  // The line ends at the target's own position, so a target of a blocking kind is itself found on
  // the line.
  const eng::InstanceId wall = eng::instance_create<obj_HumanWallLarge>(t.x + 100, kY - 32);
  EXPECT_EQ(scr_turret_can_shoot_target(t.id, wall), 0);
}

TEST_F(LineOfFireTest, TheBuildingATurretStandsOnLeavesItsLineOpenAnotherOneDoesNot) {
  start_building(0, 0);
  auto& t = turret();
  auto& e = enemy(t.x + 250);
  // A lamp whose box covers the turret's position, as a barracks carries its gun on the roof.
  eng::instance_create(t.x - 16, kY - 16, eng::objects().find("obj_StreetLamp"));
  // The lamp is found on the line, but it covers the turret's position and is therefore left out.
  EXPECT_EQ(scr_turret_can_shoot_target(t.id, e.id), 1);
  eng::instance_create(t.x + 128, kY, eng::objects().find("obj_StreetLamp"));
  // With two lamps of one kind, the search must go on past the covered one to find the second.
  EXPECT_EQ(scr_turret_can_shoot_target(t.id, e.id), 0);
}

}  // namespace
}  // namespace game::test
