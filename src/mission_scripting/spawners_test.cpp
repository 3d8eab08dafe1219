// The placed spawners: post-holding guards at room start, reserve battalions released by hand and
// the Zezeru spawners' timers.
#include "mission_scripting/stationary_enemy_spawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "engine/ds.h"
#include "engine/random.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "mission_scripting/event_battalion_spawner.h"
#include "mission_scripting/zezeru_spawner.h"

namespace game::test {
namespace {

// Runs three kinds of placed spawner in small test rooms and looks at the battalions and enemies
// they leave behind. Stationary spawners are driven by stepping the room, reserve spawners by
// calling their user event 0, and Zezeru spawners mostly by firing their alarm 0 by hand, which
// spares the test minutes of simulated time. The tests read the result through the enemy's
// battalion and the battalion's unitList. Where a battalion has just been raised, they take the
// last one that eng::each visits, so they depend on new instances being visited last.
class SpawnerTest : public GameTest {
 protected:
  // Looks the object up by its registered name, so a misspelt name here is a wrong lookup at run
  // time and not a compile error.
  static int count(const char* object) {
    return eng::instance_number(eng::objects().find(object));
  }
  // Collects the pointers afresh at each call. Take a new list after anything that may create or
  // destroy battalions.
  static std::vector<obj_Battalion*> battalions() {
    std::vector<obj_Battalion*> out;
    eng::each<obj_Battalion>([&](obj_Battalion& b) { out.push_back(&b); });
    return out;
  }
};

TEST_F(SpawnerTest, AGuardStandsAtItsSpawnersCentreAloneInItsBattalionAStepAfterTheRoomStarts) {
  struct Case {
    const char* name;
    double x, y, scale;
    std::vector<std::pair<std::string, eng::Value>> fields;
    double unitType, isStationary, radius, postX, postY;
  };
  // The expected post is the spawner's position plus half its sprite, which is 32 by 32: 640 + 16
  // = 656 and 480 + 16 = 496. At scale 2 the sprite measures 64, so 100 + 32 = 132.
  const Case cases[] = {
      {"no settings: a stationary runner", 640, 480, 1, {}, 8, 1, 0, 656, 496},
      {"scaled 2 x 2", 100, 100, 2, {}, 8, 1, 0, 132, 132},
      {"a free gunnar",
       1280,
       1280,
       1,
       {{"typeToSpawn", 10.0}, {"isStationary", 0.0}, {"stationaryRadius", 160.0}},
       10,
       0,
       160,
       1296,
       1296},
  };
  std::vector<eng::PlacedInstance> placed;
  for (const Case& c : cases) {
    auto spawner = at("obj_SpawnStationaryEnemy", c.x, c.y);
    spawner.xscale = spawner.yscale = c.scale;
    spawner.fields = c.fields;
    placed.push_back(spawner);
  }
  // Starting the room runs create and applies the placed fields, but the spawner's alarm is set to
  // 1 and rings only in the step below. That gap lets a placed typeToSpawn of 10 replace the
  // default 8 before anything is spawned.
  start_room(play_room(placed));
  EXPECT_EQ(count("obj_GenericEnemy"), 0) << "the room's settings come first";
  step();
  EXPECT_EQ(count("obj_GenericEnemy"), 3);
  EXPECT_EQ(count("obj_SpawnStationaryEnemy"), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one room, so each guard is found by being nearest to its expected post; the
    // spawners stand far enough apart for this to be clear.
    const auto* unit = eng::as<obj_GenericEnemy>(
        eng::instance_nearest(c.postX, c.postY, eng::object_index_of<obj_GenericEnemy>()));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->unitType, c.unitType);
    EXPECT_EQ(unit->isStationary, c.isStationary);
    EXPECT_EQ(unit->stationaryRadius, c.radius);
    EXPECT_EQ(unit->stationaryX, c.postX);
    EXPECT_EQ(unit->stationaryY, c.postY);
    const auto* battalion = eng::as<obj_Battalion>(unit->battalion);
    ASSERT_NE(battalion, nullptr);
    EXPECT_TRUE(battalion->soloUnit) << "a guard's battalion merges with no other";
    EXPECT_EQ(eng::ds_list_size(battalion->unitList), 1);
  }
}

TEST_F(SpawnerTest, AReserveBattalionComesUpByItsFactionOnRelease) {
  struct Case {
    const char* name;
    double x, faction, recipe;
    int units;
    double ux, uy;  // where its members come up
  };
  // The sprite is 32 by 32 here too. Demons come up at x + 16 and y + 32, so 64, 64 gives 80, 96;
  // Zezeru come up at the centre, so 640, 64 gives 656, 80.
  const Case cases[] = {
      {"demons at the middle of the bottom edge", 64, 1, 9, 1, 80, 96},
      {"two Zezeru runners at the centre", 640, 2, 7, 2, 656, 80},
      {"no faction: nothing", 1280, 3, 7, 0, 0, 0},
  };
  std::vector<eng::PlacedInstance> placed;
  for (const Case& c : cases) {
    auto spawner = at("obj_EventBattalionSpawner", c.x, 64);
    spawner.fields = {{"faction", c.faction}, {"battalionID", c.recipe}};
    placed.push_back(spawner);
  }
  start_room(play_room(placed));
  // Thirty steps pass to show that, unlike the stationary spawner, this one does nothing by
  // itself.
  step(30);
  EXPECT_EQ(count("obj_GenericEnemy"), 0) << "held in reserve";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = battalions().size();
    const int spawners = count("obj_EventBattalionSpawner");
    // The release destroys the spawner even for faction 3, which raises no battalion; the count
    // below is checked before the case with no units is left.
    eng::event_user(eng::instance_nearest(c.x, 64, eng::object_index_of<obj_EventBattalionSpawner>()), 0);
    EXPECT_EQ(count("obj_EventBattalionSpawner"), spawners - 1) << "released once";
    const auto all = battalions();
    ASSERT_EQ(all.size(), before + (c.units > 0 ? 1 : 0));
    if (c.units == 0) continue;
    const obj_Battalion& b = *all.back();
    EXPECT_EQ(b.state, 1) << "it attacks at once";
    ASSERT_EQ(eng::ds_list_size(b.unitList), c.units);
    const auto* member = eng::as<obj_GenericEnemy>(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(b.unitList, 0).real()));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->x, c.ux);
    EXPECT_EQ(member->y, c.uy);
  }
}

// Places the spawner with no fields, so faction 1 and recipe 0 come from its own defaults. The
// release then shows that recipe 0 is a real recipe of three units, not an empty one.
TEST_F(SpawnerTest, AReserveSpawnersDefaultIsDemonRecipeZero) {
  start_room(play_room({at("obj_EventBattalionSpawner", 64, 64)}));
  const auto& s = *eng::first<obj_EventBattalionSpawner>();
  EXPECT_EQ(s.faction, 1);
  EXPECT_EQ(s.battalionID, 0);
  eng::event_user(s.id, 0);
  EXPECT_EQ(count("obj_GenericEnemy"), 3) << "two soldiers and a ranger";
}

// The first battalion comes after whole seconds from 30 to 130; later ones after the drawn 45 to
// 105 seconds stretched by 1 / Level + 1, and by the first dawn's stretch before it.
TEST_F(SpawnerTest, AZezeruSpawnersIntervalsFollowTheDays) {
  start_room(play_room());
  // A fixed seed makes the draws repeat from run to run, so the spread checks below cannot fail by
  // chance now and then.
  eng::random_set_seed(7);
  const eng::InstanceId id = eng::instance_create<obj_ZezeruSpawner>(320, 640);
  auto& spawner = *eng::as<obj_ZezeruSpawner>(id);
  std::set<double> firsts;
  for (int i = 0; i < 200; ++i) {
    const double first = eng::as<obj_ZezeruSpawner>(eng::instance_create<obj_ZezeruSpawner>(0, 0))
                             ->alarm[0];
    EXPECT_GE(first, 30 * 30);
    EXPECT_LE(first, 130 * 30);
    // An alarm counts steps, 30 to the second, so a whole number of seconds leaves no remainder.
    EXPECT_EQ(std::fmod(first, 30), 0) << first;
    firsts.insert(first);
  }
  // From 30 to 130 there are 101 whole seconds to draw from, and 200 draws must hit more than 50
  // of them.
  EXPECT_GT(firsts.size(), 50u) << "drawn, not fixed";
  struct Case {
    double level, lo, hi;
  };
  // At 30 steps a second the drawn 45 to 105 seconds are 1350 to 3150 steps. Level 1 doubles them
  // to 2700 and 6300, level 2 multiplies by 1.5 to 2025 and 4725, and level 9 by 10/9 to 1500 and
  // 3500. Level 0 must give the same range as level 1, since 1 / 0 has no use as a stretch.
  for (const Case c : {Case{1, 2700, 6300}, Case{2, 2025, 4725}, Case{0, 2700, 6300},
                       Case{9, 1500, 3500}}) {
    SCOPED_TRACE(c.level);
    global.Level = c.level;
    double lo = 1e9, hi = 0;
    for (int i = 0; i < 100; ++i) {
      // Each firing sets the alarm again, and the new value is the interval under test.
      eng::event_perform_alarm(id, 0);
      lo = std::min<double>(lo, spawner.alarm[0]);
      hi = std::max<double>(hi, spawner.alarm[0]);
    }
    EXPECT_GE(lo, c.lo);
    EXPECT_LE(hi, c.hi);
    EXPECT_GT(hi - lo, (c.hi - c.lo) / 2) << "spread over the range";
  }
}

TEST_F(SpawnerTest, AZezeruSpawnerSendsAStrongAttackingBattalionFromItsCorner) {
  start_room(play_room({at("obj_ZezeruSpawner", 320, 640)}));
  const eng::InstanceId id = eng::first<obj_ZezeruSpawner>()->id;
  eng::random_set_seed(3);
  int strong = 0;
  for (int i = 0; i < 60; ++i) {
    // Battalions from earlier rounds stay in the room, so the size of the new one is taken as the
    // difference between two counts.
    const int before = count("obj_GenericEnemy");
    eng::event_perform_alarm(id, 0);
    const auto all = battalions();
    ASSERT_FALSE(all.empty());
    const obj_Battalion& b = *all.back();
    EXPECT_EQ(b.state, 1);
    const auto* member = eng::as<obj_GenericEnemy>(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(b.unitList, 0).real()));
    ASSERT_NE(member, nullptr);
    // The members appear at the spawner's own position, with no half-sprite offset as the other
    // two spawners have.
    EXPECT_EQ(member->x, 320);
    EXPECT_EQ(member->y, 640);
    // A warlord's or a destroyer's battalion before the fifth dawn: the strong recipes are forced.
    if (b.soloUnit || count("obj_GenericEnemy") - before == 6) ++strong;
  }
  EXPECT_GT(strong, 0);
  EXPECT_EQ(count("obj_ZezeruSpawner"), 1) << "it keeps sending";
}

}  // namespace
}  // namespace game::test
