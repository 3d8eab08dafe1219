// Battalion membership: the class order with the leader first, leaving, and the nearest battalion.
#include "enemies/battalion_membership.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "engine/ds.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

// Builds battalions and units in an empty room, calls the membership scripts on them directly and
// compares the unit list, whose entry 0 is the leader, with the ids expected. The tests run no
// steps of their own, so no alarm moves a battalion to its leader or destroys an empty one in
// between. Orders that look odd among units of one class come from the sort's queue, which fills
// each vacated place with its last entry.
class BattalionMembershipTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Nothing is placed in the room, so the battalions a test makes are the only ones a nearest
    // search can find.
    start_room(std::vector<eng::PlacedInstance>{});
  }

  static eng::InstanceId battalion_at(double x = 0, double y = 0) {
    return eng::instance_create<obj_Battalion>(x, y);
  }

  /// An enemy unit of the class, away from everything.
  static eng::InstanceId unit(double unitClass) {
    const eng::InstanceId id = eng::instance_create<obj_GenericEnemy>(1000, 1000);
    // Set before the unit joins, since the sort looks the class up on every add.
    eng::as<obj_GenericEnemy>(id)->class_ = unitClass;
    return id;
  }

  static std::vector<eng::InstanceId> members(eng::InstanceId battalion) {
    std::vector<eng::InstanceId> out;
    const eng::DsId list = eng::get(battalion, &obj_Battalion::unitList, eng::DsId{-1});
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out.push_back(static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()));
    return out;
  }
};

TEST_F(BattalionMembershipTest, UnitsLineUpMeleeRangedSupportWithTheFirstOfTheLowestClassLeading) {
  struct Case {
    std::string name;
    std::vector<double> classes;  ///< added in this order
    std::vector<int> order;       ///< the list afterwards, as indices into `classes`
  };
  // The last case traced: ranged units 0 and 1 are listed when melee unit 2 is added; 2 has the
  // lowest place and comes out first, then 0 as the earlier of equals, then 1.
  const Case cases[] = {
      {"support, melee, ranged", {2, 0, 1}, {1, 2, 0}},
      {"a second melee unit keeps the first leading", {0, 0}, {0, 1}},
      {"a ranged unit goes before a support unit", {2, 1}, {1, 0}},
      {"a melee unit joining ranged ones leads them", {1, 1, 0}, {2, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::InstanceId b = battalion_at();
    std::vector<eng::InstanceId> units;
    for (double k : c.classes) {
      units.push_back(unit(k));
      scr_add_to_battalion(units.back(), b);
      EXPECT_EQ(eng::as<obj_GenericEnemy>(units.back())->battalion, b);
    }
    std::vector<eng::InstanceId> want;
    for (int i : c.order) want.push_back(units[static_cast<std::size_t>(i)]);
    EXPECT_EQ(members(b), want);
  }
}

TEST_F(BattalionMembershipTest, UnitsOfOneClassBehindTheLeaderNeedNotKeepTheirOrder) {
  // The sort's queue fills each place it gives up with its last entry.
  const eng::InstanceId b = battalion_at();
  const eng::InstanceId m1 = unit(0), m2 = unit(0), m3 = unit(0), r1 = unit(1), m4 = unit(0);
  const eng::DsId list = eng::as<obj_Battalion>(b)->unitList;
  // Filled directly so that the sort runs just once, on this order. m1 comes out and m4 takes its
  // place; m4 comes out and r1 takes its place; then m2 comes out, then m3, then r1.
  for (eng::InstanceId u : {m1, m2, m3, r1, m4}) eng::ds_list_add(list, static_cast<double>(u));
  scr_sort_battalion(b);
  EXPECT_EQ(members(b), (std::vector<eng::InstanceId>{m1, m4, m2, m3, r1}));
}

TEST_F(BattalionMembershipTest, AUnitOfNoClassDropsOutAtTheNextSort) {
  const eng::InstanceId b = battalion_at();
  const eng::InstanceId odd = unit(5);
  const eng::InstanceId melee = unit(0);
  scr_add_to_battalion(odd, b);
  // Adding does not end a battalion, even when the sort empties its list, so b can still take the
  // melee unit below.
  EXPECT_TRUE(members(b).empty());
  EXPECT_EQ(eng::as<obj_GenericEnemy>(odd)->battalion, b);  // it still names the battalion
  scr_add_to_battalion(melee, b);
  EXPECT_EQ(members(b), std::vector<eng::InstanceId>{melee});
  scr_sort_battalion(eng::noone);  // nothing to sort
}

TEST_F(BattalionMembershipTest, LeavingHandsTheLeadOnAndTheLastToLeaveEndsTheBattalion) {
  const eng::InstanceId b = battalion_at();
  const eng::InstanceId r1 = unit(1), m1 = unit(0), r2 = unit(1), s1 = unit(2);
  for (eng::InstanceId u : {r1, m1, r2, s1}) scr_add_to_battalion(u, b);
  // The sorts behind the leader have swapped the two ranged units.
  ASSERT_EQ(members(b), (std::vector<eng::InstanceId>{m1, r2, r1, s1}));
  scr_remove_from_battalion(m1, b);  // the first of the lowest class left takes the lead
  EXPECT_EQ(members(b), (std::vector<eng::InstanceId>{r2, r1, s1}));
  EXPECT_EQ(eng::as<obj_GenericEnemy>(m1)->battalion, b);  // its own field is its business
  scr_remove_from_battalion(unit(0), b);                   // not a member: nothing changes
  EXPECT_EQ(members(b), (std::vector<eng::InstanceId>{r2, r1, s1}));
  scr_remove_from_battalion(r1, b);
  scr_remove_from_battalion(s1, b);
  EXPECT_EQ(members(b), std::vector<eng::InstanceId>{r2});
  EXPECT_TRUE(eng::instance_exists(b));
  scr_remove_from_battalion(r2, b);
  EXPECT_FALSE(eng::instance_exists(b));
}

TEST_F(BattalionMembershipTest, RemovingFromAnEmptyBattalionEndsItAndAGoneBattalionTakesNobody) {
  const eng::InstanceId empty = battalion_at();
  // The unit is not found in the list, but the test for an empty list still follows, so the call
  // ends the battalion.
  scr_remove_from_battalion(unit(0), empty);
  EXPECT_FALSE(eng::instance_exists(empty));
  const eng::InstanceId u = unit(0);
  scr_add_to_battalion(u, empty);
  scr_remove_from_battalion(u, empty);
  EXPECT_EQ(eng::as<obj_GenericEnemy>(u)->battalion, eng::noone);
  EXPECT_EQ(scr_add_to_nearest_battalion(u), eng::noone);
  EXPECT_EQ(eng::as<obj_GenericEnemy>(u)->battalion, eng::noone);
}

TEST_F(BattalionMembershipTest, TheNearestBattalionIsTheCallersNotTheUnits) {
  const eng::InstanceId west = battalion_at(100, 500);
  const eng::InstanceId east = battalion_at(1500, 500);
  const eng::InstanceId u = unit(1);  // at (1000, 1000): nearer the east one
  const eng::InstanceId leader = unit(0);
  // Gives west a leader at (1000, 1000) while west itself stays at (100, 500); were its alarm 0 to
  // run, it would move there and be the nearest for the last call.
  scr_add_to_battalion(leader, west);
  eng::Instance* caller = eng::find_active(unit(0));
  caller->x = 150;
  caller->y = 500;
  // From (150, 500) west is 50 pixels away and east 1350; from the unit's own point west is about
  // 1030 and east about 707, so going by the unit would pick east.
  EXPECT_EQ(scr_add_to_nearest_battalion(u, caller), west);
  EXPECT_EQ(members(west), (std::vector<eng::InstanceId>{leader, u}));
  EXPECT_EQ(eng::as<obj_GenericEnemy>(u)->battalion, west);
  // Outside any event the unit itself is the caller.
  const eng::InstanceId other = unit(0);
  EXPECT_EQ(scr_add_to_nearest_battalion(other), east);
  EXPECT_EQ(members(east), std::vector<eng::InstanceId>{other});
}

}  // namespace
}  // namespace game::test
