// The shared instance helpers: searches by distance, lists of one kind, list switching and
// wiping, the on-screen tests, the coin and the gradual turn.
#include "game/instance_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "engine/clock.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/combatant.h"
#include "game/game_test_support.h"
#include "world/barrier.h"
#include "world/mineable_block.h"

namespace game::test {
namespace {

class InstanceHelpersTest : public GameTest {
 protected:
  /// Rocks on a row at y = 320: a plain one at x = 320, a soft one at 384, plain ones at 448 and
  /// 512 (each 32 pixels wide, origin top-left).
  void start_rocks() {
    start_room(play_room({at("obj_MineableBlock", 320, 320), at("obj_MineableBlockSoft", 384, 320),
                          at("obj_MineableBlock", 448, 320), at("obj_MineableBlock", 512, 320)}));
    for (eng::Instance* i : eng::collect(eng::object_index_of<obj_MineableBlock>()))
      rocks.push_back(i->id);
  }
  std::vector<eng::InstanceId> rocks;

  static std::vector<eng::InstanceId> list_ids(eng::DsId list) {
    std::vector<eng::InstanceId> out;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out.push_back(static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()));
    return out;
  }
};

TEST_F(InstanceHelpersTest, TheNthNearestCountsDerivedKindsAndHoldsNToTheRange) {
  start_rocks();
  const eng::ObjectIndex rock = eng::object_index_of<obj_MineableBlock>();
  // From a point left of the row: the box distances are 20, 84, 148, 212.
  struct Case {
    double n;
    int expected;  // index into rocks
  } cases[] = {{1, 0}, {2, 1}, {2.7, 1}, {3, 2}, {0, 0}, {-5, 0}, {4, 3}, {99, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(instance_nth_nearest(300, 330, rock, c.n), rocks[c.expected]);
  }
  EXPECT_EQ(instance_nth_nearest(300, 330, eng::object_index_of<obj_MineableBlockGold>(), 1),
            eng::noone);
  // Two at the same distance count one by one, the earlier-created first.
  const double mid = (351 + 448) / 2.0;  // between the boxes of the plain rocks at 320 and 448
  EXPECT_EQ(instance_nth_nearest(mid, 200, rock, 2), rocks[0]);
  EXPECT_EQ(instance_nth_nearest(mid, 200, rock, 3), rocks[2]);

  // The distance queues hold every kind; the summed one weighs the second point by half.
  const eng::DsId queue = instance_queue_by_summed_distance(544, 320, 320, 320, rock);
  EXPECT_EQ(eng::ds_priority_size(queue), 4);
  EXPECT_EQ(eng::ds_priority_delete_min(queue).real(), rocks[3]);  // 32 + 0.5 x 192 = 128
  eng::ds_priority_destroy(queue);
}

TEST_F(InstanceHelpersTest, AListOfOneKindLeavesOutDerivedKinds) {
  start_rocks();
  const eng::DsId plain = scr_obj_to_list(eng::object_index_of<obj_MineableBlock>());
  EXPECT_EQ(list_ids(plain), (std::vector<eng::InstanceId>{rocks[0], rocks[2], rocks[3]}));
  const eng::DsId soft = scr_obj_to_list(rocks[1]);  // an id: its own kind
  EXPECT_EQ(list_ids(soft), (std::vector<eng::InstanceId>{rocks[1]}));
  const eng::DsId none = scr_obj_to_list(eng::object_index_of<obj_MineableBlockGold>());
  EXPECT_EQ(eng::ds_list_size(none), 0);
  EXPECT_TRUE(eng::ds_exists(none, eng::ds_type_list));
  for (eng::DsId l : {plain, soft, none}) eng::ds_list_destroy(l);
}

TEST_F(InstanceHelpersTest, AListOfAParentWithoutInstancesTakesItsFirstChildsKind) {
  start_room(
      play_room({at("obj_MineableBlockSoft", 320, 320), at("obj_MineableBlockGold", 384, 320),
                 at("obj_MineableBlockSoft", 448, 320)}));
  const eng::DsId child = scr_obj_to_list(eng::object_index_of<obj_MineableBlock>());
  EXPECT_EQ(eng::ds_list_size(child), 2);
  eng::ds_list_destroy(child);
}

TEST_F(InstanceHelpersTest, ToggleHidesOnlyOnTrueAndWipeDestroysEvenTheHidden) {
  start_rocks();
  const eng::DsId list = eng::ds_list_create();
  eng::ds_list_add(list, rocks[0], rocks[1]);
  scr_toggle_list(list, 0.5);  // 0.5 is not true
  EXPECT_FALSE(eng::instance_exists(rocks[0]));
  EXPECT_FALSE(eng::instance_exists(rocks[1]));
  scr_toggle_list(list, 1);
  EXPECT_TRUE(eng::instance_exists(rocks[0]));
  scr_toggle_list(list, 0);
  EXPECT_TRUE(eng::ds_exists(list, eng::ds_type_list));

  scr_wipe_list(list);
  EXPECT_FALSE(eng::ds_exists(list, eng::ds_type_list));
  eng::instance_activate_all();
  EXPECT_FALSE(eng::instance_exists(rocks[0]));
  EXPECT_FALSE(eng::instance_exists(rocks[1]));
  EXPECT_TRUE(eng::instance_exists(rocks[2]));
}

TEST_F(InstanceHelpersTest, NearestOfGivesTheSecondOnATieOrAMissingFirst) {
  start_rocks();
  const eng::Instance& middle = *eng::find_active(rocks[1]);
  EXPECT_EQ(scr_nearest_of(middle, rocks[0], rocks[2]), rocks[2]);  // both 32 pixels away
  EXPECT_EQ(scr_nearest_of(middle, rocks[0], rocks[3]), rocks[0]);
  EXPECT_EQ(scr_nearest_of(middle, eng::object_index_of<obj_MineableBlockGold>(), rocks[3]),
            rocks[3]);
  // Deactivating the ones standing on the middle rock: only the soft one's origin is on it.
  instance_deactivate_objects_in_region(eng::object_index_of<obj_MineableBlock>(), rocks[1]);
  EXPECT_FALSE(eng::instance_exists(rocks[1]));
  EXPECT_TRUE(eng::instance_exists(rocks[0]));
}

// The nearest within a reach answers as the nearest of all then measured would, also for ties
// between stacked and lined-up instances of a parent and its children, after moves, destruction
// and reactivation (which makes an instance the latest created).
TEST_F(InstanceHelpersTest, TheNearestWithinAReachIsTheNearestOfAllWhenItLiesInReach) {
  start_room(play_room(), 4096, 4096);
  const eng::ObjectIndex rock = eng::object_index_of<obj_MineableBlock>();
  const char* kinds[] = {"obj_MineableBlock", "obj_MineableBlockSoft", "obj_MineableBlockGold"};
  std::uint32_t seed = 17;
  auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  std::vector<eng::InstanceId> ids;
  // On a coarse lattice, so that many stand at equal distances and some on one another.
  for (int i = 0; i < 400; ++i)
    ids.push_back(
        eng::instance_create(next(40) * 48, next(40) * 48, eng::objects().find(kinds[i % 3])));
  std::vector<eng::InstanceId> callers;
  for (int i = 0; i < 30; ++i)
    callers.push_back(eng::instance_create(next(2200) - 100, next(2200) - 100,
                                           eng::object_index_of<obj_Block>()));
  const double reaches[] = {0, 1, 40, 100, 350, 500, 5000, -1, std::nan("")};
  auto check = [&](const char* stage) {
    SCOPED_TRACE(stage);
    for (eng::InstanceId c : callers) {
      const eng::Instance& caller = *eng::find_active(c);
      const eng::InstanceId nearest = eng::instance_nearest(caller.x, caller.y, rock);
      for (double reach : reaches) {
        const eng::InstanceId expected =
            nearest != eng::noone && caller.distance_to_object(nearest) <= reach ? nearest
                                                                                 : eng::noone;
        ASSERT_EQ(instance_nearest_within(caller, rock, reach), expected)
            << "caller at " << caller.x << ", " << caller.y << ", reach " << reach;
      }
    }
  };
  check("placed");
  for (std::size_t i = 0; i < ids.size(); i += 4) {
    eng::Instance* moved = eng::find_active(ids[i]);
    moved->x = next(2000) + 0.5;
    moved->y = next(2000);
  }
  check("some moved off the lattice");
  for (std::size_t i = 1; i < ids.size(); i += 3) eng::instance_destroy(ids[i]);
  for (std::size_t i = 2; i < ids.size(); i += 5) eng::instance_deactivate_object(ids[i]);
  check("some destroyed, some deactivated");
  for (std::size_t i = 2; i < ids.size(); i += 10) eng::instance_activate_object(ids[i]);
  check("some reactivated");
  for (eng::InstanceId id : ids) eng::instance_destroy(id);
  check("none left");
}

TEST_F(InstanceHelpersTest, OnScreenBoundsAndParity) {
  start_room(play_room({at("obj_MineableBlock", 0, 0)}));
  eng::Instance& rock =
      *eng::find_active(eng::instance_find(eng::object_index_of<obj_MineableBlock>(), 0));
  const double left = eng::view_xview[0];
  struct ViewCase {
    double x;
    double in;
  } view_cases[] = {{left - 96, 1}, {left - 97, 0}};
  for (const ViewCase& c : view_cases) {
    rock.x = c.x;
    rock.y = eng::view_yview[0];
    EXPECT_EQ(in_view(rock), c.in) << c.x;
  }
  struct RoomCase {
    double x, y, in;
  } room_cases[] = {{eng::room_width + 92, 0, 1},
                    {eng::room_width + 93, 0, 0},
                    {0, eng::room_height + 96, 1},
                    {-96, -96, 1},
                    {-97, 0, 0}};
  for (const RoomCase& c : room_cases) {
    rock.x = c.x;
    rock.y = c.y;
    EXPECT_EQ(in_view_other(rock.id), c.in) << c.x << "," << c.y;
  }
  struct OddCase {
    double n, odd;
  } odd_cases[] = {{-3, 1}, {2.5, 1}, {4, 0}, {0, 0}, {-4, 0}, {1, 1}};
  for (const OddCase& c : odd_cases) EXPECT_EQ(is_odd(c.n), c.odd) << c.n;

  int heads = 0;
  for (int i = 0; i < 1000; ++i) heads += half_chance() == 1;
  EXPECT_GT(heads, 400);
  EXPECT_LT(heads, 600);
}

TEST_F(InstanceHelpersTest, AGradualTurnTakesTheShortWayAndStopsInsideItsBand) {
  start_room(play_room({at("obj_MineableBlock", 320, 320), at("obj_MineableBlock", 640, 320)}));
  const eng::InstanceId turner = eng::instance_find(eng::object_index_of<obj_MineableBlock>(), 0);
  const eng::InstanceId target = eng::instance_find(eng::object_index_of<obj_MineableBlock>(), 1);
  eng::Instance& t = *eng::find_active(target);
  eng::Instance& me = *eng::find_active(turner);
  step();  // delta_time is one step
  const double per_call = 10 * eng::delta_time() / 100000;
  // The target lies at direction 10 from the turner.
  t.x = me.x + eng::dcos(10) * 300;
  t.y = me.y - eng::dsin(10) * 300;
  me.image_angle = 350;
  EXPECT_EQ(scr_gradually_turn(turner, target, 10, 0.5), 0);
  EXPECT_NEAR(me.image_angle, 350 + per_call, 1e-9);  // counter-clockwise, past 360 if need be
  me.image_angle = 20;                                // 10 degrees off, inside the 15-degree band
  scr_gradually_turn(turner, target, 10, 0.5);
  EXPECT_EQ(me.image_angle, 20);
  me.image_angle = 40;
  scr_gradually_turn(turner, target, 10, 0.5);
  EXPECT_NEAR(me.image_angle, 40 - per_call, 1e-9);
  eng::instance_destroy(target);
  EXPECT_EQ(scr_gradually_turn(turner, target, 10, 0.5), -1);
}

TEST_F(InstanceHelpersTest, APartFoundOncePerObjectIsTheSameAsTheClassTreeGives) {
  start_rocks();
  const eng::InstanceId battalion = eng::instance_create<obj_Battalion>(640, 640);
  const eng::InstanceId enemy = eng::instance_create<obj_GenericEnemy>(700, 640);
  // Asked in turns, each object keeps its own answer, and the part sits where the class tree
  // puts it (not at the instance's own address).
  for (int round = 0; round < 2; ++round) {
    for (eng::InstanceId id : {battalion, enemy, rocks[0], rocks[1]}) {
      eng::Instance* inst = eng::find_active(id);
      ASSERT_NE(inst, nullptr);
      EXPECT_EQ(eng::as<BattalionFields>(id), dynamic_cast<BattalionFields*>(inst));
      EXPECT_EQ(eng::as<Combatant>(id), dynamic_cast<Combatant*>(inst));
    }
  }
  EXPECT_NE(eng::as<BattalionFields>(battalion), nullptr);
  EXPECT_NE(eng::as<Combatant>(enemy), nullptr);
  // A second instance of an object already asked about is found the same way.
  const eng::InstanceId second = eng::instance_create<obj_Battalion>(800, 640);
  EXPECT_EQ(eng::as<BattalionFields>(second),
            dynamic_cast<BattalionFields*>(eng::find_active(second)));
  // Only active instances are found, as with eng::as.
  eng::instance_deactivate_object(second);
  EXPECT_EQ(eng::as<BattalionFields>(second), nullptr);
  eng::instance_destroy(battalion);
  EXPECT_EQ(eng::as<BattalionFields>(battalion), nullptr);
  EXPECT_EQ(eng::as<BattalionFields>(eng::noone), nullptr);
}

}  // namespace
}  // namespace game::test
