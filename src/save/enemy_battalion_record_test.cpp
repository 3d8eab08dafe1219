// The enemy battalion record: battalions read back with their group state and each with its own
// units (kind, rank, health, post), every data-driven enemy replaced, Zezeru builders too, and the
// check of what the reader would use as a number of units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/battalion_membership.h"
#include "enemies/enemy.h"
#include "enemies/older_enemies.h"
#include "enemies/spawning.h"
#include "engine/ds.h"
#include "engine/ini.h"
#include "engine/runtime.h"
#include "game/mission_tally.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

// Builds battalions from plain descriptions, saves them, loads the file and compares the restored
// group state, unit lists and dumped sections with what went in. make() turns a description into
// live instances, save() and load() run the record for this one kind, and units_of() reads a list
// back in its order, leader first. Other tests feed hand-written ini text to the reader or to the
// check. Tests that reload into a new room call fresh() and start() before load(), while some load
// into the room they saved from to see what the load removes.
constexpr const char* kBattalions = "obj_Battalion";

/// One saved unit as the test sets it up.
struct Unit {
  // The tests fill this by position, so the order of the fields matters: {510, 1210, 15, 2, 30, 1,
  // 96, 520, 1180} is a unit of kind 15 and rank 2 with 30 health, stationary with radius 96 about
  // (520, 1180). The last four may be left out for a unit without a post.
  double x, y, unitType, unitRank, hp;
  double isStationary = 0, stationaryRadius = 0, stationaryX = 0, stationaryY = 0;
};
/// One battalion: its place, state and units (in class order, which their kinds give).
struct Battalion {
  // Filled by position as well: place, the three flags, state, startX and startY, xx and yy, then
  // the units.
  double x, y;
  bool soloUnit = false, dontAttackWalls = true, isScout = false;
  double state = 1, startX = 0, startY = 0, xx = 0, yy = 0;
  std::vector<Unit> units;
};

class EnemyBattalionRecordTest : public SaveRecordTest {
 protected:
  /// A play room with the commander far from everything.
  static void start() { start_room(play_room({at("obj_Player", 1900, 1900)})); }

  // The battalion comes first, as spawning a unit needs its id. The unit's values are set after
  // the spawn, because the spawn gives the unit values of its own that would otherwise replace
  // them.
  static eng::InstanceId make(const Battalion& b) {
    const eng::InstanceId id = eng::instance_create<obj_Battalion>(b.x, b.y);
    auto& bat = *eng::as<obj_Battalion>(id);
    bat.soloUnit = b.soloUnit;
    bat.dontAttackWalls = b.dontAttackWalls;
    bat.isScout = b.isScout;
    bat.state = b.state;
    bat.startX = b.startX;
    bat.startY = b.startY;
    bat.xx = b.xx;
    bat.yy = b.yy;
    for (const Unit& u : b.units) {
      auto& e = *eng::as<obj_GenericEnemy>(scr_spawn_enemy(u.x, u.y, id, u.unitType));
      e.unitRank = u.unitRank;
      e.hp = u.hp;
      // Full health is kept apart from hp, 47 for a unit with 40, and the modifier is a fixed
      // 1.25. A load that scaled the unit again or took the defaults of its kind would not give
      // these numbers back.
      e.startHealth = u.hp + 7;
      e.statModifier = 1.25;
      e.isStationary = u.isStationary;
      e.stationaryRadius = u.stationaryRadius;
      e.stationaryX = u.stationaryX;
      e.stationaryY = u.stationaryY;
    }
    return id;
  }
  static std::vector<obj_Battalion*> battalions() { return all_of<obj_Battalion>(); }
  /// The units of the battalion's list, leader first.
  static std::vector<obj_GenericEnemy*> units_of(const obj_Battalion& b) {
    std::vector<obj_GenericEnemy*> out;
    // No entry is skipped, unlike in the record's own function: an id that is no active
    // data-driven enemy comes out as a null pointer, so the result is as long as the list.
    for (int j = 0; j < eng::ds_list_size(b.unitList); ++j)
      out.push_back(eng::as<obj_GenericEnemy>(
          static_cast<eng::InstanceId>(eng::ds_list_find_value(b.unitList, j).real())));
    return out;
  }
  static eng::IniFile save() { return save_kinds({kBattalions}); }
  static void load(const eng::IniFile& file) { load_kinds(file, {kBattalions}); }
  /// Both sections of the record.
  static std::string dump_all(const eng::IniFile& file) {
    // The separator keeps the sections apart, so a line that moved from one to the other would
    // make the texts differ.
    return dump(file, kBattalions) + "--\n" + dump(file, "obj_BattalionUnit");
  }
};

TEST_F(EnemyBattalionRecordTest, BattalionsComeBackEachWithItsOwnUnits) {
  struct Case {
    const char* name;
    std::vector<Battalion> battalions;
  };
  // Each battalion's units stand in the order its sorted list gives them, because the test
  // compares the unit at position j with the description at position j.
  const Case cases[] = {
      {"three and two units",
       {{300,
         300,
         false,
         true,
         false,
         1,
         280,
         290,
         500,
         510,
         {{300, 300, 4, 5, 40}, {320, 300, 1, 3, 11}, {340, 310, 9, 0, 9}}},
        {900,
         700,
         false,
         false,
         false,
         1,
         880,
         690,
         100,
         120,
         {{900, 700, 8, 6, 25}, {930, 720, 10, 1, 18}}}}},
      {"an idle solo scout on its post, and an empty one",
       {{500,
         1200,
         true,
         false,
         true,
         0,
         640,
         1100,
         660,
         1130,
         {{510, 1210, 15, 2, 30, 1, 96, 520, 1180}}},
        {1200, 200, false, true, false, 1, 1200, 200, 1200, 232, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    start();
    for (const Battalion& b : c.battalions) make(b);
    const eng::IniFile first = save();

    fresh();
    start();
    make({60, 60, false, true, false, 1, 0, 0, 0, 0, {{60, 60, 4, 2, 10}}});  // replaced
    ASSERT_NE(mission_tally(), nullptr);
    // Taken after the unit to be replaced was made, so that one is already in the number. Its
    // removal by the load does not lower the tally: the first case expects counted + 5, the second
    // counted + 1.
    const double counted = mission_tally()->enemyCount;
    load(first);
    const std::vector<obj_Battalion*> back = battalions();
    ASSERT_EQ(back.size(), c.battalions.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
      const Battalion& want = c.battalions[i];
      const obj_Battalion& got = *back[i];
      EXPECT_EQ(got.x, want.x);
      EXPECT_EQ(got.soloUnit, want.soloUnit);
      EXPECT_EQ(got.dontAttackWalls, want.dontAttackWalls);
      EXPECT_EQ(got.isScout, want.isScout);
      EXPECT_EQ(got.state, want.state);
      EXPECT_EQ(got.startX, want.startX);
      EXPECT_EQ(got.startY, want.startY);
      EXPECT_EQ(got.xx, want.xx);
      EXPECT_EQ(got.yy, want.yy);
      const std::vector<obj_GenericEnemy*> units = units_of(got);
      ASSERT_EQ(units.size(), want.units.size());
      for (std::size_t j = 0; j < units.size(); ++j) {
        const Unit& u = want.units[j];
        const obj_GenericEnemy& e = *units[j];
        EXPECT_EQ(e.x, u.x);
        EXPECT_EQ(e.y, u.y);
        EXPECT_EQ(e.unitType, u.unitType);
        EXPECT_EQ(e.unitRank, u.unitRank);
        EXPECT_EQ(e.hp, u.hp);
        EXPECT_EQ(e.startHealth, u.hp + 7);
        EXPECT_EQ(e.statModifier, 1.25);
        EXPECT_EQ(e.isStationary, u.isStationary);
        EXPECT_EQ(e.stationaryRadius, u.stationaryRadius);
        EXPECT_EQ(e.stationaryX, u.stationaryX);
        EXPECT_EQ(e.stationaryY, u.stationaryY);
        // The battalion's id is not saved, so the unit has to point at the instance made by this
        // load.
        EXPECT_EQ(e.battalion, got.id);
      }
    }
    std::size_t saved_units = 0;
    for (const Battalion& b : c.battalions) saved_units += b.units.size();
    EXPECT_EQ(all_of<obj_GenericEnemy>().size(), saved_units) << "the room's own unit went";
    EXPECT_EQ(mission_tally()->enemyCount, counted + static_cast<double>(saved_units))
        << "each restored unit counts as made, until the objective panel's record is read";
    EXPECT_EQ(dump_all(save()), dump_all(first));
  }
}

// The four units share kind and rank and differ in x and health, so x tells their places. The
// reader spawns them one by one, which may shuffle them again, and then refills the list in the
// saved order; without that refill this test could fail from run to run.
TEST_F(EnemyBattalionRecordTest, UnitsOfOneClassComeBackInTheirPlacesInTheBattalion) {
  start();
  // Joining sorts the list each time, which shuffles the units of a class among themselves.
  make({300, 300, false, true, false, 1, 0, 0, 0, 0,
        {{300, 300, 8, 1, 20}, {320, 300, 8, 1, 21}, {340, 300, 8, 1, 22}, {360, 300, 8, 1, 23}}});
  const auto places = [] {
    std::vector<double> out;
    for (const obj_GenericEnemy* e : units_of(*battalions().at(0))) out.push_back(e->x);
    return out;
  };
  // Read from the live list and not from the description, since joining may already have changed
  // the order.
  const std::vector<double> before = places();
  const eng::IniFile first = save();
  fresh();
  start();
  load(first);
  EXPECT_EQ(places(), before);
}

TEST_F(EnemyBattalionRecordTest, TheUnitKeysNameTheBattalionAndThePosition) {
  start();
  make({300, 300, false, true, false, 1, 0, 0, 0, 0, {{300, 300, 4, 2, 40}, {310, 300, 1, 2, 11}}});
  make({900, 700, false, true, false, 1, 0, 0, 0, 0, {{900, 700, 8, 2, 25}}});
  const eng::IniFile file = save();
  // The default of -1 tells a missing key from a saved 0.
  EXPECT_EQ(file.read_real(kBattalions, "battalionSize0", -1), 2);
  EXPECT_EQ(file.read_real(kBattalions, "battalionSize1", -1), 1);
  EXPECT_EQ(file.read_real("obj_BattalionUnit", "x0_0", -1), 300);
  EXPECT_EQ(file.read_real("obj_BattalionUnit", "x0_1", -1), 310);
  // Unit 0 of battalion 1: positions start again at 0 in each battalion.
  EXPECT_EQ(file.read_real("obj_BattalionUnit", "x1_0", -1), 900);
  // The number of units comes from battalionSize in the other section.
  EXPECT_FALSE(file.key_exists("obj_BattalionUnit", "count"));
  const std::vector<save::SectionKeys> keys =
      row_of(kBattalions).record(kBattalions).keys(eng::object_index_of<obj_Battalion>());
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].keys,
            (std::vector<std::string>{"x", "y", "soloUnit", "dontAttackWalls", "isScout", "startX",
                                      "startY", "xx", "yy", "battalionSize", "state", "count"}));
  EXPECT_EQ(keys[1].section, "obj_BattalionUnit");
  EXPECT_EQ(keys[1].keys, (std::vector<std::string>{
                              "x", "y", "startHealth", "hp", "unitType", "unitRank", "statModifier",
                              "isStationary", "stationaryRadius", "stationaryX", "stationaryY"}));
}

// A lone unit stands 100 from a battalion of two. With soloUnit set it stays by itself and two
// battalions remain; without it the two become one. The second case shows that a merge does happen
// at this distance, so the first does not pass by chance.
TEST_F(EnemyBattalionRecordTest, ASoloLoneUnitStillDoesNotMergeAfterTheLoad) {
  for (bool solo : {true, false}) {
    SCOPED_TRACE(solo ? "solo" : "not solo");
    fresh();
    start();
    make({300, 300, solo, true, false, 1, 0, 0, 0, 0, {{300, 300, 4, 2, 40}}});
    make({400,
          300,
          false,
          true,
          false,
          1,
          0,
          0,
          0,
          0,
          {{400, 300, 8, 2, 25}, {410, 300, 10, 2, 25}}});
    const eng::IniFile file = save();
    fresh();
    start();
    load(file);
    // One second of steps and one more, in which the merge takes place. Right after the load both
    // cases would still show two battalions.
    step(static_cast<int>(eng::room_speed) + 1);
    EXPECT_EQ(battalions().size(), solo ? 2u : 1u);
  }
}

// The room is filled after the empty save with a battalion and its unit, a builder, an enemy
// created without a battalion and a battalion without units. All of them have to go, whether or
// not a list names them.
TEST_F(EnemyBattalionRecordTest, AnEmptyRecordLeavesNoBattalionAndNoDataDrivenEnemy) {
  start();
  const eng::IniFile empty = save();
  EXPECT_EQ(dump(empty, kBattalions), "count=\"0.000000\"\n");
  make({300, 300, false, true, false, 1, 0, 0, 0, 0, {{300, 300, 4, 2, 40}}});
  eng::instance_create(600, 600, eng::objects().find("obj_ZezeruBuilder"));
  eng::instance_create(700, 600, eng::objects().find("obj_GenericEnemy"));
  eng::instance_create<obj_Battalion>(800, 800);
  const eng::InstanceId older = eng::instance_create(900, 600, eng::objects().find("obj_Soldier"));
  load(empty);
  EXPECT_TRUE(battalions().empty());
  // Asks for the parent object, so kinds derived from it, such as the builders, count too.
  EXPECT_FALSE(eng::instance_exists(eng::object_index_of<obj_GenericEnemy>()))
      << "Zezeru builders go too";
  EXPECT_TRUE(eng::instance_exists(older)) << "the older enemies are not the record's";
}

TEST_F(EnemyBattalionRecordTest, ASecondSaveIntoTheSameFileLeavesNoUnitOfTheFirst) {
  start();
  const eng::InstanceId b =
      make({300,
            300,
            false,
            true,
            false,
            1,
            0,
            0,
            0,
            0,
            {{300, 300, 4, 2, 40}, {310, 300, 1, 2, 11}, {320, 300, 9, 2, 9}}});
  eng::IniFile file = save();
  // Collected before the first unit goes, since a unit that is destroyed leaves the list and moves
  // the ones behind it.
  const std::vector<obj_GenericEnemy*> units = units_of(*eng::as<obj_Battalion>(b));
  units[1]->instance_destroy();
  units[2]->instance_destroy();
  // Writes into the file that still holds three units. The battalion now has one, so x0_1 and x0_2
  // would stay behind if the writer did not delete the units' section first.
  save_kinds(file, {kBattalions});
  EXPECT_FALSE(file.key_exists("obj_BattalionUnit", "x0_1"));
  fresh();
  start();
  load(file);
  ASSERT_EQ(battalions().size(), 1u);
  EXPECT_EQ(units_of(*battalions()[0]).size(), 1u);
}

TEST_F(EnemyBattalionRecordTest, OnlyTheActiveDataDrivenUnitsOfTheListAreWrittenAndCounted) {
  start();
  const eng::InstanceId b =
      make({300,
            300,
            false,
            true,
            false,
            1,
            0,
            0,
            0,
            0,
            {{300, 300, 4, 2, 40}, {310, 300, 1, 2, 11}, {320, 300, 9, 2, 9}}});
  const std::vector<obj_GenericEnemy*> units = units_of(*eng::as<obj_Battalion>(b));
  // The unit at x 310 stays in the list but is not found while inactive, so it is skipped.
  // Positions count the units written and not the places in the list: the unit at 320 becomes
  // x0_1, the size is 2 and there is no x0_2.
  eng::instance_deactivate_object(units[1]->id);
  const eng::IniFile file = save();
  EXPECT_EQ(file.read_real(kBattalions, "battalionSize0", -1), 2);
  EXPECT_EQ(file.read_real("obj_BattalionUnit", "x0_1", -1), 320);
  EXPECT_FALSE(file.key_exists("obj_BattalionUnit", "x0_2"));
}

TEST_F(EnemyBattalionRecordTest, MissingKeysGiveZeroAndAnEmptyBattalionGoesAtItsFirstSecond) {
  start();
  // Battalion 0 claims a unit that has no keys, which the check would refuse; the reader is given
  // the file all the same. It makes a unit of kind 0 at (0, 0) with health 0, as each missing key
  // reads as 0. Battalion 1 has no size and so no units.
  const eng::IniFile file = eng::IniFile::parse(
      "[obj_Battalion]\ncount=2\nx0=100\ny0=200\nbattalionSize0=1\n"
      "x1=300\n"
      "[obj_BattalionUnit]\n");
  load(file);
  std::vector<obj_Battalion*> back = battalions();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0]->state, 0);
  EXPECT_FALSE(back[0]->dontAttackWalls);
  EXPECT_EQ(back[0]->startX, 0);
  const std::vector<obj_GenericEnemy*> units = units_of(*back[0]);
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0]->x, 0);
  EXPECT_EQ(units[0]->unitType, 0);
  EXPECT_EQ(units[0]->hp, 0);
  EXPECT_TRUE(units_of(*back[1]).empty());
  // The id is kept because the instance is gone after the steps, when the pointer may no longer be
  // used.
  const eng::InstanceId empty = back[1]->id;
  step(static_cast<int>(eng::room_speed));
  EXPECT_FALSE(eng::instance_exists(empty));
}

TEST_F(EnemyBattalionRecordTest, TheCheckRefusesASizeThatIsNoNumberOfUnitsAndABadUnitValue) {
  struct Case {
    const char* text;
    std::vector<std::string> problems;
  };
  // The first file passes with a single key for each unit: two entries need at least two keys, and
  // values left out are no problem. In the last one 600000 is accepted for each battalion, but the
  // sum of 1200000 is too many.
  const Case cases[] = {
      {"count=1\nbattalionSize0=2\n[obj_BattalionUnit]\nx0_0=1\nx0_1=2\n", {}},
      // Two units said to follow, with no keys of theirs: never two default enemies at (0, 0).
      {"count=1\nbattalionSize0=2\n",
       {"[obj_BattalionUnit] is said to hold 2 entries, more than its 0 keys can hold"}},
      {"count=1\nbattalionSize0=2.5\n",
       {"[obj_Battalion] battalionSize0 is not a number of units"}},
      {"count=1\nbattalionSize0=-1\n", {"[obj_Battalion] battalionSize0 is not a number of units"}},
      {"count=2\nbattalionSize0=600000\nbattalionSize1=600000\n",
       {"[obj_Battalion] holds more units than a save may hold"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const eng::IniFile file = eng::IniFile::parse(std::string("[obj_Battalion]\n") + c.text);
    EXPECT_EQ(check_kinds(file, {kBattalions}), c.problems);
  }
  // Size 2 covers units 0 and 1, so hp0_1 is reported and hp0_2 is not, though its text is no
  // number either. The two keys are also just enough for the two units the battalion claims.
  const eng::IniFile bad_unit = eng::IniFile::parse(
      "[obj_Battalion]\ncount=1\nbattalionSize0=2\n[obj_BattalionUnit]\nhp0_1=lots\nhp0_2=x\n");
  EXPECT_EQ(check_kinds(bad_unit, {kBattalions}),
            (std::vector<std::string>{"[obj_BattalionUnit] hp0_1 \"lots\" is not a number"}))
      << "a unit past the battalion's size is never read";
}

// An enemy of the older kinds is no unit the record keeps, so it stays through the load; the
// battalion it was in does not. It forgets that one, and joins a battalion again at its next step.
TEST_F(EnemyBattalionRecordTest, AnOlderEnemyJoinsABattalionAgainAfterTheLoad) {
  start();
  const eng::InstanceId bat = make({300, 300, false, true, false, 1, 0, 0, 0, 0,
                                    {{300, 300, 4, 2, 40}}});
  const eng::InstanceId older = eng::instance_create(310, 310, eng::objects().find("obj_Soldier"));
  scr_add_to_battalion(older, bat);
  // This pointer stays in use after the load, which works because the load does not destroy the
  // older enemies.
  auto* enemy = eng::as<obj_Enemy>(older);
  ASSERT_EQ(enemy->battalion, bat);
  // Saved and loaded in the same room, so the soldier lives through the load while its battalion
  // is destroyed and made again under a new id.
  load(save());
  ASSERT_FALSE(eng::instance_exists(bat)) << "the load made the battalion afresh";
  EXPECT_EQ(enemy->battalion, eng::noone);
  step();
  ASSERT_NE(eng::as<obj_Battalion>(enemy->battalion), nullptr);
  // The link has to hold from both sides: the enemy names the battalion, and the battalion's list
  // holds the enemy's id. The search gives -1 for an id that is not in the list.
  const auto& members = *eng::as<obj_Battalion>(enemy->battalion);
  EXPECT_GE(eng::ds_list_find_index(members.unitList, static_cast<double>(older)), 0);
}

TEST_F(EnemyBattalionRecordTest, ThePlayMapsPostedEnemiesComeBackAsTheyStood) {
  ASSERT_TRUE(start_room("rm_PlayTest"));
  step(3);
  const eng::IniFile first = save();
  ASSERT_EQ(first.read_real(kBattalions, "count", 0), 4);
  fresh();
  ASSERT_TRUE(start_room("rm_PlayTest"));
  step(3);
  // The room has placed its own battalions again by now. If the load added to them and did not
  // replace them, the second dump would hold more than the four of the first. No step runs between
  // the load and the save, so nothing has moved.
  load(first);
  EXPECT_EQ(dump_all(save()), dump_all(first));
}

}  // namespace
}  // namespace game::test
