// The enemy battalion's own life: standing on its leader, merging a lone survivor, waking up when
// the colony comes near, and going when it is empty.
#include "enemies/battalion.h"

#include <gtest/gtest.h>

#include <vector>

#include "enemies/battalion_membership.h"
#include "enemies/enemy.h"
#include "engine/ds.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

class EnemyBattalionTest : public GameTest {
 protected:
  /// A room of its own, with the commander far off unless placed.
  void start(std::vector<eng::PlacedInstance> placed = {at("obj_Player", 3900, 3900)}) {
    start_room(std::move(placed), 4096, 4096);
  }

  /// A battalion at (x, y) holding `count` melee units standing on that point.
  static eng::InstanceId battalion_with(double x, double y, int count, bool solo = false) {
    const eng::InstanceId b = eng::instance_create<obj_Battalion>(x, y);
    eng::as<obj_Battalion>(b)->soloUnit = solo;
    for (int i = 0; i < count; ++i)
      scr_add_to_battalion(eng::instance_create<obj_GenericEnemy>(x, y), b);
    return b;
  }

  static int size_of(eng::InstanceId b) {
    return eng::ds_list_size(eng::get(b, &obj_Battalion::unitList, eng::DsId{-1}));
  }
};

TEST_F(EnemyBattalionTest, ItStartsAttackingWithItsIdleGoalOneCellBelowUnlessThatIsBlocked) {
  start({at("obj_Player", 3900, 3900), at("obj_Block", 640, 672)});
  const auto& open = *eng::as<obj_Battalion>(eng::instance_create<obj_Battalion>(320, 320));
  EXPECT_EQ(open.state, 1);
  EXPECT_TRUE(open.dontAttackWalls);
  EXPECT_FALSE(open.soloUnit);
  EXPECT_FALSE(open.isScout);
  EXPECT_EQ(open.barracks, eng::noone);
  EXPECT_EQ(open.startX, 320);
  EXPECT_EQ(open.startY, 320);
  EXPECT_EQ(open.xx, 320);
  EXPECT_EQ(open.yy, 352);
  const auto& blocked = *eng::as<obj_Battalion>(eng::instance_create<obj_Battalion>(650, 640));
  EXPECT_EQ(blocked.yy, 640);
}

TEST_F(EnemyBattalionTest, AnEmptyBattalionGoesAtItsFirstSecondAndAFullOneStandsOnItsLeader) {
  start();
  const eng::InstanceId empty = eng::instance_create<obj_Battalion>(0, 0);
  const eng::InstanceId full = battalion_with(0, 0, 2);
  auto* leader = eng::find_active(static_cast<eng::InstanceId>(
      eng::ds_list_find_value(eng::as<obj_Battalion>(full)->unitList, 0).real()));
  leader->x = 700;
  leader->y = 900;
  step(eng::room_speed - 1);
  EXPECT_TRUE(eng::instance_exists(empty));
  EXPECT_EQ(eng::as<obj_Battalion>(full)->x, 0);
  step();
  EXPECT_FALSE(eng::instance_exists(empty));
  EXPECT_EQ(eng::as<obj_Battalion>(full)->x, 700);
  EXPECT_EQ(eng::as<obj_Battalion>(full)->y, 900);
  EXPECT_EQ(eng::as<obj_Battalion>(full)->startX, 0);  // its start point stays where it was made
  leader->x = 800;
  step(eng::room_speed);
  EXPECT_EQ(eng::as<obj_Battalion>(full)->x, 800);  // and again every second
}

TEST_F(EnemyBattalionTest, ALoneSurvivorJoinsTheNearestBattalionWithinReachUnlessEitherIsSolo) {
  struct Case {
    const char* name;
    double distance;
    bool loneSolo, otherSolo, merges;
  };
  const Case cases[] = {
      {"300 pixels off", 300, false, false, true},
      {"just inside", 319, false, false, true},
      {"320 pixels off", 320, false, false, false},
      {"a solo survivor", 100, true, false, false},
      {"into a solo battalion", 100, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::reset_runtime();
    start();
    const eng::InstanceId lone = battalion_with(1000, 1000, 1, c.loneSolo);
    const eng::InstanceId other = battalion_with(1000 + c.distance, 1000, 2, c.otherSolo);
    const auto unit = static_cast<eng::InstanceId>(
        eng::ds_list_find_value(eng::as<obj_Battalion>(lone)->unitList, 0).real());
    step(eng::room_speed);
    EXPECT_EQ(eng::instance_exists(lone), !c.merges);
    EXPECT_EQ(size_of(other), c.merges ? 3 : 2);
    EXPECT_EQ(eng::as<obj_GenericEnemy>(unit)->battalion, c.merges ? other : lone);
    step(eng::room_speed * 3);  // nothing changes later either
    EXPECT_EQ(eng::instance_exists(lone), !c.merges);
  }
}

TEST_F(EnemyBattalionTest, OfTwoLoneUnitsTheFirstToCheckJoinsTheOtherWhichStays) {
  start();
  const eng::InstanceId first = battalion_with(1000, 1000, 1);
  const eng::InstanceId second = battalion_with(1200, 1000, 1);
  step(eng::room_speed);
  EXPECT_FALSE(eng::instance_exists(first));
  EXPECT_EQ(size_of(second), 2);
  step(eng::room_speed * 2);
  EXPECT_TRUE(eng::instance_exists(second));
}

TEST_F(EnemyBattalionTest, InItsFirstSecondABattalionFindsItsLeaderBeforeItMergesOrWakes) {
  // A recipe's battalion starts at the room origin, far from its units.
  start({at("obj_Player", 2000, 2100)});
  const eng::InstanceId lone = eng::instance_create<obj_Battalion>(0, 0);
  scr_add_to_battalion(eng::instance_create<obj_GenericEnemy>(1000, 1000), lone);
  const eng::InstanceId neighbour = battalion_with(1200, 1000, 2);
  const eng::InstanceId idle = eng::instance_create<obj_Battalion>(0, 0);
  eng::as<obj_Battalion>(idle)->state = 0;
  for (int i = 0; i < 2; ++i)
    scr_add_to_battalion(eng::instance_create<obj_GenericEnemy>(2000, 2000), idle);
  step(eng::room_speed);
  EXPECT_FALSE(eng::instance_exists(lone));
  EXPECT_EQ(size_of(neighbour), 3);
  EXPECT_EQ(eng::as<obj_Battalion>(idle)->state, 1);
}

TEST_F(EnemyBattalionTest, ABattalionGoesAtOnceWhenItsLastUnitLeaves) {
  start();
  const eng::InstanceId b = battalion_with(500, 500, 1);
  const auto unit = static_cast<eng::InstanceId>(
      eng::ds_list_find_value(eng::as<obj_Battalion>(b)->unitList, 0).real());
  scr_remove_from_battalion(unit, b);
  EXPECT_FALSE(eng::instance_exists(b));
  EXPECT_TRUE(eng::instance_exists(unit));  // its units are not its to end
}

// However its members leave (killed, removed alive as at dawn, merged into a neighbour as a lone
// survivor, moved to another battalion by name or as the nearest), the battalion they leave empty
// is gone within a second, and only live members that name it stay listed anywhere.
TEST_F(EnemyBattalionTest, ABattalionEmptiedByEachWayAMemberLeavesDissolves) {
  enum class Way { Killed, Removed, Merged, Moved, MovedToNearest };
  struct Case {
    const char* name;
    Way first, last;  ///< how the first and the second of its two units leave
  };
  const Case cases[] = {
      {"both killed", Way::Killed, Way::Killed},
      {"removed alive, then killed", Way::Removed, Way::Killed},
      {"killed, then the survivor merges", Way::Killed, Way::Merged},
      {"moved, then killed", Way::Moved, Way::Killed},
      {"moved, then the survivor merges", Way::Moved, Way::Merged},
      {"killed, then moved to the nearest", Way::Killed, Way::MovedToNearest},
      {"moved to the nearest, then moved", Way::MovedToNearest, Way::Moved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::reset_runtime();
    start();
    const eng::InstanceId source = battalion_with(1000, 1000, 2);
    const eng::InstanceId neighbour = battalion_with(1200, 1000, 2);
    const auto* list = &eng::as<obj_Battalion>(source)->unitList;
    const auto first = static_cast<eng::InstanceId>(eng::ds_list_find_value(*list, 0).real());
    const auto last = static_cast<eng::InstanceId>(eng::ds_list_find_value(*list, 1).real());
    auto leave = [&](eng::InstanceId unit, Way way) {
      auto* e = eng::as<obj_GenericEnemy>(unit);
      switch (way) {
        case Way::Killed:
          e->hp = 0;
          break;
        case Way::Removed:
          e->instance_destroy();
          break;
        case Way::Merged:
          break;  // a lone survivor merges on its battalion's next second
        case Way::Moved:
          scr_add_to_battalion(unit, neighbour);
          break;
        case Way::MovedToNearest:  // called by the neighbour, which is nearest to itself
          EXPECT_EQ(scr_add_to_nearest_battalion(unit, eng::find_active(neighbour)), neighbour);
          break;
      }
      step();
    };
    leave(first, c.first);
    EXPECT_TRUE(eng::instance_exists(source));  // one unit is still there
    leave(last, c.last);
    step(eng::room_speed);
    EXPECT_FALSE(eng::instance_exists(source));
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Battalion>()), 1);
    const eng::DsId kept = eng::as<obj_Battalion>(neighbour)->unitList;
    int moved = 0;
    for (int i = 0; i < eng::ds_list_size(kept); ++i) {
      const auto unit = static_cast<eng::InstanceId>(eng::ds_list_find_value(kept, i).real());
      const auto* e = eng::as<obj_GenericEnemy>(unit);
      ASSERT_NE(e, nullptr) << "a gone unit is still listed";
      EXPECT_EQ(e->battalion, neighbour);
      moved += unit == first || unit == last;
    }
    const auto went_over = [](Way w) {
      return w == Way::Merged || w == Way::Moved || w == Way::MovedToNearest;
    };
    EXPECT_EQ(moved, went_over(c.first) + went_over(c.last));
    EXPECT_EQ(eng::ds_list_size(kept), 2 + moved);
  }
}

TEST_F(EnemyBattalionTest, AnIdleBattalionWakesWhenTheCommanderComesWithinReach) {
  start({at("obj_Player", 1500, 1000)});
  auto* player = eng::find_active(eng::instance_find(eng::objects().find("obj_Player"), 0));
  ASSERT_NE(player, nullptr);
  const eng::InstanceId idle = battalion_with(1000, 1000, 2);
  const eng::InstanceId far = battalion_with(3000, 3000, 2);
  eng::as<obj_Battalion>(idle)->state = 0;
  eng::as<obj_Battalion>(far)->state = 0;
  step(eng::room_speed * 3);
  EXPECT_EQ(eng::as<obj_Battalion>(idle)->state, 0);
  player->x = 1250;
  step(eng::room_speed);
  EXPECT_EQ(eng::as<obj_Battalion>(idle)->state, 1);
  EXPECT_EQ(eng::as<obj_Battalion>(far)->state, 0);  // an ordinary one alerts nobody else
}

TEST_F(EnemyBattalionTest, AnAlertedScoutTurnsEveryBattalionToAttack) {
  start({at("obj_Player", 1100, 1000)});
  const eng::InstanceId scout = battalion_with(1000, 1000, 2);
  const eng::InstanceId far = battalion_with(3000, 3000, 2);
  eng::as<obj_Battalion>(scout)->isScout = true;
  eng::as<obj_Battalion>(scout)->state = 0;
  eng::as<obj_Battalion>(far)->state = 0;
  step(eng::room_speed);
  EXPECT_EQ(eng::as<obj_Battalion>(scout)->state, 1);
  EXPECT_EQ(eng::as<obj_Battalion>(far)->state, 1);
}

TEST_F(EnemyBattalionTest, AnAttackingBattalionStopsWatching) {
  start({at("obj_Player", 3900, 3900)});
  const eng::InstanceId b = battalion_with(1000, 1000, 2);
  step(eng::room_speed);  // its first check finds it attacking
  auto& bat = *eng::as<obj_Battalion>(b);
  EXPECT_EQ(bat.alarm[2], -1);
  bat.state = 0;
  auto* player = eng::find_active(eng::instance_find(eng::objects().find("obj_Player"), 0));
  player->x = 1000;
  player->y = 1100;
  step(eng::room_speed * 2);
  EXPECT_EQ(bat.state, 0);  // idle again by hand, it no longer looks
}

}  // namespace
}  // namespace game::test
