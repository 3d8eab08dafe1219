// The repair turret: the nine points it mends, what it never finds, and its head.
#include "construction/construction_test_support.h"
#include "defences/auto_turret.h"
#include "defences/repair_turret.h"
#include "defences/wall.h"
#include "economy/hubs.h"
#include "game/globals.h"

namespace game::test {
namespace {

class RepairTurretTest : public GameTest {
 protected:
  template <class T>
  static T& make(double x, double y) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
};

TEST_F(RepairTurretTest,
       OnceASecondEachOfTheNineCellCornersGivesOnePointToThePlayersStructureOnIt) {
  start_building(0, 0);
  auto& r = make<obj_RepairTurret>(cell(20), cell(20));
  EXPECT_EQ(r.x, cell(20));
  EXPECT_EQ(r.title, "Repair Turret");
  EXPECT_EQ(r.level, r.maxLevel);  // never upgraded
  EXPECT_EQ(r.targetPriority, 5);
  // The turret's cell is (20, 20); the nine points are the corners of cells 19 to 21 both ways.
  struct Case {
    const char* name;
    double col, row;
    double hurt;  ///< hit points below (or, negative, above) full health
    double faction;
    double gain;  ///< after one pulse
  };
  const Case cases[] = {
      {"a hurt wall", 19, 19, 5, 0, 1},
      {"a wall above its full health comes down to it", 19, 20, -7, 0, -7},
      {"a hostile wall", 19, 21, 5, 1, 0},
      {"a wall at full health", 20, 19, 0, 0, 0},
      {"a hurt wall below", 20, 21, 5, 0, 1},
  };
  std::vector<obj_Wall*> walls;
  for (const Case& c : cases) {
    auto& w = make<obj_Wall>(c.col * 32, c.row * 32);
    w.hp = w.startHealth - c.hurt;
    w.faction = c.faction;
    walls.push_back(&w);
  }
  // A 96-pixel building alongside covers the three corners of column 21.
  auto& shop = make<obj_Workshop>(21 * 32, 19 * 32);
  shop.hp = shop.startHealth - 10;
  r.hp = 40;
  step(29);
  EXPECT_EQ(walls[0]->hp, walls[0]->startHealth - 5);
  step();
  for (size_t i = 0; i < walls.size(); ++i)
    EXPECT_EQ(walls[i]->hp, walls[i]->startHealth - cases[i].hurt + cases[i].gain) << cases[i].name;
  EXPECT_EQ(shop.hp, shop.startHealth - 7);
  EXPECT_EQ(r.hp, 40);  // it never finds itself
  step(30 * 4);
  EXPECT_EQ(walls[0]->hp, walls[0]->startHealth);
  step(30 * 2);
  EXPECT_EQ(walls[0]->hp, walls[0]->startHealth);  // and no further
  EXPECT_EQ(walls[2]->hp, walls[2]->startHealth - 5);
  EXPECT_EQ(shop.hp, shop.startHealth);
}

TEST_F(RepairTurretTest, TurretsSideBySideMendNeitherThemselvesNorEachOther) {
  start_building(0, 0);
  auto& a = make<obj_RepairTurret>(cell(30), cell(20));
  auto& b = make<obj_RepairTurret>(cell(31), cell(20));
  auto& gun = make<obj_AutoTurret>(cell(30), cell(21));
  a.hp = b.hp = gun.hp = 40;
  step(60);
  EXPECT_EQ(a.hp, 40);
  EXPECT_EQ(b.hp, 40);
  EXPECT_EQ(gun.hp, 40);
}

TEST_F(RepairTurretTest, TheHeadTurnsTwoDegreesAFrameOnlyWhileTheGameRuns) {
  start_building(0, 0);
  auto& r = make<obj_RepairTurret>(cell(20), cell(20));
  step();
  const double dir = r.towerDir;
  step(3);
  EXPECT_EQ(r.towerDir, dir + 6);
  global.Paused = 1;
  step(3);
  EXPECT_EQ(r.towerDir, dir + 6);
  global.Paused = 0;
  step();
  EXPECT_EQ(r.towerDir, dir + 8);
  const eng::InstanceId id = r.id, lamp = r.light;
  r.hp = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_FALSE(eng::instance_exists(lamp));
}

}  // namespace
}  // namespace game::test
