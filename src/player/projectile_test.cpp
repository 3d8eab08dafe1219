// What projectiles do to what they touch: structures and units of another side, the commander,
// rock and walls, each other; their lifetime and the blast an explosive one leaves.
#include "player/projectile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construction/structure.h"
#include "defences/teleporter.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/runtime.h"
#include "lighting/flash.h"
#include "player/explosion.h"
#include "player/player_test_support.h"
#include "player/weapons.h"
#include "soldiers/soldiers.h"
#include "world/barrier.h"

namespace game::test {
namespace {

constexpr double kX = 300, kY = 300;
// Targets stand well away from the commander.
constexpr double kTargetX = 900, kTargetY = 900;

class ProjectileTest : public GameTest {
 protected:
  /// A motionless shot over (x, y) that lives for a second.
  static eng::InstanceId shot_at(double x, double y, double faction, double damage) {
    return scr_create_projectile_simple(x, y, faction, 0, 30, 0, damage);
  }
  static bool alive(eng::InstanceId id) { return eng::instance_exists(id); }
};

TEST_F(ProjectileTest, StructuresOfAnotherSideTakeTheDamageAndFriendlyUnitsHalfOfIt) {
  struct Case {
    bool unit;  // a soldier, else a teleporter (a player building)
    double target_faction;
    double shot_faction;
    double damage;
    double hp_lost;  // 0: the shot passes through
    bool prop = false;  // the level's soldier prop in place of the teleporter
  };
  const Case cases[] = {
      {false, 0, 1, 10, 10},    // a player building takes the whole hit
      {true, 0, 1, 10, 5},      // a friendly unit half
      {true, 0, 2, 5, 3},       // half rounded up
      {false, 0, 0, 10, 0},     // own shots pass the player's buildings
      {true, 0, 0, 10, 0},      // and units
      {false, 1, 0, 7.5, 7.5},  // a building of another side, unrounded
      {false, 2, 2, 10, 0},
      {false, 0, 1, 10, 10, true},  // the level's soldier prop is hit as a building
  };
  start_commander(kX, kY,
                  {at("obj_Teleporter", kTargetX, kTargetY),
                   at("obj_PlayerSoldier", kTargetX + 400, kTargetY),
                   at("obj_PlayerSoldierProp", kTargetX - 400, kTargetY)});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.unit ? "soldier" : c.prop ? "prop" : "teleporter") << " of side "
                                    << c.target_faction << " hit by side " << c.shot_faction);
    obj_Structure& target = c.unit   ? static_cast<obj_Structure&>(the<obj_PlayerSoldier>())
                            : c.prop ? static_cast<obj_Structure&>(the<obj_PlayerSoldierProp>())
                                     : static_cast<obj_Structure&>(the<obj_Teleporter>());
    target.faction = c.target_faction;
    target.hp = 100;
    const eng::InstanceId shot =
        shot_at((target.bbox_left() + target.bbox_right()) / 2,
                (target.bbox_top() + target.bbox_bottom()) / 2, c.shot_faction, c.damage);
    step();
    EXPECT_DOUBLE_EQ(target.hp, 100 - c.hp_lost);
    EXPECT_EQ(alive(shot), c.hp_lost == 0);
    eng::instance_destroy(shot);
  }
}

TEST_F(ProjectileTest, RockWallsCityWallsAndHousePropsStopEveryShot) {
  const char* walls[] = {"obj_Block", "obj_MineableBlock", "obj_HumanWallLarge",
                         "obj_FarmhouseProp", "obj_CityhouseProp"};
  std::vector<eng::PlacedInstance> placed;
  for (int i = 0; i < 5; ++i) placed.push_back(at(walls[i], kTargetX, 200 + 200.0 * i));
  start_commander(kX, kY, placed);
  const std::vector<obj_Barrier*> found = all_of<obj_Barrier>();
  ASSERT_EQ(found.size(), 5u);
  std::vector<eng::InstanceId> ids;
  for (const obj_Barrier* wall : found) ids.push_back(wall->id);
  for (eng::InstanceId id : ids) {
    obj_Barrier& wall = *eng::as<obj_Barrier>(id);
    for (double side : {0.0, 1.0}) {
      SCOPED_TRACE(testing::Message()
                   << eng::object_get_name(wall.object_index) << ", side " << side);
      const eng::InstanceId shot = shot_at((wall.bbox_left() + wall.bbox_right()) / 2,
                                           (wall.bbox_top() + wall.bbox_bottom()) / 2, side, 10);
      step();
      EXPECT_FALSE(alive(shot));
      EXPECT_EQ(wall.hp, wall.startHealth) << "walls take no damage from the shot";
    }
  }
}

TEST_F(ProjectileTest, AShotFlyingAtAWallStopsThere) {
  start_commander(kX, kY, {at("obj_Block", 600, kY - 16)});
  const eng::InstanceId shot = scr_create_projectile_simple(kX + 40, kY, 1, 10, 60, 0, 5);
  step(20);
  EXPECT_TRUE(alive(shot));
  step(10);
  EXPECT_FALSE(alive(shot));
  EXPECT_EQ(global.Health, 100);
}

TEST_F(ProjectileTest, TheCommanderIsHitByOtherSidesButNotDuringARoll) {
  obj_Player& p = start_commander(kX, kY);
  const eng::InstanceId own = shot_at(kX, kY, 0, 10);
  step();
  EXPECT_TRUE(alive(own));
  EXPECT_EQ(global.Health, 100);
  eng::instance_destroy(own);

  p.image_angle = 0;
  tap('V');
  const eng::InstanceId during_roll = shot_at(p.x, p.y, 1, 10);
  step();
  EXPECT_TRUE(alive(during_roll));
  EXPECT_EQ(global.Health, 100);
  eng::instance_destroy(during_roll);
  step(30);
  ASSERT_EQ(controller().playerMode, 0);

  const eng::InstanceId enemy = shot_at(p.x, p.y, 1, 7);
  step();
  EXPECT_FALSE(alive(enemy));
  EXPECT_EQ(global.Health, 93);  // armour plays no part
}

TEST_F(ProjectileTest, AShotLivesItsLifetimeAndAnExplosiveOneLeavesABlastWhereverItEnds) {
  start_commander(kX, kY);
  const eng::InstanceId plain = scr_create_projectile_simple(kTargetX, kTargetY, 1, 0, 22, 0, 5);
  const eng::InstanceId bomb =
      scr_create_projectile_adv(kTargetX, kTargetY + 200, 2, 0, 22, 0, 5, -1, 1, 0, 0);
  step(21);
  EXPECT_TRUE(alive(plain));
  EXPECT_TRUE(all_of<obj_EnemyExplosion>().empty());
  step();
  EXPECT_FALSE(alive(plain));
  EXPECT_FALSE(alive(bomb));
  const std::vector<obj_EnemyExplosion*> blasts = all_of<obj_EnemyExplosion>();
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0]->owner, 2);
  EXPECT_EQ(blasts[0]->damageRad, 25);
  EXPECT_EQ(blasts[0]->image_xscale, 0.5);
  EXPECT_EQ(blasts[0]->x, kTargetX);
  EXPECT_EQ(blasts[0]->y, kTargetY + 200);
  EXPECT_FALSE(all_of<obj_Flash>().empty());
}

// An explosive shot that strikes a unit leaves its blast there, which in the same step's
// collisions hurts the unit beside it as well as the one it struck, once.
TEST_F(ProjectileTest, AnExplosiveShotThatHitsSplashesWhatStandsBesideItsTarget) {
  start_commander(kX, kY);
  auto enemy = [](double x) -> obj_GenericEnemy& {
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(x, kTargetY));
    e.sprite_index = eng::asset_get_index("spr_UnitMask");
    e.hp = 1000;
    e.isStationary = 1;
    return e;
  };
  obj_GenericEnemy& struck = enemy(kTargetX);
  obj_GenericEnemy& beside = enemy(kTargetX + 20);
  const eng::InstanceId shot =
      scr_create_projectile_adv(kTargetX - 60, kTargetY, 0, 10, 30, 0, 5, -1, 1, 0, 0);
  for (int i = 0; i < 10 && alive(shot); ++i) step();
  ASSERT_FALSE(alive(shot));
  EXPECT_EQ(struck.hp, 1000 - 5 - 50);  // the shot, then twice the blast's radius of 25
  EXPECT_EQ(beside.hp, 1000 - 50);
  step(2);
  EXPECT_TRUE(all_of<obj_EnemyExplosion>().empty());
  EXPECT_EQ(struck.hp, 1000 - 5 - 50);
  EXPECT_EQ(beside.hp, 1000 - 50);
}

TEST_F(ProjectileTest, ShootableShotsAreShotDownAndTheRestPassEachOther) {
  start_commander(kX, kY);
  const eng::InstanceId a = shot_at(kTargetX, kTargetY, 0, 5);
  const eng::InstanceId b = shot_at(kTargetX, kTargetY, 1, 5);
  step();
  EXPECT_TRUE(alive(a));
  EXPECT_TRUE(alive(b));
  eng::instance_destroy(a);
  eng::instance_destroy(b);

  // An explosive enemy orb with 2 hit points takes two of the player's shots.
  const eng::InstanceId orb =
      scr_create_projectile_adv(kTargetX, kTargetY, 1, 0, 60, 0, 5, 2, 1, 0, 0);
  eng::as<obj_Projectile>(orb)->canBeShot = 1;
  const eng::InstanceId first = shot_at(kTargetX, kTargetY, 0, 5);
  step();
  EXPECT_TRUE(alive(orb));
  EXPECT_FALSE(alive(first));
  EXPECT_EQ(eng::as<obj_Projectile>(orb)->hp, 1);
  const eng::InstanceId second = shot_at(kTargetX, kTargetY, 0, 5);
  step();
  EXPECT_FALSE(alive(orb));
  EXPECT_FALSE(alive(second));
  const std::vector<obj_EnemyExplosion*> blasts = all_of<obj_EnemyExplosion>();
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0]->owner, 5);  // shot down: the blast is nobody's
}

TEST_F(ProjectileTest, AShootableShotIsNotShotDownByItsOwnSide) {
  start_commander(kX, kY);
  const eng::InstanceId orb =
      scr_create_projectile_adv(kTargetX, kTargetY, 1, 0, 60, 0, 5, 2, 1, 0, 0);
  eng::as<obj_Projectile>(orb)->canBeShot = 1;
  const eng::InstanceId own = shot_at(kTargetX, kTargetY, 1, 5);
  step();
  EXPECT_TRUE(alive(orb));
  EXPECT_TRUE(alive(own));
  EXPECT_EQ(eng::as<obj_Projectile>(orb)->hp, 2);
}

TEST_F(ProjectileTest, TheAdvancedFormSetsHealthOnlyWhenGivenAndHidesTrailingShots) {
  start_commander(kX, kY);
  const obj_Projectile* kept =
      eng::as<obj_Projectile>(scr_create_projectile_adv(0, 0, 1, 3, 30, 45, 4, -1, 0, 1, 0));
  EXPECT_EQ(kept->hp, 2);
  EXPECT_EQ(kept->startHealth, 2);
  EXPECT_EQ(kept->isLit, 1);
  EXPECT_TRUE(kept->visible);
  EXPECT_EQ(kept->direction, 45);
  EXPECT_EQ(kept->image_angle, 45);
  const obj_Projectile* trail =
      eng::as<obj_Projectile>(scr_create_projectile_adv(0, 0, 1, 3, 30, 45, 4, 6, 0, 0, 1));
  EXPECT_EQ(trail->hp, 6);
  EXPECT_FALSE(trail->visible);
  EXPECT_EQ(trail->canBeShot, 0);
}

TEST_F(ProjectileTest, TheSwordsHitAreaHurtsAnotherSideOnceAndPassesItsOwn) {
  // The hit area of a swing facing right lies over the teleporter's corner.
  obj_Player& p = start_commander(kX, kY, {at("obj_Teleporter", kX + 20, kY - 10)});
  obj_Teleporter& building = the<obj_Teleporter>();
  building.faction = 1;
  building.hp = 50;
  eng::first<obj_PlayerUpgradesController>()->hasDamageBoost1 = 1;
  scr_change_weapon(kSword);
  p.image_angle = 0;

  player_shoot_fist(p);
  step(5);
  EXPECT_EQ(building.hp, 41);                          // 6, raised by half by the upgrade
  EXPECT_TRUE(all_of<obj_PlayerMeleeCone>().empty());  // spent on the hit

  building.faction = 0;
  player_shoot_fist(p);
  step(5);
  EXPECT_EQ(building.hp, 41);
  EXPECT_EQ(all_of<obj_PlayerMeleeCone>().size(), 1u);  // passed its own side
  step();
  EXPECT_TRUE(all_of<obj_PlayerMeleeCone>().empty());
}

}  // namespace
}  // namespace game::test
