#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "collision/broad_phase.h"
#include "collision/collision_test_support.h"
#include "engine/collision.h"

namespace eng::test {
namespace {

struct Barrier : Instance {};
struct Wall : Barrier {};
struct Unit : Instance {};
struct Post : Barrier {};
struct Gate : Barrier {};

class QueryTest : public CollisionTest {
 protected:
  void SetUp() override {
    CollisionTest::SetUp();
    barrier = reg<Barrier>("obj_Barrier", 1);
    wall = reg<Wall, Barrier>("obj_Wall", 2);
    unit = reg<Unit>("obj_Unit", 3);
    cell = sprite("spr_Cell", 32, 32);
  }
  // Replaces the 32 x 32 sprite entry at `at` with one whose mask is its top-left 4 x 4 pixels,
  // as a reload of the sprite would, without writing to any instance.
  static void shrink_entry(const std::string& name, AssetIndex at) {
    SpriteInfo small;
    small.name = name;
    small.width = small.height = 32;
    small.bbox_right = small.bbox_bottom = 3;
    assets().add_sprite(std::move(small), at);
  }
  ObjectIndex barrier = -1, wall = -1, unit = -1;
  AssetIndex cell = -1;
};

TEST_F(QueryTest, DistancesBetweenBoxes) {
  struct Case {
    const char* what;
    double bx, by;
    bool point_masks;
    double expected;
  };
  const Case cases[] = {
      {"overlapping", 16, 16, false, 0},
      {"in the next cell: one pixel apart", 32, 0, false, 1},
      {"two cells right", 64, 0, false, 33},
      {"diagonal", 64, 64, false, 33 * std::sqrt(2.0)},
      {"point masks: the cut positions' distance", 13.9, 7.9, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_runtime();
    const AssetIndex spr = c.point_masks ? -1 : cell;
    Instance& a = make(unit, c.point_masks ? 10.7 : 0, c.point_masks ? 3.2 : 0, spr);
    Instance& b = make(wall, c.bx, c.by, spr);
    EXPECT_DOUBLE_EQ(a.distance_to_object(wall), c.expected);
    EXPECT_DOUBLE_EQ(a.distance_to_object(b.id), c.expected);
    EXPECT_DOUBLE_EQ(b.distance_to_object(a.id), c.expected);
  }
}

TEST_F(QueryTest, DistanceToNothingOrToItselfIsAMillion) {
  Instance& a = make(unit, 0, 0, cell);
  EXPECT_EQ(a.distance_to_object(a.id), 1000000);
  EXPECT_EQ(a.distance_to_object(unit), 1000000);  // its own object: only itself
  EXPECT_EQ(a.distance_to_object(wall), 1000000);  // no instance
  EXPECT_EQ(a.distance_to_object(noone), 1000000);
  Instance& w = make(wall, 100, 0, cell);
  EXPECT_EQ(a.distance_to_object(barrier), 69);  // a parent finds its children
  instance_deactivate_object(wall);
  EXPECT_EQ(a.distance_to_object(wall), 1000000);
  instance_activate_object(wall);
  make(wall, 40, 0, cell);  // the nearest of several counts
  EXPECT_EQ(a.distance_to_object(wall), 9);
  EXPECT_EQ(a.distance_to_object(all), 9);
  eng::instance_destroy(w.id);
  EXPECT_EQ(a.distance_to_object(w.id), 1000000);
}

// Distances read the boxes the queries keep: a move, a new scale or a new sprite since the last
// query counts at once, on either side.
TEST_F(QueryTest, DistanceFollowsChangesSinceTheLastQuery) {
  Instance& a = make(unit, 0, 0, cell);
  Instance& b = make(wall, 64, 0, cell);
  ASSERT_EQ(collision_point(70, 10, all, false, false), b.id);  // both boxes now on record
  EXPECT_EQ(a.distance_to_object(wall), 33);
  struct Step {
    const char* what;
    std::function<void()> change;
    double expected;
  };
  const Step steps[] = {
      {"the wall moved", [&] { b.x = 100; }, 69},
      {"the unit widened", [&] { a.image_xscale = 2; }, 37},
      {"the wall's sprite made wider to the left",
       [&] { b.sprite_index = sprite("spr_Wide", 64, 32, 32, 0); }, 5},
      {"the unit moved onto it",
       [&] {
         a.y = 20;
         a.x = 60;
       },
       0},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    st.change();
    EXPECT_EQ(a.distance_to_object(wall), st.expected);
    EXPECT_EQ(b.distance_to_object(a.id), st.expected);
  }
}

TEST_F(QueryTest, DistanceToPoint) {
  Instance& a = make(unit, 0, 0, cell);
  EXPECT_EQ(a.distance_to_point(10, 31), 0);
  EXPECT_EQ(a.distance_to_point(40, 10), 9);
  EXPECT_EQ(a.distance_to_point(-5, 10), 5);
  EXPECT_DOUBLE_EQ(a.distance_to_point(40, 40), 9 * std::sqrt(2.0));
}

// Queries against a wall on the cell (0, 0) .. (31, 31), asked by a unit on (100, 0).
TEST_F(QueryTest, RegionQueries) {
  Instance& w = make(wall, 0, 0, cell);
  Instance& u = make(unit, 100, 0, cell);
  ContextGuard as_unit(&u, &u);
  struct Case {
    const char* what;
    std::function<InstanceId()> query;
    InstanceId expected;
  };
  const InstanceId none = noone;
  const Case cases[] = {
      {"point inside", [=, this] { return collision_point(16, 16, all, false, false); }, w.id},
      {"point on the last pixel", [=, this] { return collision_point(31, 31, all, false, false); },
       w.id},
      {"point just past it", [=, this] { return collision_point(31.5, 10, all, false, false); },
       none},
      {"point on the caller, notme",
       [=, this] { return collision_point(110, 5, all, false, true); }, none},
      {"point on the caller", [=, this] { return collision_point(110, 5, all, false, false); },
       u.id},
      {"rectangle, corners reversed",
       [=, this] { return collision_rectangle(40, 40, 20, 20, all, false, false); }, w.id},
      {"rectangle touching the last pixel",
       [=, this] { return collision_rectangle(31, 31, 35, 35, wall, false, false); }, w.id},
      {"rectangle in the gap",
       [=, this] { return collision_rectangle(35, 0, 60, 60, all, false, false); }, none},
      {"circle reaching 9 pixels",
       [=, this] { return collision_circle(40, 16, 9, wall, false, false); }, w.id},
      {"circle short by one", [=, this] { return collision_circle(40, 16, 8, wall, false, false); },
       none},
      {"line across the wall",
       [=, this] { return collision_line(-10, 16, 50, 16, all, false, true); }, w.id},
      {"line beside it", [=, this] { return collision_line(40, -10, 40, 50, all, false, true); },
       none},
      {"line from the caller, notme",
       [=, this] { return collision_line(110, 10, 60, 10, all, false, true); }, none},
      {"line from the caller",
       [=, this] { return collision_line(110, 10, 60, 10, all, false, false); }, u.id},
      {"ellipse reaching the wall",
       [=, this] { return collision_ellipse(20, 0, 60, 40, wall, false, false); }, w.id},
      {"narrow ellipse short of it",
       [=, this] { return collision_ellipse(35, 0, 45, 40, wall, false, false); }, none},
      {"flat ellipse is a segment",
       [=, this] { return collision_ellipse(20, 10, 60, 10, wall, false, false); }, w.id},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.query(), c.expected);
  }
}

TEST_F(QueryTest, TargetsAreReadAsEverywhere) {
  Instance& w = make(wall, 0, 0, cell);
  Instance& u = make(unit, 0, 0, cell);
  ContextGuard as_unit(&u, &w);
  EXPECT_EQ(collision_point(5, 5, barrier, false, false), w.id);  // children included
  EXPECT_EQ(collision_point(5, 5, w.id, false, false), w.id);
  EXPECT_EQ(collision_point(5, 5, self, false, false), u.id);
  EXPECT_EQ(collision_point(5, 5, other, false, false), w.id);
  EXPECT_EQ(collision_point(5, 5, noone, false, false), noone);
  EXPECT_EQ(collision_circle(5, 5, 10, noone, false, false), noone);
  // Several match: the first by object index, then creation order.
  Instance& w2 = make(wall, 0, 0, cell);
  EXPECT_EQ(collision_point(5, 5, all, false, false), w.id);
  instance_deactivate_object(w.id);
  EXPECT_EQ(collision_point(5, 5, all, false, false), w2.id);
  EXPECT_EQ(collision_point(5, 5, w.id, false, false), noone);
  eng::instance_destroy(w2.id);
  EXPECT_EQ(collision_point(5, 5, all, false, false), u.id);
  EXPECT_EQ(collision_point(5, 5, 99, false, false), noone);  // no such object
}

// Precise tests use the mask's shape: the corners of a disc's box are outside it.
TEST_F(QueryTest, PreciseTestsUseTheShape) {
  const AssetIndex circle = sprite("spr_LargeCircle", 128, 128, 64, 64, "ellipse");
  Instance& c = make(wall, 300, 300, circle);
  EXPECT_EQ(collision_circle(360, 360, 4, wall, false, false), c.id);
  EXPECT_EQ(collision_circle(360, 360, 4, wall, true, false), noone);
  EXPECT_EQ(collision_point(360, 300, wall, true, false), c.id);
  EXPECT_EQ(collision_point(350, 350, wall, true, false), noone);
  EXPECT_EQ(collision_rectangle(350, 350, 370, 370, wall, true, false), noone);
  EXPECT_EQ(collision_rectangle(340, 340, 370, 370, wall, true, false), c.id);
  EXPECT_EQ(collision_line(240, 240, 250, 250, wall, true, false), noone);
  EXPECT_EQ(collision_line(240, 300, 250, 300, wall, true, false), c.id);
  EXPECT_EQ(collision_ellipse(350, 350, 370, 370, wall, true, false), noone);
  // instance_position and position_meeting always go by the shape.
  EXPECT_EQ(instance_position(350, 350, wall), noone);
  EXPECT_TRUE(position_meeting(300, 300, all));
}

// Placing goes by both shapes: a cell in the corner of a solid disc's box is free, one over
// its rim is not.
TEST_F(QueryTest, PlacingGoesByTheShapes) {
  const AssetIndex disc = sprite("spr_Disc", 128, 128, 0, 0, "ellipse");
  Instance& w = make(wall, 0, 0, disc);
  w.solid = true;
  Instance& u = make(unit, 500, 500, cell);
  EXPECT_TRUE(u.place_free(-24, -24));  // overlaps the box's corner only
  EXPECT_FALSE(u.place_free(-24, 48));  // reaches the disc's left edge
  EXPECT_FALSE(u.place_meeting(-24, -24, wall));
  EXPECT_TRUE(u.place_meeting(-24, 48, wall));
}

TEST_F(QueryTest, PlacingTheCallersMask) {
  Instance& w = make(wall, 64, 0, cell);
  Instance& u = make(unit, 0, 0, cell);
  EXPECT_FALSE(u.place_meeting(32, 0, wall));
  EXPECT_TRUE(u.place_meeting(33, 0, wall));
  EXPECT_TRUE(u.place_meeting(33, 0, barrier));
  EXPECT_EQ(u.instance_place(40, 0, all), w.id);
  EXPECT_EQ(u.instance_place(0, 0, all), noone);  // never itself
  EXPECT_FALSE(u.place_meeting(0, 0, u.id));
  EXPECT_TRUE(u.place_free(40, 0));  // the wall is not solid
  EXPECT_FALSE(u.place_empty(40, 0));
  EXPECT_FALSE(u.place_empty(40, 0, wall));
  EXPECT_TRUE(u.place_empty(40, 0, unit));
  w.solid = true;
  EXPECT_FALSE(u.place_free(40, 0));
  EXPECT_TRUE(u.place_free(32, 0));
}

// The caller's own mask, asked at other places, follows every change to its sprite, mask sprite,
// scale and turn, and to the sprite entry under it; each place is asked twice, as the second ask
// finds the caller listed with its mask worked out.
TEST_F(QueryTest, PlacingFollowsEveryChangeToTheCallersMask) {
  Instance& w = make(wall, 200, 100, cell);  // [200, 231] x [100, 131]
  w.solid = true;
  const AssetIndex own = sprite("spr_Own", 32, 32);
  const AssetIndex wide = sprite("spr_Wide", 64, 8);
  const AssetIndex disc = sprite("spr_Disc", 128, 128, 0, 0, "ellipse");
  Instance& u = make(unit, 0, 0, own);
  struct Step {
    const char* what;
    std::function<void()> change;
    double in_x, in_y, out_x, out_y;  // a place meeting the wall, and one next to it
  };
  const Step steps[] = {
      {"as made", [] {}, 169, 100, 168, 100},
      {"a wider sprite", [&] { u.sprite_index = wide; }, 137, 100, 136, 100},
      {"scaled", [&] { u.image_xscale = 0.5; }, 169, 100, 168, 100},
      {"a mask sprite",
       [&] {
         u.image_xscale = 1;
         u.mask_index = own;
       },
       169, 100, 168, 100},
      {"the mask's entry replaced", [&] { shrink_entry("spr_Own", own); }, 197, 100, 196, 100},
      {"turned a half turn", [&] { u.image_angle = 180; }, 201, 104, 200, 104},
      {"an ellipse, whose box's corner alone meets the wall",
       [&] {
         u.image_angle = 0;
         u.mask_index = -1;
         u.sprite_index = disc;
       },
       73, 37, 73, -27},
      {"no sprite: a point", [&] { u.sprite_index = -1; }, 200.5, 100.5, 199.5, 100.5},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    st.change();
    for (int ask = 0; ask < 2; ++ask) {
      EXPECT_FALSE(u.place_free(st.in_x, st.in_y));
      EXPECT_TRUE(u.place_meeting(st.in_x, st.in_y, wall));
      EXPECT_EQ(u.instance_place(st.in_x, st.in_y, all), w.id);
      EXPECT_TRUE(u.place_free(st.out_x, st.out_y));
      EXPECT_FALSE(u.place_meeting(st.out_x, st.out_y, wall));
    }
  }
}

// The broad phase follows every change of position, sprite, scale and activity; a brute-force
// scan over every instance must give the same answer for each query.
TEST_F(QueryTest, BroadPhaseAgreesWithAScanOfEveryInstance) {
  const AssetIndex big = sprite("spr_Big", 200, 90, 100, 45);
  std::uint32_t seed = 12345;
  auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  std::vector<InstanceId> ids;
  for (int i = 0; i < 400; ++i)
    ids.push_back(make(i % 2 ? wall : unit, next(2000) - 200, next(2000) - 200, cell).id);
  auto check = [&](const char* stage) {
    SCOPED_TRACE(stage);
    for (int q = 0; q < 200; ++q) {
      const double x1 = next(2400) - 300, y1 = next(2400) - 300;
      const double x2 = x1 + next(150), y2 = y1 + next(150);
      InstanceId expected = noone;
      for (Instance* i : collect(wall)) {
        if (i->bbox_left() <= x2 && i->bbox_right() >= x1 && i->bbox_top() <= y2 &&
            i->bbox_bottom() >= y1) {
          expected = i->id;
          break;  // collect gives creation order, and every match is a wall
        }
      }
      ASSERT_EQ(collision_rectangle(x1, y1, x2, y2, wall, false, false), expected) << q;
    }
  };
  check("placed");
  for (std::size_t i = 0; i < ids.size(); i += 3) {
    Instance* inst = find_instance(ids[i]);
    inst->x += next(300) - 150;
    inst->y = next(2000);
  }
  for (std::size_t i = 1; i < ids.size(); i += 7) find_instance(ids[i])->sprite_index = big;
  for (std::size_t i = 5; i < ids.size(); i += 11) {
    find_instance(ids[i])->image_xscale = 30;
    find_instance(ids[i])->image_yscale = 30;
  }
  check("moved, resized and grown past the cell limit");
  for (std::size_t i = 2; i < ids.size(); i += 5) eng::instance_destroy(ids[i]);
  for (std::size_t i = 4; i < ids.size(); i += 9) instance_deactivate_object(ids[i]);
  check("some destroyed, some deactivated");
  instance_activate_all();
  check("reactivated");
}

// A query for an object with few instances goes through those instances, and one for an object
// that is a small part of a crowd through cells of its own, instead of the crowd's cells; for
// wide and narrow queries, through moves, growth, destruction and deactivation, each must find
// what a scan finds: the first by object index, then creation order, never the caller.
TEST_F(QueryTest, QueriesForARareObjectAgreeWithAScanOfEveryInstance) {
  const ObjectIndex post = reg<Post, Barrier>("obj_Post", 4);
  for (int rare_count : {6, 150}) {
    SCOPED_TRACE(::testing::Message() << rare_count << " of the rare kinds");
    reset_runtime();
    std::uint32_t seed = 99;
    auto next = [&](int n) {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int i = 0; i < 1500; ++i) make(unit, next(1500), next(1500), cell);
    std::vector<InstanceId> rare;
    for (int i = 0; i < rare_count; ++i)
      rare.push_back(make(i % 2 ? post : wall, next(1500), next(1500), cell).id);
    auto check = [&](const char* stage) {
      SCOPED_TRACE(stage);
      for (int q = 0; q < 300; ++q) {
        const double x = next(1600) - 50, y = next(1600) - 50, r = q % 3 ? next(40) : next(900);
        for (ObjectIndex obj : {post, barrier}) {
          // The answer is the first by object index, then creation order.
          std::vector<Instance*> named = collect(obj);
          std::stable_sort(named.begin(), named.end(), [](const Instance* a, const Instance* b) {
            return a->object_index < b->object_index;
          });
          InstanceId expected = noone;
          for (Instance* i : named) {
            const double dx = std::max({0.0, i->bbox_left() - x, x - i->bbox_right()});
            const double dy = std::max({0.0, i->bbox_top() - y, y - i->bbox_bottom()});
            if (dx * dx + dy * dy <= r * r) {
              expected = i->id;
              break;
            }
          }
          ASSERT_EQ(collision_circle(x, y, r, obj, false, false), expected) << q << " r " << r;
        }
        // The caller is left out of its own object's queries.
        const Instance* self = find_active(rare[q % rare.size()]);
        if (!self) continue;
        const bool others_near = [&] {
          for (Instance* i : collect(barrier))
            if (i != self && self->distance_to_object(i->id) == 0) return true;
          return false;
        }();
        ASSERT_EQ(self->place_meeting(self->x, self->y, barrier), others_near) << q;
      }
    };
    check("placed");
    for (std::size_t i = 0; i < rare.size(); ++i) {
      Instance* inst = find_instance(rare[i]);
      inst->x += i % 3 ? 40 : 200;  // some within their cells, some to others
    }
    find_instance(rare[1])->image_xscale = 30;
    find_instance(rare[2])->image_xscale = 80;  // past the cell limit
    make(post, 700, 700, cell);
    check("moved, grown and one more made");
    for (std::size_t i = 3; i < rare.size(); i += 4) instance_deactivate_object(rare[i]);
    eng::instance_destroy(rare[0]);
    rare.erase(rare.begin());
    check("one gone, some asleep");
    for (std::size_t i = 2; i < rare.size(); i += 4) instance_activate_object(rare[i]);
    check("woken again");
  }
  // A child registered after the queries began belongs to its parent's family at once.
  const ObjectIndex gate = reg<Gate, Barrier>("obj_Gate", 5);
  const InstanceId g = make(gate, 3000, 3000, cell).id;
  EXPECT_EQ(collision_circle(3010, 3010, 5, barrier, false, false), g);
}

// A family of a few instances among a crowd is answered from its instances as last gathered:
// each query after one of them is made (the first of its own object too), destroyed, put to
// sleep or woken must see the change, first by object index.
TEST_F(QueryTest, AFamilysFewInstancesFollowEveryChangeBetweenQueries) {
  const ObjectIndex post = reg<Post, Barrier>("obj_Post", 4);
  for (int i = 0; i < 400; ++i) make(unit, i % 20 * 40, i / 20 * 40, cell);
  const auto at_wall = [&] { return collision_circle(110, 110, 4, barrier, true, false); };
  const auto at_post = [&] { return collision_circle(510, 510, 4, barrier, true, false); };
  EXPECT_EQ(at_wall(), noone);
  const InstanceId w = make(wall, 100, 100, cell).id;
  EXPECT_EQ(at_wall(), w);
  EXPECT_EQ(at_post(), noone);
  const InstanceId p = make(post, 500, 500, cell).id;
  EXPECT_EQ(at_post(), p);
  // The parent itself comes first by object index, though made later.
  const InstanceId b = make(barrier, 100, 100, cell).id;
  EXPECT_EQ(at_wall(), b);
  eng::instance_destroy(p);
  EXPECT_EQ(at_post(), noone);
  instance_deactivate_object(b);
  EXPECT_EQ(at_wall(), w);
  instance_deactivate_object(w);
  EXPECT_EQ(at_wall(), noone);
  instance_activate_object(b);
  EXPECT_EQ(at_wall(), b);
  eng::instance_destroy(b);
  instance_activate_object(w);
  EXPECT_EQ(at_wall(), w);
  EXPECT_EQ(instance_position(120, 120, barrier), w);
}

// instances_within answers from the broad phase what a pass over every instance of the object
// measuring distance_to_object would keep, in the same (creation) order, through moves, masks
// grown past the cell limit, destruction and reactivation (which moves an instance to the end of
// the creation order).
TEST_F(QueryTest, InstancesWithinAgreeWithAPassOverEveryInstance) {
  const AssetIndex big = sprite("spr_Big", 200, 90, 100, 45);
  std::uint32_t seed = 4242;
  auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  std::vector<InstanceId> ids;
  const ObjectIndex kinds[] = {unit, wall, barrier};
  for (int i = 0; i < 600; ++i)
    ids.push_back(make(kinds[i % 3], next(3000) - 300, next(3000) - 300, i % 13 ? cell : -1).id);
  const double ranges[] = {0, 1, 33, 250, 700, 5000, -1, std::nan("")};
  auto check = [&](const char* stage) {
    SCOPED_TRACE(stage);
    for (int q = 0; q < 60; ++q) {
      const Instance* found = find_active(ids[next(static_cast<int>(ids.size()))]);
      if (!found) continue;
      const Instance& caller = *found;
      for (ObjectIndex obj : {barrier, wall, unit}) {
        for (double range : ranges) {
          std::vector<InstanceId> expected, got;
          for (Instance* i : collect(obj))
            if (i != &caller && !(caller.distance_to_object(i->id) > range))
              expected.push_back(i->id);
          for (Instance* i : instances_within(caller, range, obj)) got.push_back(i->id);
          ASSERT_EQ(got, expected) << "query " << q << ", object " << obj << ", range " << range;
        }
      }
    }
  };
  check("placed");
  for (std::size_t i = 0; i < ids.size(); i += 3) {
    Instance* inst = find_instance(ids[i]);
    inst->x += next(300) - 150;
    inst->y = next(3000);
  }
  for (std::size_t i = 1; i < ids.size(); i += 7) find_instance(ids[i])->sprite_index = big;
  for (std::size_t i = 5; i < ids.size(); i += 11) {
    find_instance(ids[i])->image_xscale = 40;
    find_instance(ids[i])->image_yscale = 40;
  }
  check("moved, resized and grown past the cell limit");
  for (std::size_t i = 2; i < ids.size(); i += 5) eng::instance_destroy(ids[i]);
  for (std::size_t i = 4; i < ids.size(); i += 9) instance_deactivate_object(ids[i]);
  check("some destroyed, some deactivated");
  for (std::size_t i = 4; i < ids.size(); i += 18) instance_activate_object(ids[i]);
  check("some reactivated, now last in creation order");
}

// place_free looks only at solid instances, which the broad phase lists a second time: it must
// follow every change of solid, position, size and activity, in crowded cells too (more boxes
// than a cell keeps in its table slot).
TEST_F(QueryTest, PlaceFreeAgreesWithAScanOfEverySolidInstance) {
  const AssetIndex big = sprite("spr_Big", 200, 90, 100, 45);
  std::uint32_t seed = 777;
  auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  std::vector<InstanceId> ids;
  for (int i = 0; i < 300; ++i) {
    // A third crowd into two cells, the rest spread out.
    const bool crowd = i % 3 == 0;
    Instance& inst = make(i % 2 ? wall : unit, crowd ? 70 + next(40) : next(1500),
                          crowd ? 70 + next(40) : next(1500), cell);
    inst.solid = i % 4 != 1;
    ids.push_back(inst.id);
  }
  Instance& probe = make(unit, 0, 0, cell);
  auto check = [&](const char* stage) {
    SCOPED_TRACE(stage);
    for (int q = 0; q < 300; ++q) {
      const double px = q < 100 ? 40 + next(100) : next(1600) - 50;
      const double py = q < 100 ? 40 + next(100) : next(1600) - 50;
      bool blocked = false;
      for (Instance* i : collect(all)) {
        if (i == &probe || !i->solid) continue;
        blocked = blocked ||
                  (i->bbox_left() <= std::floor(px) + 31 && i->bbox_right() >= std::floor(px) &&
                   i->bbox_top() <= std::floor(py) + 31 && i->bbox_bottom() >= std::floor(py));
      }
      ASSERT_EQ(probe.place_free(px, py), !blocked) << q << " at " << px << ", " << py;
    }
  };
  check("placed");
  for (std::size_t i = 0; i < ids.size(); i += 4) find_instance(ids[i])->solid = false;
  for (std::size_t i = 1; i < ids.size(); i += 4) find_instance(ids[i])->solid = true;
  check("solid turned off and on");
  for (std::size_t i = 0; i < ids.size(); i += 3) {
    Instance* inst = find_instance(ids[i]);
    inst->x += next(200) - 100;  // out of the crowd, or within it
    inst->y += next(7) - 3;
  }
  for (std::size_t i = 2; i < ids.size(); i += 13) find_instance(ids[i])->sprite_index = big;
  for (std::size_t i = 7; i < ids.size(); i += 17) {
    find_instance(ids[i])->image_xscale = 30;  // past the cell limit
    find_instance(ids[i])->solid = !find_instance(ids[i])->solid;
  }
  check("moved, resized and grown past the cell limit");
  for (std::size_t i = 3; i < ids.size(); i += 5) eng::instance_destroy(ids[i]);
  for (std::size_t i = 6; i < ids.size(); i += 8) instance_deactivate_object(ids[i]);
  check("some destroyed, some deactivated");
  instance_activate_all();
  check("reactivated");
}

// Instances walking across cell edges every way (boxes over one, two or four cells, solid and
// not) are listed exactly once each, at their boxes, by a query over the whole room.
TEST_F(QueryTest, WalkersAcrossCellEdgesAreListedOnceAtTheirBoxes) {
  std::vector<Instance*> walkers;
  for (int i = 0; i < 24; ++i) {
    Instance& w = make(i % 2 ? wall : unit, 200 + 40 * (i % 6), 200 + 40 * (i / 6), cell);
    w.solid = i % 3 == 0;
    walkers.push_back(&w);
  }
  const double moves[][2] = {{13, 0}, {0, 13}, {-13, 0}, {0, -13}, {9, 11}, {-11, -9}};
  for (int step = 0; step < 60; ++step) {
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      const auto& d = moves[(step / 5 + i) % 6];
      walkers[i]->x += d[0];
      walkers[i]->y += d[1];
    }
    std::vector<int> seen(walkers.size(), 0), seen_solid(walkers.size(), 0);
    auto count = [&](std::vector<int>& counts) {
      return [&](const collision::Entry& e) {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
          if (e.inst != walkers[i]) continue;
          ++counts[i];
          EXPECT_EQ(e.box.l, walkers[i]->bbox_left());
          EXPECT_EQ(e.box.b, walkers[i]->bbox_bottom());
        }
        return true;
      };
    };
    const collision::Box room{-10000, -10000, 10000, 10000};
    collision::broad_phase().query(room, count(seen));
    collision::broad_phase().query_solid(room, count(seen_solid));
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      ASSERT_EQ(seen[i], 1) << i << " at step " << step;
      ASSERT_EQ(seen_solid[i], walkers[i]->solid ? 1 : 0) << i << " at step " << step;
    }
  }
}

// Mask changes to listed instances are applied a few instances later, or at the next query:
// however many change in turn, with writes to one coming before and after others' (a scale and
// x, then the others, then y), and one destroyed and one deactivated while their changes wait,
// a query sees every box where it now is, each once, and none of the ones gone; until then none
// counts as still.
TEST_F(QueryTest, BoxesChangedInTurnAreAllCurrentAtTheNextQuery) {
  for (const int movers : {1, 2, 7, 8, 9, 30}) {
    SCOPED_TRACE(movers);
    reset_runtime();
    std::vector<Instance*> all;
    for (int i = 0; i < movers + 2; ++i) all.push_back(&make(unit, 100 + 50 * i, 100, cell));
    const collision::Box room{-10000, -10000, 10000, 10000};
    collision::BroadPhase& bp = collision::broad_phase();
    bp.query(room, [](const collision::Entry&) { return true; });
    const std::uint64_t before = bp.changes();
    for (int i = 0; i < movers; ++i) {
      all[i]->image_yscale = 1.5;
      all[i]->x += 70;  // across a cell edge
    }
    for (int i = 0; i < movers; ++i) {
      all[i]->y += 45;
      EXPECT_FALSE(bp.unchanged_since(*all[i], before)) << i;
    }
    Instance* gone = all[movers / 2];
    Instance* away = all[movers];
    away->x += 300;
    eng::instance_destroy(gone->id);
    instance_deactivate_object(away->id);
    std::vector<int> seen(all.size(), 0);
    bp.query(room, [&](const collision::Entry& e) {
      for (std::size_t i = 0; i < all.size(); ++i) {
        if (e.inst != all[i]) continue;
        ++seen[i];
        EXPECT_EQ(e.box.l, all[i]->bbox_left()) << i;
        EXPECT_EQ(e.box.t, all[i]->bbox_top()) << i;
        EXPECT_EQ(e.box.r, all[i]->bbox_right()) << i;
        EXPECT_EQ(e.box.b, all[i]->bbox_bottom()) << i;
      }
      return true;
    });
    for (std::size_t i = 0; i < all.size(); ++i) {
      const bool listed = all[i] != gone && all[i] != away;
      EXPECT_EQ(seen[i], listed ? 1 : 0) << i;
    }
    instance_activate_all();
  }
}

// A moving instance's box follows its mask: a new sprite, scale, angle or mask, and a sprite entry
// replaced under the same index (as deleting a sprite made at run time does).
TEST_F(QueryTest, BoxesFollowTheMaskAsInstancesMove) {
  Instance& u = make(unit, 100, 100, cell);
  auto hit = [&](double x, double y) { return collision_point(x, y, unit, false, false) == u.id; };
  struct Step {
    const char* what;
    std::function<void()> change;
    double inside_x, outside_x;  // on the row y
    double y = 101;
  };
  const AssetIndex wide = sprite("spr_Wide", 64, 8);
  const Step steps[] = {
      {"moved", [&] { u.x = 101; }, 132, 133},
      {"a wider sprite", [&] { u.sprite_index = wide; }, 164, 165},
      {"scaled", [&] { u.image_xscale = 0.5; }, 132, 133},
      {"a mask sprite",
       [&] {
         u.image_xscale = 1;
         u.mask_index = cell;
       },
       132, 133},
      {"the mask's entry replaced, then moved",
       [&] {
         shrink_entry("spr_Cell", cell);
         u.x = 100;
       },
       103, 104},
      {"turned a half turn", [&] { u.image_angle = 180; }, 96, 95, 97},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    st.change();
    EXPECT_TRUE(hit(st.inside_x, st.y));
    EXPECT_FALSE(hit(st.outside_x, st.y));
  }
}

// A crowd of one object whose members carry masks of their own (sprites, mask sprites, scales,
// turns) moves in the motion stage, in turn: each record keeps its own box and shape, also when
// a sprite entry is replaced under them while nobody writes to them.
TEST_F(QueryTest, ACrowdWithMasksOfTheirOwnMovesWithTheirOwnBoxes) {
  start_room({});
  const AssetIndex round = sprite("spr_Round", 24, 24, 12, 12, "ellipse");
  const AssetIndex wide = sprite("spr_Wide", 64, 8);
  // Each member's mask differs from the one before it in one thing only.
  struct Look {
    AssetIndex sprite, mask;
    double xscale, yscale, angle;
  };
  const Look plain{cell, -1, 1, 1, 0};
  const Look variants[] = {{round, -1, 1, 1, 0},  {cell, wide, 1, 1, 0}, {cell, -1, 2, 1, 0},
                           {cell, -1, 1, 0.5, 0}, {cell, -1, 1, 1, 90},  {cell, -1, 1, 1, 30}};
  std::vector<Instance*> crowd;
  for (int i = 0; i < 48; ++i) {
    const Look& look = i % 2 ? variants[(i / 2) % 6] : plain;
    Instance& u = make(unit, 300 + 37 * (i % 8), 300 + 41 * (i / 8), look.sprite);
    u.mask_index = look.mask;
    u.image_xscale = look.xscale;
    u.image_yscale = look.yscale;
    u.image_angle = look.angle;
    u.hspeed = 3 + i % 3;
    u.vspeed = i % 2 ? 2.5 : -1.5;
    crowd.push_back(&u);
  }
  auto check = [&](int step) {
    std::vector<int> seen(crowd.size(), 0);
    const collision::Box room{-100000, -100000, 100000, 100000};
    collision::broad_phase().query(room, [&](const collision::Entry& e) {
      for (std::size_t i = 0; i < crowd.size(); ++i) {
        if (e.inst != crowd[i]) continue;
        ++seen[i];
        const collision::Mask m = collision::mask_at(*crowd[i], crowd[i]->x, crowd[i]->y);
        EXPECT_EQ(e.box.l, m.box.l) << i << " at step " << step;
        EXPECT_EQ(e.box.t, m.box.t) << i << " at step " << step;
        EXPECT_EQ(e.box.r, m.box.r) << i << " at step " << step;
        EXPECT_EQ(e.box.b, m.box.b) << i << " at step " << step;
        EXPECT_EQ(e.exact, m.exact) << i << " at step " << step;
      }
      return true;
    });
    for (std::size_t i = 0; i < crowd.size(); ++i)
      ASSERT_EQ(seen[i], 1) << i << " at step " << step;
  };
  for (int step = 0; step < 40; ++step) {
    if (step == 20) {
      // The plain square becomes a small round one: other edges, and no longer exact.
      SpriteInfo small;
      small.name = "spr_Cell";
      small.width = small.height = 32;
      small.bbox_left = small.bbox_top = 4;
      small.bbox_right = small.bbox_bottom = 19;
      small.mask_shape = "ellipse";
      assets().add_sprite(std::move(small), cell);
    }
    run_step();
    check(step);
  }
}

// Clearing the world between runs must leave nothing behind that a later query would touch.
TEST_F(QueryTest, SurvivesAClearedWorld) {
  Instance& a = make(wall, 0, 0, cell);
  a.x = 8;  // queued, not yet applied
  reset_runtime();
  EXPECT_EQ(collision_point(10, 10, all, false, false), noone);
  Instance& b = make(wall, 0, 0, cell);
  b.x = 4;
  reset_runtime();
  Instance& c = make(wall, 50, 50, cell);
  EXPECT_EQ(collision_point(60, 60, all, false, false), c.id);
  EXPECT_EQ(collision_point(10, 10, all, false, false), noone);
  // Worlds of one instance each, queued as it entered and not looked at since, then one of none:
  // what the first query of an empty world finds owes nothing to the worlds before.
  for (int world = 0; world < 3; ++world) {
    reset_runtime();
    instance_create(0, 0, wall);
  }
  reset_runtime();
  EXPECT_EQ(collision_point(10, 10, all, false, false), noone);
}

// A crowded cell lists hundreds of records: each one taken out or moved away leaves it, wherever
// it stands in the cell's list, and the rest stay, against a set of the records that should.
TEST(CellTableTest, ACrowdedCellKeepsExactlyItsRecords) {
  collision::CellTable table;
  constexpr int kRecords = 300;
  std::vector<collision::Entry> records(kRecords);
  std::vector<collision::Box> boxes(kRecords, collision::Box{4, 4, 20, 20});  // cell (0, 0)
  std::vector<char> listed(kRecords, 0);
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> pick(0, kRecords - 1), what(0, 2);
  const std::int32_t home[4] = {0, 0, 0, 0}, away[4] = {3, 3, 0, 0};
  for (int op = 0; op < 6000; ++op) {
    const int r = pick(rng);
    if (!listed[r]) {
      table.add(r, 0, 0, 0, 0, false);
      listed[r] = 1;
    } else if (what(rng) == 0) {
      table.erase(r, 0, 0, 0, 0, false);
      listed[r] = 0;
    } else if (what(rng) == 0) {
      // Out to the cell three to the right and back.
      table.move(r, home, 3, 3, 0, 0);
      table.move(r, away, 0, 0, 0, 0);
    }
    if (op % 50 != 0) continue;
    std::vector<char> seen(kRecords, 0);
    table.query(records, boxes, collision::Box{0, 0, 63, 63}, [&](const collision::Entry& e) {
      seen[&e - records.data()] += 1;
      return true;
    });
    ASSERT_EQ(seen, listed) << "after " << op << " changes";
  }
}

// Records over blocks of cells of each size, crowded into a few cells on both sides of the
// origin, are added, taken out and moved about; every cell must then list exactly the records
// over it.
TEST(CellTableTest, EveryCellKeepsExactlyTheRecordsOverIt) {
  struct Case {
    int w, h;  // cells a record spans
  };
  const Case cases[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 3}, {6, 6}};
  constexpr int kRecords = 120, kLow = -3, kHigh = 2;  // the cells records start in, each way
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.w << " x " << k.h << " cells");
    collision::CellTable table;
    std::vector<collision::Entry> records(kRecords);
    std::vector<collision::Box> boxes(kRecords);
    std::vector<std::array<std::int32_t, 4>> at(kRecords);  // {x0, x1, y0, y1}
    std::vector<char> listed(kRecords, 0);
    std::mt19937 rng(static_cast<unsigned>(k.w * 10 + k.h));
    std::uniform_int_distribution<int> pick(0, kRecords - 1), what(0, 2), corner(kLow, kHigh);
    // Inside its first and last cells, so a whole cell meets the box only where it is listed.
    auto place = [&](int r) {
      const int x0 = corner(rng), y0 = corner(rng);
      at[r] = {x0, x0 + k.w - 1, y0, y0 + k.h - 1};
      boxes[r] = {x0 * 64 + 5, y0 * 64 + 7, (x0 + k.w - 1) * 64 + 40, (y0 + k.h - 1) * 64 + 50};
    };
    for (int op = 0; op < 4000; ++op) {
      const int r = pick(rng);
      if (!listed[r]) {
        place(r);
        table.add(r, at[r][0], at[r][1], at[r][2], at[r][3], false);
        listed[r] = 1;
      } else if (what(rng) == 0) {
        table.erase(r, at[r][0], at[r][1], at[r][2], at[r][3], false);
        listed[r] = 0;
      } else {
        const std::array<std::int32_t, 4> from = at[r];
        place(r);
        table.move(r, from.data(), at[r][0], at[r][1], at[r][2], at[r][3]);
      }
      if (op % 100 != 0) continue;
      for (int cy = kLow; cy <= kHigh + k.h; ++cy) {
        for (int cx = kLow; cx <= kHigh + k.w; ++cx) {
          std::vector<char> seen(kRecords, 0), over(kRecords, 0);
          for (int i = 0; i < kRecords; ++i)
            over[i] = listed[i] && cx >= at[i][0] && cx <= at[i][1] && cy >= at[i][2] &&
                      cy <= at[i][3];
          const collision::Box whole{cx * 64, cy * 64, cx * 64 + 63, cy * 64 + 63};
          table.query(records, boxes, whole, [&](const collision::Entry& e) {
            seen[&e - records.data()] += 1;
            return true;
          });
          ASSERT_EQ(seen, over) << "cell " << cx << ", " << cy << " after " << op << " changes";
        }
      }
    }
  }
}

// Moves wait until the table is next read or changed otherwise. A table whose moves wait must
// report what one that makes each move at once reports, in the same order, through plain
// queries, runs and counts of cells in use, with records listed and taken out between the moves,
// more moves waiting than are ever kept, and a clear with moves still waiting.
TEST(CellTableTest, WaitingMovesLeaveWhatEachQuerySeesAsMovesMadeAtOnce) {
  constexpr int kRecords = 300;
  collision::CellTable waiting, at_once;
  std::vector<collision::Entry> records(kRecords);
  std::vector<collision::Box> boxes(kRecords);
  std::vector<std::array<std::int32_t, 4>> at(kRecords);  // {x0, x1, y0, y1}
  std::vector<char> listed(kRecords, 0);
  std::mt19937 rng(23);
  std::uniform_int_distribution<int> pick(0, kRecords - 1), what(0, 19), corner(-300, 300),
      size(0, 80), nudge(-40, 40), moves_between(0, 5000);
  auto cells_of = [](const collision::Box& b) {
    return std::array<std::int32_t, 4>{b.l >> 6, b.r >> 6, b.t >> 6, b.b >> 6};
  };
  auto both = [&](const auto& change) {
    change(waiting);
    change(at_once);
    at_once.settle();
  };
  auto list = [&](int r) {
    const int l = corner(rng), t = corner(rng);
    boxes[r] = {l, t, l + size(rng), t + size(rng)};
    at[r] = cells_of(boxes[r]);
    both([&](collision::CellTable& c) { c.add(r, at[r][0], at[r][1], at[r][2], at[r][3], false); });
    listed[r] = 1;
  };
  auto reported = [&](collision::CellTable& table, const collision::Box& q, bool run,
                      std::uint64_t run_number) {
    std::vector<std::ptrdiff_t> seen;
    auto fn = [&](const collision::Entry& e) {
      seen.push_back(&e - records.data());
      return true;
    };
    if (run) {
      table.query_run(records, boxes, q, run_number, fn);
    } else {
      table.query(records, boxes, q, fn);
    }
    return seen;
  };
  for (std::uint64_t round = 1; round <= 40; ++round) {
    const int moves = moves_between(rng);
    for (int op = 0; op < moves; ++op) {
      if (round == 25 && op == moves / 2) {
        // Cleared with moves waiting, then filled again.
        both([](collision::CellTable& c) { c.clear(); });
        std::fill(listed.begin(), listed.end(), 0);
      }
      const int r = pick(rng);
      if (!listed[r]) {
        list(r);
        continue;
      }
      if (what(rng) == 0) {
        both([&](collision::CellTable& c) {
          c.erase(r, at[r][0], at[r][1], at[r][2], at[r][3], false);
        });
        listed[r] = 0;
        continue;
      }
      const std::array<std::int32_t, 4> from = at[r];
      const int dx = nudge(rng), dy = nudge(rng);
      boxes[r] = {boxes[r].l + dx, boxes[r].t + dy, boxes[r].r + dx, boxes[r].b + dy};
      at[r] = cells_of(boxes[r]);
      if (at[r] != from)
        both([&](collision::CellTable& c) {
          c.move(r, from.data(), at[r][0], at[r][1], at[r][2], at[r][3]);
        });
    }
    ASSERT_EQ(waiting.used_cells(), at_once.used_cells()) << "round " << round;
    for (int k = 0; k < 30; ++k) {
      const int l = corner(rng), t = corner(rng);
      const collision::Box q = k % 10 == 0 ? collision::Box{-500, -500, 500, 500}
                                           : collision::Box{l, t, l + size(rng), t + size(rng)};
      const bool run = k % 2 == 1;
      ASSERT_EQ(reported(waiting, q, run, round), reported(at_once, q, run, round))
          << "round " << round << ", query " << k << (run ? " in a run" : "");
    }
  }
}

// Records in cells far apart, some of them a whole number of 256 cells from others each way
// (positions that share a bit of the table's record of cells made), listed as the table grows
// past its first sizes, then cleared and listed again: a query over each cell finds exactly the
// records over it, and one over a cell never made finds none.
TEST(CellTableTest, CellsFarApartAreFoundExactlyAsTheTableGrows) {
  collision::CellTable table;
  constexpr int kRecords = 1500;
  std::vector<collision::Entry> records(kRecords);
  std::vector<collision::Box> boxes(kRecords);
  std::vector<std::array<int, 2>> cell(kRecords);
  std::vector<char> listed(kRecords, 1);
  std::mt19937 rng(31);
  std::uniform_int_distribution<int> near(-20, 20), lap(-3, 3);
  for (int r = 0; r < kRecords; ++r) {
    const int cx = near(rng) + 256 * lap(rng), cy = near(rng) + 256 * lap(rng);
    cell[r] = {cx, cy};
    boxes[r] = {cx * 64 + 3, cy * 64 + 5, cx * 64 + 40, cy * 64 + 60};
  }
  auto check = [&](const char* when) {
    for (int r = 0; r < kRecords; r += 7) {
      for (const std::array<int, 2>& at :
           {cell[r], std::array<int, 2>{cell[r][0] + 128, cell[r][1]}}) {
        std::vector<int> expected, seen;
        for (int k = 0; k < kRecords; ++k)
          if (listed[k] && cell[k] == at) expected.push_back(k);
        const collision::Box whole{at[0] * 64, at[1] * 64, at[0] * 64 + 63, at[1] * 64 + 63};
        table.query(records, boxes, whole, [&](const collision::Entry& e) {
          seen.push_back(static_cast<int>(&e - records.data()));
          return true;
        });
        std::sort(seen.begin(), seen.end());
        ASSERT_EQ(seen, expected) << when << ": cell " << at[0] << ", " << at[1];
      }
    }
  };
  for (int r = 0; r < kRecords; ++r)
    table.add(r, cell[r][0], cell[r][0], cell[r][1], cell[r][1], false);
  check("listed");
  if (HasFatalFailure()) return;
  table.clear();
  for (int r = 0; r < kRecords; r += 2)
    table.add(r, cell[r][0], cell[r][0], cell[r][1], cell[r][1], false);
  for (int r = 1; r < kRecords; r += 2) {
    listed[r] = 0;
    cell[r] = {cell[r][0] + 1000, cell[r][1]};  // asked about where nothing was made
  }
  check("cleared and half listed again");
}

// fn turns a query down by returning false: it is called no more and the query says so, from
// the big records, a sparse cell or a crowded one, in a plain query and in a run.
TEST(CellTableTest, AQueryStopsWhereFnTurnsItDown) {
  collision::CellTable table;
  constexpr int kRecords = 150;
  std::vector<collision::Entry> records(kRecords);
  std::vector<collision::Box> boxes(kRecords);
  for (int r = 0; r < kRecords; ++r) {
    const bool big = r < 3;
    const int x = r % 2 * 64;  // two cells side by side, one crowded
    boxes[r] = big ? collision::Box{-5000, -5000, 5000, 5000}
                   : collision::Box{x + 4, 4, x + 20 + r % 7, 30};
    table.add(r, boxes[r].l >> 6, boxes[r].r >> 6, boxes[r].t >> 6, boxes[r].b >> 6, big);
  }
  table.add(kRecords - 1, 2, 2, 0, 0, false);  // a third cell holding one record
  // Over just the three cells, and over more cells than are in use, which goes through the
  // table instead.
  for (const collision::Box& q : {collision::Box{0, 0, 191, 63}, collision::Box{0, 0, 1000, 63}}) {
    for (bool run : {false, true}) {
      for (int stop_at = 1; stop_at <= kRecords; ++stop_at) {
        int calls = 0;
        auto fn = [&](const collision::Entry&) { return ++calls < stop_at; };
        const bool went_through =
            run ? table.query_run(records, boxes, q, 1, fn) : table.query(records, boxes, q, fn);
        ASSERT_FALSE(went_through) << q.r << ", run " << run << ", stopped at " << stop_at;
        ASSERT_EQ(calls, stop_at) << q.r << ", run " << run;
      }
    }
  }
}

// A run of queries reads each cell's records from a copy made on the cell's first visit in the
// run. Every query of a run must report what a plain query does, in the same order; a new run
// must see the records moved, taken out, listed or given new boxes since the last, as must one
// after the table was cleared or had to grow, whatever run it names.
TEST(CellTableTest, ARunOfQueriesReportsWhatPlainQueriesDo) {
  constexpr int kRecords = 400;
  collision::CellTable table;
  std::vector<collision::Entry> records(kRecords);
  std::vector<collision::Box> boxes(kRecords);
  std::vector<std::array<std::int32_t, 4>> at(kRecords);  // {x0, x1, y0, y1}
  std::vector<char> listed(kRecords, 0);
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> pick(0, kRecords - 1), what(0, 3), corner(-200, 200),
      size(0, 90), nudge(-3, 3);
  auto cells_of = [](const collision::Box& b) {
    return std::array<std::int32_t, 4>{b.l >> 6, b.r >> 6, b.t >> 6, b.b >> 6};
  };
  auto list = [&](int r, const collision::Box& b) {
    boxes[r] = b;
    at[r] = cells_of(b);
    table.add(r, at[r][0], at[r][1], at[r][2], at[r][3], false);
    listed[r] = 1;
  };
  auto somewhere = [&] {
    const int l = corner(rng), t = corner(rng);
    return collision::Box{l, t, l + size(rng), t + size(rng)};
  };
  // A few pixels over, in the same cells or across an edge.
  auto moved = [&](collision::Box b) {
    const int dx = nudge(rng), dy = nudge(rng);
    return collision::Box{b.l + dx, b.t + dy, b.r + dx, b.b + dy};
  };
  auto reported = [&](const auto& ask) {
    std::vector<std::ptrdiff_t> seen;
    ask([&](const collision::Entry& e) {
      seen.push_back(&e - records.data());
      return true;
    });
    return seen;
  };
  auto runs_agree = [&](std::uint64_t run) {
    for (int k = 0; k < 40; ++k) {
      // Mostly a shot's few cells; now and then one wider than the cells in use.
      const collision::Box q =
          k % 10 == 0 ? collision::Box{-400, -400, 400, 400} : moved(somewhere());
      const auto plain = reported([&](const auto& fn) { table.query(records, boxes, q, fn); });
      const auto in_run =
          reported([&](const auto& fn) { table.query_run(records, boxes, q, run, fn); });
      ASSERT_EQ(in_run, plain) << "run " << run << ", query " << k;
    }
  };
  for (std::uint64_t run = 1; run <= 30; ++run) {
    for (int op = 0; op < 80; ++op) {
      const int r = pick(rng);
      if (!listed[r]) {
        list(r, somewhere());
        continue;
      }
      switch (what(rng)) {
        case 0:
          table.erase(r, at[r][0], at[r][1], at[r][2], at[r][3], false);
          listed[r] = 0;
          break;
        default: {
          const std::array<std::int32_t, 4> from = at[r];
          boxes[r] = moved(boxes[r]);
          at[r] = cells_of(boxes[r]);
          if (at[r] != from) table.move(r, from.data(), at[r][0], at[r][1], at[r][2], at[r][3]);
        }
      }
    }
    runs_agree(run);
    if (HasFatalFailure()) return;
  }
  // Cleared and filled again, then grown past its first size, naming the run it last had.
  table.clear();
  std::fill(listed.begin(), listed.end(), 0);
  for (int r = 0; r < kRecords / 2; ++r) list(r, moved(somewhere()));
  runs_agree(30);
  if (HasFatalFailure()) return;
  for (int r = kRecords / 2; r < kRecords; ++r) {
    const int x = (r - kRecords / 2) * 64 * 3;
    list(r, collision::Box{x, 1000, x + 150, 1010});  // three cells each
  }
  for (int r = kRecords / 2; r < kRecords; ++r) {
    const collision::Box q{boxes[r].l - 70, 990, boxes[r].r + 70, 1020};
    const auto plain = reported([&](const auto& fn) { table.query(records, boxes, q, fn); });
    const auto in_run =
        reported([&](const auto& fn) { table.query_run(records, boxes, q, 30, fn); });
    ASSERT_EQ(in_run, plain) << "record " << r << " after the table grew";
  }
}

}  // namespace
}  // namespace eng::test
