// The Zezeru economy AI in a play room: the purchase rounds by priority under the purse and the
// battalion cap, the attack decision and its timing, the income and the switches.
#include "enemy_command/zezeru_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/enemy_turrets.h"
#include "enemy_command/portals.h"
#include "enemy_command/zezeru_building_plot.h"
#include "enemy_command/zezeru_buildings.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "player/projectile.h"

namespace game::test {
namespace {

// Puts a player in a large play room before each test. The helpers `ai` and `order` dereference
// without a check, so a controller must stand in the room and an order must still exist when they
// are called.
class ZezeruControllerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room(play_room({at("obj_Player", 200, 200)}), 4096, 4096);
  }
  static obj_ZezeruController& ai() { return *eng::first<obj_ZezeruController>(); }
  static obj_ZezeruAIAction& order(eng::InstanceId id) { return *eng::as<obj_ZezeruAIAction>(id); }
  /// A place for an order to act on that queues nothing of its own.
  static eng::InstanceId site(double x = 2000) {
    return eng::instance_create(x, 2000, eng::objects().find("obj_PortalNode"));
  }
  /// A battalion holding `units` members (stand-in ids: only the list's size counts).
  static eng::InstanceId battalion(int units) {
    const eng::InstanceId b = eng::instance_create<obj_Battalion>(3000, 3000);
    for (int i = 0; i < units; ++i) eng::ds_list_add(eng::as<obj_Battalion>(b)->unitList, 1.0 + i);
    return b;
  }
  // Lists the queued orders from the highest priority down. Reading them this way removes them, so
  // it empties a copy and leaves the controller's queue whole.
  static std::vector<eng::InstanceId> queued() {
    std::vector<eng::InstanceId> out;
    const eng::DsId copy = eng::ds_priority_create();
    eng::ds_priority_copy(copy, ai().actionQueue);
    while (!eng::ds_priority_empty(copy))
      out.push_back(static_cast<eng::InstanceId>(eng::ds_priority_delete_max(copy).real()));
    eng::ds_priority_destroy(copy);
    return out;
  }
};

// Plays one round per case and checks the purse, the next alarm and what became of each order. The
// round is called directly, so no step passes and no other alarm interferes.
TEST_F(ZezeruControllerTest, ARoundSpendsThePurseOnTheHighestPrioritiesFirst) {
  struct Order {
    double action, priority;
    // The site is destroyed after the order is queued, so the order holds the id of an instance
    // that no longer exists.
    bool target_gone = false;
  };
  struct Case {
    std::string what;
    double resources;
    int full_battalions;  ///< battalions of two units standing
    std::vector<Order> orders;
    double resources_after;
    std::vector<double> priorities_after;  ///< of each order; -1 when it left the queue
  };
  // Orders cost the default 50. In the third case the battalion order at 5000 runs before the
  // construction at 1, and 100 - 50 - 50 leaves 0. In the eighth, 101 falls to 100 and 100 stays,
  // while both buy: 500 - 100 = 400.
  const std::vector<Case> cases{
      {"two battalion orders, purse for one: the earlier buys", 50, 0,
       {{2, 5000}, {2, 5000}}, 0, {4999, 5000}},
      {"the higher priority buys first", 50, 0, {{2, 4000}, {2, 4500}}, 0, {4000, 4499}},
      {"a paid construction leaves the queue", 100, 0, {{1, 1}, {2, 5000}}, 0, {-1, 4999}},
      {"an unpaid construction gains a point", 40, 0, {{1, 10}}, 40, {11}},
      {"an unpaid battalion waits as it is, its target unchecked", 40, 0,
       {{2, 300, true}}, 40, {300}},
      {"at the cap the cost comes back and the priority still falls", 50, 2, {{2, 5000}}, 50,
       {4999}},
      {"a battalion order whose target is gone is refunded and dropped", 50, 0,
       {{2, 5000, true}}, 50, {-1}},
      {"the lowest battalion priority is 100", 500, 0, {{2, 101}, {2, 100}}, 400, {100, 100}},
      {"an order of another kind pays and goes", 80, 0, {{3, 5000}}, 30, {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The controller is shared by the cases, so orders kept by the last one must leave the queue
    // or they would spend this case's purse.
    eng::ds_priority_clear(ai().actionQueue);
    // Battalions bought in an earlier case would count towards the cap, so only the number asked
    // for by this case may stand.
    eng::each<obj_Battalion>([](obj_Battalion& b) { b.instance_destroy(); });
    for (int i = 0; i < c.full_battalions; ++i) battalion(2);
    ai().resources = c.resources;
    std::vector<eng::InstanceId> orders, sites;
    for (const Order& o : c.orders) {
      sites.push_back(site(1000 + 100 * sites.size()));
      orders.push_back(scr_queue_zezeru_action(o.action, sites.back(), o.priority));
      if (o.target_gone) eng::instance_destroy(sites.back());
    }
    ai().run_actions();
    EXPECT_EQ(ai().resources, c.resources_after);
    EXPECT_EQ(ai().alarm[0], eng::room_speed * 10);
    const std::vector<eng::InstanceId> now = queued();
    for (size_t i = 0; i < orders.size(); ++i) {
      const bool kept = std::find(now.begin(), now.end(), orders[i]) != now.end();
      // An order that is done must be gone in both senses: out of the queue and destroyed as an
      // instance.
      if (c.priorities_after[i] < 0) {
        EXPECT_FALSE(kept) << i;
        EXPECT_FALSE(eng::instance_exists(orders[i])) << i;
      } else {
        // This has to stop the test on failure, because the next line dereferences the order.
        ASSERT_TRUE(kept) << i;
        EXPECT_EQ(order(orders[i]).priority, c.priorities_after[i]) << i;
        // The key in the queue must match the field, or the next round would run the orders by
        // their old priorities.
        EXPECT_EQ(eng::ds_priority_find_priority(ai().actionQueue, orders[i]).real(),
                  c.priorities_after[i]);
      }
    }
  }
}

// Follows one construction from waiting to paid. The node queues its own order when it is created,
// so the test adds none.
TEST_F(ZezeruControllerTest, APaidConstructionStartsItsSiteHalfASecondLater) {
  const eng::InstanceId node =
      eng::instance_create(2000, 2000, eng::objects().find("obj_ZezeruConstructionNode"));
  ASSERT_EQ(queued().size(), 1u);
  const eng::InstanceId construction = queued()[0];
  EXPECT_EQ(order(construction).action, 1);
  EXPECT_EQ(order(construction).priority, 1);
  EXPECT_EQ(order(construction).target, node);
  ai().resources = 0;
  // Ten rounds with an empty purse add ten points to the starting priority: 1 + 10 = 11.
  for (int pass = 0; pass < 10; ++pass) ai().run_actions();
  EXPECT_EQ(order(construction).priority, 11);
  ai().resources = 50;
  ai().run_actions();
  EXPECT_EQ(ai().resources, 0);
  // Half a second is 15 steps at a room speed of 30. The node counts them down itself, so the
  // order can leave the queue at once.
  EXPECT_EQ(eng::as<eng::Instance>(node)->alarm[0], 15);
  EXPECT_TRUE(queued().empty());
}

// Sets the site's alarm 0 by hand, the same alarm a paid construction order sets, so no purse or
// round is involved. Each try sets it to 1 and takes one step to make it fire.
TEST_F(ZezeruControllerTest, APaidSiteLaysOutItsPlotOnceItsSquareIsFreeAndTheCommanderAway) {
  auto* site = eng::as<obj_ZezeruConstructionNode>(
      eng::instance_create(2000, 2000, eng::objects().find("obj_ZezeruConstructionNode")));
  site->type = "obj_ZezeruTurret";
  site->size = 64;
  const eng::ObjectIndex plots = eng::object_index_of<obj_ZezeruBuildingPlot>();
  // A rock on the far corner of its square, then the commander beside it: it waits a second each.
  const eng::InstanceId rock = eng::instance_create(2032, 2032, eng::objects().find("obj_Block"));
  site->alarm[0] = 1;
  step();
  EXPECT_EQ(eng::instance_number(plots), 0);
  // A blocked try sets the alarm again, here to 30 steps, instead of giving up the site.
  EXPECT_EQ(site->alarm[0], 30);
  // With the rock gone, the commander is the only thing left that can hold the site back, so the
  // second try tests him alone.
  eng::instance_destroy(rock);
  eng::with(eng::objects().find("obj_Player"), [](eng::Instance& p) {
    p.x = 2000 + 100;  // his box within 160 pixels of the site
    p.y = 2000;
  });
  site->alarm[0] = 1;
  step();
  EXPECT_EQ(eng::instance_number(plots), 0);
  EXPECT_EQ(site->alarm[0], 30);
  // Moving him back to x 200 clears the last obstacle, and the third try has to succeed.
  eng::with(eng::objects().find("obj_Player"), [](eng::Instance& p) { p.x = 200; });
  site->alarm[0] = 1;
  step();
  // The plot is dereferenced below, so the test must stop here if there is none.
  ASSERT_EQ(eng::instance_number(plots), 1);
  const auto* plot = eng::first<obj_ZezeruBuildingPlot>();
  EXPECT_EQ(plot->x, 2000);
  EXPECT_EQ(plot->size, 64);
  EXPECT_EQ(plot->buildTarget, "obj_ZezeruTurret");
  EXPECT_EQ(plot->sprite_index, eng::asset_get_index("spr_ZezeruPlot2"));
  EXPECT_EQ(site->alarm[0], -1);  // done: it lays out one plot only
}

// The hut queues a battalion order on itself when it is created, so one round with 50 in the purse
// is enough to buy.
TEST_F(ZezeruControllerTest, ABattalionBoughtAtAHutStandsAtTheMiddleOfItsBottomEdge) {
  const auto* hut = eng::as<obj_ZezeruHut>(
      eng::instance_create(1000, 1000, eng::objects().find("obj_ZezeruHut")));
  ai().resources = 50;
  ai().run_actions();
  EXPECT_EQ(ai().resources, 0);
  int bought = 0;  // a recipe too strong for the day leaves an empty battalion behind
  eng::each<obj_Battalion>([&](obj_Battalion& b) { bought += eng::ds_list_size(b.unitList) > 0; });
  EXPECT_EQ(bought, 1);
  const int members = eng::instance_number(eng::object_index_of<obj_GenericEnemy>());
  EXPECT_GE(members, 1);
  int at_door = 0;
  // The hut's sprite is 96 pixels square, which puts the middle of its bottom edge at x + 48, y +
  // 96.
  eng::each<obj_GenericEnemy>([&](obj_GenericEnemy& e) {
    at_door += e.x == hut->x + 48 && e.y == hut->y + 96;
  });
  // Comparing with the count of all enemies in the room makes a single unit standing elsewhere
  // fail the test.
  EXPECT_EQ(at_door, members);
}

// Checks the delay set by each way out of a round, after the delays set at creation.
TEST_F(ZezeruControllerTest, RoundsComeEveryTenSecondsTwoWhenNothingIsQueuedFiveWhileInactive) {
  EXPECT_EQ(ai().alarm[0], eng::room_speed * 5);
  EXPECT_GE(ai().alarm[1], eng::room_speed * 120);
  // The first attack decision comes after 120 seconds plus a draw of up to 30, so 150 is the upper
  // end.
  EXPECT_LE(ai().alarm[1], eng::room_speed * 150);
  // Nothing has been queued yet, so this call takes the empty-queue path.
  ai().run_actions();
  EXPECT_EQ(ai().alarm[0], eng::room_speed * 2);
  const eng::InstanceId o = scr_queue_zezeru_action(2, site());
  // With an order waiting and money for it, only the inactive flag can stop the purchase. The
  // purse and the priority must both stay untouched.
  ai().aiIsActive = 0;
  ai().resources = 500;
  ai().run_actions();
  EXPECT_EQ(ai().alarm[0], eng::room_speed * 5);
  EXPECT_EQ(ai().resources, 500);
  EXPECT_EQ(order(o).priority, 5000);
  ai().aiIsActive = 1;
  ai().run_actions();
  EXPECT_EQ(ai().alarm[0], eng::room_speed * 10);
  // The same order is bought as soon as the flag is back: 500 - 50 = 450.
  EXPECT_EQ(ai().resources, 450);
}

// Tries both sides of the cap at several levels. At level 3 it is 2 + 1.5 = 3.5, so three
// battalions are below it and four reach it; at level 5 it is 4.5. Battalions of one unit are
// added to show that they do not count.
TEST_F(ZezeruControllerTest, TheBattalionCapCountsBattalionsOfMoreThanOneUnitAndGrowsWithTheDawns) {
  struct Case {
    double level;
    int two_unit, one_unit;
    bool reached;
  };
  for (const Case c : {Case{0, 1, 3, false}, {0, 2, 0, true}, {1, 2, 5, false}, {1, 3, 0, true},
                       {3, 3, 0, false}, {3, 4, 0, true}, {5, 4, 9, false}, {5, 5, 0, true}}) {
    eng::each<obj_Battalion>([](obj_Battalion& b) { b.instance_destroy(); });
    for (int i = 0; i < c.two_unit; ++i) battalion(2);
    for (int i = 0; i < c.one_unit; ++i) battalion(1);
    global.Level = c.level;
    EXPECT_EQ(scr_MaxZezeruBattalionsReached(), c.reached)
        << c.level << " " << c.two_unit << " " << c.one_unit;
  }
  global.Level = 0;
  // The five battalions of the last case still stand. They reached the cap of 4.5 but are far
  // below 20, so the answer follows the controller's field.
  ai().maxBattalions = 20;
  EXPECT_FALSE(scr_MaxZezeruBattalionsReached());
}

// Checks which battalions are sent for each draw, and the delay to the next decision, by working
// out the random draws beforehand.
TEST_F(ZezeruControllerTest, TheAttackDecisionSendsNoneOneTwoOrEveryBattalionEveryTwoToSixMinutes) {
  // In creation order: empty, led by a posted guard, then three ordinary ones.
  const auto guard = eng::instance_create<obj_GenericEnemy>(100, 3000);
  const auto walker = eng::instance_create<obj_GenericEnemy>(200, 3000);
  std::vector<eng::InstanceId> bats{battalion(0)};
  for (int i = 0; i < 4; ++i) {
    bats.push_back(eng::instance_create<obj_Battalion>(3000, 3000));
    // Only the second battalion is led by the guard. The other three share one walker as leader,
    // which is enough because only the leader's flag is read.
    eng::ds_list_add(eng::as<obj_Battalion>(bats.back())->unitList, i == 0 ? guard : walker);
  }
  auto states = [&] {
    std::vector<double> s;
    for (auto b : bats) s.push_back(eng::as<obj_Battalion>(b)->state);
    return s;
  };
  // The decision sets states to 1 and never clears them, so they have to be reset before each
  // seed.
  auto idle = [&] {
    for (auto b : bats) eng::as<obj_Battalion>(b)->state = 0;
    eng::as<obj_GenericEnemy>(guard)->isStationary = 1;
    eng::as<obj_GenericEnemy>(walker)->isStationary = 0;
  };
  idle();
  global.Level = 0;
  ai().decide_attack();  // before the first dawn: nothing, and the timer goes on
  EXPECT_EQ(states(), std::vector<double>(5, 0));
  // Indexed by the draw. A draw of 1 passes over the empty battalion and the guard's and sends the
  // third; a draw of 2 sends the third and fourth; a draw of 3 sends all five, including the two
  // passed over before.
  const std::vector<std::vector<double>> sent{
      {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}, {1, 1, 1, 1, 1}};
  global.Level = 1;
  std::vector<bool> seen(4, false);
  for (double seed = 1; seed < 60; ++seed) {
    // The same seed is set twice: first to predict the draws, then to let the controller make
    // them. The two draws here must keep the order and ranges used in `decide_attack`, first the
    // number to send and then the delay; another draw in between would break the prediction.
    eng::random_set_seed(seed);
    const auto n = static_cast<size_t>(eng::irandom(3));
    const double delay = eng::room_speed * (120 + eng::irandom(240));
    idle();
    eng::random_set_seed(seed);
    ai().decide_attack();
    EXPECT_EQ(states(), sent[n]) << "draw " << n;
    EXPECT_EQ(ai().alarm[1], delay);
    seen[n] = true;
  }
  // Fails if the 59 seeds missed one of the four outcomes, which would leave that row of the table
  // untested.
  EXPECT_EQ(seen, std::vector<bool>(4, true));
}

// Two huts and one resource building make the cap 50 * (2 + 3) = 250, and the cases sit on both
// sides of it.
TEST_F(ZezeruControllerTest, IncomeStopsAtTheCapOfTheHutsAndResourceBuildingsButNotAbove) {
  for (double x : {1000, 1400})
    eng::instance_create(x, 1000, eng::objects().find("obj_ZezeruHut"));
  eng::instance_create(1800, 1000, eng::objects().find("obj_ZezeruResourceBuilding"));
  struct Case {
    double purse, award, after;
  };
  // 240 + 5 fits, 240 + 20 is cut to 250, a purse of 260 is not pulled down to the cap, and one
  // exactly at 250 gains nothing.
  for (const Case c : {Case{240, 5, 245}, {240, 20, 250}, {260, 5, 260}, {250, 1, 250}}) {
    ai().resources = c.purse;
    scr_award_zezeru_resources(c.award);
    EXPECT_EQ(ai().resources, c.after) << c.purse << " + " << c.award;
  }
}

// Covers the income ticks in three states: below the cap, above it and with the AI inactive. The
// alarms are set to 1 so that one step fires all three buildings together.
TEST_F(ZezeruControllerTest, BuildingsEarnOnTheirTicksOnlyWhileTheAiIsActive) {
  auto* hut = eng::as<obj_ZezeruHut>(
      eng::instance_create(1000, 1000, eng::objects().find("obj_ZezeruHut")));
  auto* siege = eng::as<obj_ZezeruSeigeSpawner>(
      eng::instance_create(1400, 1000, eng::objects().find("obj_ZezeruSeigeSpawner")));
  auto* works = eng::as<obj_ZezeruResourceBuilding>(
      eng::instance_create(1800, 1000, eng::objects().find("obj_ZezeruResourceBuilding")));
  EXPECT_EQ(hut->alarm[2], 600);
  EXPECT_EQ(siege->alarm[2], 300);
  EXPECT_EQ(works->alarm[0], 600);
  // The hut queues one standing battalion order on itself, the siege spawner two.
  int on_hut = 0, on_siege = 0;
  // The comparisons add up as 0 or 1, so each counter holds the number of orders aimed at that
  // building.
  for (auto o : queued()) {
    EXPECT_EQ(order(o).action, 2);
    on_hut += order(o).target == hut->id;
    on_siege += order(o).target == siege->id;
  }
  EXPECT_EQ(on_hut, 1);
  EXPECT_EQ(on_siege, 2);
  // The huts' own battalion orders are queued, so a round during these steps would spend the
  // income being measured.
  ai().alarm[0] = -1;  // no purchases in between
  // Cap 50 x (2 huts + 3): 250.
  ai().resources = 100;
  hut->alarm[2] = siege->alarm[2] = works->alarm[0] = 1;
  step();
  // The total of 109 is well under the cap, so all three incomes arrive in full.
  EXPECT_EQ(ai().resources, 100 + 1 + 3 + 5);
  EXPECT_EQ(hut->alarm[2], 600);
  ai().resources = 600;  // above the cap: only the siege spawner still adds
  hut->alarm[2] = siege->alarm[2] = works->alarm[0] = 1;
  step();
  // The 3 added here is the siege spawner's share; the cap holds back the other two.
  EXPECT_EQ(ai().resources, 603);
  ai().aiIsActive = 0;
  hut->alarm[2] = siege->alarm[2] = works->alarm[0] = 1;
  step();
  EXPECT_EQ(ai().resources, 603);
  EXPECT_EQ(siege->alarm[2], 300);  // the ticks go on, paying nothing
}

// Goes through stopping, resuming and hurrying on alarm 0, with a paid-up order waiting so that a
// round shows in the purse.
TEST_F(ZezeruControllerTest, TheSwitchesStopResumeAndHurryTheRounds) {
  scr_enable_zezeru_invasions(false);
  EXPECT_EQ(ai().alarm[0], -1);
  scr_queue_zezeru_action(2, site());
  ai().resources = 500;
  // 400 steps are longer than the 150 of the first round's delay and the 300 between rounds, so a
  // round still armed would have run by now.
  step(400);
  EXPECT_EQ(ai().resources, 500);  // no round ran
  scr_enable_zezeru_invasions(true);
  EXPECT_EQ(ai().alarm[0], eng::room_speed);
  scr_toggle_zezeru(false);
  // The switch is inverted: off gives attack mode 1 and on gives 0. The alarm becomes 1 in both
  // cases.
  EXPECT_EQ(ai().attackMode, 1);
  EXPECT_EQ(ai().alarm[0], 1);
  scr_toggle_zezeru(true);
  EXPECT_EQ(ai().attackMode, 0);
  EXPECT_EQ(ai().alarm[0], 1);
  // The alarm stands at 1, so this one step runs the round and the waiting order spends.
  step();
  EXPECT_LT(ai().resources, 500);
}

// Fires one shot per case into the hut and measures how far the round's alarm moved beyond its
// normal countdown.
TEST_F(ZezeruControllerTest, AShotOfAnotherSideAtAZezeruBuildingHurriesTheNextRound) {
  const eng::InstanceId hut = eng::instance_create(1000, 1000, eng::objects().find("obj_ZezeruHut"));
  struct Case {
    double faction, attackMode, alarm;
    bool hurried;
  };
  // Shots of factions 0 and 1 hurry the round and one of faction 2 does not; attack mode 1
  // switches the effect off even for faction 0. The last case starts with too little time left to
  // take the full cut.
  for (const Case c : {Case{0, 0, 1000, true}, {1, 0, 1000, true}, {2, 0, 1000, false},
                       {0, 1, 1000, false}, {0, 0, 100, true}}) {
    // The point 1040, 1040 lies inside the hut, which covers 96 pixels from 1000, so the shot hits
    // in the next step.
    const eng::InstanceId shot = scr_create_projectile_simple(1040, 1040, c.faction, 0, 100, 0, 1);
    ai().attackMode = c.attackMode;
    ai().alarm[0] = c.alarm;
    step();
    const double left = ai().alarm[0];
    // One step of normal countdown is taken off first. An alarm of 1000 that is not hurried reads
    // 999, which gives 0 taken.
    const double taken = c.alarm - 1 - left;
    if (!c.hurried) {
      EXPECT_EQ(taken, 0) << c.faction;
    } else if (c.alarm - 1 <= 450) {
      EXPECT_EQ(left, 1);  // 5 to 15 seconds or less left: the round comes next step
    } else {
      // A cut of 5 to 15 seconds is 150 to 450 steps at 30 a second, and the remainder check shows
      // that it is a whole number of seconds.
      EXPECT_GE(taken, 150);
      EXPECT_LE(taken, 450);
      EXPECT_EQ(static_cast<int>(taken) % 30, 0);
    }
    // A shot left in the room could hit again and hurry the round in the next case.
    eng::instance_destroy(shot);
  }
  // The hut serves all the cases. Had an earlier shot destroyed it, the cases expecting no change
  // would pass without testing anything.
  EXPECT_TRUE(eng::instance_exists(hut));
}

}  // namespace
}  // namespace game::test
