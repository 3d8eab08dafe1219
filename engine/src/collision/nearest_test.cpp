#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "collision/collision_test_support.h"
#include "engine/runtime.h"

namespace eng::test {
namespace {

struct Crowd : Instance {};
struct Scout : Crowd {};
struct Runner : Crowd {};
struct Bystander : Instance {};

class NearestTest : public CollisionTest {
 protected:
  void SetUp() override {
    CollisionTest::SetUp();
    crowd = reg<Crowd>("obj_Crowd", 1);
    scout = reg<Scout, Crowd>("obj_Scout", 2);
    bystander = reg<Bystander>("obj_Bystander", 3);
    cell = sprite("spr_Cell", 32, 32);
    // An origin well outside the mask: the box is found far from the position it stands for.
    offset = sprite("spr_Offset", 16, 16, -40, 30);
  }

  std::uint32_t seed = 2718;
  int next(int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  }
  // Positions on a coarse lattice, so that equal distances are common.
  double coord() { return next(60) * 16 + (next(4) == 0 ? 0.5 : 0); }

  // What a pass over the family in creation order finds: the first that no later one beats.
  static InstanceId scan(double x, double y, ObjectIndex obj) {
    InstanceId best = noone;
    double best_d = 0;
    for (Instance* i : collect(obj)) {
      const double dx = i->x - x, dy = i->y - y;
      const double d = dx * dx + dy * dy;
      if (best == noone || d < best_d) {
        best = i->id;
        best_d = d;
      }
    }
    return best;
  }

  void check(const char* stage, ObjectIndex obj) {
    SCOPED_TRACE(stage);
    for (int q = 0; q < 300; ++q) {
      // Mostly within the crowd, some on its lattice points, some far outside it.
      const double x = q % 5 == 0 ? next(9000) - 4000 : coord() + next(3) * 0.25;
      const double y = q % 5 == 0 ? next(9000) - 4000 : coord();
      ASSERT_EQ(instance_nearest(x, y, obj), scan(x, y, obj)) << q << " at " << x << ", " << y;
    }
  }

  ObjectIndex crowd = -1, scout = -1, bystander = -1;
  AssetIndex cell = -1, offset = -1;
};

// The nearest of a large family is searched for from the cells around the point; whatever the
// masks (none, a box about the origin, a box far from it), through moves, deaths, sleep and
// waking (which makes an instance the latest created), each answer must be the scan's, ties
// going to the earliest created.
TEST_F(NearestTest, TheNearestOfACrowdIsTheScansThroughEveryChange) {
  const AssetIndex sprites[] = {-1, cell, offset};
  std::vector<InstanceId> ids;
  for (int i = 0; i < 600; ++i) make(bystander, coord(), coord(), cell);
  for (int i = 0; i < 400; ++i)
    ids.push_back(make(i % 3 ? crowd : scout, coord(), coord(), sprites[i % 3]).id);
  check("placed", crowd);
  check("placed, a child's own", scout);
  for (std::size_t i = 0; i < ids.size(); i += 2) {
    Instance* inst = find_instance(ids[i]);
    if (i % 4) {
      inst->x += 3;  // within its cells
    } else {
      inst->x = coord();
      inst->y = coord();
    }
  }
  for (std::size_t i = 1; i < ids.size(); i += 9) find_instance(ids[i])->sprite_index = offset;
  check("moved and re-masked since the last query", crowd);
  for (std::size_t i = 3; i < ids.size(); i += 5) eng::instance_destroy(ids[i]);
  for (std::size_t i = 4; i < ids.size(); i += 7) instance_deactivate_object(ids[i]);
  check("some destroyed, some asleep", crowd);
  instance_activate_all();
  check("woken, now the latest created", crowd);
  // A point too far for any room, a unit parked far out of it, and one whose position is no
  // number: answered as the scan answers.
  EXPECT_EQ(instance_nearest(std::nan(""), 0, crowd), scan(std::nan(""), 0, crowd));
  find_instance(ids[0])->y = 1e19;
  check("one parked far out", crowd);
  find_instance(ids[0])->x = std::nan("");
  check("one at no position", crowd);
  // A child object registered after the searches began, gaining its first instance: the
  // families are counted again.
  const ObjectIndex runner = reg<Runner, Crowd>("obj_Runner", 4);
  const InstanceId r = make(runner, 5000.25, 5000, cell).id;
  check("a new child's first instance, one still at no position", crowd);
  find_instance(ids[0])->x = 100;
  find_instance(ids[0])->y = 100;
  EXPECT_EQ(instance_nearest(5000, 5000, crowd), r);
  check("all placed again", crowd);
}

}  // namespace
}  // namespace eng::test
