// Skills of either side: each kind's effect, the recharge on the skill's own alarm, and the buffs
// that raise a battalion's bonuses for their lifetime.
#include "soldiers/skill.h"

#include <gtest/gtest.h>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/runtime.h"
#include "player/area_effects.h"
#include "player/projectile.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

// Checks each kind of skill by making a unit, giving it a skill and running the skill's user event
// 0 by hand, then reading the hit points, projectiles, bonuses or alarms that result. Because the
// event is run directly, readiness and range are never asked for, and a test may use one skill
// several times without waiting. Times are counted in steps, 30 to a second. Every test first
// calls start_commander, whose optional list places blocks in the world. The later tests cover
// buffs, both cast directly and through a buff skill.
class SkillTest : public GameTest {
 protected:
  // The cast is dereferenced unchecked, so T has to be a type the engine can create.
  template <class T>
  static T& make(double x, double y) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  /// A skill of `type` owned by `master`, made as the kind scripts make them.
  static obj_Skill& give_skill(const eng::Instance& master, double type, double recharge,
                               double range = 250) {
    // Unlike make_skill, this takes the recharge in steps, not seconds, and gives every type a
    // bullet speed, which only shots read.
    auto& s = make<obj_Skill>(master.x, master.y);
    s.master = master.id;
    s.type = type;
    s.recharge = recharge;
    s.range = range;
    s.bulletSpeed = 9;
    return s;
  }
  // Skips ready_skill, so a skill that is still recharging or out of range is carried out all the
  // same.
  static void use(const obj_Skill& s) { eng::event_user(s.id, 0); }
  // The first projectile in the world, or null. Tests that fire twice destroy the first shot so
  // that this finds the second.
  static obj_Projectile* the_shot() { return eng::first<obj_Projectile>(); }
  /// An enemy unit in an enemy battalion.
  static obj_GenericEnemy& enemy_in(obj_Battalion& b, double x, double y, double hp, double full) {
    auto& e = make<obj_GenericEnemy>(x, y);
    e.hp = hp;
    e.startHealth = full;
    // The link is needed both ways: a heal goes from the unit to its battalion and then walks the
    // unit list.
    e.battalion = b.id;
    eng::ds_list_add(b.unitList, static_cast<double>(e.id));
    return e;
  }
};

// Both sides' kind tables make their skills through one builder: each type takes only its own
// fields from the row, and keeps the skill's creation values for the rest.
TEST_F(SkillTest, TheBuilderGivesEachTypeOnlyItsOwnFields) {
  start_commander(100, 100);
  // A shot row that also carries buff values, which make_skill has to ignore; the next row is the
  // reverse, a buff with shot values.
  SkillRow shotAndBuff = shot_skill(350, 1, 8, 1, 1, 3.5);
  shotAndBuff.buffType = 2;
  shotAndBuff.buffStrength = 0.5;
  shotAndBuff.lifeSeconds = 5;
  SkillRow buffAndShot = buff_skill(1120, 25, 3, 0.66, 4);
  buffAndShot.bulletSpeed = 8;
  buffAndShot.explodes = buffAndShot.trails = 1;
  buffAndShot.bulletLifeSeconds = 3.5;
  // Expected values are in steps: a recharge of 0.5 seconds is 15 and 25 seconds is 750, a flight
  // of 3.5 seconds is 105, and 75 is the flight a skill has from its creation.
  struct Case {
    const char* name;
    SkillRow row;
    double type, range, recharge, bulletSpeed, explodes, trails, bulletLife;
    double buffType, buffStrength, life;
  } cases[] = {
      {"melee", melee_skill(64, 0.5), obj_Skill::kMelee, 64, 15, 0, 0, 0, 75, 0, 0, 0},
      {"shot keeping its flight", shot_skill(250, 4, 3, 1, 1), obj_Skill::kShot, 250, 120, 3, 1, 1,
       75, 0, 0, 0},
      {"shot with its own flight, no buff", shotAndBuff, obj_Skill::kShot, 350, 30, 8, 1, 1, 105, 0,
       0, 0},
      {"buff, no shot", buffAndShot, obj_Skill::kBuff, 1120, 750, 0, 0, 0, 75, 3, 0.66, 120},
      {"another type", plain_skill(obj_Skill::kTeleport, 1120, 2), obj_Skill::kTeleport, 1120, 60,
       0, 0, 0, 75, 0, 0, 0},
  };
  auto& unit = make<obj_GenericEnemy>(640, 480);
  for (const Case& c : cases) {
    const auto* s = eng::as<obj_Skill>(make_skill(unit, c.row));
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(s->master, unit.id) << c.name;
    EXPECT_EQ(s->x, 640) << c.name;
    EXPECT_EQ(s->y, 480) << c.name;
    EXPECT_EQ(s->canUse, 1) << c.name;
    // Both arrays must list the fields in the same order, as they are compared by index and a
    // failure names only that index.
    const double got[] = {s->type,   s->range,      s->recharge, s->bulletSpeed,  s->explodes,
                          s->trails, s->bulletLife, s->buffType, s->buffStrength, s->life};
    const double want[] = {c.type,   c.range,      c.recharge, c.bulletSpeed,  c.explodes,
                           c.trails, c.bulletLife, c.buffType, c.buffStrength, c.life};
    for (std::size_t i = 0; i < std::size(got); ++i)
      EXPECT_DOUBLE_EQ(got[i], want[i]) << c.name << " field " << i;
  }
}

TEST_F(SkillTest, EachSkillRechargesOnItsOwnAlarm) {
  start_commander(100, 100);
  auto& e = make<obj_GenericEnemy>(600, 600);
  // 30 steps times 1.333 gives 40, against 15 for the quick skill.
  obj_Skill& slow = give_skill(e, obj_Skill::kMelee, eng::room_speed * 1.33333333333333);
  obj_Skill& quick = give_skill(e, obj_Skill::kMelee, eng::room_speed / 2);
  EXPECT_EQ(slow.canUse, 1);
  use(slow);
  use(quick);
  EXPECT_EQ(slow.alarm[0], 40);
  EXPECT_EQ(quick.alarm[0], 15);
  EXPECT_EQ(slow.canUse, 0);
  // One step short of the quick skill's 15, to pin the exact step on which it becomes ready.
  step(14);
  EXPECT_EQ(quick.canUse, 0);
  step();
  EXPECT_EQ(quick.canUse, 1);
  EXPECT_EQ(slow.canUse, 0);
  // 14, 1 and 25 steps make the 40 of the slow skill.
  step(25);
  EXPECT_EQ(slow.canUse, 1);
}

TEST_F(SkillTest, AttackSpeedBonusScalesOnlyTheUsesWhileItLasts) {
  start_commander(100, 100);
  auto& b = make<obj_Battalion>(0, 0);
  auto& e = enemy_in(b, 600, 600, 10, 10);
  obj_Skill& s = give_skill(e, 7, 30);  // the Centurion's skill: the recharge and nothing else
  // Set straight on the battalion, with no buff behind it, so nothing but the test changes it.
  b.attackSpeedBonus = 0.66;
  use(s);
  EXPECT_EQ(s.alarm[0], 20);  // 19.8, to the nearest step
  EXPECT_EQ(s.recharge, 30);
  step(20);
  b.attackSpeedBonus = 0;
  // With the bonus gone the same skill takes its full 30 steps again, which shows that the earlier
  // use did not alter its recharge.
  use(s);
  EXPECT_EQ(s.alarm[0], 30);
  EXPECT_EQ(e.hp, 10);
}

TEST_F(SkillTest, ShotDamageCarriesThePlayersBoostsOnly) {
  start_commander(100, 100);
  struct Case {
    double faction, upgrade, damage;
  } cases[] = {{0, 0, 5}, {0, 1, 7.5}, {1, 1, 5}};
  // Faction 0 gets 5 times 1.5, or 7.5, with the upgrade; faction 1 stays at 5 although the
  // upgrade is on. The upgrade is set anew in each pass because the controller outlives the units.
  for (const Case& c : cases) {
    eng::set(eng::object_index_of<obj_PlayerUpgradesController>(),
             &obj_PlayerUpgradesController::hasDamageBoost1, c.upgrade);
    auto& shooter = make<obj_GenericEnemy>(400, 400);
    shooter.faction = c.faction;
    shooter.attack = 5;
    auto& victim = make<obj_GenericEnemy>(600, 400);
    shooter.target = victim.id;
    use(give_skill(shooter, obj_Skill::kShot, 40));
    ASSERT_NE(the_shot(), nullptr);
    EXPECT_DOUBLE_EQ(the_shot()->damage, c.damage) << "faction " << c.faction;
    EXPECT_EQ(the_shot()->faction, c.faction);
    EXPECT_EQ(shooter.immobilized, 1);
    // Clears the field for the next pass, where the first projectile found must be the new one.
    eng::with(eng::object_index_of<obj_Projectile>(),
              [](eng::Instance& p) { p.instance_destroy(); });
    shooter.instance_destroy();
    victim.instance_destroy();
  }
}

TEST_F(SkillTest, ShotAimsAtTheSpriteCentreUnlessTheOriginIsTheCentre) {
  start_commander(100, 100);
  auto& shooter = make<obj_GenericEnemy>(400, 400);
  shooter.faction = 1;
  auto& victim = make<obj_GenericEnemy>(600, 300);
  // Borrows the soldier's sprite so that the victim has a size to be halved.
  victim.sprite_index = eng::object_get_sprite(eng::object_index_of<obj_PlayerSoldier>());
  const double w = eng::sprite_get_width(victim.sprite_index);
  const double h = eng::sprite_get_height(victim.sprite_index);
  // With a width of 0 the sprite's centre would fall on its position and the aim below would prove
  // nothing.
  ASSERT_GT(w, 0);
  // The muzzle sits 13 pixels ahead and 11 to the right of the facing (0 degrees: east).
  shooter.target = victim.id;
  use(give_skill(shooter, obj_Skill::kShot, 40));
  // The shooter at (400, 400) faces east, so its muzzle is at (413, 411); the expected aim is half
  // the sprite's size beyond the victim's position.
  EXPECT_DOUBLE_EQ(the_shot()->direction, eng::point_direction(413, 411, 600 + w / 2, 300 + h / 2));
  the_shot()->instance_destroy();
  // The commander's position is his centre.
  shooter.target = me().id;
  // The muzzle is the same as before, because a shot turns the master's direction but not its
  // image_angle.
  use(give_skill(shooter, obj_Skill::kShot, 40));
  EXPECT_DOUBLE_EQ(the_shot()->direction, eng::point_direction(413, 411, me().x, me().y));
  EXPECT_DOUBLE_EQ(shooter.direction, the_shot()->direction);
}

TEST_F(SkillTest, RockOnTheLineStopsTheShotButNotTheRecharge) {
  // The block lies across the line y = 400 from the shooter to the victim.
  start_commander(100, 100, {at("obj_Block", 480, 384)});
  auto& shooter = make<obj_GenericEnemy>(400, 400);
  auto& victim = make<obj_GenericEnemy>(600, 400);
  shooter.target = victim.id;
  obj_Skill& s = give_skill(shooter, obj_Skill::kShot, 40);
  use(s);
  EXPECT_EQ(the_shot(), nullptr);
  // A shot that was never fired must not hold its master, even though the skill is used up.
  EXPECT_EQ(shooter.immobilized, 0);
  EXPECT_EQ(s.canUse, 0);
  EXPECT_EQ(s.alarm[0], 40);
}

TEST_F(SkillTest, ShotHoldsItsMasterUntilTheRechargeEnds) {
  start_commander(100, 100);
  auto& shooter = make<obj_GenericEnemy>(400, 400);
  // About 707 pixels away. At 9 pixels a step the shot covers only 90 in the ten steps of this
  // test, so no hit interferes.
  auto& victim = make<obj_GenericEnemy>(900, 900);
  shooter.target = victim.id;
  use(give_skill(shooter, obj_Skill::kShot, 10));
  step(9);
  // Nine of the ten recharge steps have passed; the tenth frees the shooter.
  EXPECT_EQ(shooter.immobilized, 1);
  step();
  EXPECT_EQ(shooter.immobilized, 0);
}

TEST_F(SkillTest, MeleeHitsTheTargetOrTheCommanderUnlessHeRolls) {
  start_commander(100, 100);
  auto& hitter = make<obj_GenericEnemy>(100, 130);
  hitter.attack = 7;
  // About 262 pixels from the hitter, well past the skill's range of 48. The blow still lands,
  // because the effect itself does not measure distance.
  auto& wall = make<obj_EnemyStructure>(300, 300);  // any hit-point holder of either side
  wall.hp = 50;
  hitter.target = wall.id;
  obj_Skill& s = give_skill(hitter, obj_Skill::kMelee, 15, 48);
  use(s);
  EXPECT_EQ(wall.hp, 43);

  // The commander named by his instance or, as the enemies' ranking names him, by his object.
  for (const eng::InstanceId commander : {me().id, eng::object_index_of<obj_Player>()}) {
    SCOPED_TRACE(commander);
    hitter.target = commander;
    // Set back on each pass, since the one before ends with the commander rolling.
    controller().playerMode = 0;
    // Read again each time, as the previous pass has already taken 7 off.
    const double health = global.Health;
    use(s);
    EXPECT_EQ(global.Health, health - 7);
    // 9 is the mode in which the commander rolls; the hit is dropped and his health stays where
    // the first blow left it.
    controller().playerMode = 9;
    use(s);
    EXPECT_EQ(global.Health, health - 7);
  }
}

TEST_F(SkillTest, HealRestoresTheMostWoundedOfTheBattalion) {
  start_commander(100, 100);
  auto& b = make<obj_Battalion>(0, 0);
  // The three members have 30, 25 and 5 hit points, so the one with 5 is chosen and filled up to
  // its own startHealth of 30.
  auto& healer = enemy_in(b, 400, 400, 30, 30);
  auto& scratched = enemy_in(b, 500, 400, 25, 30);
  auto& wounded = enemy_in(b, 1500, 1500, 5, 30);  // far away: a heal has no reach
  obj_Skill& s = give_skill(healer, obj_Skill::kHeal, 60);
  use(s);
  EXPECT_EQ(wounded.hp, 30);
  EXPECT_EQ(scratched.hp, 25);
  EXPECT_EQ(healer.target, wounded.id);
  // The queue used for choosing is gone once the heal is over.
  EXPECT_EQ(healer.batQueue, -1);

  // The healer itself is the most wounded: it heals itself.
  healer.hp = 1;
  // With 1 hit point the healer is below the others' 25 and 30. It is in its own battalion's list,
  // which is why it can be chosen.
  use(s);
  EXPECT_EQ(healer.hp, 30);
  // A member at 0 or below is dying: the heal passes it over for the weakest living one.
  scratched.hp = 0;
  // Now the lowest value above 0, as the healer is back at 30.
  wounded.hp = 10;
  use(s);
  EXPECT_EQ(healer.target, wounded.id);
  EXPECT_EQ(wounded.hp, 30);
  EXPECT_EQ(scratched.hp, 0);
  EXPECT_EQ(s.canUse, 0);
}

TEST_F(SkillTest, HealWithoutABattalionOrBehindRockHealsNobody) {
  start_commander(100, 100, {at("obj_Block", 480, 384)});
  auto& lone = make<obj_GenericEnemy>(400, 400);
  lone.hp = 1;
  lone.startHealth = 30;
  obj_Skill& s = give_skill(lone, obj_Skill::kHeal, 60);
  // No battalion means nothing to choose from, so even the wounded healer itself is passed over
  // and its target becomes noone.
  use(s);
  EXPECT_EQ(lone.hp, 1);
  EXPECT_EQ(lone.target, eng::noone);
  EXPECT_EQ(s.canUse, 0);

  auto& b = make<obj_Battalion>(0, 0);
  auto& healer = enemy_in(b, 400, 400, 30, 30);
  // The only wounded member, and so the one chosen, but the block stands between it and the
  // healer.
  auto& behind = enemy_in(b, 600, 400, 3, 30);
  use(give_skill(healer, obj_Skill::kHeal, 60));
  EXPECT_EQ(behind.hp, 3);
}

TEST_F(SkillTest, PulseGrowsToTheSkillsRange) {
  start_commander(100, 100);
  auto& e = make<obj_GenericEnemy>(700, 700);
  // The last argument, 200, is the skill's range and must come back as the ring's final radius.
  use(give_skill(e, obj_Skill::kPulse, 90, 200));
  auto* ring = eng::first<obj_BioPulse>();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->maxRadius, 200);
  EXPECT_EQ(ring->image_speed, 0);
  EXPECT_EQ(ring->x, 700);
}

TEST_F(SkillTest, TeleportJumps128PixelsAlongAPathLongerThanThat) {
  start_commander(100, 100);
  struct Case {
    double length, from, to;
  } cases[] = {{200, 0.5, 1}, {400, 0.25, 0.57}, {128, 0.5, 0.5}};
  for (const Case& c : cases) {
    auto& e = make<obj_GenericEnemy>(1000, 1000);
    const eng::AssetIndex path = eng::path_add();
    eng::path_add_point(path, 1000, 1000, 100);
    eng::path_add_point(path, 1000 + c.length, 1000, 100);
    // Speed 0 keeps the unit where it is, so only the skill can change path_position.
    e.path_start(path, 0, 0, true);
    // Comes after path_start, which begins at the start of the path.
    e.path_position = c.from;
    use(give_skill(e, obj_Skill::kTeleport, 30));
    EXPECT_DOUBLE_EQ(e.path_position, c.to) << c.length;
    e.instance_destroy();
  }
}

TEST_F(SkillTest, TeleportOntoABarrierDoesNothing) {
  start_commander(100, 100, {at("obj_Block", 1120, 992)});
  auto& e = make<obj_GenericEnemy>(1000, 1000);
  const eng::AssetIndex path = eng::path_add();
  eng::path_add_point(path, 1000, 1000, 100);
  // The path is 256 pixels long, so the landing point is halfway, at (1128, 1000), where the block
  // stands.
  eng::path_add_point(path, 1256, 1000, 100);
  e.path_start(path, 0, 0, true);
  use(give_skill(e, obj_Skill::kTeleport, 30));
  EXPECT_EQ(e.path_position, 0);
}

// ---- buffs ----------------------------------------------------------------------------------

TEST_F(SkillTest, BuffRaisesTheBonusForItsLifetimeAndTakesItOff) {
  start_commander(100, 100);
  auto& b = make<obj_PlayerSoldierBattalion>(0, 0);
  eng::ds_list_add(b.unitList, static_cast<double>(me().id));  // not empty, so it stays
  scr_create_buff(me(), b.id, 2, 0.5, 5 * eng::room_speed);
  EXPECT_EQ(b.moveSpeedBonus, 0.5);
  // The buff lasts 5 times 30, or 150 steps: still there after 149, gone with the next.
  step(149);
  EXPECT_EQ(b.moveSpeedBonus, 0.5);
  step();
  EXPECT_EQ(b.moveSpeedBonus, 0);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Buff>()), 0);
}

TEST_F(SkillTest, BuffsOfOneKindAddUpAndEndOnTheirOwn) {
  start_commander(100, 100);
  auto& b = make<obj_Battalion>(0, 0);
  eng::ds_list_add(b.unitList, static_cast<double>(me().id));  // not empty, so it stays
  scr_create_buff(me(), b.id, 1, 0.5, 30);
  step(10);
  // Cast ten steps after the first, so the two overlap for 20 steps.
  scr_create_buff(me(), b.id, 1, 0.5, 30);
  EXPECT_EQ(b.defenseBonus, 1.0);
  // Step 30 ends the first buff and leaves the second's 0.5, which goes at step 40.
  step(20);
  EXPECT_EQ(b.defenseBonus, 0.5);
  step(10);
  EXPECT_EQ(b.defenseBonus, 0);
}

TEST_F(SkillTest, BuffEachTypeReachesItsOwnBonus) {
  start_commander(100, 100);
  struct Case {
    double type;
    double BattalionFields::*bonus;
  } cases[] = {{0, &BattalionFields::attackBonus},
               {1, &BattalionFields::defenseBonus},
               {2, &BattalionFields::moveSpeedBonus},
               {3, &BattalionFields::attackSpeedBonus}};
  for (const Case& c : cases) {
    // A new battalion for each type, so that a bonus raised in one pass cannot show up in another.
    auto& b = make<obj_Battalion>(0, 0);
    scr_create_buff(me(), b.id, c.type, 0.25, 10);
    // Checks all four bonuses each time: the named one is 0.25 and the other three must still be
    // 0.
    for (const Case& other : cases)
      EXPECT_EQ(b.*other.bonus, other.type == c.type ? 0.25 : 0) << c.type << " " << other.type;
  }
  // Outside the four kinds, and on a battalion that has gone: nothing changes, the buff lives on.
  auto& b = make<obj_Battalion>(0, 0);
  scr_create_buff(me(), b.id, 4, 0.25, 10);
  scr_create_buff(me(), eng::noone, 1, 0.25, 10);
  EXPECT_EQ(b.attackBonus + b.defenseBonus + b.moveSpeedBonus + b.attackSpeedBonus, 0);
  // Four buffs from the loop and the two that changed nothing; no step has run, so none has ended.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Buff>()), 6);
}

TEST_F(SkillTest, BuffEndingAfterItsBattalionOrBelowItsMagnitude) {
  start_commander(100, 100);
  auto& gone = make<obj_Battalion>(0, 0);
  scr_create_buff(me(), gone.id, 2, 0.5, 10);
  // This battalion goes before its buff does, so the buff's end has to cope with finding none.
  gone.instance_destroy();
  auto& lowered = make<obj_Battalion>(0, 0);
  scr_create_buff(me(), lowered.id, 3, 0.66, 10);
  // Lower than the 0.66 the buff will take off, so the result is held at 0 instead of going to
  // -0.46.
  lowered.attackSpeedBonus = 0.2;
  step(10);
  EXPECT_EQ(lowered.attackSpeedBonus, 0);
}

TEST_F(SkillTest, BuffSkillCastsOnItsMastersBattalionWithoutATarget) {
  start_commander(100, 100);
  auto& b = make<obj_Battalion>(0, 0);
  auto& warlord = enemy_in(b, 800, 800, 100, 100);
  // The recharge of 25 seconds is the 750 steps checked below. No target is given to the warlord,
  // since a buff acts on the battalion.
  obj_Skill& s = give_skill(warlord, obj_Skill::kBuff, 25 * eng::room_speed, 1120);
  s.buffType = 2;
  s.buffStrength = 0.5;
  s.life = 5 * eng::room_speed;
  use(s);
  EXPECT_EQ(b.moveSpeedBonus, 0.5);
  const auto* buff = eng::first<obj_Buff>();
  ASSERT_NE(buff, nullptr);
  EXPECT_EQ(buff->batallion, b.id);
  // The buff has the skill's life of 150 steps, not the default its own creation sets.
  EXPECT_EQ(buff->alarm[0], 150);
  EXPECT_EQ(s.alarm[0], 750);
  // The bonus ends with the buff, long before the skill is ready again.
  step(150);
  EXPECT_EQ(b.moveSpeedBonus, 0);
}

}  // namespace
}  // namespace game::test
