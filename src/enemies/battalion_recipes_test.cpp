// The battalion recipes of the three factions, their day limits and the Zezeru invasions.
#include "enemies/battalion_recipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/random.h"
#include "game/game_test_support.h"
#include "missions/objective.h"

namespace game::test {
namespace {

// Raises battalions through the creation functions of the three factions and compares what appears
// in the room with tables of expected unit kinds. Results are read in two ways: from the battalion
// instance (flags, state, unit list) and by walking the enemies whose battalion field names it.
// The day, global.Level, is set before a battalion is raised, because it decides whether a recipe
// is raised as asked or replaced by recipe 0. The later tests cover random draws, huts as spawn
// points and the alarm that starts the first attack.
enum class Faction { Demon, Zezeru, DeepDweller };

class BattalionRecipesTest : public GameTest {
 protected:
  // A room has to be running before each test, since the tests use the Zezeru controller without
  // creating one.
  void SetUp() override {
    GameTest::SetUp();
    start_room(play_room());
  }

  /// The kinds of the battalion's units in the order they were spawned.
  static std::vector<double> kinds_in(eng::InstanceId battalion) {
    // Membership is judged by each unit's own battalion field, not by the battalion's list, so
    // units left over from other battalions are skipped. A battalion without units gives an empty
    // vector.
    std::vector<double> out;
    eng::each<obj_GenericEnemy>([&](obj_GenericEnemy& e) {
      if (e.battalion == battalion) out.push_back(e.unitType);
      return true;
    });
    return out;
  }

  static int battalions() { return eng::instance_number(eng::object_index_of<obj_Battalion>()); }

  // Dereferences without a null check, so it may be called only while a controller exists.
  static obj_ZezeruController& zezeru() { return *eng::first<obj_ZezeruController>(); }
};

// Battalions of earlier cases stay in the room while later ones are raised, so each check has to
// filter by the id just returned.
TEST_F(BattalionRecipesTest, EachRecipeRaisesItsKindsOnOnePointWithItsFlags) {
  struct Case {
    Faction faction;
    double recipe, level;
    std::vector<double> kinds;
    bool solo = false, scout = false, throughWalls = false;
  };
  // Where a level other than 0 is given, it is the first day that allows the recipe: demon 6 needs
  // 2, Zezeru 4 needs 5 and Zezeru 5 needs 7. A number without a recipe, such as 12, must still
  // return a battalion, only one with no units.
  const Case cases[] = {
      {Faction::Zezeru, 0, 0, {8, 8, 8, 8}},
      {Faction::Zezeru, 1, 0, {10, 10, 10, 10, 10}},
      {Faction::Zezeru, 2, 0, {8, 8, 8, 9}},
      {Faction::Zezeru, 3, 0, {10, 10, 10, 9}},
      {Faction::Zezeru, 4, 5, {8, 8, 10, 10, 9, 11}},
      {Faction::Zezeru, 5, 7, {7}, true},
      {Faction::Zezeru, 6, 0, {8, 8, 8}, false, true},
      {Faction::Zezeru, 7, 0, {8, 8}},
      {Faction::Zezeru, 8, 0, {8, 10, 8, 10}},  // spawned alternating
      {Faction::Zezeru, 9, 0, {8, 8, 8, 8, 9}},
      {Faction::Zezeru, 12, 0, {}},
      {Faction::Demon, 0, 0, {4, 4, 6}},
      {Faction::Demon, 1, 0, {4, 4, 6}},
      {Faction::Demon, 2, 0, {1, 1}, false, false, true},
      {Faction::Demon, 2.9, 0, {1, 1}, false, false, true},
      {Faction::Demon, 3, 0, {1, 1}, false, false, true},
      {Faction::Demon, 4, 0, {4, 4, 6, 6}, false, false, true},
      {Faction::Demon, 5, 0, {4, 4, 6, 6}, false, false, true},
      {Faction::Demon, 6, 2, {2}},
      {Faction::Demon, 7, 0, {4, 4, 4}},
      {Faction::Demon, 8, 0, {4, 4, 4}},
      {Faction::Demon, 9, 0, {0}, true},
      {Faction::Demon, 10, 0, {4, 4, 4}},
      {Faction::Demon, 11, 0, {4, 4, 4}},
      {Faction::Demon, -0.5, 0, {4, 4, 6}},  // cut toward zero
      {Faction::Demon, 12, 0, {}},
      {Faction::DeepDweller, 0, 0, {17, 17, 17}},
      {Faction::DeepDweller, 1, 0, {}},
  };
  // Indexed by the value of Faction, so the order here must follow the enum.
  const char* names[] = {"demon", "zezeru", "deep dweller"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(names[static_cast<int>(c.faction)]) + " recipe " +
                 std::to_string(c.recipe));
    global.Level = c.level;
    eng::InstanceId b = eng::noone;
    if (c.faction == Faction::Demon) b = scr_create_demon_battalion(640, 480, c.recipe);
    if (c.faction == Faction::Zezeru) b = scr_create_zezeru_battalion(640, 480, c.recipe);
    if (c.faction == Faction::DeepDweller)
      b = scr_create_deep_dweller_battalion(640, 480, c.recipe);
    const auto* bat = eng::as<obj_Battalion>(b);
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(kinds_in(b), c.kinds);
    // The link between unit and battalion is kept on both sides; this compares the battalion's own
    // list with the count found through the units.
    EXPECT_EQ(eng::ds_list_size(bat->unitList), static_cast<int>(c.kinds.size()));
    EXPECT_EQ(bat->soloUnit, c.solo);
    EXPECT_EQ(bat->isScout, c.scout);
    EXPECT_EQ(bat->dontAttackWalls, !c.throughWalls);
    // A Zezeru battalion raised without the attacking argument waits in state 0, while the other
    // two factions start attacking in state 1.
    EXPECT_EQ(bat->state, c.faction == Faction::Zezeru ? 0 : 1);
    EXPECT_EQ(bat->x, 0);  // it stands at the origin until it finds its leader
    eng::each<obj_GenericEnemy>([&](obj_GenericEnemy& e) {
      if (e.battalion == b) {
        EXPECT_EQ(e.x, 640);
        EXPECT_EQ(e.y, 480);
      }
      return true;
    });
  }
}

// A refused recipe produces two battalions: the refused one, without units, and a recipe 0
// replacement whose id is returned. Zezeru recipe 5 on day 6 therefore returns {8, 8, 8, 8} and
// leaves a count of 2, while forcing it on day 0 returns {7} and a count of 1.
TEST_F(BattalionRecipesTest, ARecipeTooStrongForTheDayGivesWayToRecipeZero) {
  struct Case {
    const char* name;
    Faction faction;
    double recipe, level;
    bool force;
    std::vector<double> kinds;
  };
  const Case cases[] = {
      {"demon pulser before the second dawn", Faction::Demon, 6, 1, false, {4, 4, 6}},
      {"Zezeru mixed band before the fifth dawn", Faction::Zezeru, 4, 4, false, {8, 8, 8, 8}},
      {"Zezeru destroyer before the seventh dawn", Faction::Zezeru, 5, 6, false, {8, 8, 8, 8}},
      {"Zezeru destroyer forced early", Faction::Zezeru, 5, 0, true, {7}},
      {"Zezeru mixed band forced early", Faction::Zezeru, 4, 0, true, {8, 8, 10, 10, 9, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case, because the count below covers the whole room and would otherwise
    // include its battalions.
    eng::instance_destroy(eng::object_index_of<obj_Battalion>());
    eng::instance_destroy(eng::object_index_of<obj_GenericEnemy>());
    global.Level = c.level;
    const eng::InstanceId b = c.faction == Faction::Demon
                                  ? scr_create_demon_battalion(100, 100, c.recipe)
                                  : scr_create_zezeru_battalion(100, 100, c.recipe, false, c.force);
    EXPECT_EQ(kinds_in(b), c.kinds);
    EXPECT_EQ(battalions(), c.force ? 1 : 2);  // the refused one is left empty
  }
  step(eng::room_speed);
  EXPECT_EQ(battalions(), 1);  // and removes itself within a second
}

// Either the argument or the controller's flag is enough to give state 1. On day 3 recipe 2 is
// raised as asked but recipe 4 is replaced, so the second row of cases proves that the replacement
// takes over the order to attack as well.
TEST_F(BattalionRecipesTest, AZezeruBattalionAttacksWhenAskedOrWhenTheControllerSaysSo) {
  global.Level = 3;
  struct Case {
    double recipe;  ///< 4 is too strong for the day and gives way to recipe 0
    bool attacking, controllerSays;
    double state;
  };
  const std::vector<double> mixed = {8, 8, 8, 9}, runners = {8, 8, 8, 8};
  const Case cases[] = {
      {2, false, false, 0}, {2, true, false, 1}, {2, false, true, 1},
      {4, false, false, 0}, {4, true, false, 1}, {4, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "recipe " << c.recipe << ", attacking " << c.attacking
                                    << ", controller " << c.controllerSays);
    // Written for every case, also when false, because the controller lives on through the loop
    // and would keep the flag of the case before.
    zezeru().newBattalionsAttack = c.controllerSays ? 1 : 0;
    const eng::InstanceId b = scr_create_zezeru_battalion(0, 0, c.recipe, c.attacking);
    EXPECT_EQ(kinds_in(b), c.recipe == 4 ? runners : mixed);
    EXPECT_EQ(eng::get(b, &obj_Battalion::state), c.state);
  }
}

// The gate assault of Riverwatch draws its battalions at random early in the campaign: a draw too
// strong for the day still sends an attacking battalion, not one that stands at the gate. Its
// first two moments, with this seed, both draw one.
TEST_F(BattalionRecipesTest, ARandomAttackTooStrongForTheDaySendsAnAttackingReplacement) {
  global.Level = 1;
  eng::random_set_seed(3);
  auto* holder = eng::as<obj_ObjectiveUnit>(eng::instance_create<obj_ObjectiveUnit>(0, 0));
  holder->type = kObjSurviveTimeline;
  holder->timeline_index = eng::asset_get_index("tml_P01M02");
  // Each battalion is judged once, in the step it is first seen, before an empty one can remove
  // itself or a state can change.
  std::vector<eng::InstanceId> seen;
  int replaced = 0, sent = 0;
  for (int i = 0; i < 460; ++i) {
    step();
    eng::each<obj_Battalion>([&](obj_Battalion& b) {
      if (std::find(seen.begin(), seen.end(), b.id) != seen.end()) return true;
      seen.push_back(b.id);
      const std::vector<double> kinds = kinds_in(b.id);
      if (kinds.empty()) {
        ++replaced;  // the refused draw stays empty beside its replacement
        return true;
      }
      ++sent;
      EXPECT_EQ(b.state, 1) << "battalion " << sent << " stands idle";
      return true;
    });
  }
  EXPECT_EQ(sent, 2);
  // Without a refused draw the loop would never meet a replacement, and the test would pass
  // without checking its subject.
  ASSERT_GT(replaced, 0) << "no draw was too strong for the day: pick another seed";
}

TEST_F(BattalionRecipesTest, WithoutARecipeNumberTheMakeUpIsDrawn) {
  // Late enough for every recipe from 0 to 6 to be raised as drawn.
  global.Level = 7;
  // The make-ups of Zezeru recipes 0 to 6 in order; a draw has to match one of them exactly,
  // including the spawn order.
  const std::vector<std::vector<double>> zezeru = {
      {8, 8, 8, 8}, {10, 10, 10, 10, 10}, {8, 8, 8, 9}, {10, 10, 10, 9}, {8, 8, 10, 10, 9, 11}, {7},
      {8, 8, 8}};
  for (int i = 0; i < 40; ++i) {
    // Both -1 and noone stand for "no recipe given", so each round makes one draw with either
    // value.
    for (double none : {-1.0, static_cast<double>(eng::noone)}) {
      const eng::InstanceId b = scr_create_zezeru_battalion(0, 0, none, true);
      EXPECT_EQ(eng::get(b, &obj_Battalion::state), 1);
      const std::vector<double> kinds = kinds_in(b);
      EXPECT_NE(std::find(zezeru.begin(), zezeru.end(), kinds), zezeru.end());
    }
    EXPECT_FALSE(kinds_in(scr_create_demon_battalion(0, 0)).empty());
  }
}

TEST_F(BattalionRecipesTest, EveryHutSendsABattalionFromTheMiddleOfItsBottomEdge) {
  scr_spawn_zezeru();  // no hut: nothing
  EXPECT_EQ(battalions(), 0);
  const eng::ObjectIndex hutObject = eng::objects().find("obj_ZezeruHut");
  const eng::InstanceId hut = eng::instance_create(1000, 800, hutObject);
  eng::instance_create(2000, 800, hutObject);
  const auto* h = eng::find_active(hut);
  // On an earlier day a refused draw would leave an extra empty battalion, and the difference of 2
  // below would no longer hold.
  global.Level = 7;  // every drawn recipe is raised as drawn, so each hut adds one battalion
  const int before = battalions();
  scr_spawn_zezeru();
  EXPECT_EQ(battalions() - before, 2);
  bool found = false;
  eng::each<obj_GenericEnemy>([&](obj_GenericEnemy& e) {
    // The sum gives the middle of the bottom edge when the hut's x and y are its top left corner.
    // One unit on that point of the first hut is enough; the second hut is covered only by the
    // count.
    found = found || (e.x == h->x + h->sprite_width() / 2 && e.y == h->y + h->sprite_height());
    return true;
  });
  EXPECT_TRUE(found);
}

TEST_F(BattalionRecipesTest, TheFirstZezeruAttackIsScheduledOnTheController) {
  scr_schedule_first_zezeru_attack(900);
  EXPECT_EQ(zezeru().alarm[1], 900);
  eng::instance_destroy(eng::object_index_of<obj_ZezeruController>());
  // No expectation follows: the call passes by returning without touching a missing controller.
  scr_schedule_first_zezeru_attack(60);  // without a controller nothing happens
}

}  // namespace
}  // namespace game::test
