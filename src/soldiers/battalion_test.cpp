// Soldier battalions: formation moves to an ordered point, the battalion's tick, and following
// the commander or guarding a spot.
#include "soldiers/battalion.h"

#include <gtest/gtest.h>

#include <vector>

#include "construction/recruitment.h"
#include "economy/hubs.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/runtime.h"
#include "settlers/orders.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class BattalionTest : public GameTest {
 protected:
  obj_PlayerSoldierBattalion& battalion() {
    return *eng::as<obj_PlayerSoldierBattalion>(
        eng::instance_create<obj_PlayerSoldierBattalion>(0, 0));
  }
  /// Soldiers at the centres of cells along row 12 from column 12, listed in that order.
  std::vector<obj_PlayerSoldier*> soldiers_in(obj_PlayerSoldierBattalion& b, int n) {
    std::vector<obj_PlayerSoldier*> out;
    for (int i = 0; i < n; ++i) {
      auto* s = eng::as<obj_PlayerSoldier>(
          eng::instance_create<obj_PlayerSoldier>(12 * 32 + 16 - 32 * i, 12 * 32 + 16));
      s->battalion = b.id;
      s->direction = 0;
      eng::ds_list_add(b.unitList, static_cast<double>(s->id));
      out.push_back(s);
    }
    return out;
  }
  static eng::DsId followers() { return me().followers; }
  static int times_followed(eng::InstanceId id) {
    int n = 0;
    for (int i = 0; i < eng::ds_list_size(followers()); ++i)
      if (eng::ds_list_find_value(followers(), i).real() == id) ++n;
    return n;
  }
};

TEST_F(BattalionTest, LeaderTakesThePointAndTheOthersTwoFilesShortOfIt) {
  start_commander(100, 100);
  auto& b = battalion();
  const auto units = soldiers_in(b, 5);
  const double gx = 28 * 32 + 16, gy = 12 * 32 + 16;  // due east
  scr_move_player_soldier_battalion(b.id, gx, gy);
  EXPECT_EQ(units[0]->homeX, gx);
  EXPECT_EQ(units[0]->homeY, gy);
  ASSERT_NE(b.leaderPath, eng::noone);
  EXPECT_EQ(b.dir, 180);
  const double short_x = gx - 60;
  for (std::size_t i = 1; i < units.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(units[i]->homeX, short_x, 1e-9);
    // Odd places stand left of the heading (north here), even ones right.
    EXPECT_NEAR(units[i]->homeY, gy + (i % 2 == 1 ? -20 : 20), 1e-9);
    EXPECT_EQ(units[i]->leaderPath, b.leaderPath);
    EXPECT_EQ(units[i]->dirMod, i % 2 == 1 ? -90 : 90);
    EXPECT_GE(units[i]->path_index, 0) << "on its way";
  }
}

TEST_F(BattalionTest, ShortMoveAndLoneUnit) {
  start_commander(100, 100);
  auto& pair = battalion();
  const auto two = soldiers_in(pair, 2);
  const double sx = two[0]->x, sy = two[0]->y;
  // A goal nearer than 60 pixels: the side spot is beside the leader's start.
  scr_move_player_soldier_battalion(pair.id, sx + 32, sy);
  EXPECT_NEAR(two[1]->homeX, sx, 1e-9);
  EXPECT_NEAR(two[1]->homeY, sy - 20, 1e-9);

  auto& lone = battalion();
  const auto one = soldiers_in(lone, 1);
  scr_move_player_soldier_battalion(lone.id, 800, 800);
  EXPECT_EQ(one[0]->homeX, 800);
  EXPECT_EQ(one[0]->homeY, 800);
}

TEST_F(BattalionTest, MovesInFormationAroundAWall) {
  // A wall across the way from column 16 to 20 at rows 8 to 16.
  std::vector<eng::PlacedInstance> walls;
  for (int v = 8; v <= 16; ++v) walls.push_back(at("obj_Block", 18 * 32, v * 32));
  start_commander(100, 100, walls);
  auto& b = battalion();
  const auto units = soldiers_in(b, 3);
  const double gx = 26 * 32 + 16, gy = 12 * 32 + 16;
  scr_move_player_soldier_battalion(b.id, gx, gy);
  bool crossed_wall = false;
  for (int i = 0; i < 600; ++i) {
    step();
    for (auto* u : units)
      if (eng::floor(u->x / 32) == 18 && eng::floor(u->y / 32) >= 8 && eng::floor(u->y / 32) <= 16)
        crossed_wall = true;
  }
  EXPECT_FALSE(crossed_wall);
  EXPECT_NEAR(units[0]->x, gx, 1);
  EXPECT_NEAR(units[0]->y, gy, 1);
  for (std::size_t i = 1; i < units.size(); ++i) {
    EXPECT_NEAR(units[i]->x, units[i]->homeX, 1) << i;
    EXPECT_NEAR(units[i]->y, units[i]->homeY, 1) << i;
  }
}

TEST_F(BattalionTest, EmptyBattalionsAndTheTick) {
  start_commander(100, 100, {at("obj_Barracks", 640, 640)});
  // An order to an empty battalion removes it.
  auto& empty = battalion();
  scr_move_player_soldier_battalion(empty.id, 300, 300);
  EXPECT_FALSE(eng::instance_exists(empty.id));

  // Once a second the battalion stands on its leader; one without a barracks takes over every
  // barracks whose battalion is empty, and is removed when empty itself with none.
  auto& barracks = the<obj_Barracks>();
  auto& theirs = battalion();
  theirs.barracks = barracks.id;
  barracks.battalion = theirs.id;
  auto& homeless = battalion();
  const auto units = soldiers_in(homeless, 1);
  step(30);
  EXPECT_EQ(homeless.x, units[0]->x);
  EXPECT_EQ(barracks.battalion, homeless.id);
  EXPECT_EQ(homeless.barracks, barracks.id);
  EXPECT_EQ(barracks.workerList, homeless.unitList);
  const eng::InstanceId stray = battalion().id;
  step(30);
  EXPECT_FALSE(eng::instance_exists(stray));
  EXPECT_TRUE(eng::instance_exists(theirs.id)) << "an empty battalion with a barracks stays";
}

TEST_F(BattalionTest, FollowingIsSwitchedForTheWholeBattalion) {
  start_commander(100, 100);
  auto& b = battalion();
  const auto units = soldiers_in(b, 2);  // each follows from its creation
  EXPECT_EQ(units[0]->follow, 1);
  EXPECT_EQ(times_followed(units[0]->id), 1);
  scr_follow_player(*units[0], 1);  // listed a second time
  EXPECT_EQ(times_followed(units[1]->id), 2);
  scr_follow_player(*units[1], 0);  // one entry each goes
  EXPECT_EQ(times_followed(units[0]->id), 1);
  EXPECT_EQ(units[0]->follow, 0);
  EXPECT_EQ(units[1]->follow, 0);

  // The toggle of a guarding member sends the whole battalion after the commander.
  scr_soldier_toggle_follow(*units[1]);
  EXPECT_EQ(units[0]->follow, 1);
  EXPECT_EQ(units[1]->follow, 1);

  // A unit that has left the list (one going, in its Destroy) switches off those still in it and
  // leaves the followers itself, so none of them is a dead id.
  eng::ds_list_delete(b.unitList, 1);
  scr_follow_player(*units[1], 0);
  EXPECT_EQ(units[0]->follow, 0);
  EXPECT_EQ(units[1]->follow, 0);
  EXPECT_EQ(times_followed(units[1]->id), 0);
}

TEST_F(BattalionTest, FollowingAUnitWithoutABattalion) {
  start_commander(100, 100);
  auto& s = *eng::as<obj_PlayerSoldier>(eng::instance_create<obj_PlayerSoldier>(400, 400));
  scr_follow_player(s, 1);
  EXPECT_EQ(times_followed(s.id), 1);
  EXPECT_EQ(s.follow, 1);
  scr_follow_player(s, 0);
  EXPECT_EQ(times_followed(s.id), 0);
  scr_follow_player(s, 0);  // not listed: nothing to remove
  EXPECT_EQ(s.follow, 0);
  // A unit that goes stops following.
  scr_follow_player(s, 1);
  s.instance_destroy();
  EXPECT_EQ(times_followed(s.id), 0);
}

TEST_F(BattalionTest, AnOrderToAMemberMovesTheWholeBattalionAndStopsItFollowing) {
  start_commander(100, 100);
  auto& b = battalion();
  const auto units = soldiers_in(b, 3);
  scr_set_target_for_npc(units[2]->id, 900, 416);
  for (auto* u : units) EXPECT_EQ(u->follow, 0);
  EXPECT_EQ(units[0]->homeX, 900) << "the leader takes the point";
  EXPECT_EQ(units[0]->homeY, 416);
  EXPECT_EQ(units[1]->leaderPath, b.leaderPath) << "the others form up along its way";
}

TEST_F(BattalionTest, ARecruitJoinsItsBarracksBattalionAndTakesTheLeadersStance) {
  start_commander(100, 100, {at("obj_Barracks", 640, 640)});
  auto& barracks = the<obj_Barracks>();
  auto& b = battalion();
  barracks.battalion = b.id;
  b.barracks = barracks.id;
  eng::ds_list_destroy(barracks.workerList);
  barracks.workerList = b.unitList;
  const RecruitKind& soldier = *recruit_kind_of("btnRecruitSoldier");
  scr_recruit(soldier, barracks.id);
  auto& leader = the<obj_PlayerSoldier>();
  EXPECT_EQ(leader.battalion, b.id);
  EXPECT_EQ(leader.home, barracks.id);
  scr_follow_player(leader, 0);  // the battalion guards
  step();                        // and the leader shows it
  scr_recruit(soldier, barracks.id);
  ASSERT_EQ(eng::ds_list_size(b.unitList), 2);
  auto& recruit = *eng::as<obj_PlayerSoldier>(
      static_cast<eng::InstanceId>(eng::ds_list_find_value(b.unitList, 1).real()));
  EXPECT_EQ(recruit.follow, 0);
  EXPECT_EQ(recruit.stance, "Guard");
  // The battalion regrouped on its leader: the recruit heads for a spot beside the leader's path.
  EXPECT_EQ(leader.homeX, leader.x);
  EXPECT_EQ(leader.homeY, leader.y + 1);
}

}  // namespace
}  // namespace game::test
