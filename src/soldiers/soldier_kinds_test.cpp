// The kinds of the player's fighting units: the table, the hit-point upgrade, changing a kind and
// counting the upgraded soldiers.
#include "soldiers/soldier_kinds.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

// Checks what giving a kind does to real units in a running game. Each test makes its units
// through unit_of_kind, which creates the instance and then calls scr_specify_psoldier, and reads
// the results back from the unit, its skill instances or its battalion's list. Skills are
// instances of their own, so several tests save their ids first and later ask whether those
// instances still exist. The upgrade flag is read when a kind is given, so it has to be set before
// the units are made.
class SoldierKindTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_commander(100, 100);
  }
  // T may be any class that is both a friendly unit and a SoldierKind, which lets heroes and the
  // scientist use it too. The reference holds only while the instance lives.
  template <class T = obj_PlayerSoldier>
  static T& unit_of_kind(double kind, double x = 400, double y = 400) {
    auto& u = *eng::as<T>(eng::instance_create<T>(x, y));
    scr_specify_psoldier(u.id, kind);
    return u;
  }
  // Gives nullptr once the skill's instance is gone, even if the unit's field still holds its id.
  static const obj_Skill* skill(eng::InstanceId id) { return eng::as<obj_Skill>(id); }
  static std::string sprite(eng::AssetIndex s) { return eng::sprite_get_name(s); }
};

// The expected values are written out by hand instead of being read from the table. rechargeSteps
// is in steps, not seconds, shoot is compared with both the gather and the skill sprite, and a
// skillType of -1 means the kind has no skill.
struct KindCase {
  double kind;
  const char* title;
  double health, speed, attack, unitClass;
  const char *walk, *die, *shoot;
  double skillType, range, bulletSpeed, rechargeSteps, explodes;
};

TEST_F(SoldierKindTest, EachKindTakesItsNumbersLooksAndSkill) {
  const KindCase cases[] = {
      {0, "Soldier", 125, 2.4, 5, 1, "spr_PlayerSoldierBody", "spr_PlayerSoldierDie",
       "spr_PlayerSoldierShoot", 1, 250, 9, 40, 0},
      {1, "Centurion", 800, 2.4, 15, 0, "spr_PlayerSoldierShieldBody", "spr_PlayerSoldierShieldDie",
       "spr_PlayerSoldierShieldShoot", 7, 120, 0, 15, 0},
      {2, "Door Buster", 500, 1.5, 150, 1, "spr_PlayerSoldierSiegeBody",
       "spr_PlayerSoldierSiegeDie", "spr_PlayerSoldierSiegeShoot", 1, 600, 3, 120, 1},
      {4, "Sniper", 200, 2.4, 75, 1, "spr_PlayerSoldierSniperBody", "spr_PlayerSoldierSniperDie",
       "spr_PlayerSoldierSniperShoot", 1, 700, 11, 90, 0},
      {6, "Assault", 400, 2.4, 5, 1, "spr_PlayerSoldierAssaultBody", "spr_PlayerSoldierAssaultDie",
       "spr_PlayerSoldierAssaultShoot", 1, 700, 9, 10, 0},
      {7, "Lt. Kestermole", 1000, 2.4, 7, 1, "spr_KestermoleWalkGun", "spr_KestermoleDie",
       "spr_KestermoleShoot", 1, 250, 9, 40, 0},
      {8, "Lt. Elswerth", 1000, 2.4, 7, 1, "spr_ElswerthWalk", "spr_ElswerthWalk",
       "spr_ElswerthShoot", 1, 250, 9, 40, 0},
      {9, "Scientist", 1000, 2.4, 7, 0, "spr_FarmerWalk02", "spr_FarmerDie02", "spr_FarmerGather02",
       -1, 0, 0, 0, 0},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.title);
    auto& u = unit_of_kind(c.kind);
    EXPECT_EQ(u.soldierType, c.kind);
    EXPECT_EQ(u.title, c.title);
    EXPECT_EQ(u.startHealth, c.health);
    EXPECT_EQ(u.hp, c.health);
    EXPECT_EQ(u.startSpeed, c.speed);
    EXPECT_EQ(u.moveSpeed, c.speed);
    EXPECT_EQ(u.attack, c.attack);
    EXPECT_EQ(u.defense, 5);
    EXPECT_EQ(u.accuracy, 5);
    EXPECT_EQ(u.class_, c.unitClass);
    EXPECT_EQ(sprite(u.spriteWalk), c.walk);
    EXPECT_EQ(sprite(u.sprite_index), c.walk);
    EXPECT_EQ(sprite(u.spriteDie), c.die);
    EXPECT_EQ(sprite(u.spriteGather), c.shoot);
    EXPECT_EQ(sprite(u.skillSprite0), c.shoot);
    EXPECT_EQ(u.walkingSkillSprite0, u.skillSprite0);
    EXPECT_EQ(u.skill2, eng::noone);
    // Kind 9 is given here to an obj_PlayerSoldier, which already had a rifle from its creation,
    // so this also shows that the old skill is removed when no new one replaces it.
    if (c.skillType < 0) {
      // The field keeps the id of the skill the unit was made with, which is gone.
      EXPECT_EQ(skill(u.skill0), nullptr);
      continue;
    }
    const obj_Skill* s = skill(u.skill0);
    // Stops the test here, because the lines below read through the pointer.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->master, u.id);
    EXPECT_EQ(s->type, c.skillType);
    EXPECT_EQ(s->range, c.range);
    EXPECT_EQ(s->bulletSpeed, c.bulletSpeed);
    EXPECT_EQ(s->explodes, c.explodes);
    // One expected value serves both flags, as each row sets them alike: on for the Door Buster,
    // off for the rest.
    EXPECT_EQ(s->trails, c.explodes);
    EXPECT_EQ(s->bulletLife, 75);
    // Has to be read before the event below, which starts the recharge.
    EXPECT_EQ(s->canUse, 1);
    // The recharge lands on the skill's alarm as whole steps.
    eng::event_user(s->id, 0);
    // For the rifle 1.33333333333333 * 30 falls just short of 40, yet the alarm must hold exactly
    // 40.
    EXPECT_EQ(s->alarm[0], c.rechargeSteps);
    if (c.kind == 7) {
      const obj_Skill* slash = skill(u.skill1);
      ASSERT_NE(slash, nullptr);
      EXPECT_EQ(slash->type, obj_Skill::kMelee);
      EXPECT_EQ(slash->range, 48);
      // The table's 0.5 seconds is held by the skill as 15 steps.
      EXPECT_EQ(slash->recharge, 15);
      EXPECT_EQ(sprite(u.skillSprite1), "spr_KestermoleSlash");
      EXPECT_EQ(u.walkingSkillsSprite1, u.skillSprite1);
    } else {
      // Each case uses a new unit, so nothing has ever filled this field.
      EXPECT_EQ(u.skill1, eng::noone);
    }
  }
}

TEST_F(SoldierKindTest, HitPointUpgradeGivesHalfAsMuchAgainRounded) {
  eng::first<obj_PlayerUpgradesController>()->hasHitpointBoost1 = 1;
  // Only the basic soldier needs the rounding, 187.5 to 188; the others come out whole, such as
  // 500 to 750.
  const std::pair<double, double> cases[] = {{0, 188}, {1, 1200}, {2, 750},  {4, 300},
                                             {6, 600}, {7, 1500}, {8, 1500}, {9, 1500}};
  for (const auto& [kind, health] : cases) {
    auto& u = unit_of_kind(kind);
    EXPECT_EQ(u.startHealth, health) << kind;
    EXPECT_EQ(u.hp, health) << kind;
  }
}

TEST_F(SoldierKindTest, TransformGivesFullHealthAndFreshSkills) {
  auto& u = unit_of_kind(0);
  const eng::InstanceId old_skill = u.skill0;
  // With the old skill recharging, a canUse of 1 after the change can only come from a new skill.
  eng::event_user(old_skill, 0);  // recharging
  u.hp = 3;
  scr_transform_soldier(u.id, 4);
  EXPECT_FALSE(eng::instance_exists(old_skill));
  EXPECT_EQ(u.title, "Sniper");
  EXPECT_EQ(u.hp, 200);
  ASSERT_NE(skill(u.skill0), nullptr);
  EXPECT_EQ(skill(u.skill0)->canUse, 1);
  // One skill in the whole room: the rifle is gone and the Sniper's gun was made once, not twice.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Skill>()), 1);
}

// Both start in class 1 and keep the order they joined in. The second then becomes class 0 and
// passes the first, without either leaving the battalion.
TEST_F(SoldierKindTest, CenturionMovesToTheFrontOfItsBattalion) {
  auto& b =
      *eng::as<obj_PlayerSoldierBattalion>(eng::instance_create<obj_PlayerSoldierBattalion>(0, 0));
  auto& first = unit_of_kind(0);
  auto& second = unit_of_kind(0);
  scr_add_to_battalion(first.id, b.id);
  scr_add_to_battalion(second.id, b.id);
  EXPECT_EQ(eng::ds_list_find_value(b.unitList, 0).real(), first.id);
  scr_transform_soldier(second.id, 1);
  EXPECT_EQ(second.class_, 0);
  EXPECT_EQ(eng::ds_list_find_value(b.unitList, 0).real(), second.id);
  EXPECT_EQ(eng::ds_list_find_value(b.unitList, 1).real(), first.id);
  EXPECT_EQ(first.battalion, b.id);
  // Giving a kind sorts the battalion by itself.
  scr_specify_psoldier(first.id, 1);
  // Now the first is class 0 and the second class 1, so the order turns round again, this time
  // without scr_transform_soldier.
  scr_specify_psoldier(second.id, 6);
  EXPECT_EQ(eng::ds_list_find_value(b.unitList, 0).real(), first.id);
}

// 3 has no row, so the Assault's title and its 400 health stay, while its skill goes because
// skills are destroyed before the lookup.
TEST_F(SoldierKindTest, NumberWithoutAKindKeepsTheStatsAndDropsTheSkills) {
  auto& u = unit_of_kind(6);
  const eng::InstanceId old_skill = u.skill0;
  scr_transform_soldier(u.id, 3);
  EXPECT_EQ(u.soldierType, 3);
  EXPECT_EQ(u.title, "Assault");
  EXPECT_EQ(u.startHealth, 400);
  EXPECT_FALSE(eng::instance_exists(old_skill));
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Skill>()), 0);
}

TEST_F(SoldierKindTest, UnitsSkillsGoWithIt) {
  auto& hero = unit_of_kind<obj_HeroParent>(7);
  // Kind 7 is the one with two skills. Both ids are copied now, as the hero must not be read once
  // destroyed.
  const eng::InstanceId gun = hero.skill0, slash = hero.skill1;
  hero.instance_destroy();
  EXPECT_FALSE(eng::instance_exists(gun));
  EXPECT_FALSE(eng::instance_exists(slash));
}

TEST_F(SoldierKindTest, OnlyUpgradedRecruitedSoldiersAreCounted) {
  struct Counter {
    // Starts at -1 so that a result of 0 proves the field was written.
    double upgradedSoldierCount = -1;
  } counter;
  unit_of_kind(0);
  unit_of_kind<obj_HeroParent>(7);
  unit_of_kind<obj_Scientist>(9);
  EXPECT_EQ(scr_count_upgraded_soldiers(counter), 0);
  EXPECT_EQ(counter.upgradedSoldierCount, 0);
  // The basic soldier, the hero and the scientist from above are still there, so a total of 4
  // shows they are left out.
  for (double kind : {4, 4, 4, 6}) unit_of_kind(kind);
  EXPECT_EQ(scr_count_upgraded_soldiers(counter), 4);
  EXPECT_EQ(counter.upgradedSoldierCount, 4);
}

}  // namespace
}  // namespace game::test
