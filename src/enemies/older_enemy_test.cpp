// The older per-kind enemies: their set-up, the parent's hits, contact, battalion check and death,
// and each kind's own behaviour.
#include <string>
#include <vector>

#include "construction/construction_test_support.h"
#include "construction/structure.h"
#include "enemies/battalion.h"
#include "enemies/battalion_membership.h"
#include "enemies/enemy.h"
#include "enemies/older_enemies.h"
#include "enemies/spawning.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "game/globals.h"
#include "game/sound.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"
#include "hud/text_emitter.h"
#include "player/area_effects.h"
#include "player/projectile.h"
#include "world/barrier.h"

namespace game::test {
namespace {

class OlderEnemyTest : public GameTest {
 protected:
  template <class T>
  static T& make(double x, double y) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  static obj_Enemy& make(const std::string& kind, double x, double y) {
    return *eng::as<obj_Enemy>(eng::instance_create(x, y, eng::objects().find(kind)));
  }
  static double gold() { return eng::ds_map_find_value(controller().itemMap, "gold").real(); }
  static int count(eng::ObjectIndex obj) { return eng::instance_number(obj); }
  template <class T>
  static int count() {
    return eng::instance_number(eng::object_index_of<T>());
  }
  /// Its own step acts from now on: a path was found, and no timer of its own changes its target.
  static void let_act(obj_Enemy& e, eng::InstanceId target) {
    e.pathToPlayer = 1;
    e.target = target;
    for (int n : {4, 6, 7, 8}) e.alarm[n] = -1;
  }
  /// Moves `e` along x so that its box lies `gap` pixels from `other`'s.
  static void set_gap(obj_Enemy& e, const eng::Instance& other, double gap) {
    e.x += e.distance_to_object(other.id) - gap;
  }
  /// Moves `e` along x so that its box starts `reach` pixels right of `from`'s position.
  static void set_reach(obj_Enemy& e, const eng::Instance& from, double reach) {
    e.x += from.x + reach - e.bbox_left();
  }
  /// A carrier made between steps would end at the next step's alarms, before the collision
  /// pass it is made for; this one lasts through it.
  static void outlast_next_alarms(eng::InstanceId carrier) {
    if (eng::Instance* c = eng::find_active(carrier)) c->alarm[0] = 2;
  }
  /// The newest instance of `obj`.
  static eng::InstanceId newest(eng::ObjectIndex obj) {
    return eng::instance_find(obj, eng::instance_number(obj) - 1);
  }
  /// A 64-pixel square of `object` centred on (x, y), in the way of a line through it.
  static void obstacle(const char* object, double x, double y) {
    eng::Instance* o = eng::find_active(eng::instance_create(x, y, eng::objects().find(object)));
    o->sprite_index = eng::asset_get_index("spr_Rock");
    o->image_xscale = o->image_yscale = 4;
  }
  static eng::ObjectIndex player() { return eng::object_index_of<obj_Player>(); }
};

struct KindSetUp {
  const char* kind;
  double health, speed, xp, distMod, faction, class_;
  const char* title;
  double imageSpeed;
};

TEST_F(OlderEnemyTest, EachKindSetsItselfUpWithHealthAndExperienceGrowingByTheDawn) {
  const KindSetUp kinds[] = {
      {"obj_Soldier", 15, 1.5, 10, 1.5, 1, 0, "Demon Soldier", 0},
      {"obj_RangedEnemy", 25, 1, 30, 1, 1, 1, "Demon Caster", 0},
      {"obj_Bomber", 30, 0.5, 30, 1, 1, 0, "Demon Bomber", 0},
      {"obj_ZezeruRanged", 20, 1.5, 25, 1, 2, 1, "Zezeru Gunnar", 0.333333333333333},
      {"obj_ZezeruMelee", 15, 1.5, 10, 1.5, 2, 0, "Zezeru Warrior", 1.5},
      {"obj_ZezeruShaman", 10, 2, 30, 1, 2, 2, "Zezeru Shaman", 0},
  };
  start_building(0, 0);
  for (const KindSetUp& k : kinds) {
    for (double level : {0.0, 3.0}) {
      SCOPED_TRACE(std::string(k.kind) + " after " + std::to_string(level) + " dawns");
      global.Level = level;
      obj_Enemy& e = make(k.kind, 900, 900);
      EXPECT_EQ(e.startHealth, k.health + level);
      EXPECT_EQ(e.hp, e.startHealth);
      EXPECT_EQ(e.startSpeed, k.speed);
      EXPECT_EQ(e.moveSpeed, k.speed);
      EXPECT_EQ(e.speedModifer, 0.8);
      EXPECT_EQ(e.xpWorth, k.xp + level);
      EXPECT_EQ(e.distMod, k.distMod);
      EXPECT_EQ(e.faction, k.faction);
      EXPECT_EQ(e.class_, k.class_);
      EXPECT_EQ(e.title, k.title);
      EXPECT_DOUBLE_EQ(e.image_speed, k.imageSpeed);
      EXPECT_EQ(e.deathTimer, 30);
      EXPECT_EQ(e.bodyAlpha, 1);
      EXPECT_EQ(e.headX, 0);
      EXPECT_EQ(e.pathToPlayer, 0);
      EXPECT_EQ(e.battalion, eng::noone);
      EXPECT_GE(e.considerWalls, 0);
      EXPECT_LE(e.considerWalls, 5);
      if (std::string(k.kind) == "obj_Bomber") {
        EXPECT_EQ(e.considerWalls, 3);
      }
      // Target refresh after ten seconds, path probe after five, battalion check after 5 steps.
      EXPECT_EQ(e.alarm[8], 300);
      EXPECT_EQ(e.alarm[4], 150);
      EXPECT_EQ(e.alarm[7], 5);
      const auto* bar = eng::as<obj_HealthBar>(e.healthBar);
      ASSERT_NE(bar, nullptr);
      EXPECT_FALSE(bar->visible);
      EXPECT_EQ(bar->yy, -e.sprite_height() / 2);
      EXPECT_EQ(bar->width, e.sprite_width());
      const auto* box = eng::as<obj_SelectedInfoBox>(e.infoBox);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->master, e.id);
      EXPECT_FALSE(box->visible);
      EXPECT_EQ(box->spriteCentered, 1);
      EXPECT_TRUE(eng::audio_emitter_exists(e.audioEmitter));
      e.instance_destroy();
    }
  }
}

TEST_F(OlderEnemyTest, FiveStepsInItJoinsABattalionWithin640PixelsOrFoundsItsOwn) {
  for (double gap : {640.0, 641.0}) {
    SCOPED_TRACE(gap);
    fresh();
    start_building(0, 0);
    const auto& near = make<obj_Battalion>(1000, 1000);
    // The caster draws itself square to its motion; the soldier's wobble would turn its box.
    obj_RangedEnemy& e = make<obj_RangedEnemy>(300, 1000);
    set_gap(e, near, gap);
    step(4);
    EXPECT_EQ(e.battalion, eng::noone);
    step();
    if (gap <= 640) {
      EXPECT_EQ(e.battalion, near.id);
      EXPECT_EQ(e.newBat, eng::noone);
      EXPECT_EQ(count<obj_Battalion>(), 1);
    } else {
      ASSERT_EQ(count<obj_Battalion>(), 2);
      const auto* founded = eng::as<obj_Battalion>(e.newBat);
      ASSERT_NE(founded, nullptr);
      EXPECT_EQ(founded->x, e.x);
      EXPECT_EQ(e.battalion, e.newBat);
      EXPECT_EQ(eng::ds_list_find_value(founded->unitList, 0).real(), e.id);
    }
  }
  // One already in a battalion stays there, however far the nearest is.
  fresh();
  start_building(0, 0);
  obj_RangedEnemy& kept = make<obj_RangedEnemy>(300, 1000);
  const eng::InstanceId own = eng::instance_create<obj_Battalion>(1900, 1900);
  scr_add_to_battalion(kept.id, own);
  step(5);
  EXPECT_EQ(kept.battalion, own);
  EXPECT_EQ(count<obj_Battalion>(), 1);
}

struct Hit {
  const char* what;
  bool paused;
  double loss;
  bool carrierSurvives;
  double blood;  ///< particles at the carrier
};

TEST_F(OlderEnemyTest, ShotsOfAnotherSideTheSwordAndPulsesHurtUnlessPausedWhereTheyMust) {
  // A cone is a shot too: both rules meet it, the cone's own 10 only while the game runs.
  const Hit hits[] = {
      {"enemy shot", false, 0, true, 0},     {"player shot", false, 4, false, 15},
      {"player shot", true, 4, false, 15},   {"sword", false, 10 + 6, false, 15},
      {"sword", true, 6, false, 15},         {"pulse", false, 1, true, 0},
      {"pulse", true, 0, true, 0},
  };
  for (const Hit& h : hits) {
    SCOPED_TRACE(std::string(h.what) + (h.paused ? " paused" : ""));
    fresh();
    start_building(0, 0);
    obj_Enemy& e = make<obj_Soldier>(900, 300);
    e.faction = 1;
    const double hp = e.hp = 40;
    eng::InstanceId carrier = eng::noone;
    const std::string what = h.what;
    if (what == "enemy shot" || what == "player shot") {
      carrier = scr_create_projectile_simple(e.x, e.y, what == "enemy shot" ? 1 : 0, 0, 30, 0, 4);
    } else if (what == "sword") {
      carrier = eng::instance_create<obj_PlayerMeleeCone>(e.x, e.y);
      outlast_next_alarms(carrier);
    } else {
      carrier = eng::instance_create<obj_TowerPulse>(e.x, e.y);
    }
    global.Paused = h.paused ? 1 : 0;
    const int particles = eng::part_particles_count(global.P_System);
    step();
    EXPECT_EQ(hp - e.hp, h.loss);
    EXPECT_EQ(eng::instance_exists(carrier), h.carrierSurvives);
    if (!h.paused) {
      EXPECT_EQ(eng::part_particles_count(global.P_System) - particles, h.blood);
    }
  }
}

TEST_F(OlderEnemyTest, OnlyAnotherSidesAreaEffectRootsItForTwoSeconds) {
  start_building(0, 0);
  obj_Enemy& zezeru = make<obj_ZezeruMelee>(900, 300);
  scr_create_aoe(zezeru.x, zezeru.y, 1, 1, 0, 1);  // the demons' own effect roots nobody
  outlast_next_alarms(newest(eng::object_index_of<obj_AoE>()));
  step();
  EXPECT_EQ(zezeru.immobilized, 0);
  obj_Enemy& demon = make<obj_Soldier>(1300, 300);
  scr_create_aoe(demon.x, demon.y, 1, 2, 0, 1);
  outlast_next_alarms(newest(eng::object_index_of<obj_AoE>()));
  step();
  EXPECT_EQ(demon.immobilized, 1);
  EXPECT_EQ(demon.alarm[5], 60);
  step(59);
  EXPECT_EQ(demon.immobilized, 1);
  step();
  EXPECT_EQ(demon.immobilized, 0);
}

TEST_F(OlderEnemyTest, TouchingAStructureWearsItWhileTheCommanderLivesAndMakesItTheTarget) {
  start_building(0, 0);
  obj_Enemy& e = make<obj_Soldier>(900, 300);
  auto& wall = make<obj_Structure>(e.x, e.y);
  wall.hp = 100;
  step(3);
  EXPECT_EQ(wall.hp, 97);
  EXPECT_EQ(e.target, wall.id);
  EXPECT_EQ(wall.targetedBy, 1);  // each step gives the count back and takes it again

  auto& next = make<obj_Structure>(e.x, e.y);
  next.hp = 100;
  global.Health = 0;
  step();
  EXPECT_EQ(next.hp, 100);
  EXPECT_EQ(e.target, next.id);
}

TEST_F(OlderEnemyTest, ItsHealthBarShowsWhileThePointerIsOverIt) {
  start_building(0, 0);
  obj_Enemy& e = make<obj_ZezeruShaman>(900, 300);
  const auto& bar = *eng::as<obj_HealthBar>(e.healthBar);
  point_room(e.x, e.y);
  step(2);
  EXPECT_TRUE(bar.visible);
  point_room(e.x + 300, e.y);
  step(2);
  EXPECT_FALSE(bar.visible);
}

TEST_F(OlderEnemyTest, DestructionGivesUpItsTargetAndTakesItsBarBoxAndEmitter) {
  start_building(0, 0);
  obj_Enemy& e = make<obj_ZezeruRanged>(900, 300);
  auto& wall = make<obj_Structure>(1500, 300);
  wall.targetedBy = 2;
  e.target = wall.id;
  const eng::InstanceId bar = e.healthBar, box = e.infoBox;
  const eng::AudioEmitterId emitter = e.audioEmitter;
  e.instance_destroy();
  EXPECT_EQ(wall.targetedBy, 1);
  EXPECT_FALSE(eng::instance_exists(bar));
  EXPECT_FALSE(eng::instance_exists(box));
  EXPECT_FALSE(eng::audio_emitter_exists(emitter));
}

TEST_F(OlderEnemyTest, TheRefreshGivesUpTheOldTargetAndRanksAgainEveryFiveSeconds) {
  start_building(0, 0);
  obj_Enemy& e = make<obj_Soldier>(900, 300);
  auto& wall = make<obj_Structure>(1500, 300);
  wall.targetedBy = 1;
  e.target = wall.id;
  e.alarm[8] = 1;
  step();
  EXPECT_EQ(wall.targetedBy, 0);
  EXPECT_EQ(e.alarm[8], 150);
}

// A unit counts itself on one target at a time: the caster, ranking every second, gives its
// last choice's count back before it chooses again, and the shaman gives back what its ranking
// took when it turns to itself or to its battalion.
TEST_F(OlderEnemyTest, CastersAndShamansCountThemselvesOnOneTargetAtATime) {
  obj_Player& commander = start_building(0, 0);
  auto& west = make<obj_Structure>(1000, 1200);
  auto& east = make<obj_Structure>(1600, 1200);
  // The counts of the commander and the two buildings.
  const auto counts = [&] {
    return std::vector<double>{commander.targetedBy, west.targetedBy, east.targetedBy};
  };
  const std::vector<double> none = {0, 0, 0}, on_west = {0, 1, 0}, on_east = {0, 0, 1};
  obj_RangedEnemy& caster = make<obj_RangedEnemy>(900, 1200);
  caster.alarm[4] = caster.alarm[8] = -1;  // no path and no refresh: only its own ranking
  set_gap(caster, west, 4);
  step(3 * 30);
  ASSERT_EQ(caster.target, west.id);
  EXPECT_EQ(counts(), on_west) << "three rankings, one of them a switch";
  caster.x = 1500;
  set_gap(caster, east, 4);
  step(30);
  ASSERT_EQ(caster.target, east.id);
  EXPECT_EQ(counts(), on_east) << "switching leaves the old one";
  caster.instance_destroy();
  EXPECT_EQ(counts(), none);

  obj_ZezeruShaman& shaman = make<obj_ZezeruShaman>(900, 1200);
  EXPECT_EQ(shaman.target, shaman.id);
  EXPECT_EQ(counts(), none) << "its first ranking is given back";
  shaman.alarm[1] = -1;
  shaman.alarm[8] = 1;
  set_gap(shaman, west, 4);
  step();
  ASSERT_EQ(shaman.target, west.id);
  EXPECT_EQ(counts(), on_west);
  shaman.alarm[1] = 1;  // alone, its heal check chooses nobody
  step();
  EXPECT_EQ(shaman.target, eng::noone);
  EXPECT_EQ(counts(), none) << "turning to heal leaves the building";
  // A member it heals is held uncounted: turning from it leaves the soldiers' count on it alone.
  const eng::InstanceId bat = eng::instance_create<obj_Battalion>(900, 1200);
  scr_add_to_battalion(shaman.id, bat);
  scr_spawn_enemy(shaman.x + 60, shaman.y, bat, 8);
  auto& member = *eng::first<obj_GenericEnemy>();
  member.hp = 1;
  member.targetedBy = 2;
  shaman.alarm[1] = 1;
  step();
  ASSERT_EQ(shaman.target, member.id);
  EXPECT_EQ(member.hp, member.startHealth);
  shaman.alarm[1] = 1;  // now the shaman itself is the weakest
  step();
  EXPECT_EQ(shaman.target, shaman.id);
  EXPECT_EQ(member.targetedBy, 2);
}

TEST_F(OlderEnemyTest, TheDemonSoldierDiesOnlyOnceItsPathIsFoundPaysOnceAndLosesItsHead) {
  start_building(0, 0);
  const double before = gold();
  obj_Soldier& s = make<obj_Soldier>(900, 300);
  const eng::InstanceId bat = eng::instance_create<obj_Battalion>(900, 300);
  scr_add_to_battalion(s.id, bat);
  scr_add_to_battalion(make<obj_Soldier>(1200, 300).id, bat);  // keeps the battalion standing
  s.alarm[4] = -1;
  s.hp = 0.5;
  step(10);
  EXPECT_EQ(s.deathTimer, 30);  // no path yet: it neither moves nor dies
  EXPECT_EQ(gold(), before);

  let_act(s, player());
  step();
  const double paid = gold() - before;
  EXPECT_GE(paid, 4);
  EXPECT_LE(paid, 12);
  EXPECT_EQ(paid, s.goldGive);
  EXPECT_EQ(eng::get(s.textEmitter, &obj_TextEmitter::text), eng::string(paid));
  EXPECT_FALSE(s.solid);
  EXPECT_EQ(s.headX, 1);
  EXPECT_EQ(s.moveSpeed, 0);
  const eng::InstanceId id = s.id;
  step(28);
  ASSERT_TRUE(eng::instance_exists(id));
  EXPECT_EQ(gold() - before, paid);  // paid once
  EXPECT_NEAR(eng::as<obj_Soldier>(id)->bodyAlpha, 1.0 / 30, 1e-9);
  EXPECT_EQ(eng::ds_list_size(eng::as<obj_Battalion>(bat)->unitList), 2);
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(eng::ds_list_size(eng::as<obj_Battalion>(bat)->unitList), 1);  // left on destruction
}

TEST_F(OlderEnemyTest, EveryKindPaysFourToTwelveGoldOnceWhenItDies) {
  const char* kinds[] = {"obj_Soldier",     "obj_RangedEnemy",  "obj_Bomber",
                         "obj_ZezeruMelee", "obj_ZezeruRanged", "obj_ZezeruShaman"};
  start_building(0, 0);
  std::vector<obj_Enemy*> dying;
  for (int round = 0; round < 4; ++round) {
    for (const char* kind : kinds) {
      obj_Enemy& e = make(kind, 600 + 40 * dying.size(), 1500);
      let_act(e, player());
      e.hp = 0;
      dying.push_back(&e);
    }
  }
  const double before = gold();
  step();
  double paid = 0;
  for (obj_Enemy* e : dying) {
    SCOPED_TRACE(e->object_index);
    EXPECT_GE(e->goldGive, 4);
    EXPECT_LE(e->goldGive, 12);
    EXPECT_EQ(eng::get(e->textEmitter, &obj_TextEmitter::text), eng::string(e->goldGive));
    paid += e->goldGive;
  }
  EXPECT_EQ(gold() - before, paid);
  step(3);
  EXPECT_EQ(gold() - before, paid);
}

TEST_F(OlderEnemyTest, WhilePausedTheSoldierStepsNothingButItsEmitter) {
  start_building(0, 0);
  obj_Soldier& s = make<obj_Soldier>(900, 300);
  let_act(s, player());
  s.hp = 0;
  global.Paused = 1;
  s.x = 950;
  step(3);
  EXPECT_EQ(s.deathTimer, 30);
  EXPECT_EQ(eng::audio_emitter_get_x(s.audioEmitter), 950);
}

struct CasterShot {
  const char* why;
  double gap;  ///< pixels from the caster to the commander's box
  const char* between;
  double health;  ///< the commander's
  bool fires;
};

TEST_F(OlderEnemyTest, TheCasterFiresOnlyWithinReachAndSightAndStandsWhileReloading) {
  const CasterShot cases[] = {
      {"in the open", 150, "", 100, true},
      {"at the edge of its reach", 200, "", 100, true},
      {"just beyond it", 201, "", 100, false},
      {"behind rock", 150, "obj_RockWall", 100, false},
      {"behind a building", 150, "obj_Structure", 100, true},
      {"the commander is dead", 150, "", 0, false},
  };
  for (const CasterShot& c : cases) {
    SCOPED_TRACE(c.why);
    fresh();
    obj_Player& p = start_building(0, 0);
    global.Health = c.health;
    obj_RangedEnemy& caster = make<obj_RangedEnemy>(p.bbox_left() - c.gap, p.y);
    let_act(caster, player());
    if (*c.between) obstacle(c.between, p.bbox_left() - c.gap / 2, p.y);
    const int shots = count<obj_Projectile>();
    step();
    ASSERT_EQ(count<obj_Projectile>() - shots, c.fires ? 1 : 0);
    if (!c.fires) continue;
    const auto* missile = eng::as<obj_Projectile>(newest(eng::object_index_of<obj_Projectile>()));
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->faction, 1);
    EXPECT_EQ(missile->damage, 5);
    EXPECT_EQ(missile->hp, 2);
    EXPECT_EQ(missile->explodes, 1);
    EXPECT_EQ(missile->speed, 3);
    // It leaves the muzzle, 13 pixels ahead and 11 to the right of the facing before the shot.
    EXPECT_NEAR(missile->xstart, caster.x + 13, 1e-9);
    EXPECT_NEAR(missile->ystart, caster.y + 11, 1e-9);
    EXPECT_EQ(caster.canShoot, 0);
    EXPECT_GE(caster.alarm[1], 90 - 1);
    EXPECT_LE(caster.alarm[1], 150);
    // Reloading, it holds its fire; in the step its reload ends it shoots again.
    caster.alarm[1] = 2;
    step();
    EXPECT_EQ(count<obj_Projectile>() - shots, 1);
    step();
    EXPECT_EQ(count<obj_Projectile>() - shots, 2);
  }
}

TEST_F(OlderEnemyTest, TheBomberPulsesWhenTheCommandersBoxIsWithin128PixelsEveryThreeSeconds) {
  for (double gap : {128.0, 129.0}) {
    SCOPED_TRACE(gap);
    fresh();
    obj_Player& p = start_building(0, 0);
    obj_Bomber& b = make<obj_Bomber>(p.x - 300, p.y);
    EXPECT_EQ(b.alarm[1], 90);
    step(89);  // the commander has turned to the cursor, and his box with him
    set_gap(b, p, gap);
    step();
    EXPECT_EQ(count<obj_BioPulse>(), gap <= 128 ? 1 : 0);
    EXPECT_EQ(b.inRange, gap <= 128 ? 1 : 0);
    if (gap <= 128) {
      EXPECT_EQ(eng::as<obj_BioPulse>(eng::instance_find(eng::object_index_of<obj_BioPulse>(), 0))
                    ->maxRadius,
                128);
    }
    EXPECT_EQ(b.alarm[1], 90);
  }
}

TEST_F(OlderEnemyTest, TheDyingBomberIsGoneHalfWayThroughItsFadeWithoutBlood) {
  obj_Player& p = start_building(0, 0);
  obj_Bomber& b = make<obj_Bomber>(p.x + 900, p.y);
  let_act(b, player());
  b.hp = 0;
  const int particles = eng::part_particles_count(global.P_System);
  const eng::InstanceId id = b.id;
  step();
  EXPECT_EQ(eng::part_particles_count(global.P_System), particles);
  step(13);
  ASSERT_TRUE(eng::instance_exists(id));
  step();
  EXPECT_FALSE(eng::instance_exists(id));
}

TEST_F(OlderEnemyTest, TheGunnerAimsAtTheCommanderOnlyWhenHeIsStrictlyNearerThanAStructure) {
  for (double extra : {1.0, 0.0}) {
    SCOPED_TRACE(extra);
    fresh();
    obj_Player& p = start_building(0, 0);
    obj_ZezeruRanged& g = make<obj_ZezeruRanged>(p.x - 300, p.y);
    const double toCommander = g.distance_to_object(p.id);
    // A building without a sprite is a point: this one lies as far to the gunner's left.
    auto& hut = make<obj_Structure>(g.bbox_left() - toCommander - extra, g.y);
    ASSERT_EQ(g.distance_to_object(hut.id), toCommander + extra);
    g.alarm[6] = 1;
    step();
    EXPECT_EQ(g.target, extra > 0 ? player() : hut.id);
    EXPECT_EQ(g.alarm[6], 30);
  }
  // With no structure standing it keeps what it had.
  eng::each<obj_Structure>([](obj_Structure& s) { s.instance_destroy(); });
  auto& g = *eng::first<obj_ZezeruRanged>();
  g.target = 123456;
  g.alarm[6] = 1;
  step();
  EXPECT_EQ(g.target, 123456);
}

TEST_F(OlderEnemyTest, TheGunnerShootsAnOrbBulletAndKeepsWalkingOnlyBesideAnotherEnemy) {
  obj_Player& p = start_building(0, 0);
  obj_ZezeruRanged& g = make<obj_ZezeruRanged>(p.bbox_left() - 100, p.y);
  let_act(g, player());
  step();
  const auto* bullet = eng::as<obj_Projectile>(
      eng::instance_find(eng::object_index_of<obj_Projectile>(), 0));
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->faction, 2);
  EXPECT_EQ(bullet->speed, 8);
  EXPECT_NEAR(bullet->xstart, g.x + 26, 1e-9);  // its muzzle: 26 ahead, 9 to the right
  EXPECT_NEAR(bullet->ystart, g.y + 9, 1e-9);
  EXPECT_GE(bullet->damage, 2);
  EXPECT_LE(bullet->damage, 6);
  EXPECT_EQ(bullet->sprite_index, eng::asset_get_index("spr_BulletOrb"));
  EXPECT_EQ(g.alarm[1], 15);
  EXPECT_TRUE(eng::audio_is_playing(sound_asset("sfx_EnemyProjectile001")) ||
              eng::audio_is_playing(sound_asset("sfx_EnemyProjectile002")));

  // Reloading far from any other enemy it stops; beside a data-driven one it keeps its path.
  const eng::AssetIndex path = eng::path_add();
  eng::path_add_point(path, 0, 0, 100);
  eng::path_add_point(path, 0, 400, 100);
  g.path_start(path, 1, 0, false);
  step();
  EXPECT_EQ(g.path_index, -1);
  eng::instance_create<obj_GenericEnemy>(g.x + 4, g.y);
  g.path_start(path, 1, 0, false);
  step();
  EXPECT_EQ(g.path_index, path);
}

TEST_F(OlderEnemyTest, TheWarriorSwingsNearItsTargetOrOnAStructureAndWalksOtherwise) {
  struct Case {
    const char* why;
    double gap;
    double health;
    bool onStructure;
    const char* sprite;
  };
  const Case cases[] = {
      {"closer than 32 pixels", 31, 100, false, "spr_ZezeruMeleeAttack"},
      {"at 32 pixels", 32, 100, false, "spr_ZezeruMeleeWalk"},
      {"near a dead commander", 31, 0, false, "spr_ZezeruMeleeWalk"},
      {"on a structure, the commander dead", 200, 0, true, "spr_ZezeruMeleeAttack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fresh();
    obj_Player& p = start_building(0, 0);
    obj_ZezeruMelee& w = make<obj_ZezeruMelee>(p.x - 300, p.y);
    w.sprite_index = eng::asset_get_index("spr_ZezeruMeleeDeath");  // neither of the two
    set_gap(w, p, c.gap);
    let_act(w, player());
    global.Health = c.health;
    if (c.onStructure) make<obj_Structure>(w.x, w.y).hp = 1000;
    step();
    EXPECT_EQ(w.sprite_index, eng::asset_get_index(c.sprite));
  }
}

TEST_F(OlderEnemyTest, TheDyingWarriorLeavesItsBattalionAtOnceAndFallsWithItsAnimation) {
  start_building(0, 0);
  obj_ZezeruMelee& w = make<obj_ZezeruMelee>(900, 300);
  const eng::InstanceId bat = eng::instance_create<obj_Battalion>(900, 300);
  scr_add_to_battalion(w.id, bat);
  scr_add_to_battalion(make<obj_ZezeruMelee>(1200, 300).id, bat);  // keeps the battalion standing
  let_act(w, player());
  w.hp = 0;
  step();
  EXPECT_EQ(w.sprite_index, eng::asset_get_index("spr_ZezeruMeleeDeath"));
  EXPECT_EQ(eng::ds_list_size(eng::as<obj_Battalion>(bat)->unitList), 1);
  EXPECT_EQ(w.alarm[6], 6);  // 10 frames x 0.75 - 2 = 5.5, rounded to even
  EXPECT_EQ(w.bodyAlpha, 1);
  const eng::InstanceId id = w.id;
  step(6);
  EXPECT_FALSE(eng::instance_exists(id));
}

TEST_F(OlderEnemyTest, TheShamanRestoresTheWeakestMemberByHitPointsWhenInReachAndSight) {
  struct Case {
    const char* why;
    double warriorHp;  ///< of 15
    double reach;      ///< from the shaman to the warrior's box
    const char* between;
    double healedTo;  ///< the warrior's hit points after the check
    double nextCheck;
  };
  const Case cases[] = {
      {"the weakest, near", 5, 100, "", 15, 60},
      {"the weakest, at the edge of reach", 5, 200, "", 15, 60},
      {"the weakest, just out of reach", 5, 201, "", 5, 15},
      {"behind rock", 5, 100, "obj_RockWall", 5, 15},
      {"behind a building", 5, 100, "obj_Structure", 15, 60},
      {"wounded but stronger than the unhurt shaman", 12, 100, "", 12, 15},
      {"already dead: passed over, and the unhurt shaman needs nothing", 0, 100, "", 0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fresh();
    start_building(0, 0);
    obj_ZezeruShaman& s = make<obj_ZezeruShaman>(900, 900);
    obj_ZezeruMelee& w = make<obj_ZezeruMelee>(1300, 900);
    set_reach(w, s, c.reach);
    w.hp = c.warriorHp;
    const eng::InstanceId bat = eng::instance_create<obj_Battalion>(900, 900);
    scr_add_to_battalion(s.id, bat);
    scr_add_to_battalion(w.id, bat);
    if (*c.between) obstacle(c.between, (s.x + w.x) / 2, s.y);
    s.alarm[1] = 1;
    const int particles = eng::part_particles_count(global.P_System);
    step();
    EXPECT_EQ(w.hp, c.healedTo);
    EXPECT_EQ(s.alarm[1], c.nextCheck);
    EXPECT_EQ(s.canShoot, c.nextCheck == 60 ? 0 : 1);
    if (c.nextCheck == 60) {
      EXPECT_EQ(eng::part_particles_count(global.P_System) - particles, 20);
    }
  }
}

// A member killed since the last check is still listed until its own step: the heal goes to
// the weakest of the living, not to the dead one.
TEST_F(OlderEnemyTest, AHealPassesOverADeadMemberForTheWeakestLivingOne) {
  start_building(0, 0);
  obj_ZezeruShaman& s = make<obj_ZezeruShaman>(900, 900);
  obj_ZezeruMelee& dead = make<obj_ZezeruMelee>(1000, 900);
  obj_ZezeruRanged& wounded = make<obj_ZezeruRanged>(900, 1000);
  const eng::InstanceId bat = eng::instance_create<obj_Battalion>(900, 900);
  for (const eng::InstanceId unit : {s.id, dead.id, wounded.id}) scr_add_to_battalion(unit, bat);
  dead.hp = 0;
  wounded.hp = 5;
  s.alarm[1] = 1;
  step();
  EXPECT_EQ(s.target, wounded.id);
  EXPECT_EQ(wounded.hp, wounded.startHealth);
  EXPECT_EQ(s.alarm[1], 60);
}

TEST_F(OlderEnemyTest, AWoundedShamanWeakestOfAllHealsItself) {
  start_building(0, 0);
  obj_ZezeruShaman& s = make<obj_ZezeruShaman>(900, 900);
  obj_ZezeruMelee& w = make<obj_ZezeruMelee>(1000, 900);
  const eng::InstanceId bat = eng::instance_create<obj_Battalion>(900, 900);
  scr_add_to_battalion(w.id, bat);
  scr_add_to_battalion(s.id, bat);
  s.hp = 3;
  w.hp = 8;
  s.alarm[1] = 1;
  step();
  EXPECT_EQ(s.hp, 10);
  EXPECT_EQ(w.hp, 8);
  // Without a battalion it chooses nobody and looks again half a second later.
  obj_ZezeruShaman& alone = make<obj_ZezeruShaman>(1500, 900);
  alone.hp = 2;
  alone.alarm[1] = 1;
  step();
  EXPECT_EQ(alone.hp, 2);
  EXPECT_EQ(alone.target, eng::noone);
  EXPECT_EQ(alone.alarm[1], 15);
}

TEST_F(OlderEnemyTest, TheShamanDiesAndFadesEvenWhilePaused) {
  start_building(0, 0);
  obj_ZezeruShaman& s = make<obj_ZezeruShaman>(900, 900);
  s.hp = 0;
  global.Paused = 1;
  const eng::InstanceId id = s.id;
  step(29);
  ASSERT_TRUE(eng::instance_exists(id));
  step();
  EXPECT_FALSE(eng::instance_exists(id));
}

}  // namespace
}  // namespace game::test
