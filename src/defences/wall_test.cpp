// The wall: its frames by damage and its end at 0 hit points, its cell in the enemies' grids, its
// light by level and the tower spot it shows while a tower is being placed; the allied Zezeru
// camp's walls, worn down in their own room.
#include <cmath>

#include "construction/construction_test_support.h"
#include "construction/upgrades.h"
#include "defences/towers.h"
#include "defences/wall.h"
#include "enemy_command/controllers.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/motion.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "player/projectile.h"

namespace game::test {
namespace {

class WallTest : public GameTest {
 protected:
  static obj_Wall& make_wall(double x = 640, double y = 320) {
    return *eng::as<obj_Wall>(eng::instance_create<obj_Wall>(x, y));
  }
  static bool light_on(const obj_Wall& w) {
    return eng::is_true(glr_light_get_active(eng::as<obj_Light>(w.light)->light));
  }
};

TEST_F(WallTest, TheFrameFollowsTheHitPointsAndTheWallFallsAtNone) {
  start_building(0, 0);
  struct Case {
    double hp;
    double frame;
  };
  for (const Case c :
       {Case{50, 0}, {40, 0}, {39, 1}, {30, 1}, {29, 2}, {20, 2}, {19, 3}, {1, 3}, {0.5, 3}}) {
    auto& w = make_wall();
    w.hp = c.hp;
    step();
    EXPECT_EQ(w.image_index, c.frame) << c.hp;
    eng::instance_destroy(w.id);
  }
  auto& upgraded = make_wall();  // the frames hold at every level: 200 hit points at level 3
  scr_perform_structure_upgrade(upgraded.id);
  scr_perform_structure_upgrade(upgraded.id);
  for (const Case c : {Case{160, 0}, {159, 1}, {119, 2}, {79, 3}}) {
    upgraded.hp = c.hp;
    step();
    EXPECT_EQ(upgraded.image_index, c.frame) << c.hp;
  }
  const eng::InstanceId id = make_wall().id;
  eng::set(id, &obj_Wall::hp, 0.0);
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  const eng::InstanceId below = make_wall(704, 320).id;
  eng::set(below, &obj_Wall::hp, -3.0);
  step();
  EXPECT_FALSE(eng::instance_exists(below));
}

TEST_F(WallTest, AWallClosesItsSnappedCellOnlyToBattalionsThatGoRoundWalls) {
  start_building(0, 0);
  auto& w = make_wall(45, 70);
  EXPECT_EQ(w.x, 32);
  EXPECT_EQ(w.y, 64);
  EXPECT_EQ(w.isWall, 1);
  Closed c = closed_at(48, 80);  // column 1, row 2
  EXPECT_TRUE(c.enemies_all);
  EXPECT_FALSE(c.enemies_walls);
  EXPECT_FALSE(closed_at(80, 80).enemies_all);
  eng::instance_destroy(w.id);
  c = closed_at(48, 80);
  EXPECT_FALSE(c.enemies_all);
  EXPECT_FALSE(c.enemies_walls);

  // A mark is set or cleared outright: the second wall's fall opens the cell the first still holds.
  make_wall(640, 320);
  const eng::InstanceId twin = make_wall(640, 320).id;
  eng::set(twin, &obj_Wall::hp, 0.0);
  step();
  EXPECT_FALSE(closed_at(656, 336).enemies_all);
}

TEST_F(WallTest, TheLightComesOnAtLevelThreeAndGoesWithTheWall) {
  start_building(0, 0);
  auto& w = make_wall();
  const eng::InstanceId light = w.light;
  const auto* lamp = eng::as<obj_Light>(light);
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->x, 656);
  EXPECT_EQ(lamp->y, 336);
  EXPECT_EQ(lamp->fogMod, 0.5);
  EXPECT_FALSE(light_on(w));
  scr_perform_structure_upgrade(w.id);
  EXPECT_FALSE(light_on(w));
  scr_perform_structure_upgrade(w.id);
  EXPECT_TRUE(light_on(w));
  EXPECT_EQ(w.targetPriority, 0.1);
  eng::instance_destroy(w.id);
  EXPECT_FALSE(eng::instance_exists(light));
}

TEST_F(WallTest, EveryWallShowsTheTowerSpotOnlyWhileATowerIsBeingPlaced) {
  start_building(0, 0);
  eng::GfxOptions o;
  o.draw_log = true;
  eng::gfx_start(eng::BackendKind::Null, o);
  make_wall(640, 320);
  make_wall(704, 320);
  eng::instance_create<obj_Tower>(704, 320);  // a wall that carries a tower shows it too
  auto spots = [](const std::string& mode) {
    controller().buildMode = mode;
    eng::gfx_clear_draw_log();
    step();
    eng::gfx_flush();
    int n = 0;
    for (const auto& c : eng::gfx_draw_log())
      if (!c.vertices.empty() && c.vertices[0].colour == 32768 &&
          std::abs(c.vertices[0].y - 328) < 0.01 &&
          (std::abs(c.vertices[0].x - 648) < 0.01 || std::abs(c.vertices[0].x - 712) < 0.01))
        ++n;
    return n;
  };
  EXPECT_EQ(spots("obj_Tower"), 2);
  EXPECT_EQ(spots("obj_HealingTower"), 2);
  EXPECT_EQ(spots("obj_Wall"), 0);
  EXPECT_EQ(spots("none"), 0);
}

// The pact camp's palisade is made of allied walls: ten times a wall's strength, no upgrade on
// offer, and a demon's shots wear one down until it falls and opens its cell to the enemy.
TEST_F(WallTest, ThePactCampsAlliedWallsTakeTheDemonsShotsAndFall) {
  ASSERT_TRUE(start_room("rm_P03M02"));
  step();
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_ZezeruWallProp")), 0);
  ASSERT_GT(eng::instance_number(eng::object_index_of<obj_WallAlliedZezeru>()), 0);
  auto& wall = *eng::first<obj_WallAlliedZezeru>();
  EXPECT_EQ(wall.sprite_index, eng::asset_get_index("spr_ZezeruWall"));
  EXPECT_EQ(wall.hp, 500);
  EXPECT_EQ(wall.upgradeWoodCost, 50);
  EXPECT_EQ(eng::as<obj_SelectedInfoBox>(wall.infoBox)->btnUpgrade, eng::noone);
  const double col = wall.x / 32, row = wall.y / 32;
  const auto& grids = *eng::first<obj_EnemyAIController>();
  EXPECT_LT(eng::mp_grid_get_cell(grids.blockgridDontAttackWalls, col, row), 0);
  const eng::InstanceId id = wall.id;
  const auto shoot = [&](double damage) {
    scr_create_projectile_simple(wall.x + 16, wall.y + 16, 1, 0, 100, 0, damage);
    step();
  };
  shoot(250);
  EXPECT_EQ(wall.hp, 250);
  step();
  EXPECT_EQ(wall.image_index, 2);  // below 300 of 500
  shoot(250);
  step();
  EXPECT_EQ(eng::find_instance(id), nullptr);
  EXPECT_GE(eng::mp_grid_get_cell(grids.blockgridDontAttackWalls, col, row), 0);
}

}  // namespace
}  // namespace game::test
