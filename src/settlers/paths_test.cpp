// Settler routes: around walls, into a footprint through its one freed cell, friendly units that
// never block, unreachable targets; and the ground speed's cap and floor.
#include "settlers/paths.h"

#include <cmath>
#include <utility>

#include "economy/hubs.h"
#include "engine/motion.h"
#include "player/player.h"
#include "player/speed.h"
#include "settlers/settler_test_support.h"
#include "world/psoldier_grid.h"

namespace game::test {
namespace {

constexpr double kCell = 32;

class PathsTest : public SettlerTest {
 protected:
  /// The room pixel at the middle of cell (h, v).
  static double mid(double c) { return c * kCell + 16; }
  /// A wall of blocks down column `h` from row `top` to row `bottom`, skipping row `gap` (-1:
  /// none).
  static std::vector<eng::PlacedInstance> wall(double h, double top, double bottom,
                                               double gap = -1) {
    std::vector<eng::PlacedInstance> blocks;
    for (double v = top; v <= bottom; ++v)
      if (v != gap) blocks.push_back(at("obj_Block", h * kCell, v * kCell));
    return blocks;
  }
  /// Whether any point of the path lies in cell (h, v).
  static bool passes(eng::AssetIndex path, double h, double v) {
    for (int i = 0; i < eng::path_get_number(path); ++i)
      if (std::floor(eng::path_get_point_x(path, i) / kCell) == h &&
          std::floor(eng::path_get_point_y(path, i) / kCell) == v)
        return true;
    return false;
  }
  /// A miner at cell (5, 10) walking east to another standing at column `goal_col`; the walker
  /// first, then its goal.
  static std::pair<obj_PlayerNPC*, obj_PlayerNPC*> walking_to(double goal_col) {
    start_commander(
        mid(2), mid(2),
        {at("obj_Miner", mid(5), mid(10)), at("obj_Miner", goal_col * kCell, 10 * kCell)});
    auto miners = all_of<obj_Miner>();
    miners[0]->drop_states();
    scr_find_path(*miners[0], miners[1]->id, 16, 16);
    return {miners[0], miners[1]};
  }
  /// Rock on the eight cells round cell (h, v), so that no route reaches it.
  static void shut_round(double h, double v) {
    for (double dh = -1; dh <= 1; ++dh)
      for (double dv = -1; dv <= 1; ++dv)
        if (dh != 0 || dv != 0)
          eng::instance_create((h + dh) * kCell, (v + dv) * kCell,
                               eng::objects().find("obj_Block"));
  }
  static std::vector<eng::PlacedInstance> with(std::vector<eng::PlacedInstance> a,
                                               std::vector<eng::PlacedInstance> b) {
    for (auto& p : b) a.push_back(std::move(p));
    return a;
  }
};

TEST_F(PathsTest, ASettlerWalksRoundAWallToItsTargetAndStops) {
  // A wall down column 15 from row 5 to row 15; the settler at (10, 10), its target at (20, 10).
  start_commander(mid(2), mid(2),
                  with(wall(15, 5, 15), {at("obj_Miner", mid(10), mid(10)),
                                         at("obj_Miner", 20 * kCell, 10 * kCell)}));
  auto miners = all_of<obj_Miner>();
  obj_PlayerNPC &s = *miners[0], &goal = *miners[1];
  s.drop_states();  // only the walk moves it
  EXPECT_EQ(scr_find_path(s, goal.id, 16, 16), 0);
  ASSERT_GT(eng::path_get_number(s.path), 2);
  for (double v = 5; v <= 15; ++v) EXPECT_FALSE(passes(s.path, 15, v)) << v;
  EXPECT_EQ(s.path_index, s.path);
  step(300);
  EXPECT_EQ(s.x, mid(20));
  EXPECT_EQ(s.y, mid(10));
}

// A plan made while walking frees the route it replaces once the new one starts; a plan that
// finds no way leaves the unit on its old route, which is freed once the unit is off it.
TEST_F(PathsTest, ReplanningOnTheWayFreesTheRoutesItReplaces) {
  auto [walker, goal] = walking_to(60);
  obj_PlayerNPC& s = *walker;
  const int walking = live_paths();
  for (int i = 0; i < 40; ++i) {
    step(10);
    scr_find_path(s, goal->id, 16, 16);
    ASSERT_EQ(s.path_index, s.path) << "on the new route at once";
  }
  EXPECT_EQ(live_paths(), walking);
  shut_round(60, 10);  // the plans now find nothing, and the walk goes on
  const double x = s.x;
  for (int i = 0; i < 20; ++i) {
    scr_find_path(s, goal->id, 16, 16);
    EXPECT_EQ(eng::path_get_number(s.path), 0);
    step(5);
    EXPECT_LE(live_paths(), walking + 1);
  }
  EXPECT_GT(s.x, x) << "still on the old route";
  step(1200);  // its end reached
  scr_find_path(s, goal->id, 16, 16);
  EXPECT_EQ(live_paths(), walking);
}

TEST_F(PathsTest, AUnitGoneWhileItWalksAReplacedRouteTakesBothRoutesWithIt) {
  auto [walker, goal] = walking_to(30);
  obj_PlayerNPC& s = *walker;
  step(30);
  shut_round(30, 10);
  scr_find_path(s, goal->id, 16, 16);
  const eng::AssetIndex walked = s.formerPath, planned = s.path;
  ASSERT_EQ(s.path_index, walked) << "it walks on along the replaced route";
  eng::instance_destroy(s.id);
  EXPECT_FALSE(eng::path_exists(walked));
  EXPECT_FALSE(eng::path_exists(planned));
}

TEST_F(PathsTest, AGoalInAFootprintIsReachedThroughItsOneFreedCell) {
  // The camp covers cells 20..22 by 10..12; (16, 16) from its corner is cell (20, 10).
  start_commander(
      mid(2), mid(2),
      {at("obj_Miner", mid(10), mid(11)), at("obj_LumberCamp", 20 * kCell, 10 * kCell)});
  obj_PlayerNPC& s = the<obj_Miner>();
  const auto& camp = the<obj_LumberCamp>();
  scr_find_path(s, camp.id, 16, 16);
  ASSERT_GT(eng::path_get_number(s.path), 0);
  EXPECT_TRUE(passes(s.path, 20, 10));
  for (double h = 20; h <= 22; ++h)
    for (double v = 10; v <= 12; ++v)
      if (h != 20 || v != 10) {
        EXPECT_FALSE(passes(s.path, h, v)) << h << "," << v;
      }
  // The reach test aims at the origin itself, freed only when asked.
  EXPECT_EQ(scr_check_for_path_to_obj(s, camp.id, 0), 0);
  EXPECT_EQ(eng::path_get_number(s.path), 0);
  EXPECT_EQ(scr_check_for_path_to_obj(s, camp.id, 1), 1);
  EXPECT_GT(eng::path_get_number(s.path), 0);
}

TEST_F(PathsTest, FriendlyUnitsNeverBlockTheWalkAndFreeTheirCellsInTheReachTest) {
  // A wall down column 15 whose only gap, row 10, holds another settler.
  start_commander(mid(2), mid(2),
                  with(wall(15, 0, 30, 10),
                       {at("obj_Miner", mid(10), mid(10)), at("obj_Miner", mid(15), mid(10)),
                        at("obj_Miner", 20 * kCell, 10 * kCell)}));
  auto miners = all_of<obj_Miner>();
  obj_PlayerNPC &s = *miners[0], &goal = *miners[2];
  scr_find_path(s, goal.id, 16, 16);
  EXPECT_TRUE(passes(s.path, 15, 10));
  EXPECT_EQ(scr_check_for_path_to_obj(s, goal.id, 0), 1);
}

TEST_F(PathsTest, InTheReachTestASettlerFreesEvenAWallCellItStandsOn) {
  // An unbroken wall down column 15; another settler stands on its row 10.
  start_commander(
      mid(2), mid(2),
      with(wall(15, 0, 63), {at("obj_Miner", mid(10), mid(10)), at("obj_Miner", mid(15), mid(10)),
                             at("obj_Miner", 20 * kCell, 10 * kCell)}));
  auto miners = all_of<obj_Miner>();
  obj_PlayerNPC &s = *miners[0], &goal = *miners[2];
  EXPECT_EQ(scr_check_for_path_to_obj(s, goal.id, 0), 1);
  EXPECT_TRUE(passes(s.path, 15, 10));
  scr_find_path(s, goal.id, 16, 16);
  EXPECT_EQ(eng::path_get_number(s.path), 0);
}

TEST_F(PathsTest, AnUnreachableTargetGetsAnEmptyRouteAndAGoneOneChangesNothing) {
  // The target is walled in on all sides.
  std::vector<eng::PlacedInstance> box;
  for (double h = 19; h <= 21; ++h)
    for (double v = 9; v <= 11; ++v)
      if (h != 20 || v != 10) box.push_back(at("obj_Block", h * kCell, v * kCell));
  start_commander(
      mid(2), mid(2),
      with(box, {at("obj_Miner", mid(10), mid(10)), at("obj_Miner", 20 * kCell, 10 * kCell)}));
  auto miners = all_of<obj_Miner>();
  obj_PlayerNPC &s = *miners[0], &goal = *miners[1];
  s.drop_states();  // only the walk moves it
  EXPECT_EQ(scr_find_path(s, goal.id, 16, 16), 0);
  EXPECT_EQ(eng::path_get_number(s.path), 0);
  EXPECT_EQ(scr_check_for_path_to_obj(s, goal.id, 1), 0);
  step(30);
  EXPECT_EQ(s.x, mid(10));
  const eng::AssetIndex before = s.path;
  const eng::InstanceId gone = goal.id;
  eng::instance_destroy(gone);
  EXPECT_EQ(scr_find_path(s, gone, 16, 16), -1);
  EXPECT_EQ(s.path, before);
}

TEST_F(PathsTest, APointOnTheSoldiersGridCoveredByABarrierHasNoRoute) {
  start_commander(mid(2), mid(2), with(wall(15, 5, 6), {at("obj_Miner", mid(10), mid(10))}));
  obj_PlayerNPC& s = the<obj_Miner>();
  s.drop_states();  // only the walk moves it
  s.sprite_index = -1;
  scr_find_path_coords(s, s.x, s.y);  // a route of no length keeps the sprite
  EXPECT_EQ(s.sprite_index, -1);
  const eng::AssetIndex none = scr_find_path_coords(s, mid(15), mid(5));
  EXPECT_EQ(none, s.path);
  EXPECT_EQ(eng::path_get_number(none), 0);
  EXPECT_EQ(s.sprite_index, -1);
  scr_find_path_coords(s, mid(12), mid(10));
  EXPECT_GT(eng::path_get_number(s.path), 0);
  EXPECT_EQ(s.sprite_index, s.spriteWalk);
  step(60);
  EXPECT_EQ(s.x, mid(12));
}

TEST_F(PathsTest, TheSpeedFloorBeatsTheCapAndTheUpgradeOnlyCountsWhenAsked) {
  start_commander(mid(2), mid(2), {at("obj_Miner", mid(10), mid(10))});
  obj_PlayerNPC& s = the<obj_Miner>();
  const struct {
    double start;
    bool bought, apply;
    double expected;
  } cases[] = {{2, false, true, 2},
               {2, true, true, 2.5},
               {2, true, false, 2},
               {0.2, false, true, 1},
               {0.3, true, true, 1}};
  if (!eng::first<obj_PlayerUpgradesController>())
    eng::instance_create<obj_PlayerUpgradesController>(0, 0);
  auto* upgrades = eng::first<obj_PlayerUpgradesController>();
  for (const auto& c : cases) {
    upgrades->hasSpeedBoost1 = c.bought ? 1 : 0;
    s.startSpeed = s.moveSpeed = c.start;
    scr_modify_speed(s, c.apply);
    EXPECT_DOUBLE_EQ(s.moveSpeed, c.expected) << c.start << " " << c.bought << " " << c.apply;
  }
}

}  // namespace
}  // namespace game::test
