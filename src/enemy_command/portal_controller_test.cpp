// The portal controller in a play room: the dusk opening on the most threatened free spots under
// the cap, the delayed openings, the waves while portals stand and the portals' anchors.
#include "enemy_command/portal_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/portals.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "missions/objective_panel.h"
#include "session/day_cycle.h"

namespace game::test {
namespace {

constexpr double kSpacing = 512;  // between spots: a portal's anchors never reach the next spot

class PortalControllerTest : public GameTest {
 protected:
  /// A play room with the commander far to the south-east and `priorities.size()` spots in a
  /// row, each with its priority, as the density count would leave them.
  void start(const std::vector<double>& priorities, double maxPortals) {
    eng::reset_runtime();
    reset_globals();
    nodes.clear();
    std::vector<eng::PlacedInstance> placed{at("obj_Player", 3800, 3800)};
    for (size_t i = 0; i < priorities.size(); ++i)
      placed.push_back(at("obj_PortalNode", 256 + i * kSpacing, 256));
    start_room(play_room(placed), 4096, 4096);
    size_t i = 0;
    eng::each<obj_PortalNode>([&](obj_PortalNode& n) {
      n.portalPriority = priorities[i++];
      nodes.push_back(n.id);
    });
    eng::first<obj_Controller>()->maxPortals = maxPortals;
  }
  static obj_PortalController& portals() { return *eng::first<obj_PortalController>(); }
  /// Seeds the generator so that the first `openings` spots that pass their test all open: each
  /// draw from 0 to the bound comes out 0 (a new portal draws its anchor ring in between).
  static void let_open(int openings) {
    const double bound = portals().spawnRandomness;
    for (double seed = 0; seed < 100000; ++seed) {
      eng::random_set_seed(seed);
      bool all = true;
      for (int i = 0; i < openings && all; ++i) {
        all = eng::irandom(bound + i) == 0;
        eng::irandom(360);
      }
      if (all) {
        eng::random_set_seed(seed);
        return;
      }
    }
    ADD_FAILURE() << "no seed opens " << openings;
  }
  obj_PortalNode& node(int i) { return *eng::as<obj_PortalNode>(nodes[i]); }
  /// Which spots hold a standing portal, in placement order.
  std::vector<int> opened() {
    std::vector<int> out;
    for (size_t i = 0; i < nodes.size(); ++i)
      if (eng::as<obj_MobSpawner>(node(i).port)) out.push_back(static_cast<int>(i));
    return out;
  }
  std::vector<int> delayed() {
    std::vector<int> out;
    const eng::DsId list = portals().portalDelayList;
    for (int k = 0; k < eng::ds_list_size(list); ++k) {
      const auto id = static_cast<eng::InstanceId>(eng::ds_list_find_value(list, k).real());
      for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] == id) out.push_back(static_cast<int>(i));
    }
    return out;
  }
  std::vector<eng::InstanceId> nodes;
};

TEST_F(PortalControllerTest, DuskOpensPortalsOnTheMostThreatenedFreeSpotsUpToTheCap) {
  struct Case {
    std::string what;
    std::vector<double> priorities;
    double maxPortals;
    std::vector<int> blocked;  ///< spots with a rock on their corner
    std::vector<int> opened, delayed;
  };
  const std::vector<Case> cases{
      {"highest first, the rest dropped at the cap", {5, 9, 1, 7}, 2, {}, {1, 3}, {}},
      {"a blocked spot waits in the delay list", {5, 9, 1, 7}, 2, {1}, {0, 3}, {1}},
      {"equal priorities: the first placed", {3, 3, 3}, 1, {}, {0}, {}},
      {"every spot blocked", {4, 2}, 3, {0, 1}, {}, {0, 1}},
      {"a cap of 0 examines nothing", {4, 2}, 0, {}, {}, {}},
      {"a cap above the spots opens them all", {4, 2}, 5, {}, {0, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.priorities, c.maxPortals);
    for (int b : c.blocked) eng::instance_create(node(b).x, node(b).y, eng::objects().find("obj_Block"));
    // Every spot that passes its test opens, so only the order decides.
    portals().spawnRandomness = 0;
    let_open(static_cast<int>(c.opened.size()));
    scr_toggle_day(0);
    EXPECT_EQ(portals().alarm[0], 1);
    step();
    EXPECT_EQ(opened(), c.opened);
    EXPECT_EQ(delayed(), c.delayed);
    // Armed in the pass, then counted down by their own passes of the same step.
    EXPECT_EQ(portals().alarm[1], eng::room_speed * 10 - 1);
    EXPECT_EQ(portals().alarm[2], eng::room_speed * 60 - 1);
    for (int i : c.opened) {
      const auto* portal = eng::as<obj_MobSpawner>(node(i).port);
      EXPECT_EQ(portal->master, nodes[i]);
      EXPECT_EQ(portal->x, node(i).x);
    }
  }
}

TEST_F(PortalControllerTest, WithoutSpotsOrWithPortalsSwitchedOffThePassOnlyArmsTheDelayedTimer) {
  start({4, 2}, -1);
  const eng::DsId list = portals().portalDelayList;
  eng::ds_list_add(list, nodes[0]);
  portals().open_portals();
  EXPECT_TRUE(opened().empty());
  EXPECT_EQ(eng::ds_list_size(list), 1);  // left as it was, not cleared
  EXPECT_EQ(portals().alarm[1], -1);
  EXPECT_EQ(portals().alarm[2], eng::room_speed * 60);
}

TEST_F(PortalControllerTest, EachDuskForgetsTheSpotsTheLastOneRefused) {
  start({9, 8}, 1);
  portals().spawnRandomness = 0;
  const eng::InstanceId rock = eng::instance_create(node(0).x, node(0).y, eng::objects().find("obj_Block"));
  let_open(1);
  portals().open_portals();
  ASSERT_EQ(delayed(), std::vector<int>{0});
  scr_toggle_day(1);  // dawn takes the portal
  eng::instance_destroy(rock);
  let_open(1);
  portals().open_portals();
  EXPECT_EQ(opened(), std::vector<int>{0});
  EXPECT_TRUE(delayed().empty());
}

TEST_F(PortalControllerTest, TheNearestDisablerKeepsAPortalOffASpotWithinItsReach) {
  start({9, 1}, 2);
  // The first spot's middle (272, 272) lies 300 pixels below the disabler's corner, inside its
  // reach of 10 cells.
  const eng::InstanceId d =
      eng::instance_create(272, 272 - 300, eng::objects().find("obj_PortalDisabler"));
  ASSERT_NE(d, eng::noone);
  portals().spawnRandomness = 0;
  let_open(1);
  portals().open_portals();
  EXPECT_EQ(opened(), std::vector<int>{1});
  EXPECT_EQ(delayed(), std::vector<int>{0});
}

TEST_F(PortalControllerTest, EachOpenedPortalMakesTheNextDrawLessLikely) {
  // With a bound of 2 the first passing spot opens on a draw of 0 from 0..2, the next from 0..3.
  start({9, 8, 7, 6, 5, 4, 3, 2}, 8);
  eng::random_set_seed(7);
  std::vector<double> draws;
  double k = 2;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const double d = eng::irandom(k);
    draws.push_back(d);
    if (d == 0) {
      eng::irandom(360);  // the new portal's anchor ring
      k += 1;
    }
  }
  std::vector<int> want_opened, want_delayed;
  for (size_t i = 0; i < nodes.size(); ++i)
    (draws[i] == 0 ? want_opened : want_delayed).push_back(static_cast<int>(i));
  eng::random_set_seed(7);
  portals().open_portals();
  EXPECT_EQ(opened(), want_opened);
  EXPECT_EQ(delayed(), want_delayed);
}

TEST_F(PortalControllerTest, RefusedSpotsOpenOneAMinuteFromTheFourthNightEvenPastTheCap) {
  start({9, 8, 7, 6}, 2);
  portals().spawnRandomness = 0;
  eng::instance_create(node(1).x, node(1).y, eng::objects().find("obj_Block"));
  let_open(2);
  portals().open_portals();
  ASSERT_EQ(opened(), std::vector<int>({0, 2}));
  ASSERT_EQ(delayed(), std::vector<int>({1}));  // the last was dropped at the cap
  eng::ds_list_add(portals().portalDelayList, nodes[3]);
  global.Day = 0;
  global.Level = 2;
  portals().alarm[2] = -1;
  portals().open_delayed();  // too early a night: nothing, and the timer rests
  EXPECT_EQ(opened(), std::vector<int>({0, 2}));
  EXPECT_EQ(portals().alarm[2], -1);
  EXPECT_EQ(eng::ds_list_size(portals().portalDelayList), 2);
  global.Level = 3;
  global.Day = 1;
  portals().open_delayed();  // by day neither
  EXPECT_EQ(eng::ds_list_size(portals().portalDelayList), 2);
  global.Day = 0;
  portals().alarm[2] = -1;
  for (int i = 0; i < 2; ++i) portals().open_delayed();
  // The blocked spot was taken off the list and stays shut; the free one opened past the cap.
  EXPECT_EQ(opened(), std::vector<int>({0, 2, 3}));
  EXPECT_EQ(eng::ds_list_size(portals().portalDelayList), 0);
  EXPECT_EQ(portals().alarm[2], eng::room_speed * 60);
  // An empty list lets the chain rest.
  portals().alarm[2] = -1;
  portals().open_delayed();
  EXPECT_EQ(portals().alarm[2], -1);
}

TEST_F(PortalControllerTest, WavesComeFasterTheMorePortalsStandAndPollWhileNoneStands) {
  start({9, 8, 7, 6}, 4);
  portals().spawnRate = 600;
  portals().send_wave();
  EXPECT_EQ(portals().alarm[1], eng::room_speed * 5);
  portals().spawnRandomness = 0;
  let_open(4);
  portals().open_portals();
  ASSERT_EQ(opened().size(), 4u);
  portals().send_wave();
  EXPECT_EQ(portals().alarm[1], 150);
  eng::instance_destroy(node(0).port);
  portals().send_wave();
  EXPECT_EQ(portals().alarm[1], 200);
  EXPECT_EQ(portals().portalSpawnQueue, -1);
}

TEST_F(PortalControllerTest, AWaveSendsABattalionFromTheFarthestPortalAndMaybeOneFromTheNearest) {
  start({9, 8, 7}, 3);
  portals().spawnRandomness = 0;
  let_open(3);
  portals().open_portals();
  ASSERT_EQ(opened().size(), 3u);
  // A recipe too strong for the night leaves an empty battalion behind, which goes by itself.
  auto battalions = [] {
    int n = 0;
    eng::each<obj_Battalion>([&](obj_Battalion& b) { n += eng::ds_list_size(b.unitList) > 0; });
    return n;
  };
  // Where a battalion out of spot i stands: the middle of its portal's bottom edge.
  auto out_of = [&](int i) {
    int n = 0;
    eng::each<obj_GenericEnemy>([&](obj_GenericEnemy& e) {
      n += e.x == node(i).x + 16 && e.y == node(i).y + 32;
    });
    return n;
  };
  std::vector<bool> seen(3, false);  // waves of one and of two battalions
  for (double seed = 1; seed <= 40; ++seed) {
    eng::each<obj_GenericEnemy>([](obj_GenericEnemy& e) { e.instance_destroy(); });
    eng::each<obj_Battalion>([](obj_Battalion& b) { b.instance_destroy(); });
    eng::random_set_seed(seed);
    portals().send_wave();
    const int sent = battalions();
    EXPECT_GE(sent, 1);
    EXPECT_LE(sent, 2);
    // The commander stands far to the south-east: the first spot's portal is the farthest.
    EXPECT_GT(out_of(0), 0);
    EXPECT_EQ(out_of(0) + out_of(1) + out_of(2),
              eng::instance_number(eng::object_index_of<obj_GenericEnemy>()));
    if (sent == 2) {
      EXPECT_GT(out_of(1) + out_of(2), 0);
    }
    seen[std::min(sent, 2)] = true;
  }
  EXPECT_TRUE(seen[1] && seen[2]);
  // A single portal always sends exactly one.
  eng::instance_destroy(node(1).port);
  eng::instance_destroy(node(2).port);
  for (double seed = 1; seed <= 6; ++seed) {
    eng::each<obj_Battalion>([](obj_Battalion& b) { b.instance_destroy(); });
    eng::random_set_seed(seed);
    portals().send_wave();
    EXPECT_EQ(battalions(), 1);
  }
}

TEST_F(PortalControllerTest, APortalsHealthFollowsItsAnchorsAndItsFallFreesItsSpot) {
  start({9}, 1);
  portals().spawnRandomness = 0;
  let_open(1);
  portals().open_portals();
  auto* portal = eng::as<obj_MobSpawner>(node(0).port);
  ASSERT_NE(portal, nullptr);
  ASSERT_EQ(portal->anchorCount, 3);  // open ground all round
  const eng::InstanceId portal_id = portal->id;
  std::vector<eng::InstanceId> anchors;
  for (int i = 0; i < 3; ++i)
    anchors.push_back(static_cast<eng::InstanceId>(
        eng::ds_list_find_value(portal->anchorList, i).real()));
  for (eng::InstanceId a : anchors) {
    const auto* anchor = eng::as<obj_DemonPortalAnchor>(a);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->connectedPortal, portal_id);
    EXPECT_EQ(static_cast<int>(anchor->x) % 32, 0);  // on the grid
    EXPECT_NEAR(eng::point_distance(anchor->x, anchor->y, node(0).x + 16, node(0).y + 16), 96, 46);
  }
  EXPECT_EQ(portal->hp, 300);
  eng::instance_destroy(anchors[0]);
  EXPECT_EQ(portal->hp, 200);
  // An anchor no longer in the list still recomputes the health from the list.
  portal->hp = 5;
  scr_remove_anchor_from_portal(anchors[0], portal_id);
  EXPECT_EQ(portal->hp, 200);
  eng::as<obj_DemonPortalAnchor>(anchors[1])->hp = 0;  // falls at its next step
  step();
  EXPECT_EQ(portal->hp, 100);
  eng::instance_destroy(anchors[2]);
  EXPECT_EQ(portal->hp, 0);
  step();
  EXPECT_FALSE(eng::instance_exists(portal_id));
  EXPECT_EQ(node(0).port, eng::noone);
  EXPECT_EQ(eng::first<obj_ObjectivePanel>()->portalsDestroyed, 1);
}

TEST_F(PortalControllerTest, APortalWalledInOnEverySideGoesAtOnceAndDawnTakesPortalsAndAnchors) {
  start({9, 8}, 2);
  // Rock on every anchor spot and every way to it round the first spot.
  for (double dx = -128; dx <= 160; dx += 32)
    for (double dy = -128; dy <= 160; dy += 32)
      if (dx != 0 || dy != 0)
        eng::instance_create(node(0).x + dx, node(0).y + dy, eng::objects().find("obj_Block"));
  portals().spawnRandomness = 0;
  let_open(2);
  portals().open_portals();
  EXPECT_EQ(opened(), std::vector<int>{1});
  EXPECT_NE(node(0).port, eng::noone);  // the vanished portal's id stays on its spot
  EXPECT_FALSE(eng::instance_exists(node(0).port));
  const eng::ObjectIndex anchor = eng::object_index_of<obj_DemonPortalAnchor>();
  EXPECT_EQ(eng::instance_number(anchor), 3);
  scr_toggle_day(1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_MobSpawner>()), 0);
  EXPECT_EQ(eng::instance_number(anchor), 0);
}

}  // namespace
}  // namespace game::test
