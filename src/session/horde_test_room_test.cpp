// The survival-size test maps: the play map's colony in the middle of a 256 x 256 room (and of a
// 512 x 512 one, for the night benchmark's largest horde), closed in by a ring of walls with four
// gates, portal spots on rings outside it, a Zezeru village, the controllers of every play room,
// and a dusk that opens portals on its spots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "defences/wall.h"
#include "enemy_command/controllers.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/portals.h"
#include "enemy_command/zezeru_buildings.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "player/player.h"
#include "session/day_cycle.h"

namespace game::test {
namespace {

constexpr double kColonyReach = 1056;  // the wall ring's distance from the middle, pixels

struct HordeMap {
  const char* room;
  double side;  // pixels
  int spots;    // portal spots
};
constexpr HordeMap kHordeMaps[] = {{"rm_HordeTest", 8192, 56}, {"rm_HordeTestLarge", 16384, 168}};

class HordeMapTest : public GameTest, public ::testing::WithParamInterface<HordeMap> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(start_room(GetParam().room));
    step();
    middle_ = GetParam().side / 2;
  }
  double middle_ = 0;  // pixels from the corner to the middle, either way
  static int count(const std::string& object) {
    return eng::instance_number(eng::objects().find(object));
  }
};

TEST_P(HordeMapTest, HoldsTheColonyInTheMiddleWithTheSpotsAndHutsTheNightNeeds) {
  EXPECT_EQ(eng::room_width, GetParam().side);
  EXPECT_EQ(eng::room_height, GetParam().side);
  for (const char* controller :
       {"obj_Controller", "obj_EnemyAIController", "obj_PortalController", "obj_ZezeruController"})
    EXPECT_EQ(count(controller), 1) << controller;
  const obj_Player* commander = eng::first<obj_Player>();
  ASSERT_NE(commander, nullptr);
  EXPECT_EQ(commander->x, middle_);
  // The play map's colony, every kind, moved to the middle.
  for (const char* kind : {"obj_TownHall", "obj_Barracks", "obj_Tower", "obj_AutoTurret",
                           "obj_Farm", "obj_PlayerSoldier", "obj_Builder", "obj_PortalDisabler"}) {
    EXPECT_GE(count(kind), 1) << kind;
    eng::with(eng::objects().find(kind), [&](eng::Instance& s) {
      EXPECT_LT(std::abs(s.x - middle_), kColonyReach) << kind;
      EXPECT_LT(std::abs(s.y - middle_), kColonyReach) << kind;
    });
  }
  EXPECT_EQ(count("obj_GenericEnemy"), 0);  // the night brings them
  EXPECT_GT(count("obj_Wall"), 240);
  EXPECT_EQ(eng::first<obj_Controller>()->maxPortals, 8);
  // Portal spots outside the ring, on the cell grid, not shut by the colony's disabler.
  EXPECT_EQ(count("obj_PortalNode"), GetParam().spots);
  int open_spots = 0;
  eng::each<obj_PortalNode>([&](obj_PortalNode& n) {
    EXPECT_GT(std::max(std::abs(n.x - middle_), std::abs(n.y - middle_)), kColonyReach);
    EXPECT_EQ(eng::real_mod(n.x, 32), 0);
    open_spots += portal_spot_free(n);
  });
  EXPECT_GE(open_spots, GetParam().spots * 7 / 10);
  // The Zezeru village orders its battalions from the start.
  EXPECT_EQ(count("obj_ZezeruHut"), 2);
  EXPECT_EQ(count("obj_ZezeruResourceBuilding"), 1);
  EXPECT_EQ(eng::ds_priority_size(eng::first<obj_ZezeruController>()->actionQueue), 3);
}

TEST_P(HordeMapTest, EachGateOfTheWallRingLetsTheNightReachTheColony) {
  // A battalion that goes round walls finds a way from every portal spot to the commander.
  const eng::MpGridId grid = eng::first<obj_EnemyAIController>()->blockgridDontAttackWalls;
  eng::each<obj_Wall>([&](obj_Wall& w) { eng::mp_grid_add_cell(grid, w.x / 32, w.y / 32); });
  const eng::AssetIndex path = eng::path_add();
  int reached = 0, spots = 0;
  eng::each<obj_PortalNode>([&](obj_PortalNode& n) {
    ++spots;
    reached += eng::mp_grid_path(grid, path, n.x + 16, n.y + 16, middle_, middle_, false);
  });
  eng::path_delete(path);
  EXPECT_EQ(reached, spots);
}

TEST_P(HordeMapTest, DuskOpensUpToEightPortalsOnItsSpots) {
  scr_toggle_day(0);
  step();
  const int portals = count("obj_MobSpawner");
  EXPECT_GT(portals, 0);
  EXPECT_LE(portals, 8);
  eng::each<obj_MobSpawner>([](obj_MobSpawner& p) {
    EXPECT_NE(eng::as<obj_PortalNode>(p.master), nullptr);
    EXPECT_EQ(eng::get(p.master, &obj_PortalNode::port, eng::noone), p.id);
  });
  EXPECT_EQ(eng::first<obj_PortalController>()->alarm[1], eng::room_speed * 10 - 1);
}

INSTANTIATE_TEST_SUITE_P(SurvivalSize, HordeMapTest, ::testing::ValuesIn(kHordeMaps),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace game::test
