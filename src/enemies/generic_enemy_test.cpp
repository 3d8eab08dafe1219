// The data-driven enemy: its set-up and timers, the skill driver, the hits of every source, the
// structures it wears down, its death and the hover.
#include <gtest/gtest.h>

#include <string>

#include "construction/construction_test_support.h"
#include "enemies/battalion.h"
#include "enemies/battalion_membership.h"
#include "enemies/enemy.h"
#include "enemies/enemy_movement.h"
#include "enemies/target_ranking_en.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/motion.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "game/controller.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"
#include "hud/text_emitter.h"
#include "missions/objective_panel.h"
#include "player/area_effects.h"
#include "player/projectile.h"
#include "settlers/danger.h"
#include "soldiers/skill.h"

namespace game::test {
namespace {

constexpr double kEnemyX = 900, kEnemyY = 300;  // far from the commander at (400, 400)

// Each test starts from the base set-up followed by start_building. The helpers hand out
// references into live instances, so a test must copy the ids it still needs before a step or a
// destroy can remove the unit.
class GenericEnemyTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_building(0, 0);
  }

  /// A unit made as a spawn makes it, with a demon soldier's look so that it can be hit.
  static obj_GenericEnemy& enemy(double x = kEnemyX, double y = kEnemyY) {
    // create has already run when instance_create returns: timers, health bar, info box and a
    // first target are in place. It leaves sprite_index at -1, so the look has to be given here,
    // after it.
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(x, y));
    e.walkingSprite = e.sprite_index = eng::asset_get_index("spr_DemonSoldierWalking");
    e.deathSprite = eng::asset_get_index("spr_DemonSoldierDeath");
    e.skillSprite0 = eng::asset_get_index("spr_DemonSoldierAttack1");
    e.skillSprite1 = eng::asset_get_index("spr_DemonSoldierAttack2");
    return e;
  }
  // The default spot (0, 0) lies about 949 pixels from a unit at (900, 300), beyond the 640 at
  // which it would join by itself. Tests that want membership set it explicitly.
  static obj_Battalion& battalion(double x = 0, double y = 0) {
    return *eng::as<obj_Battalion>(eng::instance_create<obj_Battalion>(x, y));
  }
  // The skill knows its master, but the master does not know the skill: the caller must still put
  // the id in skill0, skill1 or skill2.
  static obj_Skill& skill(obj_GenericEnemy& master, double type, double range) {
    auto& s = *eng::as<obj_Skill>(eng::instance_create<obj_Skill>(master.x, master.y));
    s.master = master.id;
    s.type = type;
    s.range = range;
    s.recharge = 100;
    return s;
  }
  static double gold() {
    return eng::ds_map_find_value(eng::first<obj_Controller>()->itemMap, "gold").real();
  }
  static obj_ObjectivePanel& panel() { return *eng::first<obj_ObjectivePanel>(); }
};

TEST_F(GenericEnemyTest, CreateSetsTheDefaultsArmsItsTimersAndCountsTheUnit) {
  // The tally is compared with its value before, so the test does not depend on what the set-up
  // has counted already.
  const double before = panel().enemyCount;
  auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(kEnemyX, kEnemyY));
  EXPECT_EQ(panel().enemyCount, before + 1);
  EXPECT_EQ(e.sprite_index, -1);  // its kind gives it its look
  EXPECT_EQ(e.walkingSprite, eng::asset_get_index("spr_ZombieBody"));
  EXPECT_EQ(e.hp, 15);
  EXPECT_EQ(e.faction, 1);
  EXPECT_EQ(e.targetPriority, 10);
  // The pay is drawn at random and rounded, so just its range and its being a whole number can be
  // checked.
  EXPECT_GE(e.goldGive, 0);
  EXPECT_LE(e.goldGive, 8);
  EXPECT_EQ(e.goldGive, eng::round(e.goldGive));
  EXPECT_EQ(e.stationaryX, kEnemyX);
  EXPECT_EQ(e.battalion, eng::noone);
  EXPECT_EQ(e.title, "Demon Soldier");
  EXPECT_TRUE(eng::path_exists(e.path));
  // First armed: skills after a second, path probe after 5, battalion after 5 steps, target
  // after 10 seconds; nothing arms the re-planning.
  EXPECT_EQ(e.alarm[0], 30);
  // Seconds turn into steps at 30 a second: 1 gives 30, 5 give 150, 10 give 300. The battalion's 5
  // is in steps already. An alarm that is not armed reads -1.
  EXPECT_EQ(e.alarm[2], -1);
  EXPECT_EQ(e.alarm[4], 150);
  EXPECT_EQ(e.alarm[7], 5);
  EXPECT_EQ(e.alarm[8], 300);
  auto* bar = eng::as<obj_HealthBar>(e.healthBar);
  auto* box = eng::as<obj_SelectedInfoBox>(e.infoBox);
  ASSERT_TRUE(bar && box);
  EXPECT_EQ(bar->master, e.id);
  EXPECT_FALSE(bar->visible);
  EXPECT_EQ(box->master, e.id);
  EXPECT_EQ(box->spriteCentered, 1);
}

TEST_F(GenericEnemyTest, DamageFromEachSource) {
  enum Source { kShot, kOwnShot, kSword, kPulse };
  struct Case {
    const char* what;
    Source source;
    // A defence bonus of 0 means no bonus, not full protection: hit_by_shot multiplies only by a
    // factor other than 0. Damage 10 thus costs 10 hit points at 0, 5 at 0.5 and 20 at 2. The
    // pulse does not read the bonus, so its 7 stays 7.
    double defenseBonus, paused, damage, hpLost;
    // Whether the shot, cone or pulse still exists after the step. hit_by_shot destroys what hit,
    // while a pulse stays, as does a shot of the unit's own side.
    bool carrierLeft;
    int blood;  ///< particles; a shot's fade to none this far from the commander
  };
  // The sword's cone is a shot too: the shot rule takes its damage once more and removes it.
  const Case cases[] = {
      {"shot of another side", kShot, 0, 0, 10, 10, false, 0},
      {"shot with defence bonus 0.5", kShot, 0.5, 0, 10, 5, false, 0},
      {"shot with defence bonus 2", kShot, 2, 0, 10, 20, false, 0},
      {"shot while paused", kShot, 0, 1, 10, 10, false, 0},
      {"shot of its own side", kOwnShot, 0.5, 0, 10, 0, true, 0},
      {"sword", kSword, 0, 0, 6, 50 + 3 * 6 + 6, false, 3 * 40},
      {"sword while paused", kSword, 0, 1, 6, 3 * 6 + 6, false, 3 * 40},
      {"tower pulse", kPulse, 0.5, 0, 7, 7, true, 0},
      {"tower pulse while paused", kPulse, 0, 1, 7, 0, true, 0},
  };
  // The running sword case adds up to 50 for the unpaused step, three rounds of 6 and one more 6
  // through hit_by_shot, 74 in total. Paused, the 50 falls away and 24 remain. The pause spares
  // the unit from a pulse but not from a shot.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& e = enemy();
    auto& b = battalion();
    // Set directly, without entering the battalion's unit list: hit_by_shot needs nothing but this
    // id to find the bonus.
    e.battalion = b.id;
    b.defenseBonus = c.defenseBonus;
    // Far above the largest loss of 74, so the unit outlives its step and the reference stays good
    // for the checks.
    e.hp = 1000;
    eng::InstanceId carrier = eng::noone;
    switch (c.source) {
      case kShot:
      case kOwnShot:
        carrier = scr_create_projectile_simple(e.x, e.y, c.source == kShot ? 0 : e.faction, 0, 30,
                                               0, c.damage);
        break;
      case kSword:
        carrier = eng::instance_create<obj_PlayerMeleeCone>(e.x, e.y);
        eng::as<obj_PlayerMeleeCone>(carrier)->damage = c.damage;
        // Made in the step of a swing, a cone meets the collisions of that step.
        eng::as<obj_PlayerMeleeCone>(carrier)->alarm[0] = 2;
        break;
      case kPulse:
        carrier = eng::instance_create<obj_TowerPulse>(e.x, e.y);
        eng::as<obj_TowerPulse>(carrier)->damage = c.damage;
        break;
    }
    // Read just before the step, so the difference below holds what this one hit spilled and not
    // the blood of earlier cases.
    const int blood = eng::part_particles_count(global.P_System_Envir);
    global.Paused = c.paused;
    step();
    global.Paused = 0;
    EXPECT_EQ(e.hp, 1000 - c.hpLost);
    EXPECT_EQ(eng::part_particles_count(global.P_System_Envir) - blood, c.blood);
    EXPECT_EQ(eng::instance_exists(carrier), c.carrierLeft);
    // A surviving pulse or own-side shot lies exactly where the next case puts its unit and would
    // add its damage there.
    if (eng::instance_exists(carrier)) eng::instance_destroy(carrier);
    eng::instance_destroy(e.id);
  }
}

// Both take hit points, but hit_by_shot also calls path_end and touched_pulse does not. path_index
// shows which of them ended the walk.
TEST_F(GenericEnemyTest, AShotStopsItsWalkAndAPulseDoesNot) {
  auto& e = enemy();
  e.hp = 1000;
  const eng::AssetIndex road = eng::path_add();
  eng::path_add_point(road, e.x, e.y, 100);
  eng::path_add_point(road, e.x + 500, e.y, 100);
  // At this tiny speed the unit hardly leaves its starting point, so the pulse and the shot made
  // at its position still meet it.
  e.path_start(road, 0.01, 0, true);
  eng::as<obj_TowerPulse>(eng::instance_create<obj_TowerPulse>(e.x, e.y))->damage = 1;
  step();
  EXPECT_EQ(e.path_index, road);
  scr_create_projectile_simple(e.x, e.y, 0, 0, 30, 0, 1);
  step();
  EXPECT_EQ(e.path_index, -1);
}

TEST_F(GenericEnemyTest, AnAreaEffectRootsItForTwoSecondsUnlessItIsTheDemonsOrAnotherCondition) {
  struct Case {
    double faction, condition;
    bool roots;
  };
  // Faction 1 is the demons' own and roots nothing. Faction 2 roots as 0 does, so the rule spares
  // one side rather than singling out the player's.
  for (const Case& c : {Case{0, 0, true}, Case{2, 0, true}, Case{1, 0, false}, Case{0, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "faction " << c.faction << " condition " << c.condition);
    auto& e = enemy();
    // Made in the step of a blast, an effect meets the collisions of that step.
    scr_create_aoe(e.x, e.y, 1, c.faction, c.condition, 1);
    eng::first<obj_AoE>()->alarm[0] = 2;
    step();
    EXPECT_EQ(e.immobilized, c.roots ? 1 : 0);
    // Two seconds at 30 steps each make 60. Alarm 5 runs end_root, which is why 60 further steps
    // free the unit.
    EXPECT_EQ(e.alarm[5], c.roots ? 60 : -1);
    if (c.roots) {
      step(60);
      EXPECT_EQ(e.immobilized, 0);
    }
    eng::instance_destroy(e.id);
  }
}

TEST_F(GenericEnemyTest, PressedAgainstAStructureItStopsAimsAtTheNearestAndWearsItDown) {
  auto& wall = *eng::as<obj_Structure>(
      eng::instance_create(kEnemyX - 16, kEnemyY - 16, eng::objects().find("obj_Wall")));
  const double full = wall.hp;
  auto& e = enemy();
  // create has ranked a target already and may have counted this unit on the wall. Releasing it
  // before clearing the field brings the count back, so the 1 expected below comes from the
  // contact alone.
  scr_release_target(e.target);
  e.target = eng::noone;
  // The first contact takes the wall as target and raises its count. In the next two the nearest
  // structure is already the target, so the count stays, while each of the three contacts costs
  // the wall one hit point.
  step(3);
  EXPECT_EQ(e.target, wall.id);
  EXPECT_EQ(wall.hp, full - 3);
  // It counts once among the units aiming at the wall, however long it presses.
  EXPECT_EQ(wall.targetedBy, 1);
  // destroy releases the target, which takes the count from 1 back to 0.
  eng::instance_destroy(e.id);
  EXPECT_EQ(wall.targetedBy, 0);
  // A structure that only grazes its outline, more than 8 pixels from its middle, stops nothing.
  enemy(wall.bbox_right() + 13, kEnemyY);
  // The unit has had a path since create, so touched_structure applies its 8-pixel circle test and
  // returns before the wall loses anything.
  step(2);
  EXPECT_EQ(wall.hp, full - 3);
}

TEST_F(GenericEnemyTest, AKillLeavesACorpsePaysItsGoldCountsItAndEmptiesItsBattalion) {
  struct Case {
    double faction;
    bool cries;
  };
  // The cry depends on the faction being 1. Pay, corpse and tally do not, so both cases share the
  // checks below.
  for (const Case& c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.faction);
    // A cry still playing from the first case would otherwise be taken for one in the second.
    eng::audio_stop_all();
    auto& b = battalion();
    auto& e = enemy();
    e.faction = c.faction;
    e.goldGive = 6;
    // The comrade keeps the battalion alive after the first death, so its list can still be read:
    // one member left, and not the dead one.
    auto& comrade = enemy(kEnemyX, kEnemyY + 200);
    scr_add_to_battalion(comrade.id, b.id);
    scr_add_to_battalion(e.id, b.id);
    e.skill0 = skill(e, 0, 64).id;
    // The step destroys the unit and what belongs to it, so the ids are copied while the reference
    // is still good.
    const eng::InstanceId bar = e.healthBar, box = e.infoBox, unit = e.id, own_skill = e.skill0;
    const double gold_before = gold(), killed = panel().enemiesDestroyed;
    e.hp = 0;
    // The unit dies although pathToPlayer is still 0, because step looks at the hit points before
    // that return. die leaves the corpse and counts the kill, and the destruction it starts pays
    // the gold and clears up the rest.
    step();
    EXPECT_FALSE(eng::instance_exists(unit));
    EXPECT_EQ(gold(), gold_before + 6);
    EXPECT_EQ(panel().enemiesDestroyed, killed + 1);
    const auto* corpse = eng::first<obj_NPCDeath>();
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->sprite_index, eng::asset_get_index("spr_DemonSoldierDeath"));
    EXPECT_EQ(corpse->depth, 10);
    const auto* text = eng::first<obj_TextEmitter>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->resource, "gold");
    EXPECT_EQ(text->text, "6");
    EXPECT_FALSE(eng::instance_exists(bar));
    EXPECT_FALSE(eng::instance_exists(box));
    EXPECT_FALSE(eng::instance_exists(own_skill));
    EXPECT_EQ(eng::ds_list_find_index(b.unitList, static_cast<double>(unit)), -1);
    EXPECT_EQ(eng::ds_list_size(b.unitList), 1);
    // Any of the three death sounds counts as the cry.
    const bool cried = eng::audio_is_playing(eng::asset_get_index("sfx_DemonDeath001")) ||
                       eng::audio_is_playing(eng::asset_get_index("sfx_DemonDeath002")) ||
                       eng::audio_is_playing(eng::asset_get_index("sfx_DemonDeath003"));
    EXPECT_EQ(cried, c.cries);
    // The last one's death ends the battalion.
    const eng::InstanceId bat = b.id;
    comrade.hp = 0;
    step();
    EXPECT_FALSE(eng::instance_exists(bat));
    // The next case looks up the first corpse and the first text again, so those of this case must
    // be gone.
    eng::with(eng::object_index_of<obj_NPCDeath>(), [](eng::Instance& i) { i.instance_destroy(); });
    eng::with(eng::object_index_of<obj_TextEmitter>(),
              [](eng::Instance& i) { i.instance_destroy(); });
  }
}

TEST_F(GenericEnemyTest, AGuardModeUnitsShieldEmittersGoWithIt) {
  auto& e = enemy();
  e.guardModeEnabled = 1;
  // create leaves both emitters at noone and setting the flag makes none, so the test has to
  // supply them.
  e.shieldBaseEmitter = eng::part_emitter_create(global.P_System);
  e.shieldTopEmitter = eng::part_emitter_create(global.P_System);
  const eng::PartEmitterId base = e.shieldBaseEmitter, top = e.shieldTopEmitter;
  // Without this, step returns before it reaches the shield's layers.
  e.pathToPlayer = 1;
  step();
  EXPECT_TRUE(eng::part_emitter_exists(global.P_System, base));
  eng::instance_destroy(e.id);
  EXPECT_FALSE(eng::part_emitter_exists(global.P_System, base));
  EXPECT_FALSE(eng::part_emitter_exists(global.P_System, top));
}

TEST_F(GenericEnemyTest, ItsAudioEmitterFollowsItPausedOrNot) {
  auto& e = enemy();
  const auto emitter_at = [&](double x, double y) {
    return eng::audio_emitter_get_x(e.audioEmitter) == x &&
           eng::audio_emitter_get_y(e.audioEmitter) == y;
  };
  EXPECT_TRUE(emitter_at(kEnemyX, kEnemyY));
  step(2);
  EXPECT_TRUE(emitter_at(kEnemyX, kEnemyY));
  // Moved by hand, the unit differs from heardX, which is what makes step place the emitter again.
  e.x = kEnemyX + 40;
  step();
  EXPECT_TRUE(emitter_at(kEnemyX + 40, kEnemyY));
  global.Paused = 1;
  // step compares the positions before it looks at the pause, so the emitter follows even now.
  e.y = kEnemyY - 7;
  step();
  EXPECT_TRUE(emitter_at(kEnemyX + 40, kEnemyY - 7));
  global.Paused = 0;
  // Back where it stood before: the emitter comes back with it.
  e.x = kEnemyX;
  e.y = kEnemyY;
  step();
  EXPECT_TRUE(emitter_at(kEnemyX, kEnemyY));
}

// The pay hangs on hit points at or below 0 when the unit is destroyed, and this one still has its
// 15. Corpse and tally belong to die, which a direct destroy never passes through.
TEST_F(GenericEnemyTest, AUnitRemovedWithHitPointsLeftPaysNothingAndIsNotCounted) {
  auto& e = enemy();
  e.goldGive = 8;
  const double gold_before = gold(), killed = panel().enemiesDestroyed;
  eng::instance_destroy(e.id);
  EXPECT_EQ(gold(), gold_before);
  EXPECT_EQ(panel().enemiesDestroyed, killed);
  EXPECT_EQ(eng::first<obj_TextEmitter>(), nullptr);
  EXPECT_EQ(eng::first<obj_NPCDeath>(), nullptr);
}

TEST_F(GenericEnemyTest, AWoundedUnitDiesOnlyOnceTheGameRuns) {
  auto& e = enemy();
  const eng::InstanceId unit = e.id;
  // Below zero, as after a blow larger than what was left: the check is for 0 or less, not for
  // exactly 0.
  e.hp = -5;
  global.Paused = 1;
  step();
  EXPECT_TRUE(eng::instance_exists(unit));
  global.Paused = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(unit));
}

// The check asks for a distance greater than 640, so 640 itself still joins and 641 founds. With
// no battalion at all the distance reads as a million, which leads to founding by the same
// comparison.
TEST_F(GenericEnemyTest, WithoutABattalionNearItFoundsOneAndAtExactly640PixelsItJoins) {
  struct Case {
    double gap;  ///< from its box to the battalion; -1 without any battalion
    bool founds;
  };
  for (const Case& c : {Case{-1, true}, Case{640, false}, Case{641, true}}) {
    SCOPED_TRACE(c.gap);
    auto& e = enemy();
    // Placed from the right edge of the unit's box and at its height, so that the gap is the
    // distance the check measures.
    if (c.gap >= 0) battalion(e.bbox_right() + c.gap, e.y);
    const int battalions = eng::instance_number(eng::object_index_of<obj_Battalion>());
    // Alarm 7 is armed with 5 at creation and goes off in the fifth step.
    step(5);
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Battalion>()),
              battalions + (c.founds ? 1 : 0));
    if (c.founds) {
      EXPECT_EQ(e.battalion, e.newBat);
      const auto& mine = *eng::as<obj_Battalion>(e.newBat);
      EXPECT_EQ(mine.x, e.x);
      EXPECT_EQ(eng::ds_list_find_value(mine.unitList, 0).real(), e.id);
    }
    // A battalion left over would be the nearest one for the next case and spoil its gap.
    eng::with(eng::object_index_of<obj_Battalion>(),
              [](eng::Instance& i) { i.instance_destroy(); });
    eng::instance_destroy(e.id);
  }
}

TEST_F(GenericEnemyTest, AUnitWithABattalionKeepsIt) {
  auto& b = battalion();
  auto& e = enemy();
  e.battalion = b.id;
  step(5);
  EXPECT_EQ(e.battalion, b.id);
  // The battalion stands at (0, 0), out of joining reach. Had the check not returned early, the
  // unit would have founded a second one and the count would be 2.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Battalion>()), 1);
}

TEST_F(GenericEnemyTest, TheTargetRefreshGivesUpTheOldTargetAndComesBackEveryFiveSeconds) {
  auto& wall = *eng::as<obj_Structure>(
      eng::instance_create(kEnemyX + 300, kEnemyY, eng::objects().find("obj_Wall")));
  auto& e = enemy();
  // Stands for this unit's own count on the wall, since the target is set by hand. The refresh
  // takes it down to 0 before it ranks again.
  wall.targetedBy = 1;
  e.target = wall.id;
  // The first refresh is armed for 300 steps, so after 299 the old target must still be there and
  // the next step replaces it.
  step(299);
  EXPECT_EQ(e.target, wall.id);
  step();
  // The wall is counted again only when the new ranking picks it once more.
  EXPECT_EQ(wall.targetedBy, e.target == wall.id ? 1 : 0);
  EXPECT_EQ(e.alarm[8], 150);
  // A target gone meanwhile is left alone.
  e.target = wall.id;
  // The release looks the target up first and takes nothing off when it finds none. The refresh
  // must still rank and arm itself again.
  eng::instance_destroy(wall.id);
  e.refresh_target();
  EXPECT_EQ(e.alarm[8], 150);
}

TEST_F(GenericEnemyTest, ThePathProbeRepeatsUntilItsTargetCanBeReached) {
  auto& e = enemy();
  e.target = eng::noone;
  // Cleared first, so the 150 below can only come from the probe arming itself again.
  e.alarm[4] = -1;
  e.probe_path();
  EXPECT_EQ(e.pathToPlayer, 0);
  EXPECT_EQ(e.alarm[4], 150);
  auto& wall = *eng::as<obj_Structure>(
      eng::instance_create(kEnemyX + 300, kEnemyY, eng::objects().find("obj_Wall")));
  e.target = wall.id;
  e.alarm[4] = -1;
  // The probe makes this same check. Where it finds a way, the probe must set pathToPlayer and
  // return without arming the alarm, which ends the probing.
  if (scr_check_for_path_to_player(e)) {
    e.probe_path();
    EXPECT_EQ(e.pathToPlayer, 1);
    EXPECT_EQ(e.alarm[4], -1);
  }
}

TEST_F(GenericEnemyTest, AStationaryUnitWithoutLeewayNeverPlansAgain) {
  auto& e = enemy();
  // The value is floored before the comparison, so 1.2 counts as 1. Together with a radius of
  // exactly 0 it makes replan_path return at once.
  e.isStationary = 1.2;
  e.stationaryRadius = 0;
  e.alarm[2] = 1;
  step();
  EXPECT_EQ(e.alarm[2], -1);
}

TEST_F(GenericEnemyTest, TheSkillDriverUsesTheFirstReadySkillThatReachesAndRearms) {
  auto& wall = *eng::as<obj_Structure>(
      eng::instance_create(kEnemyX + 100, kEnemyY, eng::objects().find("obj_Wall")));
  // Enough hit points for the wall to outlast the skill used on it and remain the target.
  wall.hp = 1000;
  auto& b = battalion();
  auto& e = enemy();
  e.battalion = b.id;
  e.target = wall.id;
  auto& near = skill(e, obj_Skill::kMelee, 32);  // does not reach the wall
  auto& reach = skill(e, obj_Skill::kMelee, 200);
  auto& buff = skill(e, obj_Skill::kBuff, 1);  // a buff needs no target in reach
  buff.buffType = 1;
  buff.buffStrength = 0.5;
  buff.life = 150;
  e.skill0 = near.id;
  e.skill1 = reach.id;
  e.skill2 = buff.id;
  // The first slot is ready but reaches 32 pixels to a wall 100 away, so it is passed over and
  // keeps its canUse. The second reaches 200 and is taken.
  e.use_skills();
  EXPECT_EQ(near.canUse, 1);
  EXPECT_EQ(reach.canUse, 0);
  EXPECT_EQ(buff.canUse, 1);  // one skill a run
  EXPECT_EQ(e.sprite_index, e.skillSprite1);
  EXPECT_EQ(e.alarm[0], 30);
  // Now the first still falls short and the second is recharging, so the turn comes to the buff.
  // Its strength becomes the battalion's defenseBonus, the factor hit_by_shot applies: 0.5 halves
  // a shot's damage.
  e.use_skills();
  EXPECT_EQ(buff.canUse, 0);
  EXPECT_EQ(b.defenseBonus, 0.5);
  // Nothing ready: a unit standing on its walking sprite stops its walk cycle, one showing a
  // skill keeps animating; the next look is in half a second.
  e.sprite_index = e.walkingSprite;
  e.lastX = e.x;
  e.lastY = e.y;
  e.image_speed = 0.5;
  e.use_skills();
  EXPECT_EQ(e.image_speed, 0);
  EXPECT_EQ(e.alarm[0], 15);
  e.sprite_index = e.skillSprite1;
  e.use_skills();
  EXPECT_EQ(e.image_speed, 0.5);
}

// animation_end compares the sprite with skillSprite0 and walkingSkillSprite0 but not with the
// second or third skill's, so those are left as they are.
TEST_F(GenericEnemyTest, TheFirstSkillsAnimationReturnsToTheWalkAndTheOthersLoop) {
  auto& e = enemy();
  e.sprite_index = e.skillSprite0;
  e.image_speed = 0.5;
  e.animation_end();
  EXPECT_EQ(e.sprite_index, e.walkingSprite);
  EXPECT_EQ(e.image_speed, 0);
  e.sprite_index = e.skillSprite1;
  e.animation_end();
  EXPECT_EQ(e.sprite_index, e.skillSprite1);
}

TEST_F(GenericEnemyTest, ItFacesItsMotionExceptWhileItsFirstSkillPlays) {
  auto& e = enemy();
  e.direction = 90;
  e.draw();
  EXPECT_EQ(e.image_angle, 90);
  e.sprite_index = e.skillSprite0;
  e.direction = 180;
  e.draw();
  // The angle keeps its 90 from the first draw: draw does not turn the unit while skillSprite0 is
  // showing, even though the direction is now 180.
  EXPECT_EQ(e.image_angle, 90);
}

// The bar is an instance of its own that create leaves hidden. The hover changes nothing but its
// visible flag.
TEST_F(GenericEnemyTest, ItsHealthBarShowsWhileThePointerIsOverIt) {
  auto& e = enemy();
  e.mouse_enter();
  EXPECT_TRUE(eng::as<obj_HealthBar>(e.healthBar)->visible);
  e.mouse_leave();
  EXPECT_FALSE(eng::as<obj_HealthBar>(e.healthBar)->visible);
}

}  // namespace
}  // namespace game::test
