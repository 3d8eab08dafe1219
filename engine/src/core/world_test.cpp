// The pool's snapshots of a family: creation order across the lists of its objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/test_support.h"

namespace eng::test {
namespace {

struct Kin : Instance {};
struct KinB : Kin {};
struct KinC : Kin {};

class WorldCollectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    reg<Kin>("obj_Kin", 1);
    reg<KinB, Kin>("obj_KinB", 2);
    reg<KinC, Kin>("obj_KinC", 3);
  }
};

// Each case makes instances of the family by letter ('a' Kin, 'b' KinB, 'c' KinC) and then may
// put one to sleep and wake it ('~' before its place: it goes to the end of the creation order)
// or destroy one ('x' before its place).
struct CollectCase {
  const char* what;
  std::string made;
  std::string changed;  ///< per instance made: ' ' kept, '~' slept and woken, 'x' destroyed
  std::vector<int> expected;  ///< places in `made`, in the order collect gives them
};

TEST_F(WorldCollectTest, AFamilyIsCollectedInCreationOrderWhicheverListsHoldIt) {
  const std::vector<CollectCase> cases = {
      {"one object alone", "aaa", "   ", {0, 1, 2}},
      {"a child's list alone", "bbb", "   ", {0, 1, 2}},
      {"two lists taking turns", "abab", "    ", {0, 1, 2, 3}},
      {"the child first", "ba", "  ", {0, 1}},
      {"three lists", "cabca", "     ", {0, 1, 2, 3, 4}},
      {"a list emptied", "bab", "x x", {1}},
      {"one list left of two", "abab", " x x", {0, 2}},
      {"a woken one goes last", "aba", "~  ", {1, 2, 0}},
      {"woken into another list's middle", "abcb", "  ~ ", {0, 1, 3, 2}},
  };
  for (const CollectCase& c : cases) {
    reset_runtime();
    std::vector<InstanceId> ids;
    for (char k : c.made)
      ids.push_back(k == 'a'   ? instance_create<Kin>(0, 0)
                    : k == 'b' ? instance_create<KinB>(0, 0)
                               : instance_create<KinC>(0, 0));
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (c.changed[i] == 'x') instance_destroy(ids[i]);
      if (c.changed[i] == '~') {
        instance_deactivate_object(ids[i]);
        instance_activate_object(ids[i]);
      }
    }
    std::vector<InstanceId> expected;
    for (int k : c.expected) expected.push_back(ids[k]);
    std::vector<InstanceId> got;
    for (Instance* i : collect(object_index_of<Kin>())) got.push_back(i->id);
    EXPECT_EQ(got, expected) << c.what;
    std::vector<InstanceId> with_order;
    with(object_index_of<Kin>(), [&](Instance& i) { with_order.push_back(i.id); });
    EXPECT_EQ(with_order, expected) << c.what << " (with)";
    const InstanceId first_found = expected.empty() ? noone : expected.front();
    EXPECT_EQ(instance_find(object_index_of<Kin>(), 0), first_found) << c.what;
  }
}

}  // namespace
}  // namespace eng::test
